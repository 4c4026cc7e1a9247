/*
 * Checks the size texts and the folder paths that the rest of the program builds on. The size
 * cases switch the process-wide default locale for the one call and put it back before comparing.
 * The folder case points the data location at a temporary home first, because the paths are
 * derived from that variable and from the two application names set in initTestCase.
 */
#include "appfolders.h"

#include <QtTest>

class TestAppFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileSizeText_data();
    void fileSizeText();
    void fileSizeTextFollowsTheLocale();
    void folders();

private:
    QLocale m_saved;
};

// Both names become path segments, which is why folders() expects "/Lumetra/Lumetra/" below the
// data home.
void TestAppFolders::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumetra"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumetra"));
}

// The unit changes only once the size is above ten of the next unit: 10240 stays in bytes and
// 10241 becomes KB. 10241 / 1024 is 10.00098, shown as 10.00. The same step repeats at 10485760
// and at 10737418240, so each limit has a row on both sides.
void TestAppFolders::fileSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0 Bytes");
    QTest::newRow("negative stays in bytes") << qint64(-5) << QStringLiteral("-5 Bytes");
    QTest::newRow("10240 still bytes") << qint64(10240) << QStringLiteral("10,240 Bytes");
    QTest::newRow("10241 is KB") << qint64(10241) << QStringLiteral("10.00 KB");
    QTest::newRow("20480") << qint64(20480) << QStringLiteral("20.00 KB");
    QTest::newRow("10 MiB still KB") << qint64(10485760) << QStringLiteral("10,240.00 KB");
    QTest::newRow("10 MiB + 1 is MB") << qint64(10485761) << QStringLiteral("10.00 MB");
    QTest::newRow("100 MiB") << qint64(104857600) << QStringLiteral("100.00 MB");
    QTest::newRow("10 GiB still MB") << Q_INT64_C(10737418240) << QStringLiteral("10,240.00 MB");
    QTest::newRow("10 GiB + 1 is GB") << Q_INT64_C(10737418241) << QStringLiteral("10.00 GB");
    QTest::newRow("two decimals rounded") << Q_INT64_C(16106127360) << QStringLiteral("15.00 GB");
}

void TestAppFolders::fileSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString actual = getFileSizeString(bytes);
    // The locale is restored before the comparison, since a failing QCOMPARE leaves the function
    // at once and would pass the changed locale on to later cases.
    QLocale::setDefault(saved);
    QCOMPARE(actual, expected);
}

void TestAppFolders::fileSizeTextFollowsTheLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 20992 / 1024 is 20.5, so this value shows the decimal comma, while 10240 is still in bytes
    // and shows the dot between thousands.
    const QString kb = getFileSizeString(20992);
    const QString bytes = getFileSizeString(10240);
    QLocale::setDefault(saved);
    QCOMPARE(kb, QStringLiteral("20,50 KB"));
    QCOMPARE(bytes, QStringLiteral("10.240 Bytes"));
}

void TestAppFolders::folders()
{
    QTemporaryDir home;
    // This must come before the first path is asked for, or the test would look into the real
    // user's data folder.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString data = getDataStorageDir();
    QCOMPARE(data, home.path() + QStringLiteral("/Lumetra/Lumetra/"));
    // Asking for the path does not create the folder. checkLocalDirectory below does create its
    // folder, including this parent.
    QVERIFY(!QFileInfo::exists(data));
    QCOMPARE(getSettingsFileName(), data + QStringLiteral("config.ini"));

    const QString logs = checkLocalDirectory(QStringLiteral("logs"));
    QCOMPARE(logs, data + QStringLiteral("logs/"));
    QVERIFY(QFileInfo(logs).isDir());
    // A second call on an existing folder must succeed and give the same path.
    QCOMPARE(checkLocalDirectory(QStringLiteral("logs")), logs);

    // None of the three levels exists yet, so the parents have to be created too.
    makeDirectory(data + QStringLiteral("a/b/c"));
    QVERIFY(QFileInfo(data + QStringLiteral("a/b/c")).isDir());

    QVERIFY(getExeFilePath().endsWith(QLatin1Char('/')));
    QCOMPARE(getExeFilePath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    const QString resources = getResourcesDir(QStringLiteral("theme"));
    // The resources lie beside the program's folder: a binary in /opt/app/bin gives
    // /opt/app/share/lumetra/theme/. cleanPath removes the ".." and any trailing slash, so the
    // slash is part of the text added after it.
    QCOMPARE(resources,
             QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumetra"))
                 + QStringLiteral("/theme/"));
    // Unlike checkLocalDirectory, this function just computes a path and creates nothing.
    QVERIFY(!QFileInfo::exists(resources));
}

QTEST_MAIN(TestAppFolders)
#include "tst_appfolders.moc"
