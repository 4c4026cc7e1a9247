/*
 * Opens CalcScriptWindow instances on scan files and checks what scripts can read, what the output
 * pane shows, how runs end and how files, menus and layout behave. One ServerFixture computes
 * three full scans at the start, and a hand-built probe file joins them in a temporary folder that
 * the test functions share. A typical test gets a window from window(), finds actions and widgets
 * by object name, triggers them, and then reads outputText() or asks the script engine through
 * eval(). Dialogs are answered by a scripted handler, so an answer has to be queued before the
 * action that asks for it is triggered. Settings are shared state too: init() resets the two that
 * the tests change, and a test that stores one must do so before it opens its window.
 */
#include "appconfig.h"
#include "calcscriptwindow.h"
#include "directionisolates.h"
#include "formhandlers.h"
#include "jsedit.h"
#include "kvxdocument.h"
#include "lumetraresources.h"
#include "programlanguage.h"
#include "programlook.h"
#include "screenwalk.h"
#include "scripteddialoghandler.h"
#include "selectdirdialog.h"
#include "serverfixture.h"
#include "smallscreen.h"
#include "textorder.h"
#include "thememanager.h"
#include "toolbarlook.h"
#include "toolbaroverflow.h"
#include "utilsgui.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The script window over scans the stand-in server computed, plus a small scan file built here
// whose values show each conversion rule.
class TestCalcScriptWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void valueConversion_data();
    void valueConversion();
    void pictureObjects();
    void scanSlotsSkipFilesThatDoNotLoad();
    void runWritesErrorsAndNothingElse();
    void runAllGoesThroughEveryScan();
    void runAllGoesOnAfterAFailingScan_data();
    void runAllGoesOnAfterAFailingScan();
    void stopEndsRunAll();
    void endlessScriptIsStopped_data();
    void endlessScriptIsStopped();
    void timeLimitSetting_data();
    void timeLimitSetting();
    void noTimeLimit_data();
    void noTimeLimit();
    void loggedTextShownAsText_data();
    void loggedTextShownAsText();
    void rightToLeftOutputKeepsItsOrder();
    void copiedOutputReadsAsText();
    void parameterTreeSearchAndPaths();
    void insertMenu();
    void insertArrowBesideItsWord_data();
    void insertArrowBesideItsWord();
    void scriptFiles();
    void unsavedChangesAreOffered();
    void failedSaveAsKeepsTheOldName();
    void exportFingerPictures();
    void noScanDisablesRunning();
    void formHandlers();
    void hiddenActionsBehindAVisibleExtension_data();
    void hiddenActionsBehindAVisibleExtension();
    void sourceEntryShownWhole_data();
    void sourceEntryShownWhole();
    void sourceToolTipShowsTheFileName_data();
    void sourceToolTipShowsTheFileName();

private:
    QString probeScan();
    std::unique_ptr<CalcScriptWindow> window(const QStringList &files);
    static QString eval(CalcScriptWindow &window, const QString &program);

    // Held by pointer so that cleanupTestCase can end the fixture at a chosen moment instead of
    // leaving it to the order in which the members are destroyed.
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    // Paths in a fixed order: 0 is Anna, 1 is Boris, 2 is Clara. Tests that set the source choice
    // by index or compare output line by line depend on it.
    QStringList m_fullScans;
    QString m_probe;
    // Owns the guard of the dialog handler for the running test. The tests write (*m_dialogs)->
    // because the first step gives the guard and the arrow of the guard then reaches the handler.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

// Runs once before the tests. A check that fails here makes QtTest skip the test functions, so
// they can take the server, the settings file and the three saved scans for granted.
void TestCalcScriptWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The settings come from a path inside the fresh temporary folder, and they are loaded before
    // the first window opens, because windows read their script name and time limit from them.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    const QStringList names { QStringLiteral("Anna"), QStringLiteral("Boris"), QStringLiteral("Clara") };
    for (int i = 0; i < names.size(); ++i) {
        // An empty path is how a failed save shows, hence the check right after it. The position
        // in the list is the scan's index in the rest of the tests.
        m_fullScans << m_server->saveFullScan(m_dir.path(), names.at(i), i == 1 ? 0 : 1);
        QVERIFY2(!m_fullScans.last().isEmpty(), qPrintable(names.at(i)));
    }
    m_probe = probeScan();
}

// Members are destroyed in reverse order of declaration, which would remove the temporary folder
// before the server fixture. The explicit reset ends the fixture while the folder still exists.
void TestCalcScriptWindow::cleanupTestCase()
{
    m_server.reset();
}

// QtTest calls this before each test function, and for data-driven tests before each row. A script
// name left by an earlier test would make the next window load that file, and a left-over time
// limit would replace the default, so both are put back here.
void TestCalcScriptWindow::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    AppConfig::instance()->setValue(QStringLiteral("calcscript/filename"), QString());
    AppConfig::instance()->remove(QLatin1String(CalcScriptWindow::TimeLimitKey));
}

// Also runs after a failed test. Without it the assignment in init() would install the next
// handler while the old guard is still alive, since the new value is made before the old one is
// destroyed.
void TestCalcScriptWindow::cleanup()
{
    m_dialogs.reset();
}

