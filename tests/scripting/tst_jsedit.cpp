/*
 * Exercises a JavaScript editor widget from the outside: a test builds an editor, drives it
 * through its public calls or simulated mouse and wheel events, then reads back state, geometry or
 * painted pixels. One shared pointer holds the editor of the running test; it is filled by a
 * helper and emptied by the cleanup step. The later tests also start the configuration and theme
 * singletons, in that order and before the editor exists, and release them after deleting it.
 * Colour checks grab the viewport as an image and recover the background and glyph colour from it,
 * so they judge what is painted rather than what was requested.
 */
#include "appconfig.h"
#include "colorcontrast.h"
#include "fakethemechangedetector.h"
#include "jsedit.h"
#include "lumetraresources.h"
#include "sidebarwidget.h"
#include "thememanager.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using BraceHighlights = QList<QPair<int, QColor>>;

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// with the rest of the name, which then runs once per row. init() and cleanup() are called around
// each of those runs, so no row sees the editor of another.
class TestJSEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sidebarWidthFollowsTheLineCount_data();
    void sidebarWidthFollowsTheLineCount();
    void sidebarParts();
    void foldability_data();
    void foldability();
    void foldHidesTheInsideOnly();
    void nestedFoldsUnfoldTogether();
    void clicksInTheFoldColumn();
    void braceHighlights_data();
    void braceHighlights();
    void readOnlyShowsNoCursorLine();
    void zoom();
    void propertiesNotifyAlways();
    void themeColours_data();
    void themeColours();
    void chosenBackgroundAndText_data();
    void chosenBackgroundAndText();
    void chosenBackgroundKeepsItsAlpha_data();
    void chosenBackgroundKeepsItsAlpha();

private:
    JSEdit *makeEditor(const QString &text);
    static BraceHighlights highlights(const JSEdit *editor);

    // Owned by the fixture: set by makeEditor() and deleted in cleanup(), or earlier by a test
    // that has to control the order of destruction. Null means there is nothing to delete.
    JSEdit *m_editor = nullptr;
};

void TestJSEdit::init()
{
    m_editor = nullptr;
}

void TestJSEdit::cleanup()
{
    // Also reached when a check has failed and returned early from the test. Deleting null is
    // harmless, which covers the tests that have already deleted their editor.
    delete m_editor;
    m_editor = nullptr;
}

// The returned pointer is borrowed, so callers must not delete it without also clearing m_editor.
// Call this once per test: a second call overwrites m_editor, and the first editor would no longer
// be deleted.
JSEdit *TestJSEdit::makeEditor(const QString &text)
{
    m_editor = new JSEdit;
    // A fixed-pitch font gives digits and letters the same advance, so the width tests can measure
    // with 'w'. They still take their metrics from the editor's own font, so a substituted font
    // does not leave a hard-coded pixel count behind.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(12);
    m_editor->setFont(font);
    m_editor->resize(400, 600);
    m_editor->setPlainText(text);
    m_editor->show();
    // The highlighter records the braces on its first turn of the event loop.
    QCoreApplication::processEvents();
    // Has to come after the event loop has run: the fold markers depend on the recorded braces,
    // and the tests read the sidebar's entries and width directly.
    m_editor->updateSidebar();
    return m_editor;
}

// Each brace highlight as (position, background), the cursor line left out.
BraceHighlights TestJSEdit::highlights(const JSEdit *editor)
{
    BraceHighlights result;
    const auto selections = editor->extraSelections();
    // Starts at 1 because the first selection is the cursor line. The order of the rest is kept,
    // and the comparison in braceHighlights() depends on it.
    for (int i = 1; i < selections.size(); ++i)
        result.append(
            { selections.at(i).cursor.selectionStart(), selections.at(i).format.background().color() });
    return result;
}

