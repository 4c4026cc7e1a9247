#include "calcparams.h"
#include "devicecontroller.h"
#include "deviceservices.h"
#include "ellipsepossettings.h"

#include <QMetaObject>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A glowing ring round (185, 142) on a dark 370 x 285 picture, the device image size.
QImage ringImage()
{
    QImage image(370, 285, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x - 185.0, y - 142.0);
            line[x] = r > 50 && r < 75 ? 200 : 3;
        }
    }
    return image;
}

} // namespace

// The placement settings on a temporary settings file, and the device controller that owns them.
class TestEllipsePosSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void missingGroupGivesDefaults();
    void loadSignalsOnlyEllipseChanges();
    void settersSignalOnceForARealChange_data();
    void settersSignalOnceForARealChange();
    void roundTripKeepsEveryValue();
    void invokableOnTheProgramSettings();
    void controllerLoadsAndSavesTheGroup();
    void controllerAnalysesWithTheStoredEllipse();

private:
    QString path() const { return m_dir.filePath(QStringLiteral("config.ini")); }
    QTemporaryDir m_dir;
};

void TestEllipsePosSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(path());
}

void TestEllipsePosSettings::init()
{
    QFile::remove(path());
}

void TestEllipsePosSettings::missingGroupGivesDefaults()
{
    EllipsePosSettings constructed;
    QVERIFY(constructed.isAuto());
    QCOMPARE(constructed.eraseRadius(), 120u);
    QVERIFY(constructed.ellipse()->isNull());

    QSettings file(path(), QSettings::IniFormat);
    EllipsePosSettings settings;
    settings.loadFromConfig(file);
    QVERIFY(settings.isAuto());
    QCOMPARE(settings.eraseRadius(), 120u);
    const Ellipse *e = settings.ellipse();
    QCOMPARE(e->cx(), 185.0);
    QCOMPARE(e->cy(), 142.5);
    QCOMPARE(e->axisA(), 60.0);
    QCOMPARE(e->axisB(), 60.0);
    QCOMPARE(e->theta(), 3 * M_PI / 2);
}

void TestEllipsePosSettings::loadSignalsOnlyEllipseChanges()
{
    {
        QSettings file(path(), QSettings::IniFormat);
        file.setValue(QStringLiteral("ellipsesettings/isauto"), false);
        file.setValue(QStringLiteral("ellipsesettings/eraseradius"), 0);
        file.setValue(QStringLiteral("ellipsesettings/cx"), 100.0);
    }
    QSettings file(path(), QSettings::IniFormat);
    EllipsePosSettings settings;
    QSignalSpy isAuto(&settings, &EllipsePosSettings::isAutoChanged);
    QSignalSpy radius(&settings, &EllipsePosSettings::eraseRadiusChanged);
    QSignalSpy ellipse(&settings, &EllipsePosSettings::ellipseChanged);
    QSignalSpy cx(settings.ellipse(), &Ellipse::cxChanged);
    settings.loadFromConfig(file);
    // The flag and the radius change silently; an erase radius of 0 has no lower bound here.
    QVERIFY(!settings.isAuto());
    QCOMPARE(settings.eraseRadius(), 0u);
    QCOMPARE(isAuto.count(), 0);
    QCOMPARE(radius.count(), 0);
    // The ellipse's values are set through its own setters, which signal each change once.
    QCOMPARE(cx.count(), 1);
    QCOMPARE(ellipse.count(), 0);
    // The same values again: no ellipse signal either.
    settings.loadFromConfig(file);
    QCOMPARE(ellipse.count(), 0);
    QCOMPARE(cx.count(), 1);
}

void TestEllipsePosSettings::settersSignalOnceForARealChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("count");
    // The signals of the owned ellipse's own values that change with it.
    QTest::addColumn<int>("valueSignals");
    // The current values: automatic, radius 120, the ellipse (185, 142.5, 60, 60, 3 pi / 2).
    QTest::newRow("isAuto new") << "isAuto" << QVariant(false) << 1 << 0;
    QTest::newRow("isAuto same") << "isAuto" << QVariant(true) << 0 << 0;
    QTest::newRow("eraseRadius new") << "eraseRadius" << QVariant(80u) << 1 << 0;
    QTest::newRow("eraseRadius same") << "eraseRadius" << QVariant(120u) << 0 << 0;
    QTest::newRow("ellipse all new") << "ellipse" << QVariant(QStringLiteral("190|140|58|52|4")) << 1 << 5;
    QTest::newRow("ellipse one new") << "ellipse"
                                     << QVariant(QStringLiteral("185|142.5|61|60|4.71238898038469")) << 1
                                     << 1;
    QTest::newRow("ellipse same") << "ellipse" << QVariant(QStringLiteral("185|142.5|60|60|4.71238898038469"))
                                  << 0 << 0;
    QTest::newRow("ellipse none") << "ellipse" << QVariant() << 0 << 0;
}

