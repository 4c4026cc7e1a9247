/*
 * Keeps the sidebar, the cursor highlights and the folded lines in step with the text. Scrolling,
 * resizing, zooming and a new line count lead to updateSidebar(), which computes the sidebar
 * afresh; cursor moves lead to updateCursor(), which rebuilds the highlights. Brace searches read
 * the records that the highlighter stores in each line, so they depend on it having run there. A
 * fold exists only as hidden lines, with no list beside them. Colours come from setColor(), which
 * is remembered per component, or from the theme's defaults.
 */
#include "jsedit.h"

#include "jsblockdata.h"
#include "jsdoclayout.h"
#include "jshighlighter.h"
#include "sidebarwidget.h"
#include "thememanager.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

class JSEditPrivate
{
public:
    JSEdit *editor = nullptr;
    JSDocLayout *layout = nullptr;
    JSHighlighter *highlighter = nullptr;
    SidebarWidget *sidebar = nullptr;
    bool lineNumbersShown = true;
    bool wrapEnabled = true;
    QColor currentLineColor = QColor(255, 255, 192);
    bool bracketsMatchingOn = true;
    QList<int> matchPositions;
    QColor matchColor = QColor(180, 238, 180);
    QList<int> errorPositions;
    QColor errorColor = QColor(224, 128, 128);
    bool foldingOn = true;
    bool dark = false;
    // Components set through setColor(), which the theme leaves alone.
    QSet<int> chosenColors;
    // The rule that carries a chosen background and plain text, last added to the editor's sheet.
    QString colorRule;
    QColor chosenBase;
    QColor chosenText;
};

namespace {

// The theme's style sheet paints the text area's background and text over the palette, and only
// the editor's own sheet outranks it; the chosen colours go there after the sheet it already holds.
void applyChosenColorRule(JSEdit *editor, JSEditPrivate *d)
{
    // The rule added last time is cut off only while it still ends the sheet, so repeated choices
    // replace one rule instead of piling up. A sheet set in between is kept whole and gets the
    // rule appended.
    QString sheet = editor->styleSheet();
    if (!d->colorRule.isEmpty() && sheet.endsWith(d->colorRule))
        sheet.chop(d->colorRule.size());
    // "#AARRGGBB": the sheet reads an alpha of 0 or 1 in rgba() as a fraction.
    const auto css = [](const QColor &color) { return color.name(QColor::HexArgb); };
    QStringList declarations;
    if (d->chosenBase.isValid())
        declarations << QStringLiteral("background-color: %1;").arg(css(d->chosenBase));
    if (d->chosenText.isValid())
        declarations << QStringLiteral("color: %1;").arg(css(d->chosenText));
    d->colorRule = QStringLiteral("\nJSEdit { %1 }").arg(declarations.join(QLatin1Char(' ')));
    editor->setStyleSheet(sheet + d->colorRule);
}

// Returns null for a line without a record, which differs from an empty list: the highlighter
// creates a record at a line's first brace and later only empties it. The list belongs to the
// block, so the pointer is for immediate use.
const QList<int> *bracesOf(const QTextBlock &block)
{
    const auto *data = static_cast<const JSBlockData *>(block.userData());
    return data ? &data->bracePositions : nullptr;
}

bool hasBraces(const QTextBlock &block)
{
    const QList<int> *braces = bracesOf(block);
    return braces && !braces->isEmpty();
}

// Counts an opening brace as +1 and a closing one as -1 until the depth is back at 0. In "{ a { b
// } }" with position 0, the braces at 4, 8 and 10 give 2, 1 and 0, so 10 is returned. The result
// is -1 when the text ends first. The caller makes sure that an opening brace stands at position.
int findClosingMatch(const QTextDocument *document, int position)
{
    QTextBlock block = document->findBlock(position);
    if (!hasBraces(block))
        return -1;
    int depth = 1;
    for (; block.isValid(); block = block.next()) {
        const QList<int> *braces = bracesOf(block);
        if (!braces)
            continue;
        const int start = block.position();
        for (int offset : *braces) {
            const int q = start + offset;
            // The starting brace is already in the initial depth, and those before it lie outside
            // the construct.
            if (q <= position)
                continue;
            depth += document->characterAt(q) == QLatin1Char('{') ? 1 : -1;
            if (depth == 0)
                return q;
        }
    }
    return -1;
}

// Finds the partner of the first opening brace on the line that has one. Closing braces are
// skipped, so in "} else {" the search starts at the last character; -1 means that no brace opened
// on this line is closed.
int findClosingConstruct(const QTextBlock &line)
{
    if (!line.isValid() || !hasBraces(line))
        return -1;
    const QTextDocument *document = line.document();
    for (int offset : *bracesOf(line)) {
        const int position = line.position() + offset;
        if (document->characterAt(position) != QLatin1Char('{'))
            continue;
        const int match = findClosingMatch(document, position);
        if (match >= 0)
            return match;
    }
    return -1;
}

} // namespace

