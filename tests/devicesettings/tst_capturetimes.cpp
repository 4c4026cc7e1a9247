/*
 * Tests how CaptureTimes picks, stores and announces its timings. Before a test function or data
 * row runs, init() points the shared AppConfig at a fresh ini file and clears the account options
 * in the shared UserData, so nothing set by one test shows in the next. A test then sets up stored
 * values or account options, makes a CaptureTimes, loads it, and checks its getters, its signals
 * or what it saves back. The warm-up count is checked throughout as the skip time divided by the
 * current interval, whole part kept.
 */
#include "appconfig.h"
#include "capturetimes.h"
#include "userdata.h"

#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// Capture timings on a temporary settings file, with the account's options in UserData.
class TestCaptureTimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void freshFileGivesGenerationDefaults();
    void storedValuesBelowOneFallBack_data();
    void storedValuesBelowOneFallBack();
    void accountOptionsAreTheDefaults();
    void chosenIntervalSurvivesOnlyForLaterGenerations_data();
    void chosenIntervalSurvivesOnlyForLaterGenerations();
    void warmUpCountFollowsBothValues();
    void unchangedValuesEmitNothing();
    void loadRecomputesWarmUpWhenOnlyTheTimeChanged();

private:
    // A new file for every test: the previous store writes its pending values when replaced.
    QString configPath() const { return m_dir.filePath(QStringLiteral("config%1.ini").arg(m_run)); }
    void setAccountOptions(const QJsonObject &scan);
    // Stores a value under the captimes group without going through the setters of CaptureTimes,
    // so out-of-range values and text can be planted.
    void writeRaw(const QString &key, const QVariant &value);

    QTemporaryDir m_dir;
    // Stays the same while a test runs, so configPath() called inside a test names the file that
    // init() loaded.
    int m_run = 0;
};

void TestCaptureTimes::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCaptureTimes::init()
{
    // Raised before configPath() is read: the other way round, the tests' own calls of
    // configPath() would name a file that was never loaded.
    ++m_run;
    AppConfig::instance()->load(configPath());
    // UserData is shared by the whole process, so options left by the test before would otherwise
    // act as defaults here.
    setAccountOptions({});
}

void TestCaptureTimes::setAccountOptions(const QJsonObject &scan)
{
    QJsonObject functions;
    // With no options the "scan" entry is left out altogether, rather than present and empty.
    if (!scan.isEmpty())
        functions.insert(QStringLiteral("scan"), scan);
    UserData::instance()->load({ { QStringLiteral("functions"), functions } });
}

void TestCaptureTimes::writeRaw(const QString &key, const QVariant &value)
{
    AppConfig::instance()->setValue(QStringLiteral("captimes/") + key, value);
}

void TestCaptureTimes::freshFileGivesGenerationDefaults()
{
    CaptureTimes times;
    times.loadFromConfig();
    QCOMPARE(times.captureDelayTime(), 5000);
    QCOMPARE(times.energyWaitTime(), 5000);
    QCOMPARE(times.numSkipTime(), 180000);
    // 180000 / 5000 = 36.
    QCOMPARE(times.numSkipPoints(), 36);
    QCOMPARE(times.numSkipPreviewPointsEnvironment(), 5);
    QCOMPARE(times.oneFingerMinImages(), 4);

    times.applyDefaults(CaptureTimes::LaterGeneration);
    QCOMPARE(times.captureDelayTime(), 1000);
    QCOMPARE(times.energyWaitTime(), 0);
    // The skip time is still 180000, now divided by 1000.
    QCOMPARE(times.numSkipPoints(), 180);
    // Any value other than the first generation behaves as a later one.
    times.applyDefaults(CaptureTimes::FirstGeneration);
    // Going back to the first generation just before makes the 1000 below the result of this call,
    // not a leftover.
    times.applyDefaults(4);
    QCOMPARE(times.captureDelayTime(), 1000);

    // The current interval and pause and the warm-up count are never stored.
    times.saveToConfig();
    // The separate QSettings object below reads the file itself, so pending values have to be
    // written out first.
    AppConfig::instance()->sync();
    QSettings file(configPath(), QSettings::IniFormat);
    QStringList keys = file.allKeys();
    // The comparison depends on order, so the keys are sorted first.
    keys.sort();
    QCOMPARE(keys,
             QStringList({ "captimes/captureDelayTimeZf1", "captimes/captureDelayTimeZf2",
                           "captimes/energyWaitTimeZf1", "captimes/energyWaitTimeZf2",
                           "captimes/numSkipPreviewPointsEnvironment", "captimes/numSkipTime",
                           "captimes/oneFingerMinImages" }));
}

