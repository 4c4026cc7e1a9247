// The stand-in server is a console program: it must not pull in the program's widgets, printing,
// SVG or desktop-bus libraries (it runs on machines without a display).

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestServerLinks : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheQtModulesItUses();
};

void TestServerLinks::onlyTheQtModulesItUses()
{
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    QVERIFY2(!ldd.isEmpty(), "ldd is part of the C library's tools");
    const QString server
        = qEnvironmentVariable("LUMETRA_BINARY_DIR") + QStringLiteral("/localserver/lumetra-server");
    QVERIFY2(QFileInfo::exists(server), qPrintable(server));
    QProcess process;
    process.start(ldd, { server });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QStringList modules;
    const QRegularExpression qtLibrary(QStringLiteral("libQt5(\\w+)\\.so"));
    for (const QString &line :
         QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = qtLibrary.match(line);
        if (match.hasMatch())
            modules.append(match.captured(1));
    }
    modules.sort();
    // Gui only for the QImage pictures of the scans it computes.
    QCOMPARE(modules, (QStringList { "Core", "Gui", "Network", "WebSockets" }));
}

QTEST_GUILESS_MAIN(TestServerLinks)
#include "tst_serverlinks.moc"
