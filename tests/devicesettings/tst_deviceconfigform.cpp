#include "appconfig.h"
#include "calibrator.h"
#include "capturesettingsdialog.h"
#include "deviceconfigform.h"
#include "deviceparameter.h"
#include "deviceparameterseditor.h"
#include "deviceparametersmodel.h"
#include "devicesettingsrig.h"
#include "fakeftdiapi.h"
#include "fingerpanel.h"
#include "formhandlers.h"
#include "imagehistogramwidget.h"
#include "languagemanager.h"
#include "logindialog.h"
#include "lumetraresources.h"
#include "parametersdevice.h"
#include "programcolors.h"
#include "scripteddialoghandler.h"
#include "programlook.h"
#include "smallscreen.h"
#include "verticalscrollarea.h"
#include "vorxhardware.h"
#include "vorxhardwareemulator.h"
#include "vorxhardwareftdi.h"
#include "vorxhardwareserial.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QImage>
#include <QInputDialog>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QThread>
#include <QTransform>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>

using namespace DeviceSettingsRig;

namespace {

// A transport whose device list the test changes, as devices are plugged in and out; none of
// its devices ever opens.
class PluggedTransport : public VorxHardware
{
public:
    struct Plugged
    {
        QMutex mutex;
        QStringList keys;
    };

    explicit PluggedTransport(std::shared_ptr<Plugged> plugged)
        : m_plugged(std::move(plugged))
    {
    }
    QString getName() const override { return QStringLiteral("Plugged"); }
    bool autoConnect() const override { return false; }
    bool checkConnection() override { return false; }
    bool listDevices() override
    {
        VorxHardware::listDevices();
        QMutexLocker lock(&m_plugged->mutex);
        for (const QString &key : qAsConst(m_plugged->keys))
            appendItem(VorxHardwareItem { QStringLiteral("Camera"), key, key.toUpper(), QString() });
        return true;
    }

protected:
    bool internalOpenDevice() override
    {
        setLastError(QStringLiteral("unplugged"));
        return false;
    }
    qint64 readData(char *, qint64) override { return -1; }

private:
    std::shared_ptr<Plugged> m_plugged;
};

} // namespace

class TestDeviceConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void radiusRule_data();
    void radiusRule();
    void balanceRule_data();
    void balanceRule();
    void chargeValue_data();
    void chargeValue();
    void withoutDevice();
    void unpluggedDeviceStaysChosen();
    void transportsMadeAfterTheFormAreListed();
    void transportsShowTheirIcons();
    void ownImagesOnlyAndSeriesRows();
    void passedCheckWritesAfterConfirmation();
    void failedChecksChangeNothing();
    void unconfirmedWriteIsReported();
    void closeRefusedWhileRunning();
    void calibratorReportsReachTheForm();
    void opensFromTheLoginDialog();
    void textsFollowALanguageSwitch();
    void formObjectsAndHandlers();
    void savedPictureFolderIsRemembered();
    void fitsTheSmallScreenInEveryLanguage_data();
    void fitsTheSmallScreenInEveryLanguage();
    void wheelScrollsTheColumnNotTheParameters_data();
    void wheelScrollsTheColumnNotTheParameters();
    void wheelScrollsTheParametersList_data();
    void wheelScrollsTheParametersList();
    void reopenedFormShowsWhatTheDeviceHolds_data();
    void reopenedFormShowsWhatTheDeviceHolds();
    void refusedApplyKeepsTheEdit_data();
    void refusedApplyKeepsTheEdit();
    void closingOneEditorKeepsTheOthersEdits();
    void lateWriteReachesTheParameters();
    void editsDuringAWriteStay_data();
    void editsDuringAWriteStay();
    void tabFollowsTheParametersFromTheTop();
    void closingTheFormEndsItsSeries_data();
    void closingTheFormEndsItsSeries();
    void formShowsARunningSeries();
    void oneClickOnEveryButtonOfTheColumn_data();
    void oneClickOnEveryButtonOfTheColumn();
    void focusHandedOnFromGetImageTakesNoWheel_data();
    void focusHandedOnFromGetImageTakesNoWheel();
    void tabScrollsTheColumnToTheFocusedControl_data();
    void tabScrollsTheColumnToTheFocusedControl();
    void otherEditorsWriteLandsAfterTheFormCloses();
    void escDuringTheQcCheckIsRefused();
    void tabIntoAScrolledParametersList();
    void failedWriteMadeAgainOnReopen();
    void writeMadeAgainOnAnotherDevice();

private:
    static QString text(DeviceConfigForm &form, const char *name)
    {
        return form.valueLabel(QLatin1String(name))->text();
    }
};

void TestDeviceConfigForm::initTestCase()
{
    lumetraInitResources();
}

void TestDeviceConfigForm::radiusRule_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("passes");
    QTest::newRow("56.0") << 56.0 << true;
    QTest::newRow("58.0") << 58.0 << true;
    QTest::newRow("55.99") << 55.99 << false;
    QTest::newRow("58.5") << 58.5 << false;
    QTest::newRow("0") << 0.0 << false;
}

void TestDeviceConfigForm::radiusRule()
{
    QFETCH(double, radius);
    QFETCH(bool, passes);
    QCOMPARE(QcCheck::innerRadiusPasses(radius), passes);
}

void TestDeviceConfigForm::balanceRule_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("verdict");
    // |a - b| * 200 / (a + b): 60/100 gives 50 exactly.
    QTest::newRow("top/bottom 50 passes") << 100.0 << 60.0 << 100.0 << 100.0 << int(QcCheck::Balance::Passed);
    QTest::newRow("top/bottom above 50 fails")
        << 100.0 << 59.99 << 100.0 << 100.0 << int(QcCheck::Balance::TopBottom);
    // 100/110.526... gives 10: pick 105/95 = 10 exactly.
    QTest::newRow("left/right 10 passes") << 100.0 << 100.0 << 105.0 << 95.0 << int(QcCheck::Balance::Passed);
    QTest::newRow("left/right above 10 fails")
        << 100.0 << 100.0 << 105.01 << 95.0 << int(QcCheck::Balance::LeftRight);
    QTest::newRow("top/bottom first") << 100.0 << 10.0 << 100.0 << 10.0 << int(QcCheck::Balance::TopBottom);
    QTest::newRow("no image: all zero") << 0.0 << 0.0 << 0.0 << 0.0 << int(QcCheck::Balance::TopBottom);
}

void TestDeviceConfigForm::balanceRule()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, verdict);
    double diff = -1;
    QCOMPARE(int(QcCheck::balance({ top, bottom, left, right }, diff)), verdict);
    if (top == 0.0)
        QCOMPARE(diff, 100.0);
}

void TestDeviceConfigForm::chargeValue_data()
{
    QTest::addColumn<double>("power");
    QTest::addColumn<int>("value");
    QTest::newRow("1000") << 1000.0 << 990;
    QTest::newRow("101 -> 99.99") << 101.0 << 100;
    QTest::newRow("150 -> 148.5 rounds up") << 150.0 << 149;
}

void TestDeviceConfigForm::chargeValue()
{
    QFETCH(double, power);
    QFETCH(int, value);
    QCOMPARE(QcCheck::chargeControlValue(power), value);
}

void TestDeviceConfigForm::withoutDevice()
{
    auto controller = controllerWithoutDevice();
    // A stored device that no transport lists right now (a relay device not yet announced).
    controller->setPrefferedHardwareAndName(QStringLiteral("Relay"), QStringLiteral("relay-7"));
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    // Opening the form forgets nothing; only the operator's own change of the lists changes the
    // preference: picking the "Auto" shown again is none.
    auto *transports = form->findChild<QComboBox *>(QStringLiteral("HardwareCombo"));
    QCOMPARE(transports->currentIndex(), 0);
    emit transports->activated(0);
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Relay"));
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("relay-7"));
    QCOMPARE(text(*form, "ChipIDLabel"), QStringLiteral("Device not connected"));
    QVERIFY(!form->findChild<QPushButton *>(QStringLiteral("GetImageButton"))->isEnabled());
    QVERIFY(!form->findChild<QPushButton *>(QStringLiteral("QCStartButton"))->isEnabled());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("QCProgressBar"))->isVisibleTo(form));
    auto *items = form->findChild<QComboBox *>(QStringLiteral("HardwareItemCombo"));
    QVERIFY(!items->isEnabled());
    QCOMPARE(items->itemText(0), QStringLiteral("Auto"));
    QCOMPARE(form->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabText(4),
             QStringLiteral("QC \u0421heck"));
    // Every page and tool has its picture.
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(!tabs->tabIcon(i).pixmap(16, 16).isNull(), qPrintable(tabs->tabText(i)));
    for (QToolButton *button : form->findChildren<QToolButton *>())
        QVERIFY2(button->icon().isNull() || !button->icon().pixmap(16, 16).isNull(),
                 qPrintable(button->objectName()));
    for (const char *name : { "actionShowOriginalImage", "actionShowOldPalette", "actionShowNewPalette" })
        QVERIFY2(!form->findChild<QAction *>(QLatin1String(name))->icon().pixmap(16, 16).isNull(), name);
    // Before the first image the panel shows the first right finger's placeholder picture: the
    // outline of the right hand in grey with its thumb marked in blue, kept in its proportions
    // (100 x 110) and centred 5 pixels inside the panel, on white.
    const QImage picture = grab(form, QStringLiteral("deviceconfigform-noimage"));
    FingerPanel *panel = form->fingerPanel();
    const QRect contents(panel->mapTo(form.data(), panel->contentsRect().topLeft()),
                         panel->contentsRect().size());
    QVERIFY(contents.width() > 100 && contents.height() > 100);
    const QRectF inner = QRectF(contents).adjusted(5, 5, -5, -5);
    const double scale = qMin(inner.width() / 100.0, inner.height() / 110.0);
    const QRectF box(inner.topLeft()
                         + QPointF((inner.width() - 100 * scale) / 2, (inner.height() - 110 * scale) / 2),
                     QSizeF(100 * scale, 110 * scale));
    const auto toPanel = [&box, scale](const QPointF &p) { return box.topLeft() + p * scale; };
    QRectF grey;
    QPointF blueSum;
    int blue = 0, strokeGrey = 0, strokeBlue = 0, outside = 0;
    const auto near = [](QRgb c, int r, int g, int b) {
        return qAbs(qRed(c) - r) <= 3 && qAbs(qGreen(c) - g) <= 3 && qAbs(qBlue(c) - b) <= 3;
    };
    // The panel's own frame lies on the contents' edge; the picture is 5 pixels inside it.
    for (int y = contents.top() + 2; y <= contents.bottom() - 2; ++y) {
        for (int x = contents.left() + 2; x <= contents.right() - 2; ++x) {
            const QRgb c = picture.pixel(x, y);
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (r >= 250 && g >= 250 && b >= 250)
                continue;
            if (!box.adjusted(-2, -2, 2, 2).contains(QPointF(x + 0.5, y + 0.5)))
                ++outside;
            // Grey: neutral and darker than the pale edge of any colour.
            if (qAbs(r - g) < 12 && qAbs(g - b) < 12 && r <= 225) {
                grey |= QRectF(x, y, 1, 1);
                strokeGrey += near(c, 0x9A, 0x9A, 0x9A) ? 1 : 0;
            } else if (b > r + 40) {
                ++blue;
                blueSum += QPointF(x + 0.5, y + 0.5);
                strokeBlue += near(c, 0x00, 0x96, 0xD6) ? 1 : 0;
            }
        }
    }
    QCOMPARE(outside, 0);
    QVERIFY2(strokeGrey > 50, qPrintable(QString::number(strokeGrey)));
    QVERIFY2(strokeBlue > 20, qPrintable(QString::number(strokeBlue)));
    // The hand's outline: palm and four fingers, 2.5 units of stroke.
    const QRectF hand(toPanel(QPointF(27.75, 10.75)), toPanel(QPointF(86.25, 105.25)));
    const auto close = [](double a, double b) { return qAbs(a - b) <= 3.0; };
    QVERIFY2(close(grey.left(), hand.left()) && close(grey.right(), hand.right())
                 && close(grey.top(), hand.top()) && close(grey.bottom(), hand.bottom()),
             qPrintable(QStringLiteral("grey %1,%2 %3x%4; hand %5,%6 %7x%8")
                            .arg(grey.x())
                            .arg(grey.y())
                            .arg(grey.width())
                            .arg(grey.height())
                            .arg(hand.x())
                            .arg(hand.y())
                            .arg(hand.width())
                            .arg(hand.height())));
    // The marked finger is the thumb, tilted out of the palm's left side.
    QTransform tilt;
    tilt.translate(30, 78);
    tilt.rotate(-32);
    tilt.translate(-30, -78);
    const QPointF thumb = toPanel(tilt.map(QPointF(30, 61)));
    QVERIFY(blue > 0);
    const QPointF blueCentre = blueSum / blue;
    QVERIFY2(QLineF(blueCentre, thumb).length() <= 3.0,
             qPrintable(QStringLiteral("blue centre %1,%2; thumb %3,%4")
                            .arg(blueCentre.x())
                            .arg(blueCentre.y())
                            .arg(thumb.x())
                            .arg(thumb.y())));
    delete form;
}