void TestCaptureTimes::storedValuesBelowOneFallBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("later interval 0") << "captureDelayTimeZf2" << QVariant(0) << 1000;
    QTest::newRow("later interval -5") << "captureDelayTimeZf2" << QVariant(-5) << 1000;
    // Text that is no number is treated like a value below the minimum.
    QTest::newRow("later interval text") << "captureDelayTimeZf2" << QVariant("fast") << 1000;
    QTest::newRow("later interval kept") << "captureDelayTimeZf2" << QVariant(10000) << 10000;
    // A first-generation pause of 0 is below the minimum and reads back as 5000 ...
    QTest::newRow("first pause 0") << "energyWaitTimeZf1" << QVariant(0) << 5000;
    // ... while 0 for the later generations is the default itself.
    QTest::newRow("later pause 0") << "energyWaitTimeZf2" << QVariant(0) << 0;
    QTest::newRow("later pause 700") << "energyWaitTimeZf2" << QVariant(700) << 700;
    QTest::newRow("preview 0") << "numSkipPreviewPointsEnvironment" << QVariant(0) << 5;
}

void TestCaptureTimes::storedValuesBelowOneFallBack()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    writeRaw(key, stored);
    CaptureTimes times;
    times.loadFromConfig();
    // Saving writes back what the load accepted, so the stored key shows the outcome even for
    // values that are not current, such as those of the other generation.
    times.saveToConfig();
    // No row expects -99, so a key missing from the store fails the comparison.
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("captimes/") + key, -99), expected);
}

void TestCaptureTimes::accountOptionsAreTheDefaults()
{
    setAccountOptions({ { QStringLiteral("environment_skip_time"), 60000 },
                        { QStringLiteral("one_finger_min_images"), 7 } });
    CaptureTimes times;
    // The account's values count before anything is loaded: 60000 / 5000 gives the 12 below.
    QCOMPARE(times.numSkipTime(), 60000);
    QCOMPARE(times.numSkipPoints(), 12);
    QCOMPARE(times.oneFingerMinImages(), 7);
    times.loadFromConfig();
    QCOMPARE(times.numSkipTime(), 60000);
    QCOMPARE(times.oneFingerMinImages(), 7);
    // A stored value wins over the account's default.
    writeRaw(QStringLiteral("oneFingerMinImages"), 9);
    times.loadFromConfig();
    QCOMPARE(times.oneFingerMinImages(), 9);
}

void TestCaptureTimes::chosenIntervalSurvivesOnlyForLaterGenerations_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("afterRestart");
    QTest::newRow("first generation") << 1 << 5000;
    QTest::newRow("later generation") << 2 << 10000;
}

