#include "datafile.h"
#include "enneagramparams.h"
#include "lifestyleparams.h"
#include "programcolors.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestResultLoaders : public QObject
{
    Q_OBJECT

private slots:
    void lifestyleValues_data();
    void lifestyleValues();
    void lifestyleFullStatus_data();
    void lifestyleFullStatus();
    void lifestyleLookups();
    void lifestyleTexts();
    void lifestyleMissingCommonKeepsValues();
    void enneagramValues();
    void enneagramDescriptions();
    void enneagramOrder();
    void enneagramReloadIsQuiet();

private:
    bool loadScan(DataFile &file, int sex, const QByteArray &lifestyle, const QByteArray &enneagram);
    QTemporaryDir m_dir;
};

bool TestResultLoaders::loadScan(DataFile &file, int sex, const QByteArray &lifestyle,
                                 const QByteArray &enneagram)
{
    const QByteArray data = "<lumetra>\n<userinfo><sex value=\"" + QByteArray::number(sex)
        + "\"/></userinfo>\n<expinfo/>\n<energy>\n"
        + (lifestyle.isNull() ? QByteArray() : "<lifestyle><common>" + lifestyle + "</common></lifestyle>\n")
        + (enneagram.isNull() ? QByteArray() : "<enneagram><common>" + enneagram + "</common></enneagram>\n")
        + "</energy>\n</lumetra>\n";
    const QString path = m_dir.filePath(QStringLiteral("scan.kvx"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        return false;
    out.close();
    return file.load(path);
}

void TestResultLoaders::lifestyleValues_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<double>("physical");

    QTest::newRow("man reads plain key")
        << 0 << QByteArray("<physical value=\"70\"/><physicalW value=\"60\"/>") << 70.0;
    QTest::newRow("woman reads W key")
        << 1 << QByteArray("<physical value=\"70\"/><physicalW value=\"60\"/>") << 60.0;
    QTest::newRow("woman falls back") << 2 << QByteArray("<physical value=\"70\"/>") << 70.0;
    QTest::newRow("missing key is 0") << 0 << QByteArray("<nutrition value=\"70\"/>") << 0.0;
}

void TestResultLoaders::lifestyleValues()
{
    QFETCH(int, sex);
    QFETCH(QByteArray, keys);
    QFETCH(double, physical);
    DataFile file;
    QVERIFY(loadScan(file, sex, keys, QByteArray()));
    QVERIFY(file.lifestyleParams()->loaded());
    QCOMPARE(file.lifestyleParams()->physical(), physical);
    QCOMPARE(file.lifestyleParams()->value(0), physical);
}

void TestResultLoaders::lifestyleFullStatus_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("status");
    QTest::newRow("all above") << QVector<double>({ 80, 82, 92, 86, 87, 86 }) << 0;
    QTest::newRow("five above") << QVector<double>({ 80, 82, 92, 86, 87, 80 }) << 1;
    QTest::newRow("three above") << QVector<double>({ 80, 82, 92, 80, 80, 80 }) << 1;
    QTest::newRow("two above") << QVector<double>({ 80, 82, 80, 80, 80, 80 }) << 2;
    QTest::newRow("all inside") << QVector<double>({ 70, 70, 80, 80, 80, 80 }) << 3;
    QTest::newRow("bounds are inside") << QVector<double>({ 66, 81, 78, 85, 75, 85 }) << 3;
    QTest::newRow("one below wins") << QVector<double>({ 65.9, 82, 92, 86, 87, 86 }) << 4;
}

void TestResultLoaders::lifestyleFullStatus()
{
    QFETCH(QVector<double>, values);
    QFETCH(int, status);
    static const char *const keys[]
        = { "physical", "nutrition", "environment", "psychology", "sleeping", "hormonal" };
    QByteArray xml;
    for (int i = 0; i < 6; ++i)
        xml += QByteArray("<") + keys[i] + " value=\"" + QByteArray::number(values[i]) + "\"/>";
    DataFile file;
    QVERIFY(loadScan(file, 0, xml, QByteArray()));
    QCOMPARE(file.lifestyleParams()->fullStatus(), status);
}

void TestResultLoaders::lifestyleLookups()
{
    LifestyleParams params;
    params.setPhysical(66);
    params.setNutrition(81);
    params.setEnvironment(91.5);
    params.setPsychology(73.99);
    QCOMPARE(params.status(0), int(LifestyleParams::Normal));
    QCOMPARE(params.status(1), int(LifestyleParams::Normal));
    QCOMPARE(params.status(2), int(LifestyleParams::Ideal));
    QCOMPARE(params.status(3), int(LifestyleParams::Lower));
    QCOMPARE(params.status(6), int(LifestyleParams::Normal));
    QCOMPARE(params.color(2), ProgramColors::PViolet);
    QCOMPARE(params.color(3), ZoneColors::ZRed);
    QCOMPARE(params.color(-1), ZoneColors::ZGreen);
    QCOMPARE(params.value(6), 0.0);
    QVERIFY(params.title(6).isNull());
    QVERIFY(params.fullDescription(-1).isNull());
    QVERIFY(params.conclusion(6).isNull());
    QCOMPARE(LifestyleParams::normData(6).low, 0.0);
    QCOMPARE(LifestyleParams::normData(5).high, 85.0);
    QCOMPARE(params.count(), 6);
    QCOMPARE(LifestyleParams::statusZones(), QStringList({ "Lower", "Normal", "Ideal" }));
    QCOMPARE(params.fullStatus(), 2);
}