namespace {

// What Qt warns of while it runs (a picture it cannot load, among others).
struct WarningCapture
{
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    WarningCapture() { previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(previous); }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            lines().append(text);
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

// Each transport of the form's list shows its own picture, which exists among the program's
// icons: opening the form warns of no missing picture.
void TestDeviceConfigForm::transportsShowTheirIcons()
{
    auto api = std::make_shared<FakeFtdiApi>();
    ProgramController controller = programController([api] {
        return QVector<VorxHardware *> { new VorxHardwareFTDI(api), new VorxHardwareSerial(),
                                         new VorxHardwareEmulator };
    });
    QTRY_COMPARE_WITH_TIMEOUT(controller->availableHardware().size(), 3, 30000);
    WarningCapture::lines().clear();
    QStringList warnings;
    {
        WarningCapture capture;
        QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
        const auto closeForm = qScopeGuard([&form] { delete form; });
        grab(form, QStringLiteral("deviceconfigform-transports"));
        auto *transports = form->findChild<QComboBox *>(QStringLiteral("HardwareCombo"));
        QCOMPARE(transports->count(), 4);
        const QStringList names { QStringLiteral("FTDI"), QStringLiteral("Serial"),
                                  QStringLiteral("Emulator") };
        const QStringList files { QStringLiteral("chip.svg"), QStringLiteral("serial-port.svg"),
                                  QStringLiteral("memory.svg") };
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(transports->itemText(i + 1), names.at(i));
            QCOMPARE(controller->availableHardware().at(i)->icon(), files.at(i));
            QVERIFY2(QFile::exists(QStringLiteral(":/images/icons/") + files.at(i)), qPrintable(files.at(i)));
            const QIcon icon = transports->itemIcon(i + 1);
            QVERIFY2(!icon.isNull(), qPrintable(names.at(i)));
            const QImage drawn = icon.pixmap(16, 16).toImage();
            QVERIFY2(!drawn.isNull(), qPrintable(names.at(i)));
            // Something is drawn: not an empty square.
            int opaque = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    opaque += qAlpha(drawn.pixel(x, y)) > 128 ? 1 : 0;
            QVERIFY2(opaque > 20, qPrintable(names.at(i)));
        }
        // The list as the operator opens it.
        transports->showPopup();
        QCoreApplication::processEvents();
        transports->hidePopup();
        warnings = WarningCapture::lines();
    }
    QStringList missing;
    for (const QString &line : qAsConst(warnings))
        if (line.contains(QLatin1String(".svg")) || line.contains(QLatin1String("Cannot open")))
            missing.append(line);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// A form made right after its controller comes before the device thread has made the
// transports; it lists them, with the stored choice, once they exist.
void TestDeviceConfigForm::transportsMadeAfterTheFormAreListed()
{
    auto plugged = std::make_shared<PluggedTransport::Plugged>();
    plugged->keys = QStringList { QStringLiteral("cam-1") };
    auto gate = std::make_shared<QSemaphore>(0);
    ProgramController controller = programController([plugged, gate] {
        gate->acquire();
        return QVector<VorxHardware *> { new PluggedTransport(plugged) };
    });
    // Whatever happens below, the device thread is let go before the controller waits for it.
    const auto letGo = qScopeGuard([gate] { gate->release(); });
    controller->setPrefferedHardwareAndName(QStringLiteral("Plugged"), QStringLiteral("cam-1"));
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    // The form goes before its controller, on every way out.
    const auto closeForm = qScopeGuard([&form] { delete form; });
    auto *transports = form->findChild<QComboBox *>(QStringLiteral("HardwareCombo"));
    auto *items = form->findChild<QComboBox *>(QStringLiteral("HardwareItemCombo"));
    QCOMPARE(transports->count(), 1);
    QVERIFY(controller->availableHardware().isEmpty());

    gate->release();
    QTRY_COMPARE_WITH_TIMEOUT(transports->count(), 2, 30000);
    QCOMPARE(transports->itemText(1), QStringLiteral("Plugged"));
    QCOMPARE(transports->currentIndex(), 1);
    QVERIFY(items->isEnabled());
    // The device list follows with the transport's first search.
    QTRY_COMPARE_WITH_TIMEOUT(items->count(), 2, 30000);
    QCOMPARE(items->itemData(1).toString(), QStringLiteral("cam-1"));
    QCOMPARE(items->currentIndex(), 1);
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Plugged"));
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("cam-1"));
    controller->setPrefferedHardwareAndName(QString(), QString());
}

// The chosen device leaves the list when it is unplugged while the form is open: the choice and
// its setting stay, also when the operator picks the transport or the device shown once more, and
// the device is chosen again in the list once it is back. Each change of transport or device the
// operator makes is stored, once.
void TestDeviceConfigForm::unpluggedDeviceStaysChosen()
{
    // The controller stores its choice when it goes; the next tests find the one they had.
    struct StoredChoice
    {
        const QVariant hardware = DeviceServices::value(QStringLiteral("device/hardware"), QString());
        const QVariant name = DeviceServices::value(QStringLiteral("device/hardwarename"), QString());
        ~StoredChoice()
        {
            DeviceServices::setValue(QStringLiteral("device/hardware"), hardware);
            DeviceServices::setValue(QStringLiteral("device/hardwarename"), name);
        }
    } storedChoice;
    auto plugged = std::make_shared<PluggedTransport::Plugged>();
    plugged->keys = QStringList { QStringLiteral("dev-1"), QStringLiteral("dev-2") };
    ProgramController controller
        = programController([plugged] { return QVector<VorxHardware *> { new PluggedTransport(plugged) }; });
    QSignalSpy listed(controller.get(), &DeviceController::hardwareItemListChanged);
    controller->setPrefferedHardwareAndName(QStringLiteral("Plugged"), QStringLiteral("dev-2"));
    QTRY_VERIFY_WITH_TIMEOUT(!listed.isEmpty(), 30000);
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto closeForm = qScopeGuard([&form] { delete form; });
    auto *transports = form->findChild<QComboBox *>(QStringLiteral("HardwareCombo"));
    auto *items = form->findChild<QComboBox *>(QStringLiteral("HardwareItemCombo"));
    QCOMPARE(transports->currentText(), QStringLiteral("Plugged"));
    QTRY_COMPARE_WITH_TIMEOUT(items->count(), 3, 30000);
    QCOMPARE(items->currentText(), QStringLiteral("Camera (DEV-2)"));
    QCOMPARE(items->currentData().toString(), QStringLiteral("dev-2"));
    QSignalSpy changed(controller.get(), &DeviceController::prefferedHardwareChanged);

    {
        QMutexLocker lock(&plugged->mutex);
        plugged->keys.removeAll(QStringLiteral("dev-2"));
    }
    // The list shows the device the controller still waits for, under its name.
    QTRY_COMPARE_WITH_TIMEOUT(items->itemText(2), QStringLiteral("dev-2"), 30000);
    QCOMPARE(items->count(), 3);
    QCOMPARE(items->currentIndex(), 2);
    QCOMPARE(items->currentData().toString(), QStringLiteral("dev-2"));
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Plugged"));
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-2"));
    // The operator picks the transport shown, then the device entry shown: neither is a change.
    emit transports->activated(transports->currentIndex());
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-2"));
    emit items->activated(items->currentIndex());
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Plugged"));
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-2"));
    QCOMPARE(changed.count(), 0);

    {
        QMutexLocker lock(&plugged->mutex);
        plugged->keys.append(QStringLiteral("dev-2"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(items->itemText(2), QStringLiteral("Camera (DEV-2)"), 30000);
    QCOMPARE(items->count(), 3);
    QCOMPARE(items->currentData().toString(), QStringLiteral("dev-2"));
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-2"));
    QCOMPARE(changed.count(), 0);

    // The operator's own choice of another device changes it.
    QTest::keyClick(items, Qt::Key_Up);
    QCOMPARE(items->currentIndex(), 1);
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-1"));
    QCOMPARE(changed.count(), 1);

    // "Auto" as transport forgets both and turns the device list off at its "Auto"; the entries of
    // the transport stay until the next refill.
    QTest::keyClick(transports, Qt::Key_Up);
    QCOMPARE(transports->currentIndex(), 0);
    QCOMPARE(changed.count(), 2);
    QVERIFY(controller->prefferedHardware().isEmpty());
    QVERIFY(controller->prefferedHardwareName().isEmpty());
    QVERIFY(!items->isEnabled());
    QCOMPARE(items->currentIndex(), 0);
    QCOMPARE(items->count(), 3);

    // The transport again: stored with no device chosen yet, the list on; then a device.
    QTest::keyClick(transports, Qt::Key_Down);
    QCOMPARE(transports->currentText(), QStringLiteral("Plugged"));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Plugged"));
    QVERIFY(controller->prefferedHardwareName().isEmpty());
    QVERIFY(items->isEnabled());
    QCOMPARE(items->currentIndex(), 0);
    QTest::keyClick(items, Qt::Key_Down);
    QCOMPARE(items->currentData().toString(), QStringLiteral("dev-1"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Plugged"));
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-1"));

    // Unplugged while chosen, then "Auto" by the operator: any device of the transport will do.
    {
        QMutexLocker lock(&plugged->mutex);
        plugged->keys.removeAll(QStringLiteral("dev-1"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(items->currentText(), QStringLiteral("dev-1"), 30000);
    QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("dev-1"));
    QTest::keyClick(items, Qt::Key_Home);
    QCOMPARE(items->currentIndex(), 0);
    QCOMPARE(changed.count(), 5);
    QVERIFY(controller->prefferedHardwareName().isEmpty());
    QCOMPARE(controller->prefferedHardware(), QStringLiteral("Plugged"));
}

void TestDeviceConfigForm::ownImagesOnlyAndSeriesRows()
{
    SimulatedDevice device = connectedDevice();
    QVERIFY(CalibrationRig::waitUntilReady(*device.controller));
    // No stored centre: the first picture chooses it.
    DeviceServices::setValue(QLatin1String(DeviceConfigForm::ImageCenterKey), QPoint(0, 0));
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    QSignalSpy ready(device.controller.get(), &DeviceController::imageReady);
    auto *getImage = form->findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    QVERIFY(text(*form, "ChipIDLabel") != QStringLiteral("Device not connected"));

    // Another client's image: nothing of the form changes.
    device.controller->getImage(0, -1);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    QVERIFY(text(*form, "MainAreaLabel").isEmpty());
    QVERIFY(form->fingerPanel()->getOriginalImage().isNull());

    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    getImage->click();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 30000);
    QCOMPARE(ready.last().first().toInt(), int(DeviceConfigForm::ScanId));
    QVERIFY(!text(*form, "MainAreaLabel").isEmpty());
    QVERIFY(!text(*form, "TopSectorEnergyLabel").isEmpty());
    QVERIFY(!form->fingerPanel()->getOriginalImage().isNull());
    QCOMPARE(text(*form, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
    // A single image adds no row.
    QCOMPARE(form->resultsModel().rowCount(), 0);

    // The image centre: a first picture centres it, the spin boxes follow, and a change there
    // moves the marker, which is drawn in red over the picture.
    auto *centerX = form->findChild<QSpinBox *>(QStringLiteral("ImageCenterX"));
    auto *centerY = form->findChild<QSpinBox *>(QStringLiteral("ImageCenterY"));
    // The centre of the 370 x 285 picture's pixel rectangle (0..369, 0..284).
    QCOMPARE(form->fingerPanel()->imageCenter(), QPoint(184, 142));
    QCOMPARE(centerX->value(), 184);
    QCOMPARE(centerY->value(), 142);
    centerX->setValue(20);
    QCOMPARE(form->fingerPanel()->imageCenter(), QPoint(20, 142));
    // The marker's vertical line (half a pixel wide, dark green) runs through x = 20 of the picture.
    auto markerPixels = [&form] {
        const QImage picture = form->fingerPanel()->renderToPixmap(false).toImage();
        int count = 0;
        for (int x = 19; x <= 21; ++x) {
            const QRgb pixel = picture.pixel(x, 142 - 5);
            count += qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 30 ? 1 : 0;
        }
        return count;
    };
    QCOMPARE(markerPixels(), 0);
    form->findChild<QToolButton *>(QStringLiteral("ShowImageCenterButton"))->click();
    QVERIFY(form->fingerPanel()->showCenter());
    QVERIFY(markerPixels() > 0);

    QSignalSpy serie(device.controller.get(), &DeviceController::isSerieChanged);
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    device.controller->startSerie(20, 3, DeviceConfigForm::ScanId, 0, 5);
    QTRY_VERIFY_WITH_TIMEOUT(serie.count() >= 2 && !device.controller->isSerie(), 30000);
    QCOMPARE(form->resultsModel().rowCount(), 3);
    QVERIFY(form->resultsModel().item(0).area > 0);
    auto *exportButton = form->findChild<QPushButton *>(QStringLiteral("ExportSerieResultsButton"));
    QVERIFY(exportButton->isEnabled());

    // Export through the file dialog: the proposed name, then the rows in the chosen file.
    auto dialogs = ScriptedDialogHandler::install();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("series.csv"));
    dialogs->handler->answerFile(path);
    exportButton->click();
    QCOMPARE(dialogs->handler->fileRequests.size(), 1);
    QVERIFY(dialogs->handler->fileRequests.first().startPath.endsWith(QLatin1String("params.csv")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.first().startsWith("\"N\";\"Area\""));
    QVERIFY(lines.at(3).startsWith("3;"));
    // A cancelled dialog writes nothing and says nothing.
    exportButton->click();
    QVERIFY(dialogs->handler->messageRequests.isEmpty());

    form->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
    grab(form, QStringLiteral("deviceconfigform"));
    delete form;
    // The next form starts from the centre this one ended with.
    QCOMPARE(DeviceServices::value(QLatin1String(DeviceConfigForm::ImageCenterKey), QPoint()).toPoint(),
             QPoint(20, 142));
}

void TestDeviceConfigForm::passedCheckWritesAfterConfirmation()
{
    SimulatedDevice device = connectedDevice();
    device.sim->params.append({ QStringLiteral("power12_volt"), 1, 150 });
    device.sim->params.append({ QStringLiteral("fb12_volt"), 1, 100 });
    QVERIFY(CalibrationRig::waitUntilReady(*device.controller));
    QTRY_VERIFY_WITH_TIMEOUT(device.controller->parameterExists(QStringLiteral("fb12_volt")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!device.controller->busy(), 30000);
    auto dialogs = ScriptedDialogHandler::install();
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    // A run in progress, judged on known figures.
    stop->setEnabled(true);
    form->setQcFigures({ 100.0, 100.0, 100.0, 100.0 }, 57.0);
    emit form->calibrator()->complete(true);
    // Nothing is claimed before the device confirms.
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(text(*form, "QCChargeControlLabel"), QStringLiteral("In progress..."));
    QTRY_COMPARE_WITH_TIMEOUT(text(*form, "QCChargeControlLabel"), QStringLiteral("New value set: 149"),
                              30000);
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests.first().text, QStringLiteral("QC Check passed."));
    QCOMPARE(device.sim->paramValue(QStringLiteral("fb12_volt")).toInt(), 149);
    QCOMPARE(text(*form, "QCInnerEllipseLabel"), QStringLiteral("Passed"));
    QVERIFY(!stop->isEnabled());
    delete form;
}

void TestDeviceConfigForm::failedChecksChangeNothing()
{
    auto controller = controllerWithoutDevice();
    auto dialogs = ScriptedDialogHandler::install();
    DeviceConfigForm *form = new DeviceConfigForm(nullptr);
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));

    stop->setEnabled(true);
    form->setQcFigures({ 100.0, 100.0, 100.0, 100.0 }, 55.99);
    emit form->calibrator()->complete(true);
    QCOMPARE(text(*form, "QCInnerEllipseLabel"), QStringLiteral("Wrong inner radius: 55"));
    QCOMPARE(text(*form, "QCEnergyBalanceLabel"), QStringLiteral("Passed"));
    QVERIFY(text(*form, "QCChargeControlLabel").isEmpty());
    QVERIFY(!stop->isEnabled());

    stop->setEnabled(true);
    form->setQcFigures({ 100.0, 40.0, 100.0, 10.0 }, 57.0);
    emit form->calibrator()->complete(true);
    QCOMPARE(text(*form, "QCEnergyBalanceLabel"),
             QStringLiteral(
                 "Wrong energy balance between the top and bottom parts of the image 85% (100.00/40.00)"));

    stop->setEnabled(true);
    form->setQcFigures({ 100.0, 100.0, 110.0, 90.0 }, 58.5);
    emit form->calibrator()->complete(true);
    QCOMPARE(text(*form, "QCInnerEllipseLabel"), QStringLiteral("Wrong inner radius: 58"));
    QCOMPARE(text(*form, "QCEnergyBalanceLabel"),
             QStringLiteral(
                 "Wrong energy balance between the left and right parts of the image 20% (110.00/90.00)"));
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    delete form;
}

void TestDeviceConfigForm::unconfirmedWriteIsReported()
{
    // The parameters are known but no device takes the write: the check must not pass.
    auto controller = controllerWithoutDevice();
    auto *power = new DeviceParameter(DeviceParameter::Integer, QStringLiteral("power12_volt"), QString(), 0,
                                      1000, false);
    power->setValue(1000);
    auto *feedback = new DeviceParameter(DeviceParameter::Integer, QStringLiteral("fb12_volt"), QString(), 0,
                                         1000, false);
    feedback->setValue(500);
    controller->parameters()->setValues(QVector<DeviceParameter *> { power, feedback });
    delete power;
    delete feedback;
    auto dialogs = ScriptedDialogHandler::install();
    DeviceConfigForm *form = new DeviceConfigForm(nullptr);
    form->setWriteTimeout(200);
    form->findChild<QPushButton *>(QStringLiteral("QCStopButton"))->setEnabled(true);
    form->setQcFigures({ 100.0, 100.0, 100.0, 100.0 }, 57.0);
    emit form->calibrator()->complete(true);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->handler->messageRequests.size(), 1, 30000);
    QCOMPARE(dialogs->handler->messageRequests.first().kind, MessageRequest::Warning);
    QCOMPARE(text(*form, "QCChargeControlLabel"),
             QStringLiteral("The new value 990 was not written to the device"));
    QVERIFY(!form->findChild<QPushButton *>(QStringLiteral("QCStopButton"))->isEnabled());
    delete form;
}

void TestDeviceConfigForm::closeRefusedWhileRunning()
{
    auto controller = controllerWithoutDevice();
    auto dialogs = ScriptedDialogHandler::install();
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    form->show();
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    stop->setEnabled(true);
    QVERIFY(!form->close());
    QCOMPARE(dialogs->handler->messageRequests.last().text, QStringLiteral("Please stop the QC Check."));
    stop->click();
    QVERIFY(form->close());
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 30000);
}

// The calibrator's reports come to private slots of the form: the countdown between two cycles,
// the instruction shown exactly while it waits, the progress, an error in the calibration row,
// and a failed end, which stops the run.
void TestDeviceConfigForm::calibratorReportsReachTheForm()
{
    auto controller = controllerWithoutDevice();
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    const QMetaObject *meta = form->metaObject();
    for (const char *slot :
         { "waitCalibration(int)", "waitingCalibrationChanged()", "calibrationProgressChanged()",
           "completeCalibration(bool)", "errorCalibration(QString)" }) {
        const int index = meta->indexOfSlot(slot);
        QVERIFY2(index >= 0, slot);
        QVERIFY2(meta->method(index).access() == QMetaMethod::Private, slot);
        QVERIFY2(meta->method(index).enclosingMetaObject() == &DeviceConfigForm::staticMetaObject, slot);
    }

    Calibrator *calibrator = form->calibrator();
    auto *message = form->findChild<QLabel *>(QStringLiteral("CalibrationMessageLabel"));
    auto *progress = form->findChild<QProgressBar *>(QStringLiteral("QCProgressBar"));
    auto *start = form->findChild<QPushButton *>(QStringLiteral("QCStartButton"));
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    QVERIFY(!message->isVisibleTo(form));

    emit calibrator->wait(7);
    QCOMPARE(message->text(),
             QStringLiteral("Please take out the metal cylinder insert, ventilate the area around the glass "
                            "electrode and put the metal cylinder insert back.\n\nNext cycle will start in "
                            "7 second(s)"));
    message->show();
    emit calibrator->waitingChanged();
    QVERIFY(!message->isVisibleTo(form));

    progress->setValue(55);
    emit calibrator->progressChanged();
    QCOMPARE(progress->value(), int(calibrator->progress()));

    emit calibrator->error(QStringLiteral("Wrong position of <b>cylinder</b>."));
    QCOMPARE(text(*form, "QCCalibrationLabel"), QStringLiteral("Wrong position of <b>cylinder</b>."));

    // A run that the calibrator ends without success: stopped, the error kept.
    start->setEnabled(false);
    stop->setEnabled(true);
    progress->show();
    emit calibrator->complete(false);
    QVERIFY(!stop->isEnabled());
    QVERIFY(start->isEnabled());
    QVERIFY(!progress->isVisibleTo(form));
    QCOMPARE(text(*form, "QCCalibrationLabel"), QStringLiteral("Wrong position of <b>cylinder</b>."));
}

void TestDeviceConfigForm::opensFromTheLoginDialog()
{
    auto dialogs = ScriptedDialogHandler::install();
    dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        qobject_cast<QInputDialog *>(d)->setTextValue(LoginDialog::deviceConfigAccessCode());
    });
    ProgramController controller = controllerWithoutDevice();
    LoginDialog login;
    QPointer<DeviceConfigForm> form;
    login.setDeviceConfigFactory([&] {
        form = new DeviceConfigForm(nullptr);
        return form.data();
    });
    emit login.findChild<QShortcut *>()->activated();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(!form->parent());
    QVERIFY(form->windowModality() == Qt::ApplicationModal);
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(form->windowTitle(), QStringLiteral("Device config"));
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 30000);
}

// Every text the form shows, by the object that shows it: window title, tabs, labels, buttons, group
// titles, actions, the lists' first entries and the spin boxes' suffixes.
static QMap<QString, QString> shownTexts(QWidget *form)
{
    QMap<QString, QString> texts;
    const auto add = [&texts](const QObject *object, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(QStringLiteral("%1 %2 %3").arg(object->objectName(), what).arg(quintptr(object)),
                         text);
    };
    add(form, QStringLiteral("title"), form->windowTitle());
    for (const QLabel *label : form->findChildren<QLabel *>())
        add(label, QStringLiteral("text"), label->text());
    for (const QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        add(button, QStringLiteral("text"), button->text());
        add(button, QStringLiteral("tip"), button->toolTip());
    }
    for (const QGroupBox *box : form->findChildren<QGroupBox *>())
        add(box, QStringLiteral("title"), box->title());
    for (const QAction *action : form->findChildren<QAction *>())
        add(action, QStringLiteral("text"), action->text());
    for (const QComboBox *box : form->findChildren<QComboBox *>())
        add(box, QStringLiteral("first"), box->itemText(0));
    for (const QSpinBox *spin : form->findChildren<QSpinBox *>())
        add(spin, QStringLiteral("suffix"), spin->suffix());
    for (const QTabWidget *tabs : form->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs, QStringLiteral("tab%1").arg(i), tabs->tabText(i));
    return texts;
}

// The login dialog opens the form and can switch the program's language while it is open: each
// text of the form takes the new language, figures and choices stay, and the old language comes
// back. A form opened after the switch starts in the chosen language.
void TestDeviceConfigForm::textsFollowALanguageSwitch()
{
    auto dialogs = ScriptedDialogHandler::install();
    const auto answerCode = [&dialogs] {
        dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
            qobject_cast<QInputDialog *>(d)->setTextValue(LoginDialog::deviceConfigAccessCode());
        });
    };
    ProgramController controller = controllerWithoutDevice();
    {
        // The model copies what it is given.
        DeviceParameter battery(DeviceParameter::Integer, QStringLiteral("battery"), QString(), 0, 100, true);
        battery.setValue(80);
        battery.setDescription(QStringLiteral("Battery"), QByteArrayLiteral("VorxEmulator"));
        controller->parameters()->setValues(QVector<DeviceParameter *> { &battery });
    }
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    LoginDialog login(nullptr, &languages);
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    auto *languageBox = login.findChild<QComboBox *>(QStringLiteral("LangBox"));
    QVERIFY(languageBox);
    const auto choose = [&](const char *code) {
        const int row = languageBox->findData(QLatin1String(code));
        QVERIFY(row >= 0);
        languageBox->setCurrentIndex(row);
        QCOMPARE(languages.getCurrentLanguageLocale(), QLatin1String(code));
    };
    QPointer<DeviceConfigForm> form;
    login.setDeviceConfigFactory([&] {
        form = new DeviceConfigForm(nullptr);
        return form.data();
    });
    answerCode();
    emit login.findChild<QShortcut *>()->activated();
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Figures, a histogram level and results of a check, which the switch must keep.
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);
    controller->sendFakeImage(DeviceConfigForm::ScanId);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    QVERIFY(form->histogram()->isVisible());
    form->histogram()->repaint();
    // Through the form's window, where the pointer of a user arrives.
    QTest::mouseMove(form->windowHandle(),
                     form->histogram()->mapTo(form, form->histogram()->histogramArea().center()));
    QTRY_VERIFY_WITH_TIMEOUT(text(*form, "SpectrumHistogramIntesityLabel") != QStringLiteral("No"), 30000);
    const QString level = text(*form, "SpectrumHistogramIntesityLabel");
    const QString figure = text(*form, "MainAreaLabel");
    form->setQcFigures(QcCheck::SectorMeans { 10.0, 10.0, 10.0, 10.0 }, 40.0);
    emit form->calibrator()->wait(7);
    emit form->calibrator()->complete(true);
    QCOMPARE(text(*form, "QCInnerEllipseLabel"), QStringLiteral("Wrong inner radius: 40"));

    const QMap<QString, QString> english = shownTexts(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Device config"));
    QCOMPARE(text(*form, "ChipIDLabel"), QStringLiteral("Device not connected"));

    choose("de");
    const auto german = [](const char *context, const char *source, int n = -1) {
        return QCoreApplication::translate(context, source, nullptr, n);
    };
    // The translation has the texts looked at by name.
    QVERIFY(german("DeviceConfigForm", "Device config") != QStringLiteral("Device config"));
    // The switch reaches the windows through the event loop.
    QTRY_COMPARE(form->windowTitle(), german("DeviceConfigForm", "Device config"));
    QCOMPARE(tabs->tabText(0), german("DeviceConfigForm", "Image"));
    QCOMPARE(tabs->tabText(4), german("DeviceConfigForm", "QC \u0421heck"));
    QCOMPARE(text(*form, "ChipIDLabel"), german("DeviceConfigForm", "Device not connected"));
    QCOMPARE(form->findChild<QPushButton *>(QStringLiteral("GetImageButton"))->text(),
             german("DeviceConfigForm", "Get image"));
    QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("HardwareCombo"))->itemText(0),
             german("DeviceConfigForm", "Auto"));
    QCOMPARE(form->findChild<QSpinBox *>(QStringLiteral("SerieIntervalSpin"))->suffix(),
             german("DeviceConfigForm", " seconds"));
    QCOMPARE(text(*form, "QCCalibrationLabel"), german("DeviceConfigForm", "Passed"));
    QCOMPARE(text(*form, "QCInnerEllipseLabel"),
             german("DeviceConfigForm", "Wrong inner radius: %1").arg(40));
    QCOMPARE(text(*form, "CalibrationMessageLabel"),
             german("DeviceConfigForm",
                    "Please take out the metal cylinder insert, ventilate the area around the glass "
                    "electrode and put the metal cylinder insert back.")
                 + QStringLiteral("\n\n")
                 + german("DeviceConfigForm", "Next cycle will start in %n second(s)", 7));
    QCOMPARE(form->parametersEditor()->windowTitle(), form->windowTitle());
    auto *battery = qobject_cast<QLabel *>(
        form->parametersEditor()->parametersForm()->itemAt(0, QFormLayout::LabelRole)->widget());
    QVERIFY(battery);
    QCOMPARE(battery->text(), german("VorxEmulator", "Battery"));
    // No text of the form is left in English where the translation has one.
    const QMap<QString, QString> shown = shownTexts(form);
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString now = shown.value(it.key());
        const QString translated = german("DeviceConfigForm", qPrintable(it.value()));
        QVERIFY2(now != it.value() || translated == it.value(),
                 qPrintable(QStringLiteral("%1 still reads \"%2\"").arg(it.key(), now)));
    }
    // What the form showed stays.
    QCOMPARE(text(*form, "SpectrumHistogramIntesityLabel"), level);
    QCOMPARE(text(*form, "MainAreaLabel"), figure);
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(controller->prefferedHardware().isEmpty());

    choose("en");
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("Device config"));
    QCOMPARE(shownTexts(form), english);

    // Closed and opened again after a switch: in the chosen language from the start.
    form->close();
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 30000);
    choose("de");
    answerCode();
    emit login.findChild<QShortcut *>()->activated();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), german("DeviceConfigForm", "Device config"));
    QCOMPARE(text(*form, "ChipIDLabel"), german("DeviceConfigForm", "Device not connected"));
    choose("en");
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("Device config"));
}