// Writes probe.kvx with one value for each conversion rule that valueConversion_data lists, and
// returns its path, or an empty string when the document cannot be saved.
QString TestCalcScriptWindow::probeScan()
{
    // The picture holds just two grey values: 7 in the top row and 200 in the two rows below.
    // Recolouring one value can then be checked against the other, and the unequal sides of 4 and
    // 3 would expose swapped axes.
    QImage grey(4, 3, QImage::Format_Grayscale8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            grey.scanLine(y)[x] = uchar(y == 0 ? 7 : 200);
    // The picture is encoded in memory. PNG loses nothing, so the greys 7 and 200 come back
    // exactly, which the pixel checks in pictureObjects need.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "PNG");
    // Base64 has no bar among its characters, so the picture's text cannot be mistaken for a
    // bar-separated list.
    const QString picture = QString::fromLatin1(png.toBase64());

    KVXDocument document;
    KVXNode *user = document.createNodePath(QStringLiteral("lumetra/userinfo"));
    // The markup is deliberate: scripts must get the name back character for character, tags
    // included.
    user->appendValue(QStringLiteral("name"), QStringLiteral("Probe <b>person</b>"));
    KVXNode *info = document.createNodePath(QStringLiteral("lumetra/expinfo"));
    info->appendValue(QStringLiteral("created"), QStringLiteral("2024-05-01T09:00:00Z"));
    KVXNode *probe = document.createNodePath(QStringLiteral("lumetra/probe"));
    probe->appendValue(QStringLiteral("count"), 7);
    probe->appendValue(QStringLiteral("ratio"), 1.5);
    probe->appendValue(QStringLiteral("list"), QStringLiteral("1|2|3"));
    probe->appendValue(QStringLiteral("trailing"), QStringLiteral("5|"));
    probe->appendValue(QStringLiteral("letters"), QStringLiteral("a|b"));
    probe->appendValue(QStringLiteral("bar"), QStringLiteral("|"));
    probe->appendValue(QStringLiteral("text"), QStringLiteral("hello"));
    probe->appendValue(QStringLiteral("picture"), picture);
    // The same data under two near-miss names. Only the exact name picture is expected to become a
    // picture object; these two have to stay text.
    probe->appendValue(QStringLiteral("picturebw"), picture);
    probe->appendValue(QStringLiteral("Picture"), picture);
    // Here the name picture carries a bar list instead of image data, which shows which of the two
    // rules is applied first.
    KVXNode *nested = document.createNodePath(QStringLiteral("lumetra/probe/inner"));
    nested->appendValue(QStringLiteral("picture"), QStringLiteral("1|2"));
    const QString path = m_dir.filePath(QStringLiteral("probe.kvx"));
    if (!document.save(path))
        return QString();
    return path;
}

// The returned pointer owns the window. Delete-on-close is switched off because
// unsavedChangesAreOffered closes its window, and Qt would then delete an object that the
// unique_ptr deletes again.
std::unique_ptr<CalcScriptWindow> TestCalcScriptWindow::window(const QStringList &files)
{
    auto result = std::make_unique<CalcScriptWindow>(files);
    result->setAttribute(Qt::WA_DeleteOnClose, false);
    return result;
}

// Evaluates straight in the window's engine, past the Run action, so the editor and the output
// pane play no part. The result is turned into text, and an error gets the prefix "error: ", so a
// failing expression shows up as such in the comparison.
QString TestCalcScriptWindow::eval(CalcScriptWindow &window, const QString &program)
{
    const QJSValue value = window.engine()->evaluate(program);
    return value.isError() ? QStringLiteral("error: ") + value.toString() : value.toString();
}

void TestCalcScriptWindow::valueConversion_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // The type is put in front of the value because the number 7 and the text "7" would otherwise
    // both read as 7.
    QTest::newRow("integer") << "typeof lumetra.probe.count + lumetra.probe.count"
                             << "number7";
    QTest::newRow("real") << "lumetra.probe.ratio * 2"
                          << "3";
    // JSON text keeps what a plain conversion to a string would lose: a list of numbers gives
    // [1,2,3], a list of strings would show quotes, and the unconverted value would show its bars.
    QTest::newRow("bar list") << "JSON.stringify(lumetra.probe.list)"
                              << "[1,2,3]";
    // The value "5|" splits into "5" and an empty part, and the empty part counts as 0, so the
    // list has two entries and not one.
    QTest::newRow("empty last part") << "JSON.stringify(lumetra.probe.trailing)"
                                     << "[5,0]";
    QTest::newRow("letters read as 0") << "JSON.stringify(lumetra.probe.letters)"
                                       << "[0,0]";
    // A single bar separates two empty parts, hence two zeros rather than an empty list.
    QTest::newRow("bar alone") << "JSON.stringify(lumetra.probe.bar)"
                               << "[0,0]";
    QTest::newRow("text") << "lumetra.probe.text"
                          << "hello";
    QTest::newRow("picture") << "lumetra.probe.picture.width + 'x' + lumetra.probe.picture.height"
                             << "4x3";
    QTest::newRow("picturebw stays text") << "typeof lumetra.probe.picturebw"
                                          << "string";
    QTest::newRow("name is case-sensitive") << "typeof lumetra.probe.Picture"
                                            << "string";
    // The value is "1|2" under the name picture: the bar decides, so a list comes out and no
    // attempt at a picture is seen.
    QTest::newRow("bar before picture") << "JSON.stringify(lumetra.probe.inner.picture)"
                                        << "[1,2]";
    QTest::newRow("sections") << "lumetra.userinfo.name"
                              << "Probe <b>person</b>";
}

void TestCalcScriptWindow::valueConversion()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    auto w = window({ m_probe });
    QCOMPARE(eval(*w, expression), expected);
}

// Colours belong to grey values and not to single pixels: setting the colour of 7 changes the top
// row and leaves the rows with 200 alone. The calls build on each other, since each check reads
// the colours left by the calls before it.
void TestCalcScriptWindow::pictureObjects()
{
    auto w = window({ m_probe });
    const QString p = QStringLiteral("lumetra.probe.picture");
    // The three positions lie one step outside the 4 x 3 picture, left, right and below. They read
    // as 0, which no pixel inside gives, because those carry the alpha ff.
    QCOMPARE(eval(*w, p + ".pixel(-1, 0)"), QStringLiteral("0"));
    QCOMPARE(eval(*w, p + ".pixel(4, 0)"), QStringLiteral("0"));
    QCOMPARE(eval(*w, p + ".pixel(0, 3)"), QStringLiteral("0"));
    // The hexadecimal digits are alpha, red, green and blue: an opaque grey of 7 is ff 07 07 07.
    // The value 200 reads as c8 in the same way.
    QCOMPARE(eval(*w, p + ".pixel(0, 0).toString(16)"), QStringLiteral("ff070707"));
    // A component of 256 is one past the range. The entry turns opaque black; it is neither
    // clamped to 255 nor left at ff070707.
    eval(*w, p + ".setColor(7, 256, 0, 0)");
    QCOMPARE(eval(*w, p + ".pixel(1, 0).toString(16)"), QStringLiteral("ff000000"));
    eval(*w, p + ".setColor(7, 255, 0, 0)");
    QCOMPARE(eval(*w, p + ".pixel(3, 0).toString(16)"), QStringLiteral("ffff0000"));
    // Pixel (3, 2) has the value 200, so it must still show its grey after the colour of 7 was set
    // to red.
    QCOMPARE(eval(*w, p + ".pixel(3, 2).toString(16)"), QStringLiteral("ffc8c8c8"));
    // The same rule for a saturation of 256: black, and not the earlier c8c8c8. The valid call
    // that follows, hue 120 at full saturation and value, gives pure green.
    eval(*w, p + ".setHSVColor(200, 120, 256, 255)");
    QCOMPARE(eval(*w, p + ".pixel(0, 1).toString(16)"), QStringLiteral("ff000000"));
    eval(*w, p + ".setHSVColor(200, 120, 255, 255)");
    QCOMPARE(eval(*w, p + ".pixel(0, 1).toString(16)"), QStringLiteral("ff00ff00"));
    // A hue of a full turn or more goes round the circle.
    eval(*w, p + ".setHSVColor(200, 400, 255, 255)");
    // Hue 400 is 400 - 360 = 40 degrees. Between red at 0 and yellow at 60 the green part grows
    // evenly, so it is 255 * 40 / 60 = 170, or aa, with red full and blue 0.
    QCOMPARE(eval(*w, p + ".pixel(0, 1).toString(16)"), QStringLiteral("ffffaa00"));
    eval(*w, p + ".setHSVColor(200, 360, 255, 255)");
    QCOMPARE(eval(*w, p + ".pixel(0, 1).toString(16)"), QStringLiteral("ffff0000"));
    // Green is set again so that the next call has something to spoil: 300 is no value of an 8-bit
    // picture, and setting its colour must leave the entry of 200 as it was.
    eval(*w, p + ".setHSVColor(200, 120, 255, 255)");
    eval(*w, p + ".setColor(300, 1, 2, 3)");
    QCOMPARE(eval(*w, p + ".pixel(0, 1).toString(16)"), QStringLiteral("ff00ff00"));

    // The picture's show() is expected to open exactly one more top-level widget. It is then told
    // from the script window by its title, which carries the width and height.
    const int before = QApplication::topLevelWidgets().size();
    eval(*w, p + ".show()");
    QWidget *shown = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QStringLiteral("Image 4x3"))
            shown = widget;
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), before + 1);
    QVERIFY(shown);
    // Deleted here so that it does not stay among the top-level widgets that other checks go
    // through.
    delete shown;
}

// Five paths go in and the second does not exist. The array of scans keeps the length 5, but the
// four that load move up: 0 Anna, 1 Boris, 2 Clara, 3 the probe, and slot 4 is undefined. An index
// in the array is therefore not an index in the list of files.
void TestCalcScriptWindow::scanSlotsSkipFilesThatDoNotLoad()
{
    const QStringList files { m_fullScans.at(0), m_dir.filePath(QStringLiteral("missing.kvx")),
                              m_fullScans.at(1), m_fullScans.at(2), m_probe };
    auto w = window(files);
    QCOMPARE(eval(*w, QStringLiteral("lumetras.length")), QStringLiteral("5"));
    QCOMPARE(eval(*w, QStringLiteral("typeof lumetras[4]")), QStringLiteral("undefined"));
    QCOMPARE(eval(*w, QStringLiteral("lumetras[3].userinfo.name")), QStringLiteral("Probe <b>person</b>"));
    QCOMPARE(eval(*w, QStringLiteral("lumetras[1].userinfo.name")), QStringLiteral("Boris"));
    QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("DataCombo"))->count(), 4);
    // The single object lumetra is the scan chosen in the source list, which at opening is the
    // first entry.
    QCOMPARE(eval(*w, QStringLiteral("lumetra.userinfo.name")), QStringLiteral("Anna"));
}