void TestJSEdit::sidebarWidthFollowsTheLineCount_data()
{
    // The number column is one character wider than the digits of the line count less one. The
    // steps therefore fall just after a power of ten: 10 lines give 9, one digit, so 2 characters;
    // 11 lines give 10, two digits, so 3.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::newRow("1 line") << 1 << 2;
    QTest::newRow("10 lines") << 10 << 2;
    QTest::newRow("11 lines") << 11 << 3;
    QTest::newRow("100 lines") << 100 << 3;
    QTest::newRow("101 lines") << 101 << 4;
    QTest::newRow("1000 lines") << 1000 << 4;
}

void TestJSEdit::sidebarWidthFollowsTheLineCount()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("x;");
    // Joining puts line breaks only between the items, so the document has exactly the wanted
    // number of lines. A trailing break would add an empty one and shift the cases at 10 and 100.
    JSEdit *editor = makeEditor(text.join(QLatin1Char('\n')));
    const QFontMetrics metrics(editor->font());
    // The fold column is a square of one line's height, or one character wide if that is larger.
    // The sidebar is the number column plus this.
    const int fold = qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')));
    QCOMPARE(editor->sidebar()->width(), digits * metrics.horizontalAdvance(QLatin1Char('w')) + fold);
}

void TestJSEdit::sidebarParts()
{
    JSEdit *editor = makeEditor(QStringLiteral("a;\nb;"));
    auto *sidebar = static_cast<SidebarWidget *>(editor->sidebar());
    const QFontMetrics metrics(editor->font());
    const int fold = qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')));

    // The two parts are switched off one after the other, then one is switched back on, so each
    // step builds on the state left by the previous one. Hiding the numbers leaves the fold column
    // and both line entries in place.
    editor->setLineNumbersVisible(false);
    QCOMPARE(sidebar->width(), fold);
    QCOMPARE(sidebar->foldAreaWidth, fold);
    QCOMPARE(sidebar->entries.size(), 2);

    editor->setCodeFoldingEnabled(false);
    QVERIFY(!sidebar->isVisible());
    // With both parts off, the sidebar must also give up its margin: the text area begins at the
    // left edge of the contents.
    QCOMPARE(editor->viewport()->geometry().left(), editor->contentsRect().left());

    editor->setLineNumbersVisible(true);
    QVERIFY(sidebar->isVisible());
    // Folding is still off here, so only the number column returns, two characters wide for a
    // two-line document.
    QCOMPARE(sidebar->foldAreaWidth, 0);
    QCOMPARE(sidebar->width(), 2 * metrics.horizontalAdvance(QLatin1Char('w')));
    QCOMPARE(sidebar->entries.at(1).lineNumber, 2);
}

void TestJSEdit::foldability_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("foldable");
    QTest::newRow("closing on the next line") << "f() {\n}" << 1 << false;
    QTest::newRow("one line between") << "f() {\n  x;\n}" << 1 << true;
    // The single closing brace pairs with the second opening one. The unmatched first brace must
    // not stop the line from being foldable.
    QTest::newRow("first brace without partner") << "a { b {\nx;\n}" << 1 << true;
    QTest::newRow("brace in a string") << "s = '{';\nx;\n}" << 1 << false;
    QTest::newRow("brace in a comment") << "// {\nx;\n}" << 1 << false;
    // Line numbers beyond the end must give a plain false rather than reach for a block that does
    // not exist.
    QTest::newRow("line outside the document") << "f() {\nx;\n}" << 9 << false;
}

void TestJSEdit::foldability()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(bool, foldable);
    JSEdit *editor = makeEditor(text);
    QCOMPARE(editor->isFoldable(line), foldable);
}

