/*
 * Drives LogViewer with small log files written to a temporary folder. The helpers build stamped
 * entries, write them, read the highlighter's formats and turn a shown line into a place to click;
 * the tests then load a file and check the text, the events, the collapsed JSON messages,
 * searching, zooming and the pop-ups. Line numbers are those of the shown text, where a whole JSON
 * message takes one line, not those of the file. The theme test comes last, as it changes the look
 * of the program for whatever runs after it.
 */
#include "appconfig.h"
#include "colorcontrast.h"
#include "fakethemechangedetector.h"
#include "loghighlighter.h"
#include "logviewer.h"
#include "lumetraresources.h"
#include "simpleimagepanel.h"
#include "thememanager.h"

#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Always 24 characters for seconds of up to two digits, the last being the bar at position 23, so
// an entry's text starts at 24. The highlighting positions and the lengths in the rows about cut
// lines are worked out from this.
QString stamp(int second)
{
    return QStringLiteral("2026-12-14 10:00:%1:000|").arg(second, 2, 10, QLatin1Char('0'));
}

// A JSON request as the server client logs it: the entry line and its indented continuation.
QStringList jsonEntry(int second, const QString &direction, const QStringList &body)
{
    QStringList lines { stamp(second) + direction + QStringLiteral(":  {") };
    lines += body;
    return lines;
}

// One line is indented by a tab and not by spaces, and its key and value are both quoted;
// jsonMessagesCollapse checks how each of these is turned into HTML.
const QStringList eightJsonLines = {
    QStringLiteral("    \"id\": 1,"),
    QStringLiteral("    \"jsonrpc\": \"2.0\","),
    QStringLiteral("    \"method\": \"login\","),
    QStringLiteral("    \"params\": {"),
    QStringLiteral("        \"logindata\": \"***\","),
    QStringLiteral("\t\"lang\": \"en\""),
    QStringLiteral("    }"),
    QStringLiteral("}"),
};

// Gives back the path so that the call can stand inside load. If the file cannot be opened the
// path is empty.
QString writeFile(const QString &path, const QStringList &lines, bool finalLineFeed = true)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8();
    if (finalLineFeed)
        bytes += '\n';
    file.write(bytes);
    return path;
}

// The format the highlighter gave one character of a block.
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    // A syntax highlighter keeps its formats in the block's layout, not in the document's text, so
    // a cursor's character format would not show them.
    const auto ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // The end is exclusive: a range from 0 with length 24 covers positions 0 to 23. A position
        // outside every range gets an empty format.
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    return QTextCharFormat();
}

QList<QWidget *> openPopups(QWidget *view)
{
    QList<QWidget *> popups;
    const auto children = view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Only visible ones count, because a pop-up that deletes itself on closing stays a child
        // until the event loop has run.
        if (child->windowType() == Qt::Popup && child->isVisible())
            popups.append(child);
    }
    return popups;
}

void closePopups(QWidget *view)
{
    // The list is taken before the first close, as closing changes what openPopups would find. The
    // wait then lets the closing finish before the next click.
    const auto popups = openPopups(view);
    for (QWidget *popup : popups)
        popup->close();
    QTRY_VERIFY(openPopups(view).isEmpty());
}

// Gives a point in viewport coordinates, as the mouse functions need. The shift of 20 pixels moves
// it from the edge of the first character into the line's text. The line must be in view.
QPoint linePosition(LogViewer &view, int line)
{
    const QTextBlock block = view.document()->findBlockByNumber(line);
    return view.cursorRect(QTextCursor(block)).center() + QPoint(20, 0);
}

} // namespace

class TestLogViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loading_data();
    void loading();
    void jsonMessagesCollapse();
    void jsonTextIsEscaped();
    void missingFileLeavesViewUnchanged();
    void damagedBytesLoad();
    void highlighting_data();
    void highlighting();
    void search_data();
    void search();
    void eventNavigation();
    void wheelZoom_data();
    void wheelZoom();
    void picturePopup_data();
    void picturePopup();
    void jsonPopup();
    // Last: it installs the theme's style for the rest of the program.
    void themeColours_data();
    void themeColours();

private:
    // Replaced in init, which removes the previous folder with its files, so each test and each
    // data row starts with an empty one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLogViewer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each row gives the file's lines, the text that must be shown, and the names and line numbers of