void TestCaptureTimes::chosenIntervalSurvivesOnlyForLaterGenerations()
{
    QFETCH(int, generation);
    QFETCH(int, afterRestart);
    {
        // The scan controller's handling of a chosen interval.
        CaptureTimes times;
        times.loadFromConfig();
        times.applyDefaults(generation);
        // In the first generation the choice goes to the current interval, which is not stored, so
        // a restart gives 5000 again. For later ones it goes to the stored Zf2 value, and
        // applyDefaults() then makes that the current interval.
        if (generation == CaptureTimes::FirstGeneration) {
            times.setCaptureDelayTime(10000);
        } else {
            QSignalSpy zf2(&times, &CaptureTimes::captureDelayTimeZf2Changed);
            times.setCaptureDelayTimeZf2(10000);
            QCOMPARE(zf2.count(), 1);
            times.applyDefaults(generation);
        }
        QCOMPARE(times.captureDelayTime(), 10000);
        times.saveToConfig();
    }
    // Writing the file, loading it again and using a new CaptureTimes stands for a restart: what
    // was not saved is gone with the first object.
    QVERIFY(AppConfig::instance()->sync());
    AppConfig::instance()->load(configPath());
    CaptureTimes times;
    times.loadFromConfig();
    times.applyDefaults(generation);
    QCOMPARE(times.captureDelayTime(), afterRestart);
}

void TestCaptureTimes::warmUpCountFollowsBothValues()
{
    CaptureTimes times;
    times.loadFromConfig();
    times.setCaptureDelayTime(30000);
    // 180000 / 30000 = 6.
    QCOMPARE(times.numSkipPoints(), 6);

    QStringList order;
    // The three lambdas run directly inside the setters, so the list records the order of the
    // signals. The count comes first, so a listener to the time or the delay already finds the
    // matching count.
    connect(&times, &CaptureTimes::numSkipPointsChanged, this, [&order] { order << "points"; });
    connect(&times, &CaptureTimes::numSkipTimeChanged, this, [&order] { order << "time"; });
    connect(&times, &CaptureTimes::captureDelayTimeChanged, this, [&order] { order << "delay"; });
    times.setNumSkipTime(100000);
    // 100000 / 30000 is 3.33.
    QCOMPARE(times.numSkipPoints(), 3); // truncated
    QCOMPARE(order, QStringList({ "points", "time" }));

    order.clear();
    times.setCaptureDelayTime(25000);
    QCOMPARE(times.numSkipPoints(), 4);
    QCOMPARE(order, QStringList({ "points", "delay" }));

    // A delay that leaves the count alone signals only itself.
    order.clear();
    times.setCaptureDelayTime(24000);
    // 100000 / 24000 is 4.17, which truncates to the same 4 as 100000 / 25000.
    QCOMPARE(times.numSkipPoints(), 4);
    QCOMPARE(order, QStringList({ "delay" }));

    // The interval never reaches 0, so the count stays defined.
    times.setCaptureDelayTime(0);
    // The 0 is refused and the previous interval stays, rather than a default taking its place.
    QCOMPARE(times.captureDelayTime(), 24000);
}

void TestCaptureTimes::unchangedValuesEmitNothing()
{
    CaptureTimes times;
    times.loadFromConfig();
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = times.metaObject();
    // Starting at propertyOffset() leaves out what QObject declares, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        spies.push_back(std::make_unique<QSignalSpy>(&times, property.notifySignal()));
        // Writes back the value just read. write() returns false for a property without a setter,
        // so this also requires every property to be writable.
        QVERIFY(property.write(&times, property.read(&times)));
    }
    // A property added to CaptureTimes fails here until the number is raised.
    QCOMPARE(spies.size(), size_t(7));
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    // After loading a fresh file the first generation's values are already current, so neither
    // call below has anything to change.
    times.applyDefaults(CaptureTimes::FirstGeneration);
    times.calcTimes();
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
}

void TestCaptureTimes::loadRecomputesWarmUpWhenOnlyTheTimeChanged()
{
    writeRaw(QStringLiteral("numSkipTime"), 50000);
    CaptureTimes times;
    QCOMPARE(times.numSkipPoints(), 36);
    QSignalSpy points(&times, &CaptureTimes::numSkipPointsChanged);
    times.loadFromConfig();
    // The interval equals its default, so no change of it can trigger the new count; the load has
    // to work out 50000 / 5000 = 10 itself and announce it once.
    QCOMPARE(times.captureDelayTime(), 5000);
    QCOMPARE(times.numSkipPoints(), 10);
    QCOMPARE(points.count(), 1);
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCaptureTimes)
#include "tst_capturetimes.moc"