void TestJSEdit::foldHidesTheInsideOnly()
{
    JSEdit *editor = makeEditor(QStringLiteral("f() {\n  x;\n}\ny;"));
    QVERIFY(!editor->isFolded(1));
    editor->fold(1);
    QVERIFY(editor->isFolded(1));
    QTextDocument *document = editor->document();
    QVERIFY(document->findBlockByNumber(0).isVisible());
    QVERIFY(!document->findBlockByNumber(1).isVisible());
    QVERIFY(document->findBlockByNumber(2).isVisible());
    auto *sidebar = static_cast<SidebarWidget *>(editor->sidebar());
    // Hidden lines get no entry. Of the four lines, 1, 3 and 4 remain, so the second entry carries
    // number 3: an index into the entries is not a line number.
    QCOMPARE(sidebar->entries.size(), 3);
    QCOMPARE(sidebar->entries.at(1).lineNumber, 3);
    QVERIFY(sidebar->entries.at(0).folded);
    editor->unfold(1);
    QVERIFY(document->findBlockByNumber(1).isVisible());
    QVERIFY(!editor->isFolded(1));
}

void TestJSEdit::nestedFoldsUnfoldTogether()
{
    JSEdit *editor = makeEditor(QStringLiteral("a {\n b {\n  c;\n }\n d;\n}"));
    // The inner block is folded first and is still folded when the outer one closes over it.
    // Unfolding the outer one must then show "c;" as well, with no inner fold left behind.
    editor->fold(2);
    QVERIFY(editor->isFolded(2));
    editor->fold(1);
    editor->unfold(1);
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.isVisible(), qPrintable(block.text()));
}

void TestJSEdit::clicksInTheFoldColumn()
{
    JSEdit *editor = makeEditor(QStringLiteral("f() {\n  x;\n}"));
    auto *sidebar = static_cast<SidebarWidget *>(editor->sidebar());
    const int y = sidebar->entries.at(0).top + 2;
    QTest::mouseClick(sidebar, Qt::LeftButton, {}, QPoint(2, y));
    QVERIFY2(!editor->isFolded(1), "a click in the number column does nothing");
    // The fold column lies at the right end of the sidebar, so half its width back from the right
    // edge is its middle. The same point is clicked twice to show that the marker toggles.
    const QPoint marker(sidebar->width() - sidebar->foldAreaWidth / 2, y);
    QTest::mouseClick(sidebar, Qt::LeftButton, {}, marker);
    QVERIFY(editor->isFolded(1));
    QTest::mouseClick(sidebar, Qt::LeftButton, {}, marker);
    QVERIFY(!editor->isFolded(1));
}

void TestJSEdit::braceHighlights_data()
{
    const QColor match(180, 238, 180);
    const QColor error(224, 128, 128);
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<BraceHighlights>("expected");

    // Positions count characters from 0 with a line break as one: in "a {\n}" the opening brace is
    // at 2 and the closing one at 4. The brace next to the cursor comes first in the list, then
    // its partner.
    QTest::newRow("before an opening brace")
        << "a {\n}" << 2 << BraceHighlights { { 2, match }, { 4, match } };
    QTest::newRow("opening without partner") << "a {\n" << 2 << BraceHighlights { { 2, error } };
    QTest::newRow("after a closing brace") << "{\nx }" << 5 << BraceHighlights { { 4, match }, { 0, match } };
    QTest::newRow("closing without partner") << "x }" << 3 << BraceHighlights { { 2, error } };
    // The brace at 3 is inside the string, so the partner of the one at 0 is the brace at 6, after
    // the line break at 5.
    QTest::newRow("braces in strings do not count")
        << "{ '}'\n}" << 0 << BraceHighlights { { 0, match }, { 6, match } };
    // The cursor touches a closing brace at 1 and an opening one at 2. Both pairs are marked, the
    // one ahead of the cursor first: 2 with 3, then 1 with 0.
    QTest::newRow("between two braces")
        << "{}{}" << 2 << BraceHighlights { { 2, match }, { 3, match }, { 1, match }, { 0, match } };
}

void TestJSEdit::braceHighlights()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    // The alias is needed here: the comma in the spelled-out pair type would split the macro's
    // arguments.
    QFETCH(BraceHighlights, expected);
    JSEdit *editor = makeEditor(text);
    QTextCursor textCursor = editor->textCursor();
    textCursor.setPosition(cursor);
    editor->setTextCursor(textCursor);
    QCOMPARE(highlights(editor), expected);
    // The cursor line must stay the first selection, since highlights() skips it by index.
    QCOMPARE(editor->extraSelections().first().format.background().color(), QColor(255, 255, 192));
}