// Three runs in one window. The value of an expression is not echoed, an uncaught error is, and
// the empty script at the end shows that a run clears what the run before it wrote.
void TestCalcScriptWindow::runWritesErrorsAndNothingElse()
{
    auto w = window({ m_probe });
    w->editor()->setPlainText(QStringLiteral("1 + 1"));
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    QCOMPARE(w->outputText(), QString());
    // The failing call stands on the second line on purpose, so the message proves that lines are
    // counted from 1 and not from 0.
    w->editor()->setPlainText(QStringLiteral("var a = 1;\nnoSuchThing();"));
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    QCOMPARE(w->outputText(),
             QStringLiteral("Uncaught exception at line 2: ReferenceError: noSuchThing is not defined"));
    w->editor()->setPlainText(QString());
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    QCOMPARE(w->outputText(), QString());
}

// Each text would come out changed if the output pane read it as HTML: tags would vanish, entities
// would turn into characters, and line breaks, tabs and rows of blanks would collapse.
void TestCalcScriptWindow::loggedTextShownAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
    QTest::newRow("entity without tags") << "a &amp; b";
    QTest::newRow("two lines") << "<i>first</i>\nsecond";
    QTest::newRow("columns lined up with blanks and tabs") << "name\tvalue\nleft   12.50\tright  3";
}

// console.log and a thrown message are text, whatever they look like.
void TestCalcScriptWindow::loggedTextShownAsText()
{
    QFETCH(QString, text);
    auto w = window({ m_probe });
    const QString literal
        = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
    w->editor()->setPlainText(QStringLiteral("console.log(%1[0]);\nthrow new Error(%1[0]);").arg(literal));
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    QCOMPARE(w->outputText(), text + QStringLiteral("\nUncaught exception at line 2: Error: ") + text);
}

// Right to left (Arabic) a logged line, a thrown message and the source list's file names are
// runs of their own, each shown in its order.
void TestCalcScriptWindow::rightToLeftOutputKeepsItsOrder()
{
    const ProgramLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isLoaded());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // A failing check returns from the function at once, so a scope guard puts the layout
    // direction back. Otherwise the tests that follow would run right to left.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    auto w = window({ m_probe });
    w->editor()->setPlainText(
        QStringLiteral("console.log('Energy 12.5 J (2 of 3)');\nthrow new Error('limit 2.5 < 3');"));
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    const QStringList lines = w->outputText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // Lays the text out right to left and requires the horizontal position to grow from each
    // character of the run to the next. If the bidirectional rules moved a bracket or a number to
    // the other side, some character would lie left of the one before it. A run that is absent
    // from the text fails as well.
    const auto inOrder = [](const QString &text, const QString &run) {
        const int from = text.indexOf(run);
        if (from < 0)
            return false;
        const OneLineLayout shown(text, Qt::RightToLeft);
        for (int i = from + 1; i < from + run.size(); ++i)
            if (shown.x(i) <= shown.x(i - 1))
                return false;
        return true;
    };
    const QString logged = QStringLiteral("Energy 12.5 J (2 of 3)");
    // The whole logged line is one isolate whose direction comes from its first strong character,
    // here a Latin letter, so it reads left to right inside the Arabic layout.
    QCOMPARE(lines.at(0), DirectionIsolates::FirstStrong + logged + DirectionIsolates::Pop);
    QVERIFY2(inOrder(lines.at(0), logged), qPrintable(lines.at(0)));
    const QString thrown = QStringLiteral("Error: limit 2.5 < 3");
    // Only the end of the line is compared, because the translated words about the exception and
    // its line stand in front of the isolated message.
    QVERIFY2(lines.at(1).endsWith(DirectionIsolates::FirstStrong + thrown + DirectionIsolates::Pop),
             qPrintable(lines.at(1)));
    QVERIFY2(inOrder(lines.at(1), thrown), qPrintable(lines.at(1)));
    auto *sources = w->findChild<QComboBox *>(QStringLiteral("DataCombo"));
    QCOMPARE(sources->count(), 1);
    const QString file = QFileInfo(m_probe).fileName();
    const QString entry = sources->itemText(0);
    // File names get a fixed left-to-right isolate, unlike the logged text, whose direction
    // depends on its content.
    QVERIFY2(entry.contains(DirectionIsolates::LeftToRight + file + DirectionIsolates::Pop),
             qPrintable(entry));
    QVERIFY2(inOrder(entry, file), qPrintable(entry));
}

// Right to left the output's lines stand in directional isolates; what the user copies from it (all
// of it, with the keys) arrives without them, so that a spreadsheet reads its numbers as numbers.
void TestCalcScriptWindow::copiedOutputReadsAsText()
{
    const ProgramLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isLoaded());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    auto w = window({ m_probe });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->editor()->setPlainText(QStringLiteral("console.log('7.98');\nconsole.log('Energy 12.5 J');"));
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    // Makes sure the isolates are really in the output. Without them the clipboard checks below
    // would pass without proving anything.
    QVERIFY2(w->outputText().contains(DirectionIsolates::FirstStrong), qPrintable(w->outputText()));

    auto *output = w->findChild<QTextEdit *>(QStringLiteral("LogTextEdit"));
    QVERIFY(output);
    // Emptied first, so that text from an earlier copy cannot satisfy the checks.
    QApplication::clipboard()->clear();
    QTest::mouseClick(output->viewport(), Qt::LeftButton);
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(copied->hasText());
    // The first range covers the directional isolates and the character that closes them; the
    // other two are the left-to-right and right-to-left marks. They cannot be seen, so a failed
    // comparison of plain text alone would be hard to read.
    static const QRegularExpression invisible(QStringLiteral("[\\x{2066}-\\x{2069}\\x{200e}\\x{200f}]"));
    QCOMPARE(copied->text(), QStringLiteral("7.98\nEnergy 12.5 J"));
    // A program that pastes may choose another format than plain text, so the data of every format
    // on offer is searched, not just what text() returns.
    for (const QString &format : copied->formats()) {
        const QString text = QString::fromUtf8(copied->data(format));
        QVERIFY2(!text.contains(invisible), qPrintable(format + QLatin1String(": ") + text));
    }
}

// The last scan is chosen in the window, yet the run has to start with the first. The script's
// counter is a global made without var: it reaches 3, which shows that the three scans run in one
// engine and that the error thrown for the second does not reset it.
void TestCalcScriptWindow::runAllGoesThroughEveryScan()
{
    auto w = window(m_fullScans);
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("DataCombo"));
    combo->setCurrentIndex(2);
    w->editor()->setPlainText(QStringLiteral(
        "if (typeof counter === 'undefined') counter = 0;\ncounter++;\nconsole.log(counter + ' ' + "
        "lumetra.userinfo.name);\nif (lumetra.userinfo.name === 'Boris') throw new Error('second');"));
    QSignalSpy finished(w.get(), &CalcScriptWindow::runAllFinished);
    w->findChild<QAction *>(QStringLiteral("actionRunAll"))->trigger();
    // The window is back at once; the scans run one per turn of its event loop.
    QVERIFY(w->runningAll());
    // Nothing has run when trigger() returns. The outcome can therefore be read only after
    // runAllFinished, and meanwhile Run and Run all are off and Stop is on.
    QVERIFY(w->outputText().isEmpty());
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionRunAll"))->isEnabled());
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionRun"))->isEnabled());
    QVERIFY(w->stopAction()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY(!w->runningAll());
    QVERIFY(w->findChild<QAction *>(QStringLiteral("actionRunAll"))->isEnabled());
    QVERIFY(w->findChild<QAction *>(QStringLiteral("actionRun"))->isEnabled());
    QVERIFY(!w->stopAction()->isEnabled());
    const QStringList lines = w->outputText().split(QLatin1Char('\n'));
    // Each scan writes a heading and its logged line, and the second also its error: 2 + 3 + 2 =
    // 7. The headings stand at 0, 2 and 5.
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Results for ")));
    QCOMPARE(lines.at(1), QStringLiteral("1 Anna"));
    QCOMPARE(lines.at(3), QStringLiteral("2 Boris"));
    QCOMPARE(lines.at(4), QStringLiteral("Uncaught exception at line 4: Error: second"));
    QVERIFY(lines.at(5).startsWith(QStringLiteral("Results for ")));
    QCOMPARE(lines.at(6), QStringLiteral("3 Clara"));
    QCOMPARE(eval(*w, QStringLiteral("lumetra.userinfo.name")), QStringLiteral("Clara"));

    // A picture of the window for a person to look at.
    const QString pictures
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    // The picture goes below LUMETRA_BINARY_DIR when that variable is set, and otherwise into the
    // temporary folder, which disappears with the test.
    QDir().mkpath(pictures);
    w->resize(1000, 650);
    w->show();
    QVERIFY(w->grab().save(pictures + QStringLiteral("/calcscriptwindow.png")));
}