// the events. Shown text ends with a line feed, also after the last entry.
void TestLogViewer::loading_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("eventNames");
    QTest::addColumn<QList<int>>("eventLines");

    const QString banner = stamp(1) + QString(25, QLatin1Char('-'));
    // A stamp followed by 25 dashes marks a program start. The event takes its name from the
    // banner's stamp but points at the line after it, hence 1 and not 0.
    QTest::newRow("banner first") << QStringList { banner, stamp(1) + QStringLiteral("Start Lumetra (6.1)!") }
                                  << banner + QLatin1Char('\n') + stamp(1)
            + QStringLiteral("Start Lumetra (6.1)!\n")
                                  << QStringList { stamp(1) + QStringLiteral("Start application") }
                                  << QList<int> { 1 };

    const QString calibration = stamp(2) + QStringLiteral("Calibration started");
    // Calibration entries are events by themselves: the name is the whole line, stamp included,
    // and the number is that line's own.
    QTest::newRow("calibration events")
        << QStringList { stamp(1) + QStringLiteral("a"), calibration,
                         stamp(3) + QStringLiteral("Calibration complete") }
        << stamp(1) + QStringLiteral("a\n") + calibration + QLatin1Char('\n') + stamp(3)
            + QStringLiteral("Calibration complete\n")
        << QStringList { calibration, stamp(3) + QStringLiteral("Calibration complete") }
        << QList<int> { 1, 2 };

    // 24 characters of stamp and 226 of text make 250. The first 200 are shown, followed by a
    // quotation mark as the sign of the cut.
    const QString longLine = stamp(4) + QString(226, QLatin1Char('x'));
    QTest::newRow("long line cut and quoted")
        << QStringList { longLine } << longLine.left(200) + QStringLiteral("\"\n") << QStringList()
        << QList<int>();

    // 24 + 176 is exactly 200, so nothing is lost, yet the mark is added: the rule is 200 or more,
    // not more than 200.
    const QString exact = stamp(4) + QString(176, QLatin1Char('y'));
    QTest::newRow("exactly 200 characters gets the quote")
        << QStringList { exact } << exact + QStringLiteral("\"\n") << QStringList() << QList<int>();

    // Lines without a stamp are no JSON here and must be passed through unchanged.
    QTest::newRow("repeat and continuation lines kept")
        << QStringList { stamp(5) + QStringLiteral("poll"), QStringLiteral("05:100|.|06:200|.|"),
                         QStringLiteral("second") }
        << stamp(5) + QStringLiteral("poll\n05:100|.|06:200|.|\nsecond\n") << QStringList() << QList<int>();

    QTest::newRow("utf8 text") << QStringList { stamp(6) + QStringLiteral("Grüße – 指") }
                               << stamp(6) + QStringLiteral("Grüße – 指\n") << QStringList() << QList<int>();
}

// The folder is passed with a closing slash, the form in which logFolder gives it back.
void TestLogViewer::loading()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);
    QFETCH(QStringList, eventNames);
    QFETCH(QList<int>, eventLines);

    LogViewer view;
    const QString file = writeFile(m_dir->filePath(QStringLiteral("debug.txt")), lines);
    QVERIFY(view.load(file, m_dir->path() + QLatin1Char('/')));
    QCOMPARE(view.toPlainText(), shown);
    QCOMPARE(view.getEvents(), eventNames);
    // An event is a pair of name and line; getEvents gives the names alone, so the lines are
    // collected here.
    QList<int> gotLines;
    const auto events = view.events();
    for (const LogViewer::Event &event : events)
        gotLines.append(event.second);
    QCOMPARE(gotLines, eventLines);
    QVERIFY(view.isReadOnly());
    QCOMPARE(view.lineWrapMode(), QPlainTextEdit::NoWrap);
}

