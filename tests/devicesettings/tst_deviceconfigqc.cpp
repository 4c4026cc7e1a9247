#include "appconfig.h"
#include "calibrationrig.h"
#include "contentsourcemanager.h"
#include "cylindermodel.h"
#include "debuglogger.h"
#include "deviceconfigform.h"
#include "devicelink.h"
#include "devicesettingsrig.h"
#include "networkmanager.h"
#include "programlook.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "smallscreen.h"
#include "vorxhardwareemulator.h"

#include "fingerpanel.h"
#include <QCryptographicHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Answers the check's message box as the scripted handler does, after destroying the form: what a
// window going under a modal box (its parent closed, the program ending) does to the check.
class FormGoesInTheBox : public ScriptedDialogHandler
{
public:
    QMessageBox::StandardButton message(const MessageRequest &request) override
    {
        const QMessageBox::StandardButton answer = ScriptedDialogHandler::message(request);
        delete form.data();
        return answer;
    }
    QPointer<QWidget> form;
};

} // namespace

// The quality check run end to end: the form's calibrator calibrates the simulated device on its
// test cylinder (offline, through the program's calibration backend against the stand-in server's
// content cache), then the form judges the last image and corrects the charge control value.
class TestDeviceConfigQc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void qcRun_data();
    void qcRun();
    void formGoesDuringTheCheck_data();
    void formGoesDuringTheCheck();
    void failedCheckFitsTheSmallScreen_data();
    void failedCheckFitsTheSmallScreen();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServerFixture> m_server;
};

void TestDeviceConfigQc::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    options.fastPasswordHash = true;
    QVERIFY(m_server->start(options));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayLiteral("alice-pass"), QCryptographicHash::Md5).toHex());
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("alice"), digest);
    DeviceLink::install();
}

void TestDeviceConfigQc::cleanupTestCase()
{
    DeviceLink::uninstall();
}

void TestDeviceConfigQc::qcRun_data()
{
    QTest::addColumn<bool>("chargeParams");
    QTest::addColumn<double>("innerRadius");
    QTest::addColumn<double>("centreX");
    QTest::addColumn<QString>("calibration");
    QTest::addColumn<QString>("innerEllipse");
    QTest::addColumn<QString>("charge");
    // The closing box: none when the kind is -1.
    QTest::addColumn<int>("boxKind");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("good device") << true << 57.0 << 185.0 << QStringLiteral("Passed")
                                 << QStringLiteral("Passed") << QStringLiteral("New value set: 149")
                                 << int(MessageRequest::Information) << QStringLiteral("QC Check passed.");
    // Nothing to set: the charge row says so and the measured steps decide; the box says no more.
    QTest::newRow("device without charge control parameters")
        << false << 57.0 << 185.0 << QStringLiteral("Passed") << QStringLiteral("Passed")
        << QStringLiteral("Parameters do not exist") << int(MessageRequest::Information)
        << QStringLiteral("QC Check passed.");
    QTest::newRow("ring too small") << true << 50.0 << 185.0 << QStringLiteral("Passed")
                                    << QStringLiteral("Wrong inner radius: 50") << QString() << -1
                                    << QString();
    QTest::newRow("cylinder misplaced")
        << true << 50.0 << 80.0 << QStringLiteral("Wrong position of titanium cylinder.")
        << QStringLiteral("In progress...") << QStringLiteral("In progress...") << -1 << QString();
}