void TestCalcScriptWindow::runAllGoesOnAfterAFailingScan_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("line");
    QTest::newRow("script error") << QStringLiteral("throw new Error('second');")
                                  << QStringLiteral("Uncaught exception at line 2: Error: second");
    QTest::newRow("out of time") << QStringLiteral("while (true) { }")
                                 << QStringLiteral("The script was stopped: it ran longer than 2 second(s).");
}

// Every scan has the whole time limit: a scan whose script throws or runs out of time gets its
// line, and the run goes on with the next scan.
void TestCalcScriptWindow::runAllGoesOnAfterAFailingScan()
{
    QFETCH(QString, failure);
    QFETCH(QString, line);
    // Seconds, so that the quick scans never come near it on a loaded machine.
    AppConfig::instance()->setValue(QLatin1String(CalcScriptWindow::TimeLimitKey), 2);
    // Opened after the limit is stored, since the window takes the setting over when it opens; 2
    // seconds become 2000 ms.
    auto w = window(m_fullScans);
    QCOMPARE(w->timeLimitMs(), 2000);
    // The middle scan is chosen because it is neither the first nor the last to run. The final
    // check can then tell the scan chosen in the window from the one that ran last.
    w->findChild<QComboBox *>(QStringLiteral("DataCombo"))->setCurrentIndex(1);
    w->editor()->setPlainText(
        QStringLiteral("console.log(lumetra.userinfo.name);\nif (lumetra.userinfo.name === 'Boris') ")
        + failure);
    QSignalSpy finished(w.get(), &CalcScriptWindow::runAllFinished);
    w->findChild<QAction *>(QStringLiteral("actionRunAll"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    const QStringList lines = w->outputText().split(QLatin1Char('\n'));
    // The same seven lines for both failures: the failing scan has its heading, its name and then
    // one line for the failure, and the third scan still follows.
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Results for ")));
    QCOMPARE(lines.at(1), QStringLiteral("Anna"));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("Results for ")));
    QCOMPARE(lines.at(3), QStringLiteral("Boris"));
    QCOMPARE(lines.at(4), line);
    QVERIFY(lines.at(5).startsWith(QStringLiteral("Results for ")));
    QCOMPARE(lines.at(6), QStringLiteral("Clara"));
    QVERIFY(!w->runningAll());
    QVERIFY(w->findChild<QAction *>(QStringLiteral("actionRunAll"))->isEnabled());
    QCOMPARE(eval(*w, QStringLiteral("lumetra.userinfo.name")), QStringLiteral("Boris"));
}

// Stop ends a Run all before its next scan; the scan chosen in the window is the script's again.
void TestCalcScriptWindow::stopEndsRunAll()
{
    auto w = window(m_fullScans);
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("DataCombo"));
    combo->setCurrentIndex(2);
    auto *output = w->findChild<QTextEdit *>(QStringLiteral("LogTextEdit"));
    QVERIFY(output);
    // The user presses Stop once the first scan's line is shown.
    connect(output, &QTextEdit::textChanged, w.get(), [&w] {
        // The text also changes when only the heading is there, so the slot waits until the first
        // scan's own line ends the output. Looking at the action's state keeps later changes from
        // triggering a Stop that is no longer on offer.
        if (w->outputText().endsWith(QStringLiteral("\nAnna")) && w->stopAction()->isEnabled())
            w->stopAction()->trigger();
    });
    w->editor()->setPlainText(QStringLiteral("console.log(lumetra.userinfo.name);"));
    QSignalSpy finished(w.get(), &CalcScriptWindow::runAllFinished);
    w->findChild<QAction *>(QStringLiteral("actionRunAll"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    const QStringList lines = w->outputText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Results for ")));
    QCOMPARE(lines.at(1), QStringLiteral("Anna"));
    QVERIFY(!w->runningAll());
    QVERIFY(!w->stopAction()->isEnabled());
    QVERIFY(w->findChild<QAction *>(QStringLiteral("actionRunAll"))->isEnabled());
    // The script object is back on the third scan, the one chosen in the window, although the
    // first was the last to run.
    QCOMPARE(eval(*w, QStringLiteral("lumetra.userinfo.name")), QStringLiteral("Clara"));
    // Nothing of the ended run comes later.
    QTest::qWait(0);
    QCOMPARE(w->outputText().split(QLatin1Char('\n')).size(), 2);
}

void TestCalcScriptWindow::endlessScriptIsStopped_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("run") << QStringLiteral("actionRun");
    QTest::newRow("run all") << QStringLiteral("actionRunAll");
}

// The same endless script goes through Run and Run all. A stop has to leave the text in the output
// that was logged before it, the script in the editor and an engine that takes new code.
void TestCalcScriptWindow::endlessScriptIsStopped()
{
    QFETCH(QString, action);
    auto w = window(m_fullScans);
    QCOMPARE(w->timeLimitMs(), CalcScriptWindow::DefaultTimeLimitMs);
    // Sets the limit of the open window directly, in milliseconds, which allows less than the one
    // second that the setting can express. The message still says 1 second, not 0.
    w->setTimeLimitMs(300);
    const QString script = QStringLiteral("console.log('begin');\nwhile (true) { }\n");
    w->editor()->setPlainText(script);
    // setPlainText leaves the document unmodified, so the mark is set by hand; otherwise the later
    // check that the script is still unsaved could not hold.
    w->editor()->document()->setModified(true);
    QSignalSpy finished(w.get(), &CalcScriptWindow::runAllFinished);
    w->findChild<QAction *>(action)->trigger();
    // Only Run all needs waiting for. Run comes back when its script has ended, so its output is
    // complete right after trigger().
    if (action == QLatin1String("actionRunAll"))
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    const QStringList lines = w->outputText().split(QLatin1Char('\n'));
    QCOMPARE(lines.last(), QStringLiteral("The script was stopped: it ran longer than 1 second(s)."));
    // Run all gives every scan the whole limit and goes on after each stop.
    const int runs = action == QLatin1String("actionRunAll") ? m_fullScans.size() : 1;
    // Run all on three scans logs "begin" three times and is stopped three times, while Run gives
    // one of each. Equal counts show that no scan was skipped and none ran twice.
    QCOMPARE(lines.count(QStringLiteral("begin")), runs);
    QCOMPARE(lines.count(QStringLiteral("The script was stopped: it ran longer than 1 second(s).")), runs);
    // The script is still there, unsaved, and the engine runs the next script.
    QCOMPARE(w->editor()->toPlainText(), script);
    QVERIFY(w->editor()->document()->isModified());
    QCOMPARE(eval(*w, QStringLiteral("6 * 7")), QStringLiteral("42"));
    w->editor()->setPlainText(QStringLiteral("console.log('after');"));
    w->findChild<QAction *>(QStringLiteral("actionRun"))->trigger();
    QCOMPARE(w->outputText(), QStringLiteral("after"));
}