void TestJSEdit::readOnlyShowsNoCursorLine()
{
    JSEdit *editor = makeEditor(QStringLiteral("a {\n}"));
    editor->setReadOnly(true);
    // Moving the cursor forces a fresh look at the highlights after the switch to read-only. The
    // end lies just after the closing brace, where an editable document would mark the pair too,
    // so the empty list covers both kinds of highlight.
    editor->moveCursor(QTextCursor::End);
    QVERIFY(editor->extraSelections().isEmpty());
}

void TestJSEdit::zoom()
{
    JSEdit *editor = makeEditor(QStringLiteral("x;"));
    QFont font = editor->font();
    font.setPointSize(12);
    editor->setFont(font);
    const int before = editor->sidebar()->width();
    // Sends one wheel step straight to the viewport, where a scroll area receives its wheel
    // events. The vertical delta is 120 for a notch up and -120 for a notch down, and the
    // modifiers travel in the event itself, so no key has to be pressed.
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor->viewport(), &event);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(editor->font().pointSize(), 15);
    // A larger font has wider digits and taller lines, so the sidebar must be laid out again along
    // with the text.
    QVERIFY(editor->sidebar()->width() > before);
    // Twenty notches are more than enough to hit the limit from either side: the size stops at 40
    // going up and at 10 going down.
    for (int i = 0; i < 20; ++i)
        wheel(120, Qt::ControlModifier);
    QCOMPARE(editor->font().pointSize(), 40);
    for (int i = 0; i < 20; ++i)
        wheel(-120, Qt::ControlModifier);
    QCOMPARE(editor->font().pointSize(), 10);
    // Control together with Shift must not zoom. The step goes up because the size is already at
    // its minimum, where an ignored step down would look the same as a clamped one.
    wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->font().pointSize(), 10);
}

void TestJSEdit::propertiesNotifyAlways()
{
    JSEdit *editor = makeEditor(QString());
    QSignalSpy spy(editor, &JSEdit::bracketsMatchingEnabledChanaged);
    editor->setBracketsMatchingEnabled(true);
    editor->setBracketsMatchingEnabled(true);
    // Setting the value it already has still emits the signal, so two equal calls count as two.
    // Listeners cannot take the signal as proof of a change.
    QCOMPARE(spy.count(), 2);
    editor->setTextWrapEnabled(false);
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
}

namespace {

// What is painted in the character cells from position to position + length of the viewport's
// picture: the background is the cell's most frequent colour, the text its pixel that differs most
// from it (the core of a stem, where antialiasing leaves the glyph's own colour).
struct PaintedCell
{
    QColor background;
    QColor text;
};

// The range must lie on one line, because the height comes from the start position alone. Cursor
// rectangles are in viewport coordinates and are used directly as pixel coordinates of the
// picture, so the picture must be a grab of the same viewport at one pixel per unit.
PaintedCell paintedCell(const JSEdit *editor, const QImage &shown, int position, int length)
{
    QTextCursor from(editor->document());
    from.setPosition(position);
    QTextCursor to(editor->document());
    to.setPosition(position + length);
    const QRect start = editor->cursorRect(from);
    // One pixel is left off at each side to keep out the neighbouring characters and whatever is
    // drawn on the boundary.
    const QRect cell(QPoint(start.left() + 1, start.top()),
                     QPoint(editor->cursorRect(to).left() - 1, start.bottom()));
    QHash<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ++counts[shown.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // The text starts out equal to the background with a ratio of 1, and only a pixel with a
    // higher ratio replaces it. A cell without a visible glyph therefore reports the same colour
    // twice and falls short of any contrast limit above 1.
    PaintedCell painted { QColor(background), QColor(background) };
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), painted.background);
        if (ratio > best) {
            best = ratio;
            painted.text = QColor(it.key());
        }
    }
    return painted;
}

} // namespace