void TestLogViewer::jsonMessagesCollapse()
{
    QStringList lines = jsonEntry(1, QStringLiteral("sending"), eightJsonLines);
    lines << stamp(2) + QStringLiteral("next entry");
    lines += jsonEntry(3, QStringLiteral("received"),
                       { QStringLiteral("    \"result\": 0"), QStringLiteral("}") });

    LogViewer view;
    QVERIFY(view.load(writeFile(m_dir->filePath(QStringLiteral("debug.txt")), lines),
                      m_dir->path() + QLatin1Char('/')));
    // The collapsed line keeps the stamp of its entry and tells the direction: "sending" becomes
    // "JSON sent" and "received" becomes "JSON received".
    QCOMPARE(view.toPlainText(),
             stamp(1) + QStringLiteral("JSON sent (click to view)\n") + stamp(2)
                 + QStringLiteral("next entry\n") + stamp(3)
                 + QStringLiteral("JSON received (click to view)\n"));

    // The kept message starts at the direction word, without the stamp. Spaces become &nbsp; and
    // line ends <br>, as rich text would fold both.
    const QString sent = view.jsonMessage(0);
    QVERIFY(sent.startsWith(QStringLiteral("sending:&nbsp;&nbsp;{<br>")));
    QVERIFY(sent.contains(
        QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"green\">\"id\"</font>:&nbsp;1,<br>")));
    // The tab has become four spaces. The colour runs from the first quotation mark of the line to
    // the last, so key, colon and value share one span, whereas in the "id" line above only the
    // key is quoted.
    QVERIFY(sent.contains(
        QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;<font color=\"green\">\"lang\":&nbsp;\"en\"</font><br>")));
    QVERIFY(!sent.contains(QLatin1Char('\n')));
    // A shown line with no message behind it gives an empty string.
    QVERIFY(view.jsonMessage(1).isEmpty());
    // The message at the very end of the file is kept too.
    QCOMPARE(view.jsonMessage(2),
             QStringLiteral("received:&nbsp;&nbsp;{<br>&nbsp;&nbsp;&nbsp;&nbsp;"
                            "<font color=\"green\">\"result\"</font>:&nbsp;0<br>}<br>"));
}

// The message is shown as rich text, so tags from the log would be carried out: <img would load a
// file and <b> would change the font. They have to arrive as plain characters.
void TestLogViewer::jsonTextIsEscaped()
{
    const QStringList lines
        = jsonEntry(1, QStringLiteral("received"),
                    { QStringLiteral("    \"name\": \"<img src=file:///etc/passwd> & <b>bold</b>\""),
                      QStringLiteral("}") });
    LogViewer view;
    QVERIFY(view.load(writeFile(m_dir->filePath(QStringLiteral("debug.txt")), lines),
                      m_dir->path() + QLatin1Char('/')));
    const QString html = view.jsonMessage(0);
    QVERIFY(!html.contains(QStringLiteral("<img")));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    QVERIFY(html.contains(
        QStringLiteral("&lt;img&nbsp;src=file:///etc/passwd&gt;&nbsp;&amp;&nbsp;&lt;b&gt;bold&lt;/b&gt;")));
    // The ampersand must be escaped before spaces are turned into &nbsp;, or text from the log and
    // the viewer's own spaces could not be told apart.
    QCOMPARE(LogViewer::jsonLineToHtml(QStringLiteral("&nbsp;")), QStringLiteral("&amp;nbsp;"));
}

// A load that fails must leave text, events and folder as they were. Each failing call passes a
// different folder, so a folder taken over too early would show up in the last check.
void TestLogViewer::missingFileLeavesViewUnchanged()
{
    LogViewer view;
    const QString file = writeFile(m_dir->filePath(QStringLiteral("debug.txt")),
                                   { stamp(1) + QStringLiteral("Calibration started") });
    QVERIFY(view.load(file, m_dir->path() + QLatin1Char('/')));
    const QString before = view.toPlainText();

    QVERIFY(!view.load(m_dir->filePath(QStringLiteral("missing.txt")), QStringLiteral("/elsewhere/")));
    QFile unreadable(m_dir->filePath(QStringLiteral("locked.txt")));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    unreadable.close();
    unreadable.setPermissions(QFileDevice::Permissions());
    // An account with full rights can read the file in spite of its permissions; the load would
    // then succeed, so the check is made only where reading is really denied.
    if (!QFileInfo(unreadable).isReadable())
        QVERIFY(!view.load(unreadable.fileName(), QStringLiteral("/elsewhere/")));
    QVERIFY(!view.load(m_dir->path(), QStringLiteral("/elsewhere/"))); // a folder is no log file

    QCOMPARE(view.toPlainText(), before);
    QCOMPARE(view.getEvents().size(), 1);
    QCOMPARE(view.logFolder(), m_dir->path() + QLatin1Char('/'));
}