// A setter stores and signals once when the value differs, and not at all when it is the same.
void TestEllipsePosSettings::settersSignalOnceForARealChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, count);
    QFETCH(int, valueSignals);
    QSettings file(path(), QSettings::IniFormat);
    EllipsePosSettings settings;
    settings.loadFromConfig(file);
    QSignalSpy isAuto(&settings, &EllipsePosSettings::isAutoChanged);
    QSignalSpy radius(&settings, &EllipsePosSettings::eraseRadiusChanged);
    QSignalSpy ellipse(&settings, &EllipsePosSettings::ellipseChanged);
    QVector<std::shared_ptr<QSignalSpy>> values;
    for (auto signal : { &Ellipse::cxChanged, &Ellipse::cyChanged, &Ellipse::axisAChanged,
                         &Ellipse::axisBChanged, &Ellipse::thetaChanged })
        values << std::make_shared<QSignalSpy>(settings.ellipse(), signal);
    const auto valueSignalCount = [&values] {
        int sum = 0;
        for (const auto &spy : values)
            sum += spy->count();
        return sum;
    };
    const QString before = settings.ellipse()->toString();
    Ellipse other;
    QVariant written = value;
    if (property == QLatin1String("ellipse")) {
        if (value.isValid())
            other.fromString(value.toString());
        written = QVariant::fromValue(value.isValid() ? &other : static_cast<Ellipse *>(nullptr));
    }
    QVERIFY(settings.setProperty(qPrintable(property), written));
    QCOMPARE(isAuto.count(), property == QLatin1String("isAuto") ? count : 0);
    QCOMPARE(radius.count(), property == QLatin1String("eraseRadius") ? count : 0);
    QCOMPARE(ellipse.count(), property == QLatin1String("ellipse") ? count : 0);
    QCOMPARE(valueSignalCount(), valueSignals);
    for (const auto &spy : values)
        QVERIFY(spy->count() <= 1);
    if (property == QLatin1String("ellipse")) {
        QCOMPARE(settings.ellipse()->toString(), count ? other.toString() : before);
        // The owned ellipse stays the settings' own.
        QCOMPARE(settings.ellipse()->parent(), &settings);
        // Its own setter from an editor changes it without the settings' signal.
        settings.ellipse()->setCx(settings.ellipse()->cx() + 1);
        QCOMPARE(ellipse.count(), count);
        // The settings' own ellipse handed back changes nothing.
        settings.setEllipse(settings.ellipse());
        QCOMPARE(ellipse.count(), count);
    } else {
        QCOMPARE(settings.property(qPrintable(property)), value);
    }
}

void TestEllipsePosSettings::roundTripKeepsEveryValue()
{
    EllipsePosSettings settings;
    settings.setIsAuto(false);
    settings.setEraseRadius(250);
    settings.ellipse()->set(201.25, 99.5, 41.125, 33.0, 1.2345678901234);
    {
        QSettings file(path(), QSettings::IniFormat);
        settings.saveToConfig(file, QStringLiteral("other"));
    }
    QSettings file(path(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("other/cy")).toString(), QStringLiteral("99.5"));
    EllipsePosSettings back;
    back.loadFromConfig(file, QStringLiteral("other"));
    QVERIFY(!back.isAuto());
    QCOMPARE(back.eraseRadius(), 250u);
    QCOMPARE(back.ellipse()->toString(), settings.ellipse()->toString());
    QCOMPARE(back.ellipse()->theta(), 1.2345678901234);
}