void TestDeviceConfigForm::savedPictureFolderIsRemembered()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The folder of the last file chosen is kept in the program's settings.
    if (!AppConfig::instance()->isLoaded())
        AppConfig::instance()->load(home.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), home.path());
    ProgramController controller = controllerWithoutDevice();
    DeviceConfigForm form(nullptr);
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);
    controller->sendFakeImage(DeviceConfigForm::ScanId);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    QVERIFY(!form.fingerPanel()->getOriginalImage().isNull());

    auto dialogs = ScriptedDialogHandler::install();
    const QString folder = home.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(folder));
    const QString chosen = QDir(folder).filePath(QStringLiteral("finger.png"));
    dialogs->handler->answerFile(chosen);
    auto *save = form.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"));
    QVERIFY(save);
    save->click();
    QCOMPARE(dialogs->handler->fileRequests.size(), 1);
    const FileDialogRequest first = dialogs->handler->fileRequests.first();
    QCOMPARE(first.kind, FileDialogRequest::Save);
    QCOMPARE(first.caption, QStringLiteral("Save as picture"));
    QCOMPARE(first.filter, QStringLiteral("PNG files (*.png)"));
    QCOMPARE(first.startPath, home.path() + QStringLiteral("/image.png"));
    QVERIFY(!QImage(chosen).isNull());
    QVERIFY(dialogs->handler->messageRequests.isEmpty());

    // The next save opens where the picture went; cancelled, it writes nothing.
    save->click();
    QCOMPARE(dialogs->handler->fileRequests.size(), 2);
    QCOMPARE(dialogs->handler->fileRequests.at(1).startPath, folder + QStringLiteral("/image.png"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("finger.png") });
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
}

