// The layout table of the README is what a newcomer reads first: every folder it names exists,
// and the folder it gives for an executable is the one whose build file makes that executable.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestProjectLayout : public QObject
{
    Q_OBJECT

private slots:
    void layoutTableMatchesTheTree();
};

void TestProjectLayout::layoutTableMatchesTheTree()
{
    const QDir source(qEnvironmentVariable("LUMETRA_SOURCE_DIR"));
    QFile readme(source.filePath(QStringLiteral("README.md")));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());

    // | layer | `folder/` (`libraries`) | what it holds |   (the layer cell may be empty)
    const QRegularExpression row(QStringLiteral("^\\| [^|`]*\\| `([^`<>]+)/`[^|]* \\| (.*) \\|$"),
                                 QRegularExpression::MultilineOption);
    const QRegularExpression executable(QStringLiteral("the `([a-z-]+)` executable"));
    int rows = 0;
    int executables = 0;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString folder = m.captured(1);
        ++rows;
        QVERIFY2(source.exists(folder), qPrintable(folder));
        const QRegularExpressionMatch exe = executable.match(m.captured(2));
        if (!exe.hasMatch())
            continue;
        ++executables;
        QFile cmake(source.filePath(folder + QStringLiteral("/CMakeLists.txt")));
        QVERIFY2(cmake.open(QIODevice::ReadOnly), qPrintable(cmake.fileName()));
        const QByteArray build = cmake.readAll();
        QVERIFY2(build.contains("add_executable(" + exe.captured(1).toUtf8() + ' '),
                 qPrintable(folder + QStringLiteral(" does not build ") + exe.captured(1)));
    }
    QVERIFY(rows >= 5);
    QVERIFY(executables >= 1);
}

QTEST_MAIN(TestProjectLayout)
#include "tst_projectlayout.moc"