void TestEllipsePosSettings::invokableOnTheProgramSettings()
{
    // Scripts and the dialogs call both by name, on the settings file the program chose.
    const auto clean = qScopeGuard([] {
        DeviceServices::withSettings([](QSettings &file) {
            file.remove(QStringLiteral("invoked"));
            file.remove(QStringLiteral("ellipsesettings"));
            file.sync();
        });
    });
    EllipsePosSettings settings;
    QVERIFY(settings.ellipse()->isNull());
    settings.setIsAuto(false);
    settings.setEraseRadius(77);
    settings.ellipse()->set(150.5, 120.25, 44.0, 31.5, 0.75);
    QVERIFY(QMetaObject::invokeMethod(&settings, "saveToConfig", Q_ARG(QString, QStringLiteral("invoked"))));
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/isauto"), true).toBool(), false);
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/cx"), 0).toDouble(), 150.5);
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/cy"), 0).toDouble(), 120.25);
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/axisa"), 0).toDouble(), 44.0);
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/axisb"), 0).toDouble(), 31.5);
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/theta"), 0).toDouble(), 0.75);
    QCOMPARE(DeviceServices::value(QStringLiteral("invoked/eraseradius"), 0).toUInt(), 77u);

    EllipsePosSettings back;
    QVERIFY(QMetaObject::invokeMethod(&back, "loadFromConfig", Q_ARG(QString, QStringLiteral("invoked"))));
    QVERIFY(!back.isAuto());
    QCOMPARE(back.eraseRadius(), 77u);
    QCOMPARE(back.ellipse()->toString(), settings.ellipse()->toString());

    // Without a section: the group "ellipsesettings", written by the default save too.
    DeviceServices::setValue(QStringLiteral("ellipsesettings/cx"), 99.0);
    DeviceServices::setValue(QStringLiteral("ellipsesettings/eraseradius"), 33);
    EllipsePosSettings group;
    QVERIFY(QMetaObject::invokeMethod(&group, "loadFromConfig"));
    QCOMPARE(group.ellipse()->cx(), 99.0);
    QCOMPARE(group.ellipse()->cy(), 142.5);
    QCOMPARE(group.eraseRadius(), 33u);
    group.setEraseRadius(44);
    QVERIFY(QMetaObject::invokeMethod(&group, "saveToConfig"));
    QCOMPARE(DeviceServices::value(QStringLiteral("ellipsesettings/eraseradius"), 0).toUInt(), 44u);
    QCOMPARE(DeviceServices::value(QStringLiteral("ellipsesettings/cx"), 0).toDouble(), 99.0);
}

void TestEllipsePosSettings::controllerLoadsAndSavesTheGroup()
{
    {
        QSettings file(path(), QSettings::IniFormat);
        file.setValue(QStringLiteral("ellipsesettings/isauto"), false);
        file.setValue(QStringLiteral("ellipsesettings/axisa"), 44.0);
    }
    {
        DeviceController controller([] { return QVector<VorxHardware *>(); });
        EllipsePosSettings *settings = controller.ellipsePosSettings();
        QCOMPARE(controller.property("ellipsePosSettings").value<EllipsePosSettings *>(), settings);
        QVERIFY(!settings->isAuto());
        QCOMPARE(settings->ellipse()->axisA(), 44.0);
        QCOMPARE(settings->ellipse()->cx(), 185.0);
        settings->setEraseRadius(333);
        settings->ellipse()->setCy(120.0);
    }
    QSettings file(path(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("ellipsesettings/eraseradius")).toInt(), 333);
    QCOMPARE(file.value(QStringLiteral("ellipsesettings/cy")).toDouble(), 120.0);
    QCOMPARE(file.value(QStringLiteral("ellipsesettings/isauto")).toBool(), false);
}

void TestEllipsePosSettings::controllerAnalysesWithTheStoredEllipse()
{
    DeviceController controller([] { return QVector<VorxHardware *>(); });
    QSignalSpy ready(&controller, &DeviceController::imageReady);
    const auto analyse = [&]() {
        const int before = ready.count();
        controller.sendImageToDevice(ringImage(), QDateTime::currentDateTime(), false, nullptr, 7);
        return QTest::qWaitFor([&]() { return ready.count() > before; }, 30000);
    };

    EllipsePosSettings *settings = controller.ellipsePosSettings();
    settings->setIsAuto(true);
    QVERIFY(analyse());
    QCOMPARE(ready.last().first().toInt(), 7);
    auto fitted = controller.analysisRecord();
    QVERIFY(std::abs(fitted->CX - 185) < 3);
    QVERIFY(std::abs(fitted->CY - 142) < 3);
    QVERIFY(fitted->AxisA != 58.0);

    // Manual placement: the stored ellipse is the analysis ellipse of the next image at once.
    settings->setIsAuto(false);
    settings->ellipse()->set(190.0, 140.0, 58.0, 52.0, 4.0);
    QVERIFY(analyse());
    auto manual = controller.analysisRecord();
    QCOMPARE(manual->CX, 190.0);
    QCOMPARE(manual->CY, 140.0);
    QCOMPARE(manual->AxisA, 58.0);
    QCOMPARE(manual->Theta, 4.0);

    // The cut-off circle round the stored centre: nothing of the ring stays outside the radius.
    const auto brightOutside = [&controller](double radius) {
        const QImage filtered = controller.imageFiltered();
        int count = 0;
        for (int y = 0; y < filtered.height(); ++y)
            for (int x = 0; x < filtered.width(); ++x)
                if (filtered.pixelIndex(x, y) > 100 && std::hypot(x - 190.0, y - 140.0) > radius)
                    ++count;
        return count;
    };
    QVERIFY(brightOutside(62) > 1000);
    settings->setEraseRadius(60);
    QVERIFY(analyse());
    QCOMPARE(brightOutside(62), 0);
    QVERIFY(brightOutside(55) > 100);
}

QTEST_MAIN(TestEllipsePosSettings)
#include "tst_ellipsepossettings.moc"