void TestLogViewer::damagedBytesLoad()
{
    // Invalid UTF-8, a NUL, a lone CR and a JSON start that never ends: shown, never a crash.
    QFile file(m_dir->filePath(QStringLiteral("debug.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The NUL is built by count because a text constant would end at it. The second entry has
    // neither a closing brace nor a line feed, and its last byte begins a UTF-8 character that
    // never follows.
    file.write(stamp(1).toUtf8() + QByteArray("\xff\xfe") + QByteArray(1, '\0') + QByteArray("bad\rbytes\n")
               + stamp(2).toUtf8() + QByteArray("received:  {\n\xc3"));
    file.close();

    LogViewer view;
    QVERIFY(view.load(file.fileName(), m_dir->path() + QLatin1Char('/')));
    // Two shown lines and the empty block after the final line feed.
    QCOMPARE(view.document()->blockCount(), 3);
    // The lone CR appears as a space and does not start a new line.
    QVERIFY(view.toPlainText().contains(QStringLiteral("bad bytes")));
    QVERIFY(view.toPlainText().endsWith(QStringLiteral("JSON received (click to view)\n")));
    // The end of the file closes the open message, which can then be viewed like a complete one.
    QVERIFY(view.jsonMessage(1).startsWith(QStringLiteral("received:&nbsp;&nbsp;{<br>")));
}

// Each row names one character of a line and the format expected there; an invalid QColor means no
// colour at all. Positions count from the line's start, so 24 is the first character after the
// stamp.
void TestLogViewer::highlighting_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");

    const QString banner = stamp(1) + QString(25, QLatin1Char('-'));
    // Position 0 is inside the stamp, which is grey elsewhere: on a banner line the red wins.
    QTest::newRow("banner stamp is red") << banner << 0 << QColor(Qt::red) << true << false;
    QTest::newRow("banner text is red") << banner << 30 << QColor(Qt::red) << true << false;
    // 23 is the bar, which still belongs to the stamp; position 25 in the next row is already
    // plain text.
    QTest::newRow("time stamp grey") << stamp(1) + QStringLiteral("plain") << 23 << QColor(Qt::gray) << false
                                     << false;
    QTest::newRow("plain text unformatted")
        << stamp(1) + QStringLiteral("plain") << 25 << QColor() << false << false;
    QTest::newRow("json line") << stamp(1) + QStringLiteral("JSON sent (click to view)") << 40
                               << QColor(Qt::darkGreen) << false << true;
    QTest::newRow("json line keeps grey stamp")
        << stamp(1) + QStringLiteral("JSON sent (click to view)") << 0 << QColor(Qt::gray) << false << false;
    // "Image: " fills positions 24 to 30, so 32 is the second character of the file name.
    QTest::newRow("picture name") << stamp(1) + QStringLiteral("Image: 10_00_01_000.png (4x4)") << 32
                                  << QColor(Qt::blue) << false << true;
    QTest::newRow("bracketed") << stamp(1) + QStringLiteral("x [port 3] y") << 28 << QColor(Qt::darkBlue)
                               << false << false;
    // The brackets are at 24 and 28 and the quoted part from 25 to 27. Position 26 lies in both,
    // and the quoted colour is the one that stays.
    QTest::newRow("quoted wins over bracketed")
        << stamp(1) + QStringLiteral("[\"q\"]") << 26 << QColor(Qt::darkGreen) << false << false;
    QTest::newRow("device keyword") << stamp(1) + QStringLiteral("Sending StartCommand now") << 30
                                    << QColor(Qt::darkMagenta) << false << false;
    // The first "Read response" fills 24 to 36 and the second starts at 39, so position 40 is in
    // the repeated one.
    QTest::newRow("device keyword only first occurrence")
        << stamp(1) + QStringLiteral("Read response; Read response") << 40 << QColor() << false << false;
    QTest::newRow("device keyword is case-sensitive")
        << stamp(1) + QStringLiteral("read response") << 26 << QColor() << false << false;
    QTest::newRow("error keyword") << stamp(1) + QStringLiteral("No suitable devices found.") << 30
                                   << QColor(Qt::darkRed) << true << false;
    // No stamp here: the quotation mark is at 4, so quoted text is coloured on continuation lines
    // too.
    QTest::newRow("continuation line")
        << QStringLiteral("    \"key\": 1") << 5 << QColor(Qt::darkGreen) << false << false;
}

void TestLogViewer::highlighting()
{
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(bool, underline);

    LogViewer view;
    // The text is set directly, without a file, so the result depends only on what the line
    // contains.
    view.setPlainText(line);
    const QTextCharFormat format = formatAt(view.document()->firstBlock(), position);
    if (colour.isValid())
        QCOMPARE(format.foreground().color(), colour);
    else
        QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    QCOMPARE(format.fontUnderline(), underline);
}

void TestLogViewer::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<int>("startPosition");
    QTest::addColumn<int>("foundLine"); // -1: nothing selected, the cursor stays

    QTest::newRow("any case finds capitals") << "beta" << false << false << false << 0 << 1;
    QTest::newRow("case-sensitive skips capitals") << "beta" << false << true << false << 0 << 2;
    QTest::newRow("backward from the top wraps to the end") << "beta" << true << false << false << 0 << 2;
    // Position 20 is inside "gamma", behind the only "alpha", which is found after starting again
    // at the top.
    QTest::newRow("forward past the last wraps to the start")
        << "alpha" << false << false << false << 20 << 0;
    QTest::newRow("whole words skip parts of words") << "bet" << false << false << true << 0 << -1;
    // Position 7 is in the middle of a word, so a cursor moved by the failed search, or by its
    // second round from the other end, would be seen.
    QTest::newRow("not found keeps the cursor") << "delta" << false << false << false << 7 << -1;
}

void TestLogViewer::search()
{
    QFETCH(QString, text);
    QFETCH(bool, backward);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWords);
    QFETCH(int, startPosition);
    QFETCH(int, foundLine);

    LogViewer view;
    view.setPlainText(QStringLiteral("alpha\nBETA\nbeta gamma\n"));
    QTextCursor start(view.document());
    start.setPosition(startPosition);
    view.setTextCursor(start);

    view.findString(text, backward, caseSensitive, wholeWords);
    const QTextCursor cursor = view.textCursor();
    if (foundLine < 0) {
        QVERIFY(!cursor.hasSelection());
        QCOMPARE(cursor.position(), startPosition);
    } else {
        // Both sides are lowered because a search without case may select "BETA" for "beta".
        QCOMPARE(cursor.selectedText().toLower(), text.toLower());
        QCOMPARE(cursor.blockNumber(), foundLine);
    }
}