JSEdit::JSEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , d(std::make_unique<JSEditPrivate>())
{
    d->editor = this;
    d->layout = new JSDocLayout(document());
    d->highlighter = new JSHighlighter(document());
    d->sidebar = new SidebarWidget(this);
    // QPlainTextEdit needs a layout derived from QPlainTextDocumentLayout; the document takes
    // ownership of it.
    document()->setDocumentLayout(d->layout);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &JSEdit::updateCursor);
    connect(this, &QPlainTextEdit::blockCountChanged, this, qOverload<>(&JSEdit::updateSidebar));
    connect(this, &QPlainTextEdit::updateRequest, this,
            qOverload<const QRect &, int>(&JSEdit::updateSidebar));

    QFont textFont = font();
    textFont.setPointSize(12);
    textFont.setFamily(QStringLiteral("Monaco"));
    // The family is rarely installed outside its home platform; the hint keeps the fallback
    // fixed-pitch, so the columns of the code stay aligned.
    textFont.setStyleHint(QFont::TypeWriter);
    setFont(textFont);

    if (ThemeManager::exists()) {
        ThemeManager *themes = ThemeManager::instance();
        d->dark = themes->dark();
        connect(themes, &ThemeManager::changed, this, &JSEdit::setDarkTheme);
    }
    if (d->dark)
        applyThemeColors();
}

QColor JSEdit::defaultColor(ColorComponent component, bool dark)
{
    // Dark variants measured against the dark theme's editor background (#1E1E1E) and, for the
    // token colours, against the dark cursor line too: every one reads at 4.5:1 or more on both.
    switch (component) {
    case TextBackground:
    case PlainText:
        return QColor();
    case CommentText:
        return dark ? QColor(0x99, 0x99, 0x99) : QColor(128, 128, 128);
    case NumberText:
        return dark ? QColor(0x66, 0xCC, 0x66) : QColor(0, 128, 0);
    case StringText:
        return dark ? QColor(0xFF, 0x80, 0x80) : QColor(128, 0, 0);
    case OperatorText:
        return dark ? QColor(0xCC, 0xCC, 0x33) : QColor(128, 128, 0);
    case IdentifierText:
        return dark ? QColor(0xB4, 0xB4, 0xFF) : QColor(0, 0, 32);
    case KeywordText:
        return dark ? QColor(0x99, 0x99, 0xFF) : QColor(0, 0, 128);
    case BuiltInText:
        return dark ? QColor(0x4D, 0xCC, 0xCC) : QColor(0, 128, 128);
    case SidebarBackground:
        return dark ? QColor(0x33, 0x33, 0x33) : QColor(192, 192, 192);
    case LineNumberText:
        return dark ? QColor(0xB0, 0xB0, 0xB0) : QColor(Qt::black);
    case CurrentLine:
        return dark ? QColor(0x2E, 0x2E, 0x22) : QColor(255, 255, 192);
    case MarkBackground:
        // Marked text is black on it in both themes.
        return QColor(255, 255, 0);
    case BracketMatchBackground:
        return dark ? QColor(0x2E, 0x5A, 0x2E) : QColor(180, 238, 180);
    case BracketErrorBackground:
        return dark ? QColor(0x7A, 0x2A, 0x2A) : QColor(224, 128, 128);
    case FoldMarker:
        return dark ? QColor(0x80, 0x80, 0x80) : QColor(192, 192, 192);
    }
    return QColor();
}

bool JSEdit::darkTheme() const
{
    return d->dark;
}

void JSEdit::setDarkTheme(bool dark)
{
    if (dark == d->dark)
        return;
    d->dark = dark;
    applyThemeColors();
}