// The form as designed: its pages, objects, texts, ranges and check states, and the handlers Qt
// connects by name, each reached once; clicks on "Show image center", a palette button and
// "Results" each act once.
void TestDeviceConfigForm::formObjectsAndHandlers()
{
    auto controller = controllerWithoutDevice();
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    QCOMPARE(form->windowTitle(), QStringLiteral("Device config"));
    QVERIFY(form->isSizeGripEnabled());
    const FormObject objects[] = {
        { "tabWidget", "QTabWidget", "count", 5 },
        { "ShowNonFilteredImageButton", "QToolButton", "toolTip", QStringLiteral("Non filtered image") },
        { "ShowNonFilteredImageButton", "QToolButton", "checked", true },
        { "ShowOriginalImageButton", "QToolButton", "class", QStringLiteral("noright_border") },
        { "ShowOldPaletteButton", "QToolButton", "class", QStringLiteral("noradius_border") },
        { "ShowNewPaletteButton", "QToolButton", "iconSize", QSize(16, 16) },
        { "actionShowOldPalette", "QAction", "checked", true },
        { "actionShowNewPalette", "QAction", "text", QStringLiteral("Contrast palette") },
        { "ShowContoursButton", "QToolButton", "checkable", true },
        { "ShowImageCenterButton", "QToolButton", "text", QStringLiteral("Show image center") },
        { "ImageCenterX", "QSpinBox", "maximum", 1000 },
        { "FPanelLayout", "QHBoxLayout", nullptr, {} },
        { "ParamsTitleLabel", "QLabel", "class", QStringLiteral("panellabel") },
        { "BaseParamsWidget", "QWidget", nullptr, {} },
        { "LRDifferenceLabel", "QLabel", "textFormat", int(Qt::PlainText) },
        { "SpectrumLayout", "QHBoxLayout", nullptr, {} },
        { "SpectrumHistogramIntesityLabel", "QLabel", "text", QStringLiteral("No") },
        { "ShowFilteredSpectrumButton", "QToolButton", "checked", false },
        { "IsolineLayout", "QVBoxLayout", nullptr, {} },
        { "ExportSerieResultsButton", "QPushButton", "text", QStringLiteral("Export") },
        { "SerieTable", "QTableView", "alternatingRowColors", true },
        { "QCLayout", "QVBoxLayout", "spacing", 4 },
        { "widget_2", "QWidget", nullptr, {} },
        { "QCStopButton", "QPushButton", "text", QStringLiteral("Stop") },
        { "CalibrationMessageLabel", "QLabel", nullptr, {} },
        { "QCProgressBar", "QProgressBar", "textVisible", false },
        { "groupBox_5", "QGroupBox", "title", QStringLiteral("Results") },
        { "QCChargeControlLabel", "QLabel", nullptr, {} },
        { "DevicePanelWidget", "QWidget", nullptr, {} },
        { "ConnectingLabel", "QLabel", "text", QStringLiteral("Connecting... Please wait.") },
        { "ChipIDLabel", "QLabel", "textInteractionFlags", int(Qt::TextSelectableByMouse) },
        { "FixedNoiseLevelCheck", "QCheckBox", "text", QStringLiteral("Manual") },
        { "NoiseLevelSpin", "QSpinBox", "maximum", 254 },
        { "SerieNumImagesSpin", "QSpinBox", "minimum", 20 },
        { "SerieNumImagesSpin", "QSpinBox", "maximum", 100000 },
        { "SerieIntervalSpin", "QSpinBox", "value", 5 },
        { "SerieIntervalSpin", "QSpinBox", "suffix", QStringLiteral(" seconds") },
        { "StartSerie", "QPushButton", "text", QStringLiteral("Start") },
        { "SerieResultsButton", "QPushButton", "text", QStringLiteral("Results") },
        { "DeviceParametersLayout", "QVBoxLayout", nullptr, {} },
    };
    for (const FormObject &object : objects)
        QVERIFY2(formObjectFault(form, object).isEmpty(), qPrintable(formObjectFault(form, object)));
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    const QStringList pages { QStringLiteral("ImageTab"), QStringLiteral("SpectrumTab"),
                              QStringLiteral("IsolineTab"), QStringLiteral("ResultsTab"),
                              QStringLiteral("QCTab") };
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
        QVERIFY(!tabs->tabIcon(i).isNull());
    }
    QCOMPARE(tabs->tabText(4), QStringLiteral("QC \u0421heck"));
    // The QC panel sits after the instruction label.
    auto *qcLayout = form->findChild<QVBoxLayout *>(QStringLiteral("QCLayout"));
    QCOMPARE(qcLayout->itemAt(2)->widget(), form->qcPanel());
    QCOMPARE(qcLayout->itemAt(3)->widget()->objectName(), QStringLiteral("QCProgressBar"));

    {
        QPointer<DeviceConfigForm> driven = new DeviceConfigForm(nullptr);
        const auto drivenCleanup = qScopeGuard([&driven] { delete driven; });
        QSignalSpy center(driven->fingerPanel(), &FingerPanel::showCenterChanged);
        driven->findChild<QToolButton *>(QStringLiteral("ShowImageCenterButton"))->click();
        QCOMPARE(center.count(), 1);
        QVERIFY(driven->fingerPanel()->showCenter());
        QSignalSpy palette(driven->fingerPanel(), &FingerPanel::showImagePaletteChanged);
        driven->findChild<QToolButton *>(QStringLiteral("ShowOriginalImageButton"))->click();
        QCOMPARE(palette.count(), 1);
        QCOMPARE(driven->fingerPanel()->showImagePalette(), int(PALETTE_GREY));
        auto *drivenTabs = driven->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QSignalSpy pageChanged(drivenTabs, &QTabWidget::currentChanged);
        driven->findChild<QPushButton *>(QStringLiteral("SerieResultsButton"))->setEnabled(true);
        driven->findChild<QPushButton *>(QStringLiteral("SerieResultsButton"))->click();
        QCOMPARE(pageChanged.count(), 1);
        QCOMPARE(drivenTabs->currentWidget()->objectName(), QStringLiteral("ResultsTab"));
    }

    QCOMPARE(byNameHandlerFaults(form,
                                 { "on_GetImageButton_clicked()",
                                   "on_StartSerie_clicked()",
                                   "on_ReadParamsButton_clicked()",
                                   "on_SerieResultsButton_clicked()",
                                   "on_ExportSerieResultsButton_clicked()",
                                   "on_CopyToClipBoardButton_clicked()",
                                   "on_SaveAsPictureButton_clicked()",
                                   "on_ShowNonFilteredImageButton_toggled(bool)",
                                   "on_ShowFilteredSpectrumButton_toggled(bool)",
                                   "on_actionShowOriginalImage_triggered()",
                                   "on_actionShowOldPalette_triggered()",
                                   "on_actionShowNewPalette_triggered()",
                                   "on_ShowContoursButton_clicked(bool)",
                                   "on_ShowImageCenterButton_clicked(bool)",
                                   "on_QCStartButton_clicked()",
                                   "on_QCStopButton_clicked()",
                                   "on_HardwareCombo_currentTextChanged(QString)",
                                   "on_HardwareItemCombo_currentIndexChanged(int)" }),
             QString());
}


void TestDeviceConfigForm::fitsTheSmallScreenInEveryLanguage_data()
{
    SmallScreen::addLanguageRows();
}

