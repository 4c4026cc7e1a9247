// Computes the scans the comparison test programs share, afresh, into their common folder. CTest
// runs it before those programs; each group of scans is one test function.

#include "appconfig.h"
#include "comparescans.h"
#include "datafile.h"

#include <QTemporaryDir>
#include <QtTest>

// Requests each scan from one SharedScans object and loads the resulting file once to prove it
// readable. The test functions do not depend on each other, so a failure names the group of scans
// concerned, while the arguments decide which scan a group asks for.
class TestCompareScans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullScans();
    void variedFullScans_data();
    void variedFullScans();
    void stressTests();
    void oneFingerScans();

private:
    // Being a helper and not a slot, it is not run as a test. An empty path counts as a failed
    // computation and is reported before any load is tried.
    static void verifyScan(const QString &path);

    QTemporaryDir m_dir;
    comparescans::SharedScans m_scans { true };
};

void TestCompareScans::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestCompareScans::verifyScan(const QString &path)
{
    QVERIFY(!path.isEmpty());
    DataFile scan;
    QVERIFY2(scan.load(path), qPrintable(path));
}

void TestCompareScans::fullScans()
{
    verifyScan(m_scans.full(QStringLiteral("Boris"), 0));
    verifyScan(m_scans.full(QStringLiteral("Anna"), 1));
    verifyScan(m_scans.full(QStringLiteral("Carl"), 0));
}

void TestCompareScans::variedFullScans_data()
{
    QTest::addColumn<int>("variant");
    // Variants 0 to 4 become separate rows, so one that fails does not keep the rest from being
    // computed.
    for (int v = 0; v < 5; ++v)
        QTest::addRow("variant %d", v) << v;
}

void TestCompareScans::variedFullScans()
{
    QFETCH(int, variant);
    verifyScan(m_scans.variedFull(variant));
}

void TestCompareScans::stressTests()
{
    verifyScan(m_scans.stressTest(QStringLiteral("Boris"), 0));
    verifyScan(m_scans.stressTest(QStringLiteral("Anna"), 1));
    verifyScan(m_scans.stressTest(QStringLiteral("Dana"), 1));
}

void TestCompareScans::oneFingerScans()
{
    verifyScan(m_scans.oneFinger(QStringLiteral("Anna"), 1, 3));
    verifyScan(m_scans.oneFinger(QStringLiteral("Boris"), 0, 3));
    verifyScan(m_scans.oneFinger(QStringLiteral("Anna"), 1, 1));
}

QTEST_MAIN(TestCompareScans)
#include "tst_comparescans.moc"
