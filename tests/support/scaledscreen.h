#pragma once

// Test functions run again on a screen of twice the pixel ratio: the test program starts itself
// once more with QT_SCALE_FACTOR=2 for the named functions (the scale can only be chosen before the
// application object exists). The functions may check that they run scaled with isScaledRun().

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QtTest>

namespace ScaledScreen {

inline bool isScaledRun()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
}

// Runs the functions scaled and checks that every one of their rows passed: `passed` is the count
// the run's totals must give (the rows, initTestCase and cleanupTestCase).
inline void runScaled(const QStringList &functions, int passed)
{
    if (isScaledRun())
        QSKIP("this run is the scaled one");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), functions);
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    const QByteArray totals = "Totals: " + QByteArray::number(passed) + " passed";
    QVERIFY2(output.contains(totals) && !output.contains("FAIL!"), output.constData());
}

} // namespace ScaledScreen