// Stored values are whole seconds, given as a number or as text, and the window holds
// milliseconds. An invalid QVariant marks the row in which nothing is stored.
void TestCalcScriptWindow::timeLimitSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("limitMs");
    QTest::newRow("none stored") << QVariant() << 300000;
    QTest::newRow("seconds") << QVariant(7) << 7000;
    QTest::newRow("seconds as text") << QVariant(QStringLiteral("45")) << 45000;
    QTest::newRow("0: no limit") << QVariant(0) << 0;
    // A slip in the file keeps the default rather than turning the limit off.
    QTest::newRow("negative") << QVariant(-3) << 300000;
    // A fraction is not cut to 2 seconds; the whole value is turned down and the default of 300
    // seconds stays.
    QTest::newRow("fraction") << QVariant(QStringLiteral("2.5")) << 300000;
    QTest::newRow("text") << QVariant(QStringLiteral("ten")) << 300000;
    QTest::newRow("empty") << QVariant(QString()) << 300000;
    // Too large a number is capped instead of turned down. The cap is 2147483 seconds, the largest
    // whole number of seconds whose milliseconds, 2147483000, fit into a 32-bit int.
    QTest::newRow("beyond the largest") << QVariant(QStringLiteral("99999999999")) << 2147483000;
}

// The limit is read from the settings when the window opens.
void TestCalcScriptWindow::timeLimitSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, limitMs);
    // For the invalid row nothing is written: init() has removed the key, and that absence is what
    // the row tests.
    if (stored.isValid())
        AppConfig::instance()->setValue(QLatin1String(CalcScriptWindow::TimeLimitKey), stored);
    auto w = window({});
    QCOMPARE(w->timeLimitMs(), limitMs);
}

void TestCalcScriptWindow::noTimeLimit_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("run") << QStringLiteral("actionRun");
    QTest::newRow("run all") << QStringLiteral("actionRunAll");
}

// A limit of 0 lets a script run as long as it takes: the script that a limit of 1 second stops
// ends by itself.
void TestCalcScriptWindow::noTimeLimit()
{
    QFETCH(QString, action);
    const bool all = action == QLatin1String("actionRunAll");
    // The loop keeps the script busy for 2.5 seconds by the clock, however fast the machine is, so
    // it surely outlasts a limit of 1 second.
    const QString script
        = QStringLiteral("var end = Date.now() + 2500;\nwhile (Date.now() < end) { }\nconsole.log('done');");
    // The limit of 1 second comes first to prove that this script is long enough to be stopped.
    // Only then does its "done" under 0 mean that there was no limit.
    for (const int seconds : { 1, 0 }) {
        AppConfig::instance()->setValue(QLatin1String(CalcScriptWindow::TimeLimitKey), seconds);
        auto w = window({ m_probe });
        QCOMPARE(w->timeLimitMs(), seconds * 1000);
        w->editor()->setPlainText(script);
        QSignalSpy finished(w.get(), &CalcScriptWindow::runAllFinished);
        w->findChild<QAction *>(action)->trigger();
        if (all)
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QStringList lines = w->outputText().split(QLatin1Char('\n'));
        // Run all writes a heading before the scan's output and Run does not; taking it off lets
        // both cases be compared with the same single line.
        if (all)
            QVERIFY(lines.takeFirst().startsWith(QStringLiteral("Results for ")));
        QCOMPARE(lines,
                 QStringList { seconds
                                   ? QStringLiteral("The script was stopped: it ran longer than 1 second(s).")
                                   : QStringLiteral("done") });
    }
}

void TestCalcScriptWindow::parameterTreeSearchAndPaths()
{
    auto w = window({ m_probe, m_fullScans.at(0) });
    auto *tree = w->findChild<QTreeView *>(QStringLiteral("ParamsTree"));
    auto *search = w->findChild<QLineEdit *>(QStringLiteral("ParamSearchEdit"));
    QAbstractItemModel *model = tree->model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex top = model->index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("lumetra"));

    // Reads the names from the model that the tree shows, so the lists reflect the search and not
    // the full content of the scan.
    auto childNames = [&](const QModelIndex &parent) {
        QStringList names;
        for (int i = 0; i < model->rowCount(parent); ++i)
            names << model->index(i, 0, parent).data().toString();
        return names;
    };
    search->setText(QStringLiteral("name"));
    // A section stays in the tree when a value below it matches: userinfo does not contain "name"
    // itself but is kept as the way to its value.
    QCOMPARE(childNames(top), QStringList { QStringLiteral("userinfo") });
    QCOMPARE(childNames(model->index(0, 0, top)), QStringList { QStringLiteral("name") });
    // The question mark stands for one character, so "n?me" finds name.
    search->setText(QStringLiteral("n?me"));
    QCOMPARE(childNames(model->index(0, 0, top)), QStringList { QStringLiteral("name") });
    // The search ignores case, unlike the script engine, for which picture and Picture are two
    // values.
    search->setText(QStringLiteral("PICTURE"));
    QVERIFY(childNames(top).contains(QStringLiteral("probe")));
    search->setText(QStringLiteral("userinfo"));
    // A section that matches by its own name does not bring its values along: userinfo is shown,
    // with nothing below it.
    QCOMPARE(childNames(model->index(0, 0, top)), QStringList());

    // The next scan's tree gets the same search.
    search->setText(QStringLiteral("name"));
    w->findChild<QComboBox *>(QStringLiteral("DataCombo"))->setCurrentIndex(1);
    QVERIFY(childNames(model->index(0, 0)).contains(QStringLiteral("userinfo")));
    QVERIFY(!childNames(model->index(0, 0)).contains(QStringLiteral("expinfo")));

    search->clear();
    QVERIFY(model->rowCount(model->index(0, 0)) > 3);

    // A double-click on the value cell inserts the dotted path at the cursor.
    search->setText(QStringLiteral("name"));
    // Read from the inside out: row 0 is lumetra, its row 0 is userinfo, and row 0 of that is
    // name, of which column 1 is the value cell. The rows can be given as 0 because the search
    // just set leaves a single branch.
    const QModelIndex nameValue = model->index(0, 1, model->index(0, 0, model->index(0, 0)));
    w->editor()->setPlainText(QStringLiteral("x = ;"));
    QTextCursor cursor = w->editor()->textCursor();
    // Position 4 lies after the four characters "x = " and before the semicolon, so the path must
    // land between them.
    cursor.setPosition(4);
    w->editor()->setTextCursor(cursor);
    // The signal is sent by hand, which spares finding the cell on the screen. The index is in the
    // value column, yet the path is built from the names in front of it.
    emit tree->doubleClicked(nameValue);
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("x = lumetra.userinfo.name;"));
}

void TestCalcScriptWindow::insertMenu()
{
    const auto table = CalcScriptWindow::functionTable();
    // The number of entries in each of the twelve groups, in menu order. They add up to the 169
    // checked below, so an entry added to the table or lost from it needs a change in both places.
    const QList<int> sizes { 13, 20, 5, 22, 20, 3, 6, 26, 44, 4, 4, 2 };
    int total = 0;
    QCOMPARE(table.size(), sizes.size());
    for (int i = 0; i < table.size(); ++i) {
        QCOMPARE(table.at(i).second.size(), sizes.at(i));
        total += table.at(i).second.size();
    }
    QCOMPARE(total, 169);

    auto w = window({ m_probe });
    QMenu *menu = w->functionsMenu();
    QCOMPARE(menu->actions().size(), 12);
    QCOMPARE(menu->actions().at(7)->text(), QStringLiteral("Math"));
    QAction *max = nullptr;
    for (QAction *action : menu->actions().at(7)->menu()->actions()) {
        if (action->text() == QStringLiteral("Math.max([value1 [, value2 [, ...]]])"))
            max = action;
    }
    QVERIFY(max);
    w->editor()->setPlainText(QStringLiteral("a"));
    // With the "a" selected, the inserted entry has to replace the selection as typing would, so
    // the old letter must be gone.
    w->editor()->selectAll();
    max->trigger();
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("Math.max([value1 [, value2 [, ...]]])"));

    // The submenus and their entries go with the window: each window opened would otherwise leave
    // twelve menus and their 169 actions behind until the program ends.
    QList<QPointer<QMenu>> submenus;
    for (QAction *action : menu->actions())
        submenus << QPointer<QMenu>(action->menu());
    // QPointer turns null when its object is destroyed, whereas max itself would dangle after the
    // window is gone. The pointers have to be taken before the reset, while the menus can still be
    // reached.
    const QPointer<QAction> entry(max);
    w.reset();
    for (const QPointer<QMenu> &submenu : qAsConst(submenus))
        QVERIFY(submenu.isNull());
    QVERIFY(entry.isNull());
}