void JSEdit::applyThemeColors()
{
    // A component once given to setColor() is not overwritten here, whichever theme follows.
    const auto take = [this](ColorComponent component) { return !d->chosenColors.contains(component); };
    const bool dark = d->dark;
    SidebarWidget *sidebar = d->sidebar;
    if (take(SidebarBackground))
        sidebar->backgroundColor = defaultColor(SidebarBackground, dark);
    if (take(LineNumberText))
        sidebar->numberColor = defaultColor(LineNumberText, dark);
    if (take(FoldMarker))
        sidebar->markerColor = defaultColor(FoldMarker, dark);
    // The fold column continues the text area; its dark colour is the style sheet's background.
    if (take(TextBackground))
        sidebar->foldAreaColor = dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
    if (take(CurrentLine))
        d->currentLineColor = defaultColor(CurrentLine, dark);
    if (take(BracketMatchBackground))
        d->matchColor = defaultColor(BracketMatchBackground, dark);
    if (take(BracketErrorBackground))
        d->errorColor = defaultColor(BracketErrorBackground, dark);

    // The token colours go over in one table, so the document is rehighlighted once and not once
    // per colour. PlainText is left out, since the highlighter uses it only for the text of marks.
    QHash<int, QColor> tokens;
    for (ColorComponent component : { CommentText, NumberText, StringText, OperatorText, IdentifierText,
                                      KeywordText, BuiltInText, MarkBackground }) {
        if (take(component))
            tokens.insert(component, defaultColor(component, dark));
    }
    d->highlighter->setColors(tokens);
    // The extra selections carry copies of the colours and must be rebuilt to show the new ones.
    updateCursor();
    updateSidebar();
}

// The layout and the highlighter are children of the document, which goes with the editor.
JSEdit::~JSEdit() = default;

QWidget *JSEdit::sidebar() const
{
    return d->sidebar;
}

void JSEdit::setColor(ColorComponent component, const QColor &color)
{
    d->chosenColors.insert(component);
    switch (component) {
    case TextBackground:
    case PlainText: {
        if (component == TextBackground)
            d->chosenBase = color;
        else
            d->chosenText = color;
        applyChosenColorRule(this, d.get());
        // The palette says the same, for whoever reads it; the sheet may have polished it anew.
        QPalette pal = palette();
        pal.setBrush(QPalette::All, component == TextBackground ? QPalette::Base : QPalette::Text, color);
        setPalette(pal);
        if (component == TextBackground) {
            d->sidebar->foldAreaColor = color;
            updateSidebar();
        }
        break;
    }
    case SidebarBackground:
        d->sidebar->backgroundColor = color;
        updateSidebar();
        break;
    case LineNumberText:
        d->sidebar->numberColor = color;
        updateSidebar();
        break;
    case CurrentLine:
        d->currentLineColor = color;
        updateCursor();
        break;
    case BracketMatchBackground:
        d->matchColor = color;
        updateCursor();
        break;
    case BracketErrorBackground:
        d->errorColor = color;
        updateCursor();
        break;
    case FoldMarker:
        d->sidebar->markerColor = color;
        updateSidebar();
        break;
    default:
        d->highlighter->setColor(component, color);
        updateCursor();
        break;
    }
}

QStringList JSEdit::keywords() const
{
    return d->highlighter->keywords();
}

void JSEdit::setKeywords(const QStringList &keywords)
{
    d->highlighter->setKeywords(keywords);
}

bool JSEdit::isBracketsMatchingEnabled() const
{
    return d->bracketsMatchingOn;
}

bool JSEdit::isCodeFoldingEnabled() const
{
    return d->foldingOn;
}

bool JSEdit::isLineNumbersVisible() const
{
    return d->lineNumbersShown;
}

bool JSEdit::isTextWrapEnabled() const
{
    return d->wrapEnabled;
}

void JSEdit::setBracketsMatchingEnabled(bool enable)
{
    d->bracketsMatchingOn = enable;
    updateCursor();
    emit bracketsMatchingEnabledChanaged(enable);
}

void JSEdit::setCodeFoldingEnabled(bool enable)
{
    d->foldingOn = enable;
    updateSidebar();
    emit codeFoldingEnabledChanged(enable);
}

void JSEdit::setLineNumbersVisible(bool visible)
{
    d->lineNumbersShown = visible;
    updateSidebar();
    emit lineNumbersVisibleChanged(visible);
}

void JSEdit::setTextWrapEnabled(bool enable)
{
    d->wrapEnabled = enable;
    setLineWrapMode(enable ? WidgetWidth : NoWrap);
    emit textWrapEnabledChanged(enable);
}