// In every language the form at the size it takes by itself fits a framed window on a 1000 x 700
// screen: the image tab's tool bar goes on further lines, each of its controls inside the form and
// whole, the image centre's label on the line of its two fields. Right to left the energy rows of
// the figures keep "10⁻²" in its own order.
void TestDeviceConfigForm::fitsTheSmallScreenInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    ProgramController controller = controllerWithoutDevice();
    SmallScreen::ProgramLook look(language, dark);
    QVERIFY(look.isLoaded());

    DeviceConfigForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize room = SmallScreen::framedRoom();
    const QSize asked = form.minimumSizeHint().expandedTo(form.minimumSize());
    QVERIFY2(asked.width() <= room.width() && asked.height() <= room.height(),
             qPrintable(QStringLiteral("asks for %1 x %2").arg(asked.width()).arg(asked.height())));
    // A window manager makes a larger window fit its screen.
    form.resize(form.size().boundedTo(room).expandedTo(asked));
    QTRY_VERIFY(form.width() <= room.width() && form.height() <= room.height());
    QApplication::processEvents();

    auto *bar = form.findChild<QWidget *>(QStringLiteral("FingerParamsToolbarWidget"));
    QVERIFY(bar && bar->isVisible());
    int checked = 0;
    for (QWidget *w : bar->findChildren<QWidget *>()) {
        if (!w->isVisible() || !SmallScreen::isTextControl(w))
            continue;
        const QString fault = SmallScreen::controlFault(w, &form, QStringLiteral("tool bar"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++checked;
    }
    QVERIFY(checked >= 6);
    auto *centreLabel = bar->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(centreLabel);
    for (const char *name : { "ImageCenterX", "ImageCenterY" }) {
        auto *field = bar->findChild<QSpinBox *>(QLatin1String(name));
        QVERIFY(field);
        QVERIFY2(qAbs(field->geometry().center().y() - centreLabel->geometry().center().y()) <= 2, name);
    }

    if (language != QLatin1String("ar"))
        return;
    // As the label lays out its rich text: the power's digits in their order, left to right.
    int energyRows = 0;
    auto *figures = form.findChild<QWidget *>(QStringLiteral("BaseParamsWidget"));
    QVERIFY(figures);
    for (QLabel *label : figures->findChildren<QLabel *>()) {
        if (!label->text().contains(QStringLiteral("10<sup>-2</sup>")))
            continue;
        QTextDocument document;
        document.setDefaultFont(label->font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        document.setDefaultTextOption(option);
        document.setHtml(label->text());
        document.setTextWidth(1e6);
        const QTextBlock block = document.begin();
        document.documentLayout()->blockBoundingRect(block);
        const QString shown = block.text();
        const int one = shown.indexOf(QStringLiteral("10"));
        const int two = shown.indexOf(QLatin1Char('2'), one);
        QVERIFY2(one >= 0 && two > one, qPrintable(shown));
        const QTextLine line = block.layout()->lineForTextPosition(one);
        QVERIFY2(line.cursorToX(one) < line.cursorToX(one + 1) && line.cursorToX(one + 1) < line.cursorToX(two),
                 qPrintable(QStringLiteral("%1 reads the power out of its order").arg(label->objectName())));
        ++energyRows;
    }
    QCOMPARE(energyRows, 5);
}

namespace {

// Each layout that measures again asks the one around it to, one posted request after another.
void settleLayouts()
{
    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Opens the form as the operator does: Ctrl+J in the login dialog, the access code, the form at
// the size it takes by itself and made to fit a framed window of the small screen.
QPointer<DeviceConfigForm> openFromLogin(LoginDialog &login, ScriptedDialogHandler &dialogs)
{
    QPointer<DeviceConfigForm> form;
    login.setDeviceConfigFactory([&form] {
        form = new DeviceConfigForm(nullptr);
        return form.data();
    });
    dialogs.answerDialog(QDialog::Accepted, [](QDialog *d) {
        qobject_cast<QInputDialog *>(d)->setTextValue(LoginDialog::deviceConfigAccessCode());
    });
    emit login.findChild<QShortcut *>()->activated();
    if (!form || !QTest::qWaitForWindowExposed(form))
        return form;
    const QSize room = SmallScreen::framedRoom();
    form->resize(form->size().boundedTo(room).expandedTo(form->minimumSizeHint()));
    settleLayouts();
    return form;
}

// The device thread held up between two turns of its loop, as by a slow exchange: it takes a
// write at once and carries it out once let go (at the latest when this goes).
class HeldDeviceThread
{
public:
    explicit HeldDeviceThread(DeviceController &controller)
    {
        auto entered = m_entered;
        auto letGo = m_letGo;
        controller.worker()->post([entered, letGo](VorxDevice *, VorxHardware *) {
            entered->release();
            letGo->acquire();
        });
    }
    ~HeldDeviceThread() { letGo(); }
    bool held() { return m_entered->tryAcquire(1, 30000); }
    void letGo()
    {
        if (!m_gone) {
            m_gone = true;
            m_letGo->release();
        }
    }

private:
    std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>(0);
    std::shared_ptr<QSemaphore> m_letGo = std::make_shared<QSemaphore>(0);
    bool m_gone = false;
};

// The form's close button, as the window system reports it; true once the form is gone.
bool closeByItsButton(QPointer<DeviceConfigForm> &form)
{
    pressCloseButton(form);
    return QTest::qWaitFor([&form] { return form.isNull(); }, 30000);
}

// The label of a parameter's row.
QWidget *rowLabel(const DeviceParametersEditor *editor, const QWidget *field)
{
    QFormLayout *rows = editor->parametersForm();
    int row = -1;
    QFormLayout::ItemRole role;
    rows->getWidgetPosition(const_cast<QWidget *>(field), &row, &role);
    QLayoutItem *label = row < 0 ? nullptr : rows->itemAt(row, QFormLayout::LabelRole);
    return label ? label->widget() : nullptr;
}

// The value of a parameter in what a capture records of the device, or an empty text.
QString recorded(const DeviceController &controller, const QString &name)
{
    QString state = controller.deviceStringState();
    state.chop(1); // the closing brace
    for (const QString &entry : state.split(QLatin1Char('|')))
        if (entry.startsWith(name + QLatin1Char('=')))
            return entry.mid(name.size() + 1);
    return QString();
}

QString barMoves(const char *which, int before, int after)
{
    return QStringLiteral("%1: %2 -> %3").arg(QLatin1String(which)).arg(before).arg(after);
}

// Whether the whole of `widget` shows in the view of every scroll area around it.
bool wholeInView(const QWidget *widget)
{
    for (const QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (auto *area = qobject_cast<const QScrollArea *>(around)) {
            const QRect at(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            if (!area->viewport()->rect().contains(at))
                return false;
        }
    }
    return true;
}

// Clicks `button` of the form's device column once where it lies, press and release on the same
// point of the form as the user's mouse does, the column at its top or, for a button below the
// column's edge there, moved down just as far as the button shows whole. Answers what went wrong:
// the column moved under the pointer, or the button was not clicked once.
QString clickInTheColumn(DeviceConfigForm *form, QAbstractButton *button)
{
    auto *column = form->findChild<VerticalScrollArea *>();
    QScrollBar *bar = column->verticalScrollBar();
    bar->setValue(0);
    const QRect at(button->mapTo(column->viewport(), QPoint(0, 0)), button->size());
    if (at.bottom() >= column->viewport()->height())
        bar->setValue(at.bottom() + 1 - column->viewport()->height());
    QApplication::processEvents();
    const QString name = button->text().isEmpty() ? button->objectName() : button->text();
    if (!wholeInView(button))
        return QStringLiteral("%1 cannot be shown whole").arg(name);
    const int from = bar->value();
    // A check box is clicked on its box.
    QPoint point = button->rect().center();
    if (qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        point = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    }
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, button->mapTo(form, point));
    if (bar->value() != from)
        return QStringLiteral("%1: the column moved under the pointer, %2 -> %3")
            .arg(name)
            .arg(from)
            .arg(bar->value());
    if (clicked.count() != 1)
        return QStringLiteral("%1: clicked %2 times").arg(name).arg(clicked.count());
    return QString();
}

} // namespace

void TestDeviceConfigForm::wheelScrollsTheColumnNotTheParameters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("parameter");
    // Whether the device is there before the form opens first, its rows made with the editor.
    QTest::addColumn<bool>("deviceFirst");
    QTest::newRow("de, emulator, fan timeout") << "de" << 3 << "fan_timeout" << true;
    QTest::newRow("de, emulator, fan on") << "de" << 3 << "fan_on" << true;
    QTest::newRow("ar, emulator, fan on") << "ar" << 3 << "fan_on" << true;
    QTest::newRow("de, emulator chosen in the open form, fan timeout") << "de" << 3 << "fan_timeout" << false;
    QTest::newRow("de, 15 parameters, fan timeout") << "de" << 15 << "fan_timeout" << true;
    QTest::newRow("ar, 15 parameters, power level") << "ar" << 15 << "hi_volt" << true;
}

// The device's parameters sit in the form's scrolled column, in the editor's own list. A wheel
// turned over a parameter's field that the operator has not clicked into moves the list or the
// column around it and never the value, on the form's first opening and on the next, whose
// editor lists the parameters as it is made; after a click into the field the wheel changes it.
void TestDeviceConfigForm::wheelScrollsTheColumnNotTheParameters()
{
    QFETCH(QString, language);
    QFETCH(int, rows);
    QFETCH(QString, parameter);
    QFETCH(bool, deviceFirst);
    SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    ParametersDevice device(rows, deviceFirst);
    if (deviceFirst)
        QVERIFY(device.ready(rows));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form;
    const auto cleanup = qScopeGuard([&form] { delete form; });
    for (int opening = 1; opening <= 2; ++opening) {
        form = openFromLogin(login, *dialogs->handler);
        QVERIFY(form);
        if (!deviceFirst && opening == 1) {
            device.chooseEmulator();
            QVERIFY(device.ready(rows));
        }
        DeviceParametersEditor *editor = form->parametersEditor();
        QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
        settleLayouts();
        QWidget *field = editor->field(parameter);
        auto *column = form->findChild<VerticalScrollArea *>();
        QVERIFY(column && column->isAncestorOf(editor));
        QScrollBar *outer = column->verticalScrollBar();
        QScrollBar *inner = editor->verticalScrollBar();
        // Both at their ends, then back as far as the field needs to be seen: a notch up can move
        // whichever of them holds it in view.
        outer->setValue(outer->maximum());
        inner->setValue(inner->maximum());
        editor->ensureWidgetVisible(field);
        column->ensureWidgetVisible(field);
        const bool inList = inner->value() > 0;
        QScrollBar *moves = inList ? inner : outer;
        QScrollBar *stays = inList ? outer : inner;
        QVERIFY2(moves->value() > 0,
                 qPrintable(QStringLiteral("opening %1: nothing to scroll").arg(opening)));
        const QVariant before = shownValue(field);
        const int from = moves->value();
        const int still = stays->value();

        turnWheel(field, 1);
        QVERIFY2(shownValue(field) == before,
                 qPrintable(QStringLiteral("opening %1: %2 -> %3")
                                .arg(opening)
                                .arg(before.toString(), shownValue(field).toString())));
        QVERIFY2(!field->hasFocus(), qPrintable(QStringLiteral("opening %1: focus").arg(opening)));
        QVERIFY2(!editor->applyButton()->isEnabled(),
                 qPrintable(QStringLiteral("opening %1: Apply enabled").arg(opening)));
        QVERIFY2(moves->value() < from,
                 qPrintable(QStringLiteral("opening %1, ").arg(opening)
                            + barMoves(inList ? "list" : "column", from, moves->value())));
        QCOMPARE(stays->value(), still);

        // Clicked into, the field takes the wheel.
        column->ensureWidgetVisible(field);
        editor->ensureWidgetVisible(field);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          field->mapTo(form, field->rect().center()));
        QTRY_VERIFY(field->hasFocus());
        turnWheel(field, 1);
        QVERIFY2(
            shownValue(field) != before,
            qPrintable(
                QStringLiteral("opening %1: clicked into, %2 stays").arg(opening).arg(before.toString())));
        QVERIFY(closeByItsButton(form));
    }
}

void TestDeviceConfigForm::wheelScrollsTheParametersList_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("listAtItsEnd");
    QTest::newRow("de, the list's scroll bar") << "de"
                                               << "bar" << false;
    QTest::newRow("de, a row's label") << "de"
                                       << "label" << false;
    QTest::newRow("ar, the list's scroll bar") << "ar"
                                               << "bar" << false;
    QTest::newRow("ar, a row's label") << "ar"
                                       << "label" << false;
    QTest::newRow("de, a row's label, the list at its top") << "de"
                                                            << "label" << true;
}

// The 15 parameters of a third-generation device fill more than the editor's list shows at the
// small screen's size, in the form's scrolled column: the wheel over the list moves the list, and
// the column only once the list is at its end.
void TestDeviceConfigForm::wheelScrollsTheParametersList()
{
    QFETCH(QString, language);
    QFETCH(QString, over);
    QFETCH(bool, listAtItsEnd);
    SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    ParametersDevice device(15);
    QVERIFY(device.ready(15));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("left_cut")), 30000);
    auto *column = form->findChild<VerticalScrollArea *>();
    QVERIFY(column && column->isAncestorOf(editor));
    QScrollBar *outer = column->verticalScrollBar();
    QScrollBar *inner = editor->verticalScrollBar();
    QVERIFY2(inner->maximum() > 0, "the list shows all 15 rows");
    QVERIFY2(outer->maximum() > 0, "the column shows whole");
    // The column scrolled to its end, the list at its end or partway, and a notch up.
    outer->setValue(outer->maximum());
    inner->setValue(listAtItsEnd ? 0 : inner->maximum());
    QWidget *target = inner;
    if (over == QLatin1String("label")) {
        QWidget *field
            = editor->field(listAtItsEnd ? QStringLiteral("chip_id") : QStringLiteral("fan_timeout"));
        target = rowLabel(editor, field);
        QVERIFY(target);
        editor->ensureWidgetVisible(target);
    }
    column->ensureWidgetVisible(target);
    QVERIFY(target->isVisible());
    QScrollBar *moves = listAtItsEnd ? outer : inner;
    QScrollBar *stays = listAtItsEnd ? inner : outer;
    QVERIFY(moves->value() > 0);
    const int from = moves->value();
    const int still = stays->value();
    const QVariantMap values = device.controller->parameters()->getValues();

    turnWheel(target, 1);
    QVERIFY2(moves->value() < from,
             qPrintable(barMoves(listAtItsEnd ? "column" : "list", from, moves->value())));
    QVERIFY2(stays->value() == still,
             qPrintable(barMoves(listAtItsEnd ? "list" : "column", still, stays->value())));
    QCOMPARE(device.controller->parameters()->getValues(), values);
    QVERIFY(!editor->applyButton()->isEnabled());
}