namespace {

// The bounding box of the pixels that differ between two pictures of one size.
QRect changedPixels(const QImage &a, const QImage &b)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. Two equal
    // pictures thus return an empty box, which the callers test for. The loops follow the size of
    // the first picture, so both must have the same size.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Draws the button alone into an image of its own size, so that pixel positions are button
// coordinates. The white fill matters: a new QImage holds undefined data, and places the button
// does not paint would differ from one picture to the next.
QImage buttonPicture(QToolButton *button)
{
    QImage picture(button->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    button->render(&picture);
    return picture;
}

} // namespace

void TestCalcScriptWindow::insertArrowBesideItsWord_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::newRow("German, light") << QStringLiteral("de") << false;
    QTest::newRow("German, dark") << QStringLiteral("de") << true;
    QTest::newRow("Greek, light") << QStringLiteral("el") << false;
    QTest::newRow("Greek, dark") << QStringLiteral("el") << true;
    QTest::newRow("Arabic, light") << QStringLiteral("ar") << false;
}

// The Insert button opens its menu at once and shows its word under its icon: the menu's arrow has
// a room of its own beside the word and never covers its last letters.
void TestCalcScriptWindow::insertArrowBesideItsWord()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    const SmallScreen::ProgramLook shown(language, dark);
    QVERIFY2(shown.isLoaded(), qPrintable(language));
    auto w = window({ m_probe });
    // Wide enough for the whole tool bar: the button at its own size.
    w->resize(1600, SmallScreen::Height);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *insert = w->findChild<QToolButton *>(QStringLiteral("InsertButton"));
    QVERIFY(insert);
    // A text that still reads "Insert" would mean that the translation is not in use, and the row
    // would measure the wrong word.
    if (language != QLatin1String("en"))
        QVERIFY(insert->text() != QLatin1String("Insert"));
    // The layout settles after the window is shown. Measuring a button narrower than its size hint
    // would test a squeezed one.
    QTRY_VERIFY(insert->isVisible() && insert->width() >= insert->sizeHint().width());

    const QImage seen = buttonPicture(insert);
    // The arrow: what the button draws more with its menu than without.
    QMenu *menu = insert->menu();
    // Taking the menu off does not delete it, as QToolButton does not own its menu, so the same
    // one can be put back. The comparison afterwards proves that the button is drawn exactly as
    // before, and hence that the difference comes from the menu alone.
    insert->setMenu(nullptr);
    const QImage withoutMenu = buttonPicture(insert);
    insert->setMenu(menu);
    QCOMPARE(buttonPicture(insert), seen);
    const QRect arrow = changedPixels(seen, withoutMenu);
    QVERIFY(!arrow.isEmpty());

    // The word's ink: the button without its menu against itself with the word's colour made
    // transparent. Its letters are all drawn: it is as wide as they are.
    insert->setMenu(nullptr);
    // A transparent text colour removes the ink of the letters but leaves the layout, the icon and
    // the frame as they are, so what differs is the word.
    insert->setStyleSheet(QStringLiteral("QToolButton { color: transparent; }"));
    const QImage withoutWord = buttonPicture(insert);
    insert->setStyleSheet(QString());
    insert->setMenu(menu);
    const QRect word = changedPixels(withoutMenu, withoutWord);
    const int letters = QFontMetrics(insert->font()).horizontalAdvance(insert->text());
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        seen.save(QDir(shots).filePath(
            QStringLiteral("script-insert-%1-%2.png")
                .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    const QString where = QStringLiteral("%1: arrow %2..%3, word %4..%5 (%6 px of letters), button %7 px")
                              .arg(insert->text())
                              .arg(arrow.left())
                              .arg(arrow.right())
                              .arg(word.left())
                              .arg(word.right())
                              .arg(letters)
                              .arg(insert->width());
    // The advance width includes the small blanks at both ends of a word, so its ink may be up to
    // 3 pixels narrower; anything less means that letters were cut off. The comparisons that
    // follow keep a free column: with the arrow starting at 50, the word must end at 48 or before.
    QVERIFY2(!word.isEmpty() && word.width() >= letters - 3, qPrintable(where));
    // The word ends before the arrow begins, in the reading direction.
    if (insert->isRightToLeft())
        QVERIFY2(word.left() > arrow.right() + 1, qPrintable(where));
    else
        QVERIFY2(word.right() < arrow.left() - 1, qPrintable(where));
    QVERIFY(insert->rect().contains(arrow) && insert->rect().contains(word));
}

// Three windows, one after the other, each in its own block so that it is gone before the next
// opens. The first saves under a new name, the second finds that name in the settings and loads
// the script, and the third meets a name whose file was deleted and starts untitled.
void TestCalcScriptWindow::scriptFiles()
{
    const QString path = m_dir.filePath(QStringLiteral("a.js"));
    {
        auto w = window({ m_probe });
        // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it as it was
        // set.
        QCOMPARE(w->windowTitle(), QStringLiteral("untitled.js[*] - ") + QCoreApplication::applicationName());
        w->editor()->setPlainText(QString::fromUtf8("console.log('Grüße');"));
        (*m_dialogs)->answerFile(path);
        w->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
        QCOMPARE(w->fileName(), path);
        QVERIFY(!w->editor()->document()->isModified());
    }
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compares raw bytes, so the two letters outside ASCII show that the file is written as UTF-8
    // and not in a local encoding.
    QCOMPARE(written.readAll(), QString::fromUtf8("console.log('Grüße');").toUtf8());
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("calcscript/filename")), path);

    {
        auto w = window({ m_probe });
        QCOMPARE(w->fileName(), path);
        QCOMPARE(w->windowTitle(), QStringLiteral("a.js[*] - ") + QCoreApplication::applicationName());
        QCOMPARE(w->editor()->toPlainText(), QString::fromUtf8("console.log('Grüße');"));
    }
    QVERIFY(QFile::remove(path));
    {
        auto w = window({ m_probe });
        QCOMPARE(w->fileName(), QString());
        QCOMPARE(w->editor()->toPlainText(), QString());
    }
}