void TestLogViewer::eventNavigation()
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << stamp(i % 60) + QStringLiteral("line %1").arg(i);
    lines[120] = stamp(0) + QString(25, QLatin1Char('-'));
    lines[200] = stamp(1) + QStringLiteral("Calibration stopped");
    lines[250] = stamp(0) + QString(25, QLatin1Char('-')); // the same start event name again

    LogViewer view;
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.load(writeFile(m_dir->filePath(QStringLiteral("debug.txt")), lines),
                      m_dir->path() + QLatin1Char('/')));

    view.scrollToEvent(stamp(1) + QStringLiteral("Calibration stopped"));
    QCOMPARE(view.textCursor().blockNumber(), 200);
    // A point just inside the top left corner tells which line is the first one visible.
    QCOMPARE(view.cursorForPosition(QPoint(2, 2)).blockNumber(), 200);

    // With equal names the last one wins.
    view.scrollToEvent(stamp(0) + QStringLiteral("Start application"));
    QCOMPARE(view.textCursor().blockNumber(), 251);
    QCOMPARE(view.cursorForPosition(QPoint(2, 2)).blockNumber(), 251);

    view.scrollToEvent(QStringLiteral("no such event"));
    // An unknown name leaves the cursor on the event chosen before.
    QCOMPARE(view.textCursor().blockNumber(), 251);
}