void JSEdit::mark(const QString &text, Qt::CaseSensitivity sensitivity)
{
    d->highlighter->mark(text, sensitivity);
}

void JSEdit::mark(const QString &text)
{
    mark(text, Qt::CaseInsensitive);
}

void JSEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // The sidebar is placed by hand and not by a layout, so its height and entries must follow
    // each resize.
    updateSidebar();
}

void JSEdit::wheelEvent(QWheelEvent *event)
{
    // Only Ctrl by itself zooms here; any other combination, such as Ctrl+Shift, goes to the base
    // class.
    if (event->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A wheel notch of 120 gives 120 / 20 = 6, held to 3 points; a finer delta of 40 gives 2, and
    // one below 20 gives none. The size itself stays within 10 to 40 points.
    const int step = qBound(-3, event->angleDelta().y() / 20, 3);
    QFont textFont = font();
    textFont.setPointSize(qBound(10, textFont.pointSize() + step, 40));
    setFont(textFont);
    updateSidebar();
    event->accept();
}

void JSEdit::updateSidebar(const QRect &, int dy)
{
    // Plain repaints, such as that of the blinking cursor, arrive with dy 0; only a scroll moves
    // the lines, so only then is the sidebar computed again.
    if (dy != 0)
        updateSidebar();
}

// Works out the width first, which also becomes the viewport's left margin, then one entry for
// each line in view. Whatever changes the font, the folds or the scroll position must lead here,
// or the sidebar shows old lines.
void JSEdit::updateSidebar()
{
    SidebarWidget *sidebar = d->sidebar;
    if (!d->lineNumbersShown && !d->foldingOn) {
        sidebar->hide();
        setViewportMargins(0, 0, 0, 0);
        sidebar->setGeometry(0, 0, 0, height());
        return;
    }

    sidebar->foldAreaWidth = 0;
    sidebar->font = font();
    sidebar->show();
    const QFontMetrics metrics(font());
    int w = 0;
    if (d->lineNumbersShown) {
        // Starts at two digits and adds one each time the line count exceeds the limit: 10 lines
        // get 2, while 150 lines raise the limit to 100 and then 1000 and get 4. The highest
        // number thus fits, often with a digit to spare.
        int digits = 2;
        int limit = 10;
        while (limit < blockCount()) {
            limit *= 10;
            ++digits;
        }
        w += digits * metrics.horizontalAdvance(QLatin1Char('w'));
    }
    if (d->foldingOn) {
        const int foldWidth = qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')));
        sidebar->foldAreaWidth = foldWidth;
        w += foldWidth;
    }
    setViewportMargins(w, 0, 0, 0);
    sidebar->setGeometry(0, 0, w, height());

    const QRect area(0, 0, w, height());
    QVector<BlockInfo> entries;
    // Starting at the first visible block and stopping below the bottom edge keeps the work to the
    // lines in view, which matters because isFoldable() may search to the end of the text.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QRectF geometry = blockBoundingGeometry(block).translated(contentOffset());
        if (geometry.top() > area.bottom())
            break;
        if (!geometry.toRect().intersects(area) && !area.intersects(geometry.toAlignedRect()))
            continue;
        BlockInfo info;
        info.top = int(geometry.top());
        info.lineNumber = block.blockNumber() + 1;
        info.foldable = d->foldingOn && isFoldable(info.lineNumber);
        info.folded = d->foldingOn && isFolded(info.lineNumber);
        entries.append(info);
    }
    sidebar->entries = entries;
    sidebar->update();
}

bool JSEdit::isFoldable(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    const int closing = findClosingConstruct(block);
    if (closing < 0)
        return false;
    return document()->findBlock(closing).blockNumber() > line;
}

bool JSEdit::isFolded(int line) const
{
    if (line < 1)
        return false;
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return false;
    // A line counts as folded when the one after it is hidden, so the last line of the text never
    // does.
    const QTextBlock next = block.next();
    return next.isValid() && !next.isVisible();
}