void TestDeviceConfigForm::reopenedFormShowsWhatTheDeviceHolds_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("apply");
    QTest::newRow("emulator, fan timeout, not applied") << 3 << "fan_timeout" << false;
    QTest::newRow("emulator, fan timeout, applied") << 3 << "fan_timeout" << true;
    QTest::newRow("15 parameters, power level, not applied") << 15 << "hi_volt" << false;
    QTest::newRow("15 parameters, power level, applied") << 15 << "hi_volt" << true;
}

// A value changed in the form and closed without "Apply changes" never reached the device: the
// form opened again shows what the device holds, as every later reader of the parameters reads
// it. Applied, the new value is the device's and shows.
void TestDeviceConfigForm::reopenedFormShowsWhatTheDeviceHolds()
{
    QFETCH(int, rows);
    QFETCH(QString, parameter);
    QFETCH(bool, apply);
    ParametersDevice device(rows);
    QVERIFY(device.ready(rows));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QWidget *field = editor->field(parameter);
    const QVariant held = device.held(parameter);
    QCOMPARE(shownValue(field).toInt(), held.toInt());

    // Clicked into and one step up with the keyboard.
    form->findChild<VerticalScrollArea *>()->ensureWidgetVisible(field);
    editor->ensureWidgetVisible(field);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(form, field->rect().center()));
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Up);
    const int edited = held.toInt() + 1;
    QCOMPARE(shownValue(field).toInt(), edited);
    QVERIFY(editor->applyButton()->isEnabled());
    // Not applied yet: a capture taken now records what the device holds, not the edit.
    QCOMPARE(recorded(*device.controller, parameter), QString::number(held.toInt()));
    if (apply) {
        QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);
        QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
        QVERIFY(sent.wait(30000));
        QTRY_COMPARE_WITH_TIMEOUT(device.held(parameter).toInt(), edited, 30000);
        QVERIFY(!editor->applyButton()->isEnabled());
    }
    QVERIFY(closeByItsButton(form));
    const int expected = apply ? edited : held.toInt();
    QCOMPARE(device.held(parameter).toInt(), expected);
    if (device.sim)
        QTRY_COMPARE_WITH_TIMEOUT(device.sim->paramValue(parameter).toInt(), expected, 30000);

    form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QCOMPARE(shownValue(editor->field(parameter)).toInt(), expected);
    QCOMPARE(device.controller->parameter(parameter).toInt(), expected);
    QVERIFY(!editor->applyButton()->isEnabled());
}

void TestDeviceConfigForm::refusedApplyKeepsTheEdit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("parameter");
    // What asks for the write: "apply" (a field stepped, then "Apply changes"), "reset" ("Reset
    // to defaults") or "load" (a preset chosen before the series, then "Load").
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("applyOnceIdle");
    QTest::newRow("emulator, Apply, closed after the series") << 3 << "fan_timeout"
                                                              << "apply" << false;
    QTest::newRow("emulator, Apply, applied again after the series") << 3 << "fan_timeout"
                                                                     << "apply" << true;
    QTest::newRow("emulator, Load, closed after the series") << 3 << "fan_timeout"
                                                             << "load" << false;
    QTest::newRow("15 parameters, Reset to defaults, closed after the series") << 15 << "hi_volt"
                                                                               << "reset" << false;
    QTest::newRow("15 parameters, Reset to defaults, applied again after the series") << 15 << "hi_volt"
                                                                                      << "reset" << true;
}

// While a series runs the device takes no write, and a write asked for sends nothing and has
// nothing to wait for: the form stays as it was, "Apply changes" on. Applied once the series has
// ended, the values reach the device. Closed without, they were never the device's: the form
// opened again and what a capture records hold what the device holds.
void TestDeviceConfigForm::refusedApplyKeepsTheEdit()
{
    QFETCH(int, rows);
    QFETCH(QString, parameter);
    QFETCH(QString, action);
    QFETCH(bool, applyOnceIdle);
    ParametersDevice device(rows);
    QVERIFY(device.ready(rows));
    const int held = device.held(parameter).toInt();
    QTemporaryDir settings;
    if (action == QLatin1String("load")) {
        QVERIFY(settings.isValid());
        AppConfig::instance()->load(settings.filePath(QStringLiteral("config.ini")));
        AppConfig::instance()->setJson(
            QStringLiteral("Presets/presetlist"),
            QJsonObject { { QStringLiteral("Long fan"), QJsonObject { { parameter, held + 5 } } } });
    }
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QWidget *field = editor->field(parameter);
    if (action == QLatin1String("load")) {
        editor->presetsCombo()->setCurrentIndex(editor->presetsCombo()->findText(QStringLiteral("Long fan")));
        QVERIFY(editor->loadButton()->isEnabled());
    }

    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("StartSerie")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(device.controller->isSerie(), 30000);
    QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);
    if (action == QLatin1String("apply")) {
        QVERIFY(stepOnce(field));
        QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    } else {
        QTest::mouseClick(action == QLatin1String("load") ? editor->loadButton() : editor->resetButton(),
                          Qt::LeftButton);
    }
    const int edited = shownValue(field).toInt();
    QVERIFY(edited != held);
    QVERIFY2(editor->isEnabled(), "the form waits for a write the device refused");
    QVERIFY(editor->applyButton()->isEnabled());

    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("StopSerieButton")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!device.controller->isSerie() && !device.controller->busy(), 30000);
    QVERIFY(sent.isEmpty());
    QCOMPARE(device.held(parameter).toInt(), held);
    if (applyOnceIdle) {
        QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
        QVERIFY(sent.wait(30000));
        QTRY_COMPARE_WITH_TIMEOUT(device.held(parameter).toInt(), edited, 30000);
        QVERIFY(!editor->applyButton()->isEnabled());
    }
    QVERIFY(closeByItsButton(form));
    const int expected = applyOnceIdle ? edited : held;
    QCOMPARE(device.held(parameter).toInt(), expected);
    if (device.sim)
        QTRY_COMPARE_WITH_TIMEOUT(device.sim->paramValue(parameter).toInt(), expected, 30000);
    QCOMPARE(device.controller->parameter(parameter).toInt(), expected);
    QCOMPARE(recorded(*device.controller, parameter), QString::number(expected));

    form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QCOMPARE(shownValue(editor->field(parameter)).toInt(), expected);
    QVERIFY(!editor->applyButton()->isEnabled());
}

// The device form may be open when the capture settings are, each with its editor of the same
// parameters. The capture settings (modal) closed without "Apply changes" put back what their own
// editor changed, and only that: the form's edit of another parameter stays, with its "Apply
// changes" on, and applied it reaches the device.
void TestDeviceConfigForm::closingOneEditorKeepsTheOthersEdits()
{
    const QString formParameter = QStringLiteral("fan_timeout");
    const QString captureParameter = QStringLiteral("fan_on");
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    QPointer<CaptureSettingsDialog> capture;
    const auto cleanup = qScopeGuard([&form, &capture] {
        delete capture;
        delete form;
    });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(formParameter), 30000);
    const int formHeld = device.held(formParameter).toInt();
    const int captureHeld = device.held(captureParameter).toInt();
    QVERIFY(stepOnce(editor->field(formParameter)));
    const int formEdited = shownValue(editor->field(formParameter)).toInt();
    QVERIFY(formEdited != formHeld);

    // The capture settings as the new-scan page opens them and lets them go: shown, closed with
    // their close button, deleted.
    capture = new CaptureSettingsDialog(nullptr);
    capture->show();
    QVERIFY(QTest::qWaitForWindowExposed(capture));
    DeviceParametersEditor *captureEditor = capture->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(captureEditor->field(captureParameter), 30000);
    QCOMPARE(shownValue(captureEditor->field(formParameter)).toInt(), formEdited);
    QVERIFY(stepOnce(captureEditor->field(captureParameter)));
    QVERIFY(shownValue(captureEditor->field(captureParameter)).toInt() != captureHeld);
    pressCloseButton(capture);
    QTRY_VERIFY(!capture->isVisible());
    delete capture;

    QCOMPARE(device.controller->parameter(captureParameter).toInt(), captureHeld);
    QCOMPARE(shownValue(editor->field(captureParameter)).toInt(), captureHeld);
    QCOMPARE(shownValue(editor->field(formParameter)).toInt(), formEdited);
    QCOMPARE(device.controller->parameter(formParameter).toInt(), formEdited);
    QVERIFY(editor->applyButton()->isEnabled());

    QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    QVERIFY(sent.wait(30000));
    QTRY_COMPARE_WITH_TIMEOUT(device.held(formParameter).toInt(), formEdited, 30000);
    QCOMPARE(device.held(captureParameter).toInt(), captureHeld);
    QVERIFY(!editor->applyButton()->isEnabled());
}

// A write the device takes later than the form waits for it: the form gives "Apply changes" back
// and, closed meanwhile, puts back the values from before the write. Once the write lands the
// device holds the new value, and so do the program's parameters: the form opened again and what
// a capture records show it.
void TestDeviceConfigForm::lateWriteReachesTheParameters()
{
    const QString parameter = QStringLiteral("fan_timeout");
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    editor->setWriteTimeout(200);
    QWidget *field = editor->field(parameter);
    const int held = device.held(parameter).toInt();
    QVERIFY(stepOnce(field));
    const int edited = shownValue(field).toInt();

    HeldDeviceThread thread(*device.controller);
    QVERIFY(thread.held());
    QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    QVERIFY(!editor->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(editor->isEnabled() && editor->applyButton()->isEnabled(), 30000);
    QVERIFY(closeByItsButton(form));
    // The form gave up waiting, not the device: the model keeps the values of the write under way
    // (a write that fails closes the device and empties the model).
    QCOMPARE(device.controller->parameter(parameter).toInt(), edited);
    QCOMPARE(device.held(parameter).toInt(), held);
    QVERIFY(sent.isEmpty());

    thread.letGo();
    QVERIFY(sent.wait(30000));
    QCOMPARE(device.held(parameter).toInt(), edited);
    QTRY_COMPARE_WITH_TIMEOUT(device.controller->parameter(parameter).toInt(), edited, 30000);
    QCOMPARE(recorded(*device.controller, parameter), QString::number(edited));
    form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QCOMPARE(shownValue(editor->field(parameter)).toInt(), edited);
    QVERIFY(!editor->applyButton()->isEnabled());
}

void TestDeviceConfigForm::editsDuringAWriteStay_data()
{
    QTest::addColumn<bool>("ownWrite");
    // The form gave up waiting for its own write and was given back; the user edits another
    // field and presses Apply again, which the device refuses while the first write runs.
    QTest::newRow("after the form gave up on its write") << true;
    // Another writer's write (the whole model) runs while the user edits a field.
    QTest::newRow("while another writer's write runs") << false;
}

// An edit made while a write is under way is no value of that write: when the write lands, the
// edit stays in its field and in the model with "Apply changes" on, and Apply then sends it.
void TestDeviceConfigForm::editsDuringAWriteStay()
{
    QFETCH(bool, ownWrite);
    const QString first = QStringLiteral("fan_timeout");
    const QString second = QStringLiteral("fan_on");
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(second), 30000);
    editor->setWriteTimeout(200);

    HeldDeviceThread thread(*device.controller);
    QVERIFY(thread.held());
    QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);
    if (ownWrite) {
        QVERIFY(stepOnce(editor->field(first)));
        QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
        QVERIFY(!editor->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(editor->isEnabled() && editor->applyButton()->isEnabled(), 30000);
    } else {
        QVERIFY(device.controller->writeParameters());
    }
    QWidget *field = editor->field(second);
    const QVariant held = device.held(second);
    QVERIFY(stepOnce(field));
    const QVariant typed = shownValue(field);
    QVERIFY(typed != held);
    if (ownWrite) {
        QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
        QVERIFY(editor->isEnabled());
    }
    QVERIFY(sent.isEmpty());

    thread.letGo();
    QVERIFY(sent.wait(30000));
    QCoreApplication::processEvents();
    QCOMPARE(device.held(second), held);
    QCOMPARE(shownValue(field), typed);
    QCOMPARE(device.controller->parameter(second), typed);
    QVERIFY(editor->isEnabled());
    QVERIFY2(editor->applyButton()->isEnabled(), "the edit made during the write has nothing to apply it");

    sent.clear();
    QTest::mouseClick(editor->applyButton(), Qt::LeftButton);
    QVERIFY(sent.wait(30000));
    QCOMPARE(device.held(second), typed);
    QVERIFY(!editor->applyButton()->isEnabled());
}