// The size moves by at most three points an event and stays between 10 and 40. A delta of 40 gives
// two points, 12 to 14, while 120 gives three, 12 to 15, and from 39 it stops at 40.
void TestLogViewer::wheelZoom_data()
{
    QTest::addColumn<int>("startSize");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");

    QTest::newRow("one notch is at most three points") << 12 << 120 << int(Qt::ControlModifier) << 15;
    QTest::newRow("small delta") << 12 << 40 << int(Qt::ControlModifier) << 14;
    QTest::newRow("never above 40") << 39 << 120 << int(Qt::ControlModifier) << 40;
    QTest::newRow("never below 10") << 12 << -120 << int(Qt::ControlModifier) << 10;
    // A delta of -60 takes three points: 13 becomes 10, and in the next row 14 becomes 11, so 11
    // is not skipped on the way down.
    QTest::newRow("below 11 becomes 10") << 13 << -60 << int(Qt::ControlModifier) << 10;
    QTest::newRow("11 stays reachable") << 14 << -60 << int(Qt::ControlModifier) << 11;
    // Only Ctrl by itself zooms; together with Shift the size stays the same.
    QTest::newRow("other modifiers scroll")
        << 12 << 120 << int(Qt::ControlModifier | Qt::ShiftModifier) << 12;
    QTest::newRow("no modifier scrolls") << 12 << 120 << int(Qt::NoModifier) << 12;
}

void TestLogViewer::wheelZoom()
{
    QFETCH(int, startSize);
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(int, expected);

    LogViewer view;
    // The view must come up with a fixed-width font of 12 points, before the row's own start size
    // is set.
    QCOMPARE(view.font().pointSize(), 12);
    QVERIFY(view.font().fixedPitch());
    QFont font = view.font();
    font.setPointSize(startSize);
    view.setFont(font);

    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    // In a scroll area the viewport is what receives wheel events, so the event goes there and not
    // to the view.
    QApplication::sendEvent(view.viewport(), &event);
    QCOMPARE(view.font().pointSize(), expected);
}

// Only a readable picture that really lies in the log folder may open. The name comes from the
// text of the log, so it can hold anything, including a path.
void TestLogViewer::picturePopup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");

    QTest::newRow("picture in the log folder") << "10_00_01_000.png" << true;
    QTest::newRow("bad picture in the log folder") << "bad_10_00_02_000.png" << true;
    QTest::newRow("missing picture") << "10_59_59_999.png" << false;
    QTest::newRow("name leading out of the folder") << "../outside.png" << false;
    // The temporary folder is known only when the test runs, so %1 is filled in there.
    QTest::newRow("absolute name") << "%1/outside.png" << false;
    QTest::newRow("link leading out of the folder") << "link.png" << false;
    QTest::newRow("not a picture") << "broken.png" << false;
}

void TestLogViewer::picturePopup()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);

    const QString logs = m_dir->filePath(QStringLiteral("logs"));
    QVERIFY(QDir().mkpath(logs));
    QImage picture(6, 4, QImage::Format_Grayscale8);
    picture.fill(128);
    QVERIFY(picture.save(logs + QStringLiteral("/10_00_01_000.png")));
    QVERIFY(picture.save(logs + QStringLiteral("/bad_10_00_02_000.png")));
    // The picture outside is a valid one, so the three rows that lead to it are refused for its
    // place and not for its content.
    QVERIFY(picture.save(m_dir->filePath(QStringLiteral("outside.png"))));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("outside.png")), logs + QStringLiteral("/link.png")));
    writeFile(logs + QStringLiteral("/broken.png"), { QStringLiteral("not a png") });
    if (name.contains(QLatin1String("%1")))
        name = name.arg(m_dir->path());

    LogViewer view;
    view.resize(700, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QStringList lines { stamp(1) + QStringLiteral("first line"),
                              stamp(2) + QStringLiteral("Image: %1 (6x4)").arg(name) };
    // The log lies in the same folder as the pictures; the folder passed here is the one in which
    // names are looked up.
    QVERIFY(view.load(writeFile(logs + QStringLiteral("/debug.txt"), lines), logs + QLatin1Char('/')));
    const int cursorBefore = view.textCursor().position();

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, linePosition(view, 1));
    const auto popups = openPopups(&view);
    QCOMPARE(popups.size(), opens ? 1 : 0);
    // The press never reaches the text: the cursor does not move, whether or not a picture opened.
    QCOMPARE(view.textCursor().position(), cursorBefore);
    if (opens) {
        auto *panel = popups.first()->findChild<SimpleImagePanel *>();
        QVERIFY(panel);
        // The 6 x 4 picture is drawn at double size, which gives 12 x 8 for the panel and for the
        // pop-up around it, without a border.
        QCOMPARE(panel->zoom(), 2);
        QCOMPARE(panel->sizeHint(), QSize(12, 8));
        QCOMPARE(popups.first()->size(), QSize(12, 8));
        QVERIFY(popups.first()->testAttribute(Qt::WA_DeleteOnClose));
        closePopups(&view);
    }
}