void TestJSEdit::themeColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Keywords, strings, the text of the cursor line and a matched brace read on what is really
// painted under them (the theme's style sheet gives the background and the plain text): at least
// 4.5:1 in both themes, with the light theme's colours as they always were and the dark theme's of
// the same hues; a theme switch recolours the open editor.
void TestJSEdit::themeColours()
{
    QFETCH(bool, dark);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    lumetraInitResources();
    // A new temporary folder holds no configuration yet, so the user's own settings cannot
    // influence the theme. The detector is then put in place before init(), so that the start-up
    // theme is the one the row asks for.
    AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    ThemeManager::instance()->setDetector(new FakeThemeChangeDetector(dark));
    ThemeManager::instance()->init();
    QCOMPARE(ThemeManager::instance()->dark(), dark);

    // Line 0: keyword, plain text and a string; line 1: a keyword and a brace with its partner.
    const QString text = QStringLiteral("var s = 'abc';\nif (s) {\n  s;\n}\n");
    JSEdit *editor = makeEditor(text);
    // Without antialiasing every pixel of a glyph is the colour it is drawn in.
    QFont font = editor->font();
    font.setStyleStrategy(QFont::NoAntialias);
    editor->setFont(font);
    // A visible cursor would be drawn at the edge of the probed cell, most of all for the brace,
    // where the cursor stands directly before it.
    editor->setCursorWidth(0);
    QCOMPARE(editor->darkTheme(), dark);
    const int braceAt = text.indexOf(QLatin1Char('{'));

    // The first pass checks the theme the editor was created under, the second the same open
    // editor after a switch. Rows "light" and "dark" thus cover both directions.
    for (bool theme : { dark, !dark }) {
        if (theme != dark)
            ThemeManager::instance()->setDarkTheme(theme);
        QCOMPARE(editor->darkTheme(), theme);
        const QColor base = theme ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
        const QColor currentLine = JSEdit::defaultColor(JSEdit::CurrentLine, theme);
        const QColor match = JSEdit::defaultColor(JSEdit::BracketMatchBackground, theme);
        if (!theme) {
            // The light theme keeps the colours it always had.
            QCOMPARE(currentLine, QColor(255, 255, 192));
            QCOMPARE(match, QColor(180, 238, 180));
            QCOMPARE(JSEdit::defaultColor(JSEdit::KeywordText, theme), QColor(0, 0, 128));
            QCOMPARE(JSEdit::defaultColor(JSEdit::StringText, theme), QColor(128, 0, 0));
        } else {
            // The same hues as on the light theme.
            for (JSEdit::ColorComponent component : { JSEdit::CurrentLine, JSEdit::BracketMatchBackground,
                                                      JSEdit::KeywordText, JSEdit::StringText }) {
                const QColor light = JSEdit::defaultColor(component, false);
                const QColor darkVariant = JSEdit::defaultColor(component, true);
                // Hues are compared as plain numbers, not around the colour circle. The light
                // string colour has hue 0, so its dark variant needs a hue no higher than 5: a red
                // at 358 would be refused.
                QVERIFY2(qAbs(light.hsvHue() - darkVariant.hsvHue()) <= 5,
                         qPrintable(QStringLiteral("%1 against %2").arg(darkVariant.name(), light.name())));
            }
        }

        // One place to look at: where the cursor stands, which characters to sample, and the
        // colours they must have. The cursor position decides which line is the cursor line and
        // whether the brace is matched.
        struct Probe
        {
            const char *name;
            int cursor;
            int position;
            int length;
            QColor background;
            QColor colour; // invalid: the theme's plain text
        };
        // Position 14 is the end of the first line, which makes that line the cursor line. The
        // string with its quotes covers 8 to 12, "if" begins at 15 and the brace is at 22. Putting
        // the cursor at the brace moves the cursor line down, so the same string is then seen on
        // the plain background.
        const QVector<Probe> probes {
            { "keyword on the cursor line", 14, 0, 3, currentLine,
              JSEdit::defaultColor(JSEdit::KeywordText, theme) },
            { "plain text on the cursor line", 14, 4, 1, currentLine, QColor() },
            { "string on the cursor line", 14, 8, 5, currentLine,
              JSEdit::defaultColor(JSEdit::StringText, theme) },
            { "keyword on another line", 14, 15, 2, base, JSEdit::defaultColor(JSEdit::KeywordText, theme) },
            { "string on another line", braceAt, 8, 5, base,
              JSEdit::defaultColor(JSEdit::StringText, theme) },
            { "matched brace", braceAt, braceAt, 1, match, QColor() },
        };
        for (const Probe &probe : probes) {
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(probe.cursor);
            editor->setTextCursor(cursor);
            // Grabbed after the cursor is placed, since both highlights follow it. The file name
            // holds the start-up theme, the current theme and the cursor, as in
            // jsedit-light-dark-14.png; probes that share a cursor write the same picture again.
            const QImage shown = editor->viewport()->grab().toImage();
            // Kept in the test's home folder to be looked at.
            shown.save(QDir::home().filePath(
                QStringLiteral("jsedit-%1-%2-%3.png")
                    .arg(QLatin1String(dark ? "dark" : "light"), QLatin1String(theme ? "dark" : "light"))
                    .arg(probe.cursor)));
            const PaintedCell painted = paintedCell(editor, shown, probe.position, probe.length);
            const double ratio = contrastRatio(painted.text, painted.background);
            const QString what = QStringLiteral("%1 theme, %2: %3 on %4, %5:1")
                                     .arg(QLatin1String(theme ? "dark" : "light"), QLatin1String(probe.name),
                                          painted.text.name(), painted.background.name())
                                     .arg(ratio, 0, 'f', 2);
            QVERIFY2(painted.background == probe.background, qPrintable(what));
            if (probe.colour.isValid())
                QVERIFY2(painted.text == probe.colour, qPrintable(what));
            QVERIFY2(ratio >= 4.5, qPrintable(what));
        }
    }

    // A colour chosen for the editor stays through a theme switch.
    editor->setColor(JSEdit::KeywordText, QColor(10, 20, 30));
    // The loop ended on the opposite theme, so this is a real switch back and not a repeated
    // setting. The first format of the first block belongs to the keyword "var".
    ThemeManager::instance()->setDarkTheme(dark);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(14);
    editor->setTextCursor(cursor);
    QCOMPARE(editor->document()->firstBlock().layout()->formats().first().format.foreground().color(),
             QColor(10, 20, 30));

    // The editor goes before the theme manager it follows, and the pointer is cleared so that
    // cleanup() does not delete it a second time.
    delete m_editor;
    m_editor = nullptr;
    ThemeManager::free();
    AppConfig::free();
}