// Tab walks the editor as it reads: every field from the top, then "Apply changes", the presets
// and "Reset to defaults", so a field edited with the keyboard is followed by its Apply.
void TestDeviceConfigForm::tabFollowsTheParametersFromTheTop()
{
    ParametersDevice device(15);
    QVERIFY(device.ready(15));
    QPointer<DeviceConfigForm> form = new DeviceConfigForm(nullptr);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("fan_timeout")), 30000);
    QVector<QWidget *> wanted;
    for (QFormLayout *rows : editor->findChildren<QFormLayout *>()) {
        if (rows->rowCount() != 15)
            continue;
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (QLayoutItem *item = rows->itemAt(row, QFormLayout::FieldRole))
                wanted << item->widget();
        }
    }
    QCOMPARE(wanted.size(), 15);
    wanted << editor->applyButton() << editor->presetsCombo() << editor->loadButton() << editor->saveButton()
           << editor->deleteButton() << editor->resetButton();
    // The chain is a ring: read it from the editor itself, which its own widgets follow.
    QVector<QWidget *> reached;
    for (QWidget *w = editor->nextInFocusChain(); w && w != editor; w = w->nextInFocusChain()) {
        if (wanted.contains(w))
            reached << w;
    }
    QCOMPARE(reached, wanted);
}

namespace {

// Clicks a button of the device column, scrolled into view first as a user scrolls to it.
void clickInColumn(QPushButton *button)
{
    for (QWidget *p = button->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(button, 0, 0);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void TestDeviceConfigForm::closingTheFormEndsItsSeries_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("close button") << false;
    QTest::newRow("Esc") << true;
}

// A series started with the form's Start (the form's own counts: 20 images, 5 seconds apart) ends
// when the form closes, however it is closed: nothing goes on capturing in the background, and the
// form opened again finds the device free for "Get image".
void TestDeviceConfigForm::closingTheFormEndsItsSeries()
{
    QFETCH(bool, byEsc);
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    DeviceController *controller = device.controller.get();
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    auto *start = form->findChild<QPushButton *>(QStringLiteral("StartSerie"));
    auto *counter = form->findChild<QLabel *>(QStringLiteral("SerieNumImagesLabel"));
    QVERIFY(start && counter);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QCOMPARE(form->findChild<QSpinBox *>(QStringLiteral("SerieNumImagesSpin"))->value(), 20);
    QCOMPARE(form->findChild<QSpinBox *>(QStringLiteral("SerieIntervalSpin"))->value(), 5);

    QSignalSpy images(controller, &DeviceController::imageReady);
    clickInColumn(start);
    QTRY_VERIFY_WITH_TIMEOUT(controller->isSerie(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(images.count() >= 1, 30000);
    QCOMPARE(counter->text(), QStringLiteral("%1/20").arg(controller->serieCounter()));
    if (byEsc) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&form] { return form.isNull(); }, 30000));
    } else {
        QVERIFY(closeByItsButton(form));
    }
    // Far sooner than the series' next image would be due after its last.
    QTRY_VERIFY2_WITH_TIMEOUT(!controller->isSerie(), "the series goes on after the form closed", 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->busy(), 30000);
    QVERIFY(controller->serieCounter() < 20);
    const int taken = images.count();
    // An image asked for now is the next one the device delivers: no image of the series
    // comes before or after it.
    controller->getImage(0);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), taken + 1, 30000);
    QCOMPARE(images.last().first().toInt(), 0);

    form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("StopSerieButton"));
    auto *getImage = form->findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    counter = form->findChild<QLabel *>(QStringLiteral("SerieNumImagesLabel"));
    QVERIFY(stop && getImage && counter);
    QVERIFY(!stop->isEnabled());
    QVERIFY(!counter->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    clickInColumn(getImage);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), taken + 2, 30000);
    QCOMPARE(images.last().first().toInt(), int(DeviceConfigForm::ScanId));
    QVERIFY(!controller->isSerie());
}

// A form opened while the device runs a series (another window's) shows it with its counter and
// stops it with its Stop; then "Get image" is free again.
void TestDeviceConfigForm::formShowsARunningSeries()
{
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    DeviceController *controller = device.controller.get();
    controller->startSerie(5000, 20, 0);
    QTRY_VERIFY_WITH_TIMEOUT(controller->isSerie(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(controller->serieCounter() >= 1, 30000);
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form, controller] {
        delete form;
        controller->stopSerie();
    });
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("StopSerieButton"));
    auto *getImage = form->findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    auto *counter = form->findChild<QLabel *>(QStringLiteral("SerieNumImagesLabel"));
    QVERIFY(stop && getImage && counter);
    QVERIFY2(stop->isEnabled(), "a running series cannot be stopped from the form");
    // Its results are computed when it ends, not before.
    auto *exportResults = form->findChild<QPushButton *>(QStringLiteral("ExportSerieResultsButton"));
    QVERIFY(exportResults);
    QVERIFY(!exportResults->isEnabled());
    QVERIFY(counter->isVisible());
    QCOMPARE(counter->text(), QStringLiteral("%1/20").arg(controller->serieCounter()));
    QVERIFY(!getImage->isEnabled());
    clickInColumn(stop);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isSerie(), 30000);
    QVERIFY(!stop->isEnabled());
    QVERIFY(!counter->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
}

void TestDeviceConfigForm::oneClickOnEveryButtonOfTheColumn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::newRow("de") << "de" << false;
    QTest::newRow("ar, dark") << "ar" << true;
    QTest::newRow("el") << "el" << false;
}

// The form opened with Ctrl+J and the code at the small screen's size, its device column at its
// top: one click on each button of the column does what the button says, "Apply changes" first
// (the device then holds the value). A press gives the button (or nothing, where the button takes
// no focus from a click) focus and never moves the column under the pointer.
void TestDeviceConfigForm::oneClickOnEveryButtonOfTheColumn()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    SmallScreen::ProgramLook look(language, dark);
    QVERIFY(look.isLoaded());
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    AppConfig::instance()->load(settings.filePath(QStringLiteral("config.ini")));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    const QString parameter = QStringLiteral("fan_timeout");
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    settleLayouts();
    auto *column = form->findChild<VerticalScrollArea *>();
    QVERIFY(column);
    QVERIFY2(column->verticalScrollBar()->maximum() > 0, "the column shows whole: nothing to move");
    const auto button
        = [&form](const char *name) { return form->findChild<QPushButton *>(QLatin1String(name)); };
    QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);

    // Apply: the edit reaches the device.
    const int held = device.held(parameter).toInt();
    QVERIFY(stepOnce(editor->field(parameter)));
    const int edited = shownValue(editor->field(parameter)).toInt();
    QVERIFY(edited != held);
    QString fault = clickInTheColumn(form, editor->applyButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(device.held(parameter).toInt(), edited, 30000);
    QTRY_VERIFY(editor->isEnabled());
    QVERIFY(!editor->applyButton()->isEnabled());
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        form->grab().save(QDir(shots).filePath(
            QStringLiteral("deviceconfig-applied-%1-%2.png").arg(language, dark ? "dark" : "light")));

    // Save asks for a name and stores the values under it; Load writes them; Delete asks and
    // removes them.
    dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        qobject_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("Bench"));
    });
    fault = clickInTheColumn(form, editor->saveButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(editor->presets().contains(QStringLiteral("Bench")));
    QCOMPARE(editor->presetsCombo()->currentText(), QStringLiteral("Bench"));
    sent.clear();
    fault = clickInTheColumn(form, editor->loadButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty(), 30000);
    QTRY_VERIFY(editor->isEnabled());
    dialogs->handler->answerMessage(QMessageBox::Yes);
    fault = clickInTheColumn(form, editor->deleteButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!editor->presets().contains(QStringLiteral("Bench")));

    // Reset to defaults writes the fixed values (the emulator has none of their names: the write
    // carries its own values).
    sent.clear();
    fault = clickInTheColumn(form, editor->resetButton());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty(), 30000);
    QTRY_VERIFY(editor->isEnabled());

    // Read parameters reads them.
    QSignalSpy received(device.controller.get(), &DeviceController::paramsReceived);
    QTRY_VERIFY_WITH_TIMEOUT(button("ReadParamsButton")->isEnabled(), 30000);
    fault = clickInTheColumn(form, button("ReadParamsButton"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 30000);

    // Get image takes one.
    QSignalSpy ready(device.controller.get(), &DeviceController::imageReady);
    QTRY_VERIFY_WITH_TIMEOUT(button("GetImageButton")->isEnabled(), 30000);
    fault = clickInTheColumn(form, button("GetImageButton"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(
        !ready.isEmpty() && ready.last().first().toInt() == int(DeviceConfigForm::ScanId), 30000);

    // "Manual" fixes the noise level (a stored setting, given back for the tests that follow).
    const bool fixed = device.controller->fixedNoiseLevel();
    const auto unfix = qScopeGuard([&device, fixed] { device.controller->setFixedNoiseLevel(fixed); });
    fault = clickInTheColumn(form, form->findChild<QCheckBox *>(QStringLiteral("FixedNoiseLevelCheck")));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(device.controller->fixedNoiseLevel(), !fixed);

    // Start begins a series, Stop ends it, Results shows its page.
    QTRY_VERIFY_WITH_TIMEOUT(button("StartSerie")->isEnabled(), 30000);
    fault = clickInTheColumn(form, button("StartSerie"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(device.controller->isSerie() && button("StopSerieButton")->isEnabled(), 30000);
    fault = clickInTheColumn(form, button("StopSerieButton"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QTRY_VERIFY_WITH_TIMEOUT(!device.controller->isSerie() && !device.controller->busy(), 30000);
    QTRY_VERIFY(button("SerieResultsButton")->isEnabled());
    fault = clickInTheColumn(form, button("SerieResultsButton"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(form->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentWidget()->objectName(),
             QStringLiteral("ResultsTab"));

    // A press on a row's label of the device's parameters moves nothing either.
    QScrollBar *bar = column->verticalScrollBar();
    bar->setValue(0);
    QWidget *label = rowLabel(editor, editor->field(parameter));
    QVERIFY(label);
    if (!wholeInView(label))
        column->ensureWidgetVisible(label, 0, 0);
    QVERIFY(wholeInView(label));
    const int from = bar->value();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      label->mapTo(form, label->rect().center()));
    QVERIFY2(bar->value() == from, qPrintable(barMoves("column", from, bar->value())));
    QVERIFY(!editor->hasFocus());
    QCOMPARE(editor->focusPolicy(), Qt::NoFocus);
}

void TestDeviceConfigForm::focusHandedOnFromGetImageTakesNoWheel_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << "ar";
    QTest::newRow("de") << "de";
    QTest::newRow("el") << "el";
}

// "Get image" is disabled while the image is taken, and Qt hands its focus on to the next control
// (the series' number of images). The column stays where it was, and the wheel over that control,
// never clicked, moves the column and not its value; once clicked into, it takes the wheel.
void TestDeviceConfigForm::focusHandedOnFromGetImageTakesNoWheel()
{
    QFETCH(QString, language);
    SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    QTRY_VERIFY_WITH_TIMEOUT(form->parametersEditor()->field(QStringLiteral("fan_timeout")), 30000);
    settleLayouts();
    auto *column = form->findChild<VerticalScrollArea *>();
    QScrollBar *bar = column->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    auto *getImage = form->findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    auto *images = form->findChild<QSpinBox *>(QStringLiteral("SerieNumImagesSpin"));
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    QSignalSpy ready(device.controller.get(), &DeviceController::imageReady);

    const QString fault = clickInTheColumn(form, getImage);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const int from = bar->value();
    QTRY_VERIFY_WITH_TIMEOUT(images->hasFocus(), 30000);
    QVERIFY2(bar->value() == from, qPrintable(barMoves("column", from, bar->value())));
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    QVERIFY(images->hasFocus());
    // The image's figures measure their column again: the wheel is turned where the field lies
    // once the form is laid out.
    settleLayouts();
    const auto underPointer = [&form, images] {
        const QWidget *at = form->childAt(images->mapTo(form, images->rect().center()));
        return at == images || images->isAncestorOf(at);
    };

    // Up as far as the column can go, so a notch over the field has somewhere to move it.
    if (!wholeInView(images))
        column->ensureWidgetVisible(images, 0, 0);
    QVERIFY(wholeInView(images));
    // A notch up: the field stands at its least count, and the column, where it is not at its top,
    // moves.
    const int count = images->value();
    const int before = bar->value();
    QVERIFY(underPointer());
    turnWheel(images, 1);
    QVERIFY2(images->value() == count,
             qPrintable(QStringLiteral("%1 -> %2").arg(count).arg(images->value())));
    QVERIFY2(before == 0 || bar->value() < before, qPrintable(barMoves("column", before, bar->value())));

    column->ensureWidgetVisible(images);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      images->mapTo(form, images->rect().center()));
    QTRY_VERIFY(images->hasFocus());
    settleLayouts();
    QVERIFY(underPointer());
    turnWheel(images, 1);
    QVERIFY(images->value() != count);
}

void TestDeviceConfigForm::tabScrollsTheColumnToTheFocusedControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("ar") << "ar";
}

// Tab from the series' number of images down to "Reset to defaults" and Backtab back up: the
// column (and the parameters list) follow, each control reached shows whole.
void TestDeviceConfigForm::tabScrollsTheColumnToTheFocusedControl()
{
    QFETCH(QString, language);
    SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    ParametersDevice device(15);
    QVERIFY(device.ready(15));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("left_cut")), 30000);
    settleLayouts();
    auto *column = form->findChild<VerticalScrollArea *>();
    QScrollBar *bar = column->verticalScrollBar();
    bar->setValue(0);
    auto *images = form->findChild<QSpinBox *>(QStringLiteral("SerieNumImagesSpin"));
    QVERIFY(wholeInView(images));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      images->mapTo(form, images->rect().center()));
    QTRY_VERIFY(images->hasFocus());
    int steps = 0;
    while (QApplication::focusWidget() != editor->resetButton() && steps < 60) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++steps;
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        if (column->isAncestorOf(now))
            QVERIFY2(wholeInView(now),
                     qPrintable(QStringLiteral("Tab %1: %2").arg(steps).arg(now->objectName())));
    }
    QCOMPARE(QApplication::focusWidget(), editor->resetButton());
    QVERIFY(bar->value() > 0);
    for (int back = 0; back < steps; ++back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        if (column->isAncestorOf(now))
            QVERIFY2(wholeInView(now),
                     qPrintable(QStringLiteral("Backtab %1: %2").arg(back + 1).arg(now->objectName())));
    }
    QCOMPARE(QApplication::focusWidget(), images);
}