void TestDeviceConfigQc::qcRun()
{
    QFETCH(bool, chargeParams);
    QFETCH(double, innerRadius);
    QFETCH(double, centreX);
    QFETCH(QString, calibration);
    QFETCH(QString, innerEllipse);
    QFETCH(QString, charge);
    QFETCH(int, boxKind);
    QFETCH(QString, boxText);

    auto sim = CalibrationRig::makeCylinderDevice(330, 140);
    if (chargeParams) {
        sim->params.append({ QStringLiteral("power12_volt"), 1, 150 });
        sim->params.append({ QStringLiteral("fb12_volt"), 1, 100 });
    }
    CylinderModel model;
    model.innerRadius = innerRadius;
    model.centreX = centreX;
    sim->imageModel = model;
    DeviceSettingsRig::ProgramController controller = DeviceSettingsRig::connectedDevice(sim).controller;
    QVERIFY(CalibrationRig::waitUntilReady(*controller));
    {
        CalibrationData stored;
        stored.setType(static_cast<DeviceType::Type>(controller->deviceType()), controller->chipId(),
                       Calibrator::m_calibrationSection);
        stored.setParams({ { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } });
        stored.save();
    }
    auto dialogs = ScriptedDialogHandler::install();
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    form->show();
    // The check's calibrator is the form's own.
    QCOMPARE(form->findChildren<Calibrator *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    auto *start = form->findChild<QPushButton *>(QStringLiteral("QCStartButton"));
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    // A verdict left on the check's picture panel goes at the start.
    QList<FingerPanel *> panels;
    for (FingerPanel *panel : form->findChildren<FingerPanel *>())
        if (form->findChild<QWidget *>(QStringLiteral("QCTab"))->isAncestorOf(panel))
            panels.append(panel);
    QCOMPARE(panels.size(), 1);
    panels.first()->setPanelState(IMG_WARNING);
    start->click();
    QCOMPARE(panels.first()->panelState(), NO_STATE);
    QVERIFY(stop->isEnabled());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("DevicePanelWidget"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 60000);
    QCOMPARE(form->valueLabel(QStringLiteral("QCCalibrationLabel"))->text(), calibration);
    QCOMPARE(form->valueLabel(QStringLiteral("QCInnerEllipseLabel"))->text(), innerEllipse);
    QCOMPARE(form->valueLabel(QStringLiteral("QCChargeControlLabel"))->text(), charge);
    if (chargeParams) {
        const bool corrected = charge.startsWith(QLatin1String("New value"));
        QCOMPARE(sim->paramValue(QStringLiteral("fb12_volt")).toInt(), corrected ? 149 : 100);
    } else {
        QVERIFY(!controller->parameterExists(QStringLiteral("fb12_volt")));
    }
    QCOMPARE(dialogs->handler->messageRequests.size(), boxKind < 0 ? 0 : 1);
    if (boxKind >= 0) {
        const MessageRequest &box = dialogs->handler->messageRequests.first();
        QCOMPARE(int(box.kind), boxKind);
        QCOMPARE(box.title, form->windowTitle());
        QCOMPARE(box.text, boxText);
    }
    // The check adds nothing to the series results.
    QCOMPARE(form->resultsModel().rowCount(), 0);
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("DevicePanelWidget"))->isEnabled());
    QVERIFY(form->close());
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 30000);
}

void TestDeviceConfigQc::formGoesDuringTheCheck_data()
{
    QTest::addColumn<bool>("inTheBox");
    QTest::newRow("destroyed while the check calibrates") << false;
    QTest::newRow("destroyed under the check's closing box") << true;
}

// The form destroyed while its check runs (by its parent, or under the check's own message box):
// nothing of the check touches the form's controls or the page afterwards, the check's series
// ends, and later images of the controller reach nothing of the form.
void TestDeviceConfigQc::formGoesDuringTheCheck()
{
    QFETCH(bool, inTheBox);
    auto sim = CalibrationRig::makeCylinderDevice(330, 140);
    sim->params.append({ QStringLiteral("power12_volt"), 1, 150 });
    sim->params.append({ QStringLiteral("fb12_volt"), 1, 100 });
    CylinderModel model;
    model.innerRadius = 57.0;
    model.centreX = 185.0;
    sim->imageModel = model;
    DeviceSettingsRig::ProgramController controller = DeviceSettingsRig::connectedDevice(sim).controller;
    QVERIFY(CalibrationRig::waitUntilReady(*controller));
    {
        CalibrationData stored;
        stored.setType(static_cast<DeviceType::Type>(controller->deviceType()), controller->chipId(),
                       Calibrator::m_calibrationSection);
        stored.setParams({ { "delayTime", 20 }, { "numImages", 2 }, { "numImagesFirstCheck", 1 } });
        stored.save();
    }
    auto handler = std::make_shared<FormGoesInTheBox>();
    const std::shared_ptr<DialogHandler> previous = DialogSeam::setHandler(handler);
    const auto restore = qScopeGuard([previous] { DialogSeam::setHandler(previous); });
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto closeForm = qScopeGuard([&form] { delete form.data(); });
    form->show();
    auto *start = form->findChild<QPushButton *>(QStringLiteral("QCStartButton"));
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QSignalSpy images(controller.get(), &DeviceController::imageReady);
    start->click();
    if (inTheBox) {
        handler->form = form.data();
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 60000);
        QCOMPARE(handler->messageRequests.size(), 1);
        QCOMPARE(handler->messageRequests.first().text, QStringLiteral("QC Check passed."));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!images.isEmpty(), 30000);
        delete form.data();
        QVERIFY(form.isNull());
        QVERIFY(handler->messageRequests.isEmpty());
    }
    // The check's series ends with it, and the controller goes on serving others.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isSerie() && !controller->busy(), 30000);
    images.clear();
    controller->sendFakeImage(DeviceConfigForm::ScanId);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, 30000);
    controller->getImage(DeviceConfigForm::ScanId);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, 30000);
}