void TestCalcScriptWindow::unsavedChangesAreOffered()
{
    auto w = window({ m_probe });
    w->editor()->setPlainText(QStringLiteral("keep me"));
    w->editor()->document()->setModified(true);

    (*m_dialogs)->answerMessage(QMessageBox::Cancel);
    w->findChild<QAction *>(QStringLiteral("actionNew"))->trigger();
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("keep me"));

    // Open asks too, so a loaded file never replaces unsaved work without a question.
    const QString other = m_dir.filePath(QStringLiteral("other.js"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("other();");
    // Closed before Open is tried, since closing is what brings the buffered text into the file.
    file.close();
    (*m_dialogs)->answerMessage(QMessageBox::Cancel);
    (*m_dialogs)->answerFile(other);
    w->findChild<QAction *>(QStringLiteral("actionOpen"))->trigger();
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("keep me"));
    QCOMPARE((*m_dialogs)->messageRequests.last().text,
             QStringLiteral("The document has been modified.\nDo you want to save your changes?"));

    (*m_dialogs)->answerMessage(QMessageBox::Discard);
    // No file is queued again here. Cancel ended the attempt before a file was asked for, so the
    // answer given for that attempt is still waiting and serves this one.
    w->findChild<QAction *>(QStringLiteral("actionOpen"))->trigger();
    QCOMPARE(w->editor()->toPlainText(), QStringLiteral("other();"));

    // Closing with changes and Cancel keeps the window.
    w->editor()->insertPlainText(QStringLiteral("x"));
    (*m_dialogs)->answerMessage(QMessageBox::Cancel);
    // close() returns false when the window refuses to close. The window stays usable, and the
    // next attempt asks again.
    QVERIFY(!w->close());
    (*m_dialogs)->answerMessage(QMessageBox::Discard);
    QVERIFY(w->close());

    // Save on an untitled script asks for a name; cancelling saves nothing.
    auto fresh = window({ m_probe });
    fresh->editor()->setPlainText(QStringLiteral("y"));
    const qsizetype asked = (*m_dialogs)->fileRequests.size();
    fresh->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    // One more file request and still no name: with no answer queued the dialog counts as
    // cancelled, and the window must not take that for a name.
    QCOMPARE((*m_dialogs)->fileRequests.size(), asked + 1);
    QCOMPARE(fresh->fileName(), QString());
    QCOMPARE((*m_dialogs)->fileRequests.last().caption, QStringLiteral("Save script"));
}

void TestCalcScriptWindow::failedSaveAsKeepsTheOldName()
{
    auto w = window({ m_probe });
    // Inserting text marks the document as modified, which setPlainText would not do; the check
    // after the failed save relies on that mark.
    w->editor()->insertPlainText(QStringLiteral("z"));
    // A path under a plain file cannot be written, also for root.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    // An empty plain file is enough: a path below it would need it to be a folder, so opening that
    // path for writing fails whatever the user's rights are.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    (*m_dialogs)->answerFile(blocker + QStringLiteral("/s.js"));
    w->findChild<QAction *>(QStringLiteral("actionSaveAs"))->trigger();
    QCOMPARE(w->fileName(), QString());
    // After a failed save the text still counts as unsaved, so closing or opening another script
    // would ask before dropping it.
    QVERIFY(w->editor()->document()->isModified());
    QCOMPARE((*m_dialogs)->messageRequests.last().kind, MessageRequest::Critical);
    QVERIFY((*m_dialogs)->messageRequests.last().text.startsWith(QStringLiteral("Could not write to file")));
}

// The callback is run with the open folder dialog, picks the folder and presses Ok. Its checks
// return from the callback and not from the test, so a failure there is recorded while the export
// goes on.
void TestCalcScriptWindow::exportFingerPictures()
{
    const QString folder = m_dir.filePath(QStringLiteral("pictures"));
    // The folder has to exist beforehand, because the callback selects it in the dialog's tree of
    // folders.
    QVERIFY(QDir().mkpath(folder));
    auto w = window({ m_fullScans.at(0), m_probe });
    (*m_dialogs)->answerDialog(QDialog::Accepted, [&folder](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Select a directory to save the pictures"));
        auto *tree = chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"));
        tree->setCurrentIndex(chooser->model()->index(folder));
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    w->findChild<QAction *>(QStringLiteral("actionExportFingerImages"))->trigger();
    const QStringList names { "R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5" };
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        QProcess identify;
        identify.start(QStringLiteral("identify"),
                       { QStringLiteral("-format"), QStringLiteral("%m %w %h"), path });
        // The external program identify reads the files on its own, so their format is not judged
        // by the library that wrote them. The wait also returns false when the program cannot be
        // started, hence the hint about installing it.
        QVERIFY2(identify.waitForFinished(30000), "identify is installed by scripts/deps");
        QCOMPARE(identify.exitCode(), 0);
        QVERIFY2(identify.readAllStandardOutput().startsWith("PNG "), qPrintable(path));
    }
    // A successful export says nothing: no message box and no question.
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    // R1 holds the right thumb's picture, L5 the left little finger's: the stand-in's pictures
    // differ per finger.
    QVERIFY(QImage(folder + QStringLiteral("/R1.png")) != QImage(folder + QStringLiteral("/L5.png")));

    // A scan that is no full scan exports nothing and asks nothing.
    w->findChild<QComboBox *>(QStringLiteral("DataCombo"))->setCurrentIndex(1);
    const int asked = (*m_dialogs)->dialogs.size();
    w->findChild<QAction *>(QStringLiteral("actionExportFingerImages"))->trigger();
    // Entry 1 is the probe, which has no finger pictures. The number of dialogs must stay the
    // same, meaning that the action ends before it asks for a folder.
    QCOMPARE((*m_dialogs)->dialogs.size(), asked);
}

// The one path does not load, so there is nothing to run on and both run actions are off, while
// Open still works because editing needs no scan.
void TestCalcScriptWindow::noScanDisablesRunning()
{
    auto w = window({ m_dir.filePath(QStringLiteral("missing.kvx")) });
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionRun"))->isEnabled());
    QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionRunAll"))->isEnabled());
    QVERIFY(w->findChild<QAction *>(QStringLiteral("actionOpen"))->isEnabled());
    // Export with no scan touches nothing.
    w->findChild<QAction *>(QStringLiteral("actionExportFingerImages"))->trigger();
    QVERIFY((*m_dialogs)->dialogs.isEmpty());
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestCalcScriptWindow::formHandlers()
{
    // Has to exist before the window is made, because Qt connects slots to widgets by name while
    // the form is being set up and reports a missing widget at that moment.
    ByNameWarnings warnings;
    auto w = window({ m_probe });
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The signatures are in the form the meta-object uses, without spaces, const or reference
    // signs; a parameter written as in the source would not be found.
    QCOMPARE(byNameHandlerFaults(
                 w.get(),
                 { "on_actionNew_triggered()", "on_actionOpen_triggered()", "on_actionSave_triggered()",
                   "on_actionSaveAs_triggered()", "on_actionRun_triggered()", "on_actionRunAll_triggered()",
                   "on_ParamsTree_doubleClicked(QModelIndex)", "on_ParamSearchEdit_textChanged(QString)",
                   "on_DataCombo_currentIndexChanged(int)", "on_actionHelp_triggered()",
                   "on_actionExportFingerImages_triggered()" }),
             QString());
}

void TestCalcScriptWindow::hiddenActionsBehindAVisibleExtension_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Russian, light") << QStringLiteral("ru") << false;
    QTest::newRow("Russian, dark") << QStringLiteral("ru") << true;
    QTest::newRow("Greek, light") << QStringLiteral("el") << false;
    QTest::newRow("Greek, dark") << QStringLiteral("el") << true;
    QTest::newRow("German, light") << QStringLiteral("de") << false;
    QTest::newRow("Arabic, light") << QStringLiteral("ar") << false;
    QTest::newRow("Arabic, dark") << QStringLiteral("ar") << true;
}

// In long-worded languages the window's last actions do not fit its tool bar: the tool bar's
// extension button that leads to them is as big as the bar's icons, stands out in either theme and
// shows them when clicked.
void TestCalcScriptWindow::hiddenActionsBehindAVisibleExtension()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    const SmallScreen::ProgramLook shown(language, dark);
    QVERIFY2(shown.isLoaded(), qPrintable(language));

    auto w = window({ m_fullScans.first() });
    // Arabic's words are short: its tool bar overflows in a narrower window.
    w->resize(language == QLatin1String("ar") ? 720 : SmallScreen::Width, SmallScreen::Height);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *bar = w->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(bar);
    QToolButton *extension = toolBarOverflowButton(bar);
    QVERIFY(extension);
    QTRY_VERIFY(extension->isVisible());
    QAction *run = w->findChild<QAction *>(QStringLiteral("actionRun"));
    QVERIFY(run);
    QWidget *runButton = bar->widgetForAction(run);
    QVERIFY(runButton);
    // Run is among the hidden actions in the long-worded languages; Arabic's narrower window hides
    // fewer (the check below clicks for those).
    const bool runHidden = language != QLatin1String("ar");
    // Confirms the starting point in both directions. If Run were visible in a long-worded
    // language, the click at the end would reveal nothing and still pass.
    QCOMPARE(runButton->isVisible(), !runHidden);

    QVERIFY2(extension->width() >= bar->iconSize().width() && extension->height() >= bar->iconSize().height(),
             qPrintable(QStringLiteral("%1 x %2 beside icons of %3 px")
                            .arg(extension->width())
                            .arg(extension->height())
                            .arg(bar->iconSize().width())));
    // Pixels far from the bar's background: its frame and chevron, not a sliver.
    const QImage shot = bar->grab().toImage();
    // One pixel just inside the corner stands for the bar's background. Measuring the distance to
    // it works in the light and the dark theme alike.
    const QColor background = shot.pixelColor(1, 1);
    // Counts the pixels of the button whose grey is at least 96 of 255 steps away from the
    // background. Against a background of 240 those are greys of 144 and below; 60 such pixels are
    // asked for.
    int standing = 0;
    const QRect area = extension->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            standing += std::abs(qGray(shot.pixel(x, y)) - qGray(background.rgb())) >= 96 ? 1 : 0;
    QVERIFY2(standing >= 60, qPrintable(QString::number(standing)));

    // The chevron points the reading way; a click shows the hidden actions.
    ToolBarOverflow::check(bar);
    // The helper makes its own checks, and a failure in it returns from the helper only. Without
    // this question the test would go on after it had already failed.
    if (QTest::currentTestFailed() || !runHidden)
        return;
    QTest::mouseClick(extension, Qt::LeftButton);
    QTRY_VERIFY(runButton->isVisible());
    QVERIFY(bar->widgetForAction(w->findChild<QAction *>(QStringLiteral("actionExportFingerImages")))
                ->isVisible());
}