// The form holds an edit not applied yet when the capture settings' editor applies: its write
// carries the whole model, the form's edit too. The capture settings (modal) closed and then the
// form, before that write lands: the form puts back what the device will hold once it does, so the
// capture settings opened again, what a capture records and the form opened again show the value
// the device holds, with nothing to apply.
void TestDeviceConfigForm::otherEditorsWriteLandsAfterTheFormCloses()
{
    const QString parameter = QStringLiteral("fan_timeout");
    const QString other = QStringLiteral("fan_on");
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    QPointer<CaptureSettingsDialog> capture;
    const auto cleanup = qScopeGuard([&form, &capture] {
        delete capture;
        delete form;
    });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    const int held = device.held(parameter).toInt();
    QVERIFY(stepOnce(editor->field(parameter)));
    const int edited = shownValue(editor->field(parameter)).toInt();
    QVERIFY(edited != held);

    capture = new CaptureSettingsDialog(nullptr);
    capture->show();
    QVERIFY(QTest::qWaitForWindowExposed(capture));
    DeviceParametersEditor *captureEditor = capture->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(captureEditor->field(other), 30000);
    QCOMPARE(shownValue(captureEditor->field(parameter)).toInt(), edited);
    QVERIFY(stepOnce(captureEditor->field(other)));
    const QVariant otherEdited = shownValue(captureEditor->field(other));

    HeldDeviceThread thread(*device.controller);
    QVERIFY(thread.held());
    QSignalSpy sent(device.controller.get(), &DeviceController::paramsSent);
    QToolButton *apply = captureEditor->applyButton();
    captureEditor->ensureWidgetVisible(apply);
    QTest::mouseClick(capture->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      apply->mapTo(capture, apply->rect().center()));
    QVERIFY(!captureEditor->isEnabled());
    pressCloseButton(capture);
    QTRY_VERIFY(!capture->isVisible());
    delete capture;
    QVERIFY(closeByItsButton(form));
    QVERIFY(sent.isEmpty());

    thread.letGo();
    QVERIFY(sent.wait(30000));
    QCoreApplication::processEvents();
    QCOMPARE(device.held(parameter).toInt(), edited);
    QCOMPARE(device.held(other), otherEdited);
    QCOMPARE(device.controller->parameter(parameter).toInt(), edited);
    QCOMPARE(recorded(*device.controller, parameter), QString::number(edited));

    capture = new CaptureSettingsDialog(nullptr);
    capture->show();
    QVERIFY(QTest::qWaitForWindowExposed(capture));
    captureEditor = capture->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(captureEditor->field(parameter), 30000);
    QCOMPARE(shownValue(captureEditor->field(parameter)).toInt(), edited);
    QVERIFY(!captureEditor->applyButton()->isEnabled());
    pressCloseButton(capture);
    QTRY_VERIFY(!capture->isVisible());
    delete capture;

    form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QCOMPARE(shownValue(editor->field(parameter)).toInt(), edited);
    QVERIFY(!editor->applyButton()->isEnabled());
}

// Esc closes a dialog without a close event: during the quality check it is refused as the close
// button is, and the check goes on; once it is stopped, Esc closes the form.
void TestDeviceConfigForm::escDuringTheQcCheckIsRefused()
{
    ParametersDevice device(3);
    QVERIFY(device.ready(3));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    auto *start = form->findChild<QPushButton *>(QStringLiteral("QCStartButton"));
    auto *stop = form->findChild<QPushButton *>(QStringLiteral("QCStopButton"));
    QVERIFY(start && stop);
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(stop->isEnabled());
    const int boxes = dialogs->handler->messageRequests.size();
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY2(form, "Esc closed the form during the quality check");
    QVERIFY(form->isVisible());
    QCOMPARE(dialogs->handler->messageRequests.size(), boxes + 1);
    QCOMPARE(dialogs->handler->messageRequests.last().text, DeviceConfigForm::tr("Please stop the QC Check."));
    if (stop->isEnabled())
        QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(!stop->isEnabled());
    QTest::keyClick(form, Qt::Key_Escape);
    QTRY_VERIFY(form.isNull());
}

// The parameters list scrolled to its end (by the wheel, or an earlier round of Tab), a Tab from
// the control before it reaches its first field and shows it: in the list, and the list in the
// column.
void TestDeviceConfigForm::tabIntoAScrolledParametersList()
{
    SmallScreen::ProgramLook look(QStringLiteral("de"), false);
    QVERIFY(look.isLoaded());
    ParametersDevice device(15);
    QVERIFY(device.ready(15));
    auto dialogs = ScriptedDialogHandler::install();
    LoginDialog login;
    QPointer<DeviceConfigForm> form = openFromLogin(login, *dialogs->handler);
    QVERIFY(form);
    const auto cleanup = qScopeGuard([&form] { delete form; });
    DeviceParametersEditor *editor = form->parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("left_cut")), 30000);
    settleLayouts();
    QWidget *first = editor->parametersForm()->itemAt(0, QFormLayout::FieldRole)->widget();
    // Focus on the control before the list, as a click puts it there.
    QWidget *before = first->previousInFocusChain();
    while (before && (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled() || !before->isVisible()))
        before = before->previousInFocusChain();
    QVERIFY(before);
    before->setFocus(Qt::MouseFocusReason);
    QScrollBar *list = editor->verticalScrollBar();
    QVERIFY(list->maximum() > 0);
    list->setValue(list->maximum());
    QCoreApplication::processEvents();
    QVERIFY(!wholeInView(first));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY2(wholeInView(first),
             qPrintable(QStringLiteral("the field Tab reached is hidden: the list at %1 of %2")
                            .arg(list->value())
                            .arg(list->maximum())));
}

namespace {

// A transport whose writes take their time, as a real one's do.
class SlowFtdiApi : public FakeFtdiApi
{
public:
    std::atomic<int> delayMs { 0 };
    int write(Handle handle, const void *buffer, quint32 count, quint32 &written) override
    {
        if (const int delay = delayMs.load())
            QThread::msleep(delay);
        return FakeFtdiApi::write(handle, buffer, count, written);
    }
};

} // namespace

// The device is unplugged while it takes a write: the write fails and closes the device, and the
// device layer makes it again once the device is back. The editor, the model and what a capture
// records then hold the written value, which the device holds, not the one read before it landed.
void TestDeviceConfigForm::failedWriteMadeAgainOnReopen()
{
    auto sim = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    sim->params = { { QStringLiteral("chip_id"), 0, QStringLiteral("3C0031000D51333338363233") },
                    { QStringLiteral("width"), 1, 20 },
                    { QStringLiteral("height"), 1, 10 },
                    { QStringLiteral("device_type"), 0, QStringLiteral("Lumetra Tobbin") },
                    { QStringLiteral("hi_volt"), 1, 300 },
                    { QStringLiteral("gain"), 1, 12 },
                    { QStringLiteral("fan_on"), 1, 0 },
                    { QStringLiteral("fan_timeout"), 1, 30 } };
    auto api = std::make_shared<SlowFtdiApi>();
    api->addChip("SIM0001", sim);
    ProgramController controller
        = programController([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    QVERIFY(QTest::qWaitFor(
        [&] { return controller->connected() && !controller->busy() && controller->parameters()->count() == 8; },
        30000));
    DeviceParametersEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_VERIFY_WITH_TIMEOUT(editor.field(QStringLiteral("gain")), 30000);
    QVERIFY(stepOnce(editor.field(QStringLiteral("gain"))));
    const int edited = controller->parameter(QStringLiteral("gain")).toInt();
    QCOMPARE(edited, 13);
    QSignalSpy sent(controller.get(), &DeviceController::paramsSent);
    {
        HeldDeviceThread thread(*controller);
        QVERIFY(thread.held());
        QTest::mouseClick(editor.applyButton(), Qt::LeftButton);
        QVERIFY(!editor.isEnabled());
        api->setConnected("SIM0001", false);
        thread.letGo();
    }
    QVERIFY(QTest::qWaitFor([&] { return !controller->connected(); }, 30000));
    api->delayMs = 20;
    api->setConnected("SIM0001", true);
    QVERIFY(QTest::qWaitFor([&] { return controller->connected() && !sent.isEmpty(); }, 60000));
    api->delayMs = 0;
    const auto simulated = [&sim] {
        for (const auto &p : sim->params) {
            if (p.name == QLatin1String("gain"))
                return p.value.toInt();
        }
        return -1;
    };
    QCOMPARE(simulated(), edited);
    QTRY_COMPARE(controller->parameter(QStringLiteral("gain")).toInt(), edited);
    QTRY_COMPARE(shownValue(editor.field(QStringLiteral("gain"))).toInt(), edited);
    QCOMPARE(recorded(*controller, QStringLiteral("gain")), QString::number(edited));
}

// The device taking the write is unplugged and another one plugged in: the device layer makes the
// write again on the device open then. Its own read-only values (chip, kind) are never shown or
// recorded as the first device's, and once the write lands the model holds what that device holds.
void TestDeviceConfigForm::writeMadeAgainOnAnotherDevice()
{
    const auto parameters = [](const char *chip, const char *kind, int volt, int gain) {
        return QVector<DeviceSimulator::Param> { { QStringLiteral("chip_id"), 0, QString::fromLatin1(chip) },
                                                 { QStringLiteral("width"), 1, 20 },
                                                 { QStringLiteral("height"), 1, 10 },
                                                 { QStringLiteral("device_type"), 0, QString::fromLatin1(kind) },
                                                 { QStringLiteral("hi_volt"), 1, volt },
                                                 { QStringLiteral("gain"), 1, gain },
                                                 { QStringLiteral("fan_on"), 1, 0 },
                                                 { QStringLiteral("fan_timeout"), 1, 30 } };
    };
    auto first = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    first->params = parameters("3C0031000D51333338363233", "Lumetra Tobbin", 300, 12);
    auto second = std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3);
    second->params = parameters("3C00310000000000000000BB", "Lumetra Other", 250, 5);
    auto api = std::make_shared<SlowFtdiApi>();
    api->addChip("SIM0001", first);
    api->addChip("SIM0002", second);
    api->setConnected("SIM0002", false);
    ProgramController controller
        = programController([api]() { return QVector<VorxHardware *> { new VorxHardwareFTDI(api) }; });
    QVERIFY(QTest::qWaitFor(
        [&] { return controller->connected() && !controller->busy() && controller->parameters()->count() == 8; },
        30000));
    DeviceParametersEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTRY_VERIFY_WITH_TIMEOUT(editor.field(QStringLiteral("gain")), 30000);
    QVERIFY(stepOnce(editor.field(QStringLiteral("gain"))));
    QSignalSpy sent(controller.get(), &DeviceController::paramsSent);
    {
        HeldDeviceThread thread(*controller);
        QVERIFY(thread.held());
        QTest::mouseClick(editor.applyButton(), Qt::LeftButton);
        api->setConnected("SIM0001", false);
        thread.letGo();
    }
    QVERIFY(QTest::qWaitFor([&] { return !controller->connected(); }, 30000));
    api->delayMs = 20;
    api->setConnected("SIM0002", true);
    QVERIFY(QTest::qWaitFor([&] { return controller->connected(); }, 60000));
    for (const char *name : { "chip_id", "device_type" }) {
        QCOMPARE(controller->parameter(QLatin1String(name)).toString(), second->params.at(name[0] == 'c' ? 0 : 3).value.toString());
        QCOMPARE(recorded(*controller, QLatin1String(name)), second->params.at(name[0] == 'c' ? 0 : 3).value.toString());
    }
    QVERIFY(QTest::qWaitFor([&] { return !sent.isEmpty(); }, 60000));
    api->delayMs = 0;
    for (const DeviceSimulator::Param &p : qAsConst(second->params)) {
        QTRY_COMPARE(controller->parameter(p.name).toString(), p.value.toString());
        QCOMPARE(recorded(*controller, p.name), p.value.toString());
    }
}

QTEST_MAIN(TestDeviceConfigForm)
#include "tst_deviceconfigform.moc"