void TestJSEdit::chosenBackgroundAndText_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A background and plain text chosen with setColor() are what is painted, over the theme's style
// sheet, in both themes and after a switch, while the sheet the script window gives the editor
// (no frame) still holds.
void TestJSEdit::chosenBackgroundAndText()
{
    QFETCH(bool, dark);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    lumetraInitResources();
    AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    ThemeManager::instance()->setDetector(new FakeThemeChangeDetector(dark));
    ThemeManager::instance()->init();
    QCOMPARE(ThemeManager::instance()->dark(), dark);

    const QString text = QStringLiteral("var s = 'abc';\nfoo = bar;\n");
    JSEdit *editor = makeEditor(text);
    // The selector in the next sheet matches by object name, so without this name the sheet would
    // not apply.
    editor->setObjectName(QStringLiteral("JSEditor"));
    editor->setStyleSheet(QStringLiteral("#JSEditor{ border: 0; padding: 0; }"));
    QFont font = editor->font();
    font.setStyleStrategy(QFont::NoAntialias);
    editor->setFont(font);
    editor->setCursorWidth(0);

    const QColor background(0x20, 0x40, 0x10);
    const QColor plain(0xF0, 0xE0, 0x90);
    editor->setColor(JSEdit::TextBackground, background);
    editor->setColor(JSEdit::PlainText, plain);
    // The palette must report the chosen colours as well, so that code asking it agrees with what
    // is painted.
    QCOMPARE(editor->palette().color(QPalette::Base), background);
    QCOMPARE(editor->palette().color(QPalette::Text), plain);

    // "foo" on the second line: plain text away from the cursor's line.
    const int plainAt = text.indexOf(QLatin1String("foo"));
    // The third pass returns to the starting theme, which shows that the chosen colours survive a
    // switch away and back. The first pass makes no switch.
    for (bool theme : { dark, !dark, dark }) {
        if (theme != ThemeManager::instance()->dark())
            ThemeManager::instance()->setDarkTheme(theme);
        QCOMPARE(editor->darkTheme(), theme);
        QTextCursor cursor = editor->textCursor();
        // Keeps the cursor line on the first line, so its highlight cannot cover the background
        // behind "foo".
        cursor.setPosition(0);
        editor->setTextCursor(cursor);
        const QImage shown = editor->viewport()->grab().toImage();
        const PaintedCell painted = paintedCell(editor, shown, plainAt, 3);
        const QString what = QStringLiteral("%1 theme: %2 on %3")
                                 .arg(QLatin1String(theme ? "dark" : "light"), painted.text.name(),
                                      painted.background.name());
        QVERIFY2(painted.background == background, qPrintable(what));
        QVERIFY2(painted.text == plain, qPrintable(what));
        // Below the text the whole area has the chosen background, and the fold column continues it.
        QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() - 2)), background);
        const QImage side = editor->sidebar()->grab().toImage();
        // Two pixels in from the right and bottom edges of the sidebar is inside the fold column
        // and below the last entry, clear of numbers and markers.
        QCOMPARE(QColor(side.pixel(side.width() - 2, side.height() - 2)), background);
        // The window's sheet still takes the theme's frame away.
        QCOMPARE(editor->viewport()->geometry().left(), editor->sidebar()->width());
        QCOMPARE(editor->viewport()->geometry().top(), 0);
    }

    delete m_editor;
    m_editor = nullptr;
    ThemeManager::free();
    AppConfig::free();
}