// The usual name has 12 characters and the long one 49. The test tells the two cases apart by a
// length above 20, so a new row must lie clearly on one side.
void TestCalcScriptWindow::sourceEntryShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("person");
    const QString usual = QStringLiteral("Boris Ivanov");
    QTest::newRow("German") << QStringLiteral("de") << usual;
    QTest::newRow("Russian") << QStringLiteral("ru") << usual;
    QTest::newRow("French") << QStringLiteral("fr") << usual;
    QTest::newRow("Greek") << QStringLiteral("el") << usual;
    QTest::newRow("Arabic") << QStringLiteral("ar") << usual;
    // Longer than any room the window can give the Source row.
    QTest::newRow("German, very long name")
        << QStringLiteral("de") << QStringLiteral("Maximiliane Konstantina von Hohenberg-Wittelsbach");
}

// The Source choice names the scan's time, person and file. On the smallest screen, at the size the
// window takes by itself, the chosen entry is shown whole in every language; a name longer than
// any room leaves the window within the screen, and the open list and the tool tip show it whole.
void TestCalcScriptWindow::sourceEntryShownWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, person);
    const SmallScreen::ProgramLook shown(language, false);
    QVERIFY2(shown.isLoaded(), qPrintable(language));
    const QString scan = m_server->saveFullScan(m_dir.path(), person, 0);
    QVERIFY(!scan.isEmpty());

    auto w = window({ scan, m_fullScans.first() });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    SmallScreen::ScreenWalk walk;
    // Done before anything is measured, so that the room for the source list is what the smallest
    // screen leaves. Faults found up to here concern the window as a whole.
    walk.fitToScreen(w.get(), QStringLiteral("script window"));
    QVERIFY2(walk.faults().isEmpty(), qPrintable(walk.faults().join(QLatin1Char('\n'))));
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("DataCombo"));
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    const QString entry = combo->currentText();
    QVERIFY2(entry.contains(person), qPrintable(entry));

    const QFontMetrics metrics = combo->fontMetrics();
    // The room the entry needs: its text, the icon in front of it and 4 pixels between and around
    // them.
    const int entryWidth = metrics.horizontalAdvance(entry) + combo->iconSize().width() + 4;
    const bool longName = person.size() > 20;
    if (!longName) {
        walk.check(w.get(), QStringLiteral("script window"));
        // Only faults that name the source list count here; other widgets are not the subject of
        // this test.
        QStringList cut = walk.faults().filter(QStringLiteral("DataCombo"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    } else {
        // Makes sure the long name is really too long. If it fitted, the row would test nothing
        // beyond the usual one.
        QVERIFY2(entryWidth > combo->width(), "the name is not longer than the room");
    }

    // The open list shows every entry whole.
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const auto closeList = qScopeGuard([combo] { combo->hidePopup(); });
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = list->model()->index(row, combo->modelColumn());
        const QString text = combo->itemText(row);
        const int needed = list->sizeHintForIndex(index).width();
        // Only the part of the row inside the viewport counts, so an entry that runs on past the
        // edge and could be reached by scrolling alone fails.
        const QRect shown = list->visualRect(index).intersected(list->viewport()->rect());
        QVERIFY2(shown.width() >= needed,
                 qPrintable(
                     QStringLiteral("\"%1\" %2 wide, it needs %3").arg(text).arg(shown.width()).arg(needed)));
    }
    QCOMPARE(combo->toolTip(), entry);
}

// File names that a tool tip would change if it took them for HTML: the tags would disappear, the
// entity would turn into a bracket, and the image would leave no text.
void TestCalcScriptWindow::sourceToolTipShowsTheFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("a tag") << QStringLiteral("<b>x<b>.kvx");
    QTest::newRow("an entity") << QStringLiteral("&lt;i&gt; scan.kvx");
    QTest::newRow("an image") << QStringLiteral("<img src=x>.kvx");
}

// The Source choice's tool tip names the scan's file as it is called, markup characters and all.
void TestCalcScriptWindow::sourceToolTipShowsTheFileName()
{
    QFETCH(QString, fileName);
    const QString scan = m_dir.filePath(fileName);
    // QFile::copy does not overwrite, so a copy left by an earlier run of the row would make it
    // fail.
    QFile::remove(scan);
    QVERIFY(QFile::copy(m_probe, scan));
    const auto removeScan = qScopeGuard([scan] { QFile::remove(scan); });
    auto w = window({ scan });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("DataCombo"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 1);

    // The pointer rests on the choice: its tool tip comes up.
    const QPoint inside = combo->rect().center();
    QTest::mouseMove(combo, inside);
    // Sending the help event directly skips the delay that Qt waits before it shows a tool tip
    // under a resting pointer.
    QHelpEvent hover(QEvent::ToolTip, inside, combo->mapToGlobal(inside));
    QApplication::sendEvent(combo, &hover);
    QLabel *tip = nullptr;
    // Asks again until the tip appears. Qt shows it as a separate top-level label with this object
    // name, so it is looked for among the top-level widgets and not below the list. The assignment
    // inside the check keeps the label that was found.
    QTRY_VERIFY((tip = [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
                return qobject_cast<QLabel *>(widget);
        return static_cast<QLabel *>(nullptr);
    }()));
    const auto hideTip = qScopeGuard([] { QToolTip::hideText(); });
    // What the label shows: its text read as the label reads it.
    QTextDocument shown;
    // QLabel in automatic mode decides by mightBeRichText whether to read its text as HTML, and
    // the same decision is made here. An unescaped "&lt;i&gt; scan.kvx" read as HTML would show
    // "<i> scan.kvx", and the file name would not be found.
    if (tip->textFormat() == Qt::RichText
        || (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(tip->text())))
        shown.setHtml(tip->text());
    else
        shown.setPlainText(tip->text());
    const QString text = shown.toPlainText();
    QVERIFY2(text.contains(fileName), qPrintable(text));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCalcScriptWindow)
#include "tst_calcscriptwindow.moc"