// Clicks a real collapsed message, an entry that merely starts with JSON, and a plain one. The
// first two open a pop-up, the last only moves the cursor.
void TestLogViewer::jsonPopup()
{
    QStringList lines = jsonEntry(1, QStringLiteral("sending"), eightJsonLines);
    lines << stamp(2) + QStringLiteral("JSON written by someone else")
          << stamp(3) + QStringLiteral("plain entry");

    LogViewer view;
    view.resize(700, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.load(writeFile(m_dir->filePath(QStringLiteral("debug.txt")), lines),
                      m_dir->path() + QLatin1Char('/')));

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, linePosition(view, 0));
    auto popups = openPopups(&view);
    QCOMPARE(popups.size(), 1);
    QWidget *popup = popups.first();
    QCOMPARE(popup->property("class").toString(), QStringLiteral("tooltipclass"));
    // The object name is what the style sheet's selector refers to, so the two must change
    // together.
    auto *scroll = popup->findChild<QScrollArea *>(QStringLiteral("popupScroll"));
    QVERIFY(scroll);
    QCOMPARE(scroll->styleSheet(), QStringLiteral("#popupScroll{ border: 0; }"));
    auto *label = qobject_cast<QLabel *>(scroll->widget());
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::RichText);
    QCOMPARE(label->text(), view.jsonMessage(0));
    QVERIFY(!label->wordWrap());
    const QSize hint = label->sizeHint();
    // The size follows the label up to 760 x 470, with 40 and 30 added. A label of 900 x 300, for
    // example, gives 800 x 330, and the scroll area takes care of the rest.
    QCOMPARE(popup->size(), QSize(qMin(hint.width(), 760) + 40, qMin(hint.height(), 470) + 30));
    // The press goes on to the text view.
    QCOMPARE(view.textCursor().blockNumber(), 0);
    closePopups(&view);

    // A line that only looks collapsed opens an empty pop-up.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, linePosition(view, 1));
    popups = openPopups(&view);
    QCOMPARE(popups.size(), 1);
    QVERIFY(popups.first()->findChild<QLabel *>()->text().isEmpty());
    closePopups(&view);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, linePosition(view, 2));
    QVERIFY(openPopups(&view).isEmpty());
    QCOMPARE(view.textCursor().blockNumber(), 2);
}