void TestJSEdit::chosenBackgroundKeepsItsAlpha_data()
{
    QTest::addColumn<int>("alpha");
    // The telling case: read as a fraction, 1 would be painted with an alpha of 255, far outside
    // the tolerance below.
    QTest::newRow("almost clear") << 1;
    QTest::newRow("half") << 128;
    QTest::newRow("opaque") << 255;
}

// The style sheet reads an alpha of 1 written as a number as a fraction (fully opaque): a chosen
// background that is almost clear must stay almost clear.
void TestJSEdit::chosenBackgroundKeepsItsAlpha()
{
    QFETCH(int, alpha);
    JSEdit *editor = makeEditor(QStringLiteral("x\n"));
    const QColor background(0x20, 0x40, 0x10, alpha);
    editor->setColor(JSEdit::TextBackground, background);
    const QImage shown = editor->viewport()->grab().toImage();
    // Reads the pixel with its alpha, which building a colour from the plain pixel value would
    // drop. The point is in the empty area below the text, and a difference of one step is allowed
    // for rounding.
    const QColor painted = shown.pixelColor(shown.width() / 2, shown.height() - 2);
    QVERIFY2(qAbs(painted.alpha() - alpha) <= 1,
             qPrintable(QStringLiteral("painted %1").arg(painted.name(QColor::HexArgb))));
}

// Supplies a main() with a full QApplication, which widgets require. The moc output is included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestJSEdit)
#include "tst_jsedit.moc"