void JSEdit::fold(int line)
{
    if (line < 1)
        return;
    const QTextBlock start = document()->findBlockByNumber(line - 1);
    const int closing = findClosingConstruct(start);
    if (closing < 0)
        return;
    const QTextBlock end = document()->findBlock(closing);
    for (QTextBlock block = start.next(); block.isValid() && block != end; block = block.next()) {
        block.setVisible(false);
        block.setLineCount(0);
    }
    // Changing the visibility does not by itself cause a new layout. The range runs from the start
    // of the opening line through the closing brace.
    document()->markContentsDirty(start.position(), closing - start.position() + 1);
    updateSidebar();
    viewport()->update();
    emit d->layout->documentSizeChanged(d->layout->documentSize());
}

void JSEdit::unfold(int line)
{
    if (line < 1)
        return;
    const QTextBlock start = document()->findBlockByNumber(line - 1);
    if (!start.isValid())
        return;
    int end = -1;
    // Shows the unbroken run of hidden lines below without asking for braces, so a fold still
    // opens after its closing brace was deleted. Folds nested in the run open with it.
    for (QTextBlock block = start.next(); block.isValid() && !block.isVisible(); block = block.next()) {
        block.setVisible(true);
        // A line without a finished layout reports 0 lines, and with that count it would stay out
        // of the scroll range.
        block.setLineCount(qMax(1, block.layout()->lineCount()));
        end = block.position() + block.length() - 1;
    }
    // Nothing was hidden, so the range falls back to the construct's end; without a closed
    // construct, end stays -1 and nothing is marked.
    if (end < 0)
        end = findClosingConstruct(start);
    if (end >= start.position())
        document()->markContentsDirty(start.position(), end - start.position() + 1);
    updateSidebar();
    viewport()->update();
    emit d->layout->documentSizeChanged(d->layout->documentSize());
}

void JSEdit::toggleFold(int line)
{
    if (isFolded(line))
        unfold(line);
    else
        fold(line);
}

// Looks at two characters: an opening brace right of the cursor and a closing one left of it.
// Between } and { both apply, and both pairs are shown. A brace without a partner goes to the
// error list. A read-only editor gets no selections, not even the cursor's line.
void JSEdit::updateCursor()
{
    if (isReadOnly()) {
        setExtraSelections({});
        return;
    }
    d->matchPositions.clear();
    d->errorPositions.clear();

    const QTextCursor cursor = textCursor();
    const QTextDocument *doc = document();
    if (d->bracketsMatchingOn && bracesOf(cursor.block())) {
        const int p = cursor.position();
        if (doc->characterAt(p) == QLatin1Char('{')) {
            const int match = findClosingMatch(doc, p);
            if (match >= 0)
                d->matchPositions << p << match;
            else
                d->errorPositions << p;
        }
        // At the start of a line the character before the cursor is the paragraph separator, so a
        // closing brace found here is on the cursor's own line.
        if (p > 0 && doc->characterAt(p - 1) == QLatin1Char('}')) {
            const QTextBlock own = doc->findBlock(p);
            bool found = false;
            if (hasBraces(own)) {
                int depth = 1;
                // The search of findClosingMatch() run backwards, with closing braces adding to
                // the depth. In "{ { } }" with the cursor at 7, the brace at 6 is the starting one
                // and is skipped; those at 4, 2 and 0 give 2, 1 and 0, so the partner is at 0.
                for (QTextBlock block = own; block.isValid() && !found; block = block.previous()) {
                    const QList<int> *braces = bracesOf(block);
                    if (!braces)
                        continue;
                    for (int k = braces->size() - 1; k >= 0; --k) {
                        const int q = block.position() + braces->at(k);
                        if (q >= p - 1)
                            continue;
                        depth += doc->characterAt(q) == QLatin1Char('}') ? 1 : -1;
                        if (depth == 0) {
                            d->matchPositions << p - 1 << q;
                            found = true;
                            break;
                        }
                    }
                }
            }
            if (!found)
                d->errorPositions << p - 1;
        }
    }

    QList<QTextEdit::ExtraSelection> selections;
    QTextEdit::ExtraSelection line;
    line.format.setBackground(d->currentLineColor);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = cursor;
    // A full-width selection needs a cursor without selected text to colour the whole row.
    line.cursor.clearSelection();
    // The cursor's line goes in first, so that the brace colours are painted over it.
    selections << line;
    auto brace = [&](int position, const QColor &color) {
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(color);
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(position);
        selection.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        selections << selection;
    };
    for (int position : qAsConst(d->matchPositions))
        brace(position, d->matchColor);
    for (int position : qAsConst(d->errorPositions))
        brace(position, d->errorColor);
    setExtraSelections(selections);
}