void TestResultLoaders::lifestyleTexts()
{
    QCOMPARE(LifestyleParams::normsText(0),
             QStringLiteral("<font color=\"#e6859f\">Lower:</font> &lt;66%<br>"
                            "<font color=\"#b3d79c\">Normal:</font> &gt;66%<br>"
                            "<font color=\"#660099\">Ideal:</font> &gt;79%"));
    const QString table = LifestyleParams::normsTable();
    QCOMPARE(table.count(QStringLiteral("<tr>")), 7);
    QVERIFY(table.contains(QStringLiteral("<tr><td>Physical activity</td><td>&lt;66%</td><td>66-79%</td>"
                                          "<td>&gt;79%</td></tr>")));
    QVERIFY(
        table.startsWith(QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                                        "cellpadding=\"3\"><tr><td>Sphere of the lifestyle</td>")));
    LifestyleParams params;
    QVERIFY(params.fullDescription(4).startsWith(QStringLiteral("Sleeping in this century")));
    QVERIFY(params.conclusion(2).contains(QStringLiteral("Your surroundings shape your healing.")));
    QCOMPARE(params.physicalDescription(), QStringLiteral("Physical activity"));
    QCOMPARE(params.sleepingDescription(), QStringLiteral("Regime of the day"));
}

void TestResultLoaders::lifestyleMissingCommonKeepsValues()
{
    DataFile file;
    QVERIFY(loadScan(file, 0, "<physical value=\"70\"/>", QByteArray()));
    QVERIFY(file.lifestyleParams()->loaded());
    QVERIFY(loadScan(file, 0, QByteArray(), QByteArray()));
    QVERIFY(!file.lifestyleParams()->loaded());
    QCOMPARE(file.lifestyleParams()->physical(), 70.0);
}

void TestResultLoaders::enneagramValues()
{
    DataFile file;
    // The challenger value is stored under its historical key; "challenger" itself is not read.
    QVERIFY(loadScan(file, 1, QByteArray(),
                     "<reformer value=\"50\"/><chalennger value=\"12\"/><challenger value=\"99\"/>"
                     "<peacemakerW value=\"30\"/>"));
    const EnneagramParams *params = file.enneagramParams();
    QVERIFY(params->loaded());
    QCOMPARE(params->reformer(), 50.0);
    QCOMPARE(params->challenger(), 12.0);
    QCOMPARE(params->peacemaker(), 0.0);
    QCOMPARE(params->count(), 9);
    QCOMPARE(params->title(2), QStringLiteral("Archiever"));
    QCOMPARE(params->archieverDescription(), QStringLiteral("Archiever"));
    QCOMPARE(params->color(0), QColor(177, 26, 39));
    QCOMPARE(params->color(8), QColor(106, 46, 122));
    QVERIFY(params->title(9).isNull());
    QVERIFY(!params->color(9).isValid());
    QCOMPARE(params->value(9), 0.0);
    QCOMPARE(params->fullDescription(9), QStringLiteral("<br><br>"));
}

void TestResultLoaders::enneagramDescriptions()
{
    EnneagramParams params;
    params.setHelper(70);
    params.setReformer(69.99);
    const QString balanced = params.fullDescription(1);
    const QString imbalanced = params.fullDescription(0);
    QVERIFY(balanced.startsWith(QStringLiteral("<b>Type 2 \u2013 The Helper</b><br><br>")));
    QVERIFY(balanced.contains(QStringLiteral("In balance")));
    QVERIFY(imbalanced.startsWith(QStringLiteral("<b>Type 1 \u2013 The Reformer</b><br><br>")));
    QVERIFY(!imbalanced.contains(QStringLiteral("In balance")));
    QVERIFY(params.fullDescription(2).startsWith(QStringLiteral("<b>Type 3 \u2013 The Achiever</b>")));
}

void TestResultLoaders::enneagramOrder()
{
    EnneagramParams params;
    const double values[] = { 50, 80, 80, 10, 0, 50, 90, 80, 20 };
    params.setReformer(values[0]);
    params.setHelper(values[1]);
    params.setArchiever(values[2]);
    params.setIndividualist(values[3]);
    params.setInvestigator(values[4]);
    params.setLoyalist(values[5]);
    params.setEnthusiast(values[6]);
    params.setChallenger(values[7]);
    params.setPeacemaker(values[8]);
    QCOMPARE(params.orderedByValue(), QVector<int>({ 6, 1, 2, 7, 0, 5, 8, 3, 4 }));
}

void TestResultLoaders::enneagramReloadIsQuiet()
{
    DataFile file;
    const QByteArray values = "<reformer value=\"50\"/><helper value=\"60\"/>";
    QSignalSpy loaded(file.enneagramParams(), &ParamsBase::loadedChanged);
    QSignalSpy reformer(file.enneagramParams(), &EnneagramParams::reformerChanged);
    QVERIFY(loadScan(file, 0, QByteArray(), values));
    QCOMPARE(reformer.count(), 1);
    QCOMPARE(loaded.count(), 1);
    // Reading the same section again changes nothing and signals nothing.
    file.enneagramParams()->load(QStringLiteral("energy/enneagram"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(reformer.count(), 1);
    QCOMPARE(loaded.count(), 1);
}

QTEST_MAIN(TestResultLoaders)
#include "tst_resultloaders.moc"