void TestDeviceConfigQc::failedCheckFitsTheSmallScreen_data()
{
    SmallScreen::addLanguageRows();
    QTest::newRow("en") << QStringLiteral("en") << false;
}

// The emulator cannot be calibrated: the check started on its page ends at once with the
// calibrator's error, a sentence or two, in the results. Each result goes on as many lines as it
// needs inside the page, and the form can still be made as small as a framed window on a 1000 x 700
// screen, with the page's Start and Stop on it.
void TestDeviceConfigQc::failedCheckFitsTheSmallScreen()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    const SmallScreen::ProgramLook look(language, dark);
    QVERIFY(look.isLoaded());
    CalibrationRig::ProgramController controller = CalibrationRig::programController(
        [] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    controller->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QStringLiteral("Emulator"));
    const auto forget
        = qScopeGuard([&controller] { controller->setPrefferedHardwareAndName(QString(), QString()); });
    auto dialogs = ScriptedDialogHandler::install();
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto closeForm = qScopeGuard([&form] { delete form.data(); });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QSize room = SmallScreen::framedRoom();
    form->resize(form->size().boundedTo(room).expandedTo(form->minimumSizeHint()));

    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QWidget *page = form->findChild<QWidget *>(QStringLiteral("QCTab"));
    auto *start = form->findChild<QPushButton *>(QStringLiteral("QCStartButton"));
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    QVERIFY(tabs && page && start && stop);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    QCOMPARE(tabs->currentWidget(), page);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 60000);
    QLabel *calibration = form->valueLabel(QStringLiteral("QCCalibrationLabel"));
    QVERIFY(calibration->isVisible());
    QVERIFY(!calibration->text().isEmpty());
    QVERIFY(calibration->text() != DeviceConfigForm::tr("In progress..."));

    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QSize least = form->minimumSize().expandedTo(form->minimumSizeHint());
    QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
             qPrintable(QStringLiteral("the form is at least %1 x %2 after the check")
                            .arg(least.width())
                            .arg(least.height())));
    form->resize(room);
    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QCOMPARE(form->size(), room);
    const QRect shownPage(page->mapTo(form, QPoint(0, 0)), page->size());
    QVERIFY(QRect(QPoint(0, 0), room).contains(shownPage));
    for (QWidget *control : std::initializer_list<QWidget *> { start, stop }) {
        const QRect at(control->mapTo(form, QPoint(0, 0)), control->size());
        QVERIFY2(shownPage.contains(at), qPrintable(control->objectName()));
    }
    for (const char *name :
         { "QCCalibrationLabel", "QCInnerEllipseLabel", "QCEnergyBalanceLabel", "QCChargeControlLabel" }) {
        QLabel *label = form->valueLabel(QLatin1String(name));
        QVERIFY(label->isVisible());
        const QRect at(label->mapTo(form, QPoint(0, 0)), label->size());
        QVERIFY2(shownPage.contains(at), name);
        // The whole text is drawn: its lines at the label's width are no wider and no taller than
        // the label.
        const QRect room = label->contentsRect();
        const QRect needed
            = QFontMetrics(label->font())
                  .boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 shows %2 x %3 of %4 x %5")
                                .arg(QLatin1String(name))
                                .arg(room.width())
                                .arg(room.height())
                                .arg(needed.width())
                                .arg(needed.height())));
        // A result that fits forty letters keeps to one line; a longer one wraps at forty or more.
        const QFontMetrics metrics(label->font());
        const int lines = (label->contentsRect().height() + metrics.leading()) / metrics.lineSpacing();
        if (metrics.horizontalAdvance(label->text()) <= metrics.averageCharWidth() * 40)
            QVERIFY2(lines == 1,
                     qPrintable(QStringLiteral("%1: \"%2\" on %3 lines")
                                    .arg(QLatin1String(name), label->text())
                                    .arg(lines)));
        else
            QVERIFY2(
                room.width() >= metrics.averageCharWidth() * 40,
                qPrintable(QStringLiteral("%1 wraps at %2 px").arg(QLatin1String(name)).arg(room.width())));
    }
}

QTEST_MAIN(TestDeviceConfigQc)
#include "tst_deviceconfigqc.moc"