void TestLogViewer::themeColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Every kind of highlighted span is readable on the view's own background: on the light theme in
// Qt's named colours, on the dark theme in lighter colours of the same hues (at least 4.5:1), and
// a theme switch recolours the open view. The JSON pop-up's strings likewise on its background.
void TestLogViewer::themeColours()
{
    QFETCH(bool, dark);
    lumetraInitResources();
    AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
    // The detector reports the system's theme, and has to be in place before init, which takes the
    // first theme from it.
    ThemeManager::instance()->setDetector(new FakeThemeChangeDetector(dark));
    ThemeManager::instance()->init();
    QCOMPARE(ThemeManager::instance()->dark(), dark);

    struct Probe
    {
        const char *name;
        QString line;
        // Position of one character inside the span to be checked, counted as in
        // highlighting_data.
        int position;
        LogHighlighter::Kind kind;
        // The colour on the light theme, and the hue that the dark theme's colour has to keep.
        QColor named;
    };
    const QVector<Probe> probes {
        { "banner", stamp(1) + QString(25, QLatin1Char('-')), 30, LogHighlighter::Banner, QColor(Qt::red) },
        { "time stamp", stamp(2) + QStringLiteral("plain"), 5, LogHighlighter::TimeStamp, QColor(Qt::gray) },
        { "json line", stamp(3) + QStringLiteral("JSON sent (click to view)"), 40, LogHighlighter::JsonLine,
          QColor(Qt::darkGreen) },
        { "picture", stamp(4) + QStringLiteral("Image: 10_00_01_000.png (4x4)"), 32,
          LogHighlighter::PictureLink, QColor(Qt::blue) },
        { "bracketed", stamp(5) + QStringLiteral("x [port 3] y"), 28, LogHighlighter::Bracketed,
          QColor(Qt::darkBlue) },
        { "quoted", stamp(6) + QStringLiteral("say \"hi\" now"), 29, LogHighlighter::Quoted,
          QColor(Qt::darkGreen) },
        { "device", stamp(7) + QStringLiteral("Sending StartCommand now"), 30, LogHighlighter::DeviceKeyword,
          QColor(Qt::darkMagenta) },
        { "error", stamp(8) + QStringLiteral("No suitable devices found."), 30, LogHighlighter::ErrorKeyword,
          QColor(Qt::darkRed) },
    };
    // Each probe is one shown line, so its index in the list is also its block number, and the
    // JSON message after them is at probes.size().
    QStringList lines;
    for (const Probe &probe : probes)
        lines << probe.line;
    lines += jsonEntry(9, QStringLiteral("received"), eightJsonLines);
    lines << stamp(10) + QStringLiteral("end");

    LogViewer view;
    view.resize(700, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.load(writeFile(m_dir->filePath(QStringLiteral("debug.txt")), lines),
                      m_dir->path() + QLatin1Char('/')));

    // The file is loaded once, before the loop. The second round switches to the other theme while
    // the view is open, so colours that are only set on loading would be found out.
    for (bool theme : { dark, !dark }) {
        if (theme != dark)
            ThemeManager::instance()->setDarkTheme(theme);
        const QImage shown = view.viewport()->grab().toImage();
        // The few short lines leave the bottom right corner empty, so a pixel there has the
        // background's colour.
        const QColor background = shown.pixelColor(shown.width() - 3, shown.height() - 3);
        QCOMPARE(background, theme ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white));
        for (int i = 0; i < probes.size(); ++i) {
            const Probe &probe = probes.at(i);
            const QColor colour
                = formatAt(view.document()->findBlockByNumber(i), probe.position).foreground().color();
            // Text for a failed check only. The four strings are filled in together and the number
            // after them, with two decimals.
            const QString what = QStringLiteral("%1 theme, %2: %3 on %4, %5:1")
                                     .arg(QLatin1String(theme ? "dark" : "light"), QLatin1String(probe.name),
                                          colour.name(), background.name())
                                     .arg(contrastRatio(colour, background), 0, 'f', 2);
            QCOMPARE(colour, LogHighlighter::colour(probe.kind, theme));
            if (theme) {
                QVERIFY2(contrastRatio(colour, background) >= 4.5, qPrintable(what));
                // Grey has no hue to compare, so colours with little saturation are held to the
                // contrast alone. For the others the hue may differ by 5 degrees.
                if (probe.named.hsvSaturation() > 64)
                    QVERIFY2(qAbs(colour.hsvHue() - probe.named.hsvHue()) <= 5, qPrintable(what));
            } else {
                // The named colours as they are.
                QVERIFY2(colour == probe.named, qPrintable(what));
            }
        }

        // The strings of the JSON pop-up, on the pop-up's own background.
        const int jsonLine = probes.size();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, linePosition(view, jsonLine));
        const auto popups = openPopups(&view);
        QCOMPARE(popups.size(), 1);
        auto *label = popups.first()->findChild<QLabel *>();
        QVERIFY(label);
        const QColor quoted = LogHighlighter::popupQuotedColour(theme);
        // On the light theme the tag carries the word green, on the dark one the colour's #rrggbb
        // name.
        QVERIFY2(
            label->text().contains(
                QStringLiteral("<font color=\"%1\">").arg(theme ? quoted.name() : QStringLiteral("green"))),
            qPrintable(label->text()));
        const QImage popup = popups.first()->grab().toImage();
        // A corner of the label and not of the pop-up, as the background behind the text is what
        // matters for reading it.
        const QPoint corner = label->mapTo(popups.first(), QPoint(label->width() - 3, label->height() - 3));
        const QColor popupBackground = popup.pixelColor(corner);
        if (theme)
            QVERIFY2(contrastRatio(quoted, popupBackground) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2").arg(quoted.name(), popupBackground.name())));
        // Closed before the theme changes, so the next round again finds exactly one.
        closePopups(&view);
    }
    ThemeManager::free();
    AppConfig::free();
}

QTEST_MAIN(TestLogViewer)
#include "tst_logviewer.moc"
