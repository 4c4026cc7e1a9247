/*
 * Shows a log file with its multi-line JSON messages folded into one clickable line each, and
 * opens pop-ups for those messages and for pictures named in the log. load() reads the file once
 * and fills three things that belong together: the shown text, the event list and the map of
 * folded messages. Events and messages are keyed by the number of the shown line, counted from 0,
 * which equals the block number in the document. Clicks and event jumps rely on that match, so
 * each shown line must remain exactly one block.
 */
#include "logviewer.h"

#include "loghighlighter.h"
#include "simpleimagepanel.h"
#include "utilsgui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Has to agree with the stamp length in LogHighlighter: both look for "|" at 23 and the entry text
// from 24.
constexpr int ViewerStampLength = 24;
// Limits for the content; openJsonPopup() adds 40 and 30 for the frame, so the pop-up is at most
// 800 by 500.
constexpr int JsonPopupMaxWidth = 760;
constexpr int JsonPopupMaxHeight = 470;

// Characters that the text document would turn into a line break of its own; inside one log
// line they would shift every later displayed line against the line numbers kept here.
QString withoutBlockBreaks(QString line)
{
    for (QChar &c : line) {
        const ushort u = c.unicode();
        if (u == '\r' || u == 0x2028 || u == 0x2029 || u == 0xfdd0 || u == 0xfdd1)
            c = QLatin1Char(' ');
    }
    return line;
}

// Tells the start of a new entry from the continuation lines of a JSON message, which carry no
// stamp.
bool isEntryLine(const QString &line)
{
    return line.size() >= ViewerStampLength && line.at(ViewerStampLength - 1) == QLatin1Char('|');
}

// The result points into line and is valid only while that string lives unchanged.
QStringRef entryText(const QString &line)
{
    return line.size() >= ViewerStampLength ? line.midRef(ViewerStampLength) : QStringRef();
}

} // namespace

LogViewer::LogViewer(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                            | Qt::LinksAccessibleByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Belongs to the document and is deleted with it.
    m_highlighter = new LogHighlighter(document());

    QFont viewFont = font();
    viewFont.setPointSize(12);
    viewFont.setFamily(QStringLiteral("Monaco"));
    // The family is rarely installed outside its home platform; the hint keeps the fallback
    // fixed-pitch so that columns of the log stay aligned.
    viewFont.setStyleHint(QFont::TypeWriter);
    viewFont.setFixedPitch(true);
    setFont(viewFont);

    QScrollBar *across = horizontalScrollBar();
    connect(across, &QScrollBar::valueChanged, this, [this, across](int value) {
        // Distance from the side where reading starts. In a right-to-left layout with maximum 500
        // and value 450 it is 50.
        m_fromLineStart = isRightToLeft() ? across->maximum() - value : value;
    });
    // Emitted before the bar bounds its value by the new range.
    connect(across, &QScrollBar::rangeChanged, this, [this](int, int maximum) { keepReadingStart(maximum); });
}

// Keeps the distance from the line start when the range changes: with a distance of 50, a maximum
// growing from 500 to 800 moves the value from 450 to 750. Left-to-right needs nothing, as the
// value itself is that distance.
void LogViewer::keepReadingStart(int maximum)
{
    if (!isRightToLeft())
        return;
    QScrollBar *across = horizontalScrollBar();
    across->setValue(qBound(across->minimum(), maximum - m_fromLineStart, maximum));
}

QString LogViewer::jsonLineToHtml(const QString &line)
{
    static const QRegularExpression quoted(QStringLiteral("(\".*\")"));
    QString html = line;
    // Server replies are outside text: neutralise markup before the viewer adds its own.
    html.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    html.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    html.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    html.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    html.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
    // Comes last, because the steps above would escape the tag itself. The match is greedy, so a
    // key and its string value on one line form a single green span.
    html.replace(quoted, QStringLiteral("<font color=\"green\">\\1</font>"));
    return html;
}

// Returns false before anything is cleared, so a file that cannot be opened leaves the present log
// on view.
bool LogViewer::load(const QString &fileName, const QString &folder)
{
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;

    m_logFolder = folder;
    m_events.clear();
    m_jsonMessages.clear();

    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString shown;
    QString json;
    // Number of the line shown next, not of the line in the file: the body lines of folded
    // messages are not counted.
    int lineNumber = 0;
    bool inJson = false;
    QString raw;
    while (in.readLineInto(&raw)) {
        const QString cut = withoutBlockBreaks(raw.left(MaxLineLength));
        // The start event points to the line below the banner. That block exists even when the
        // banner ends the log, because the final line break adds an empty block.
        if (cut.contains(QLatin1String("|---")))
            m_events.append(
                Event(cut.left(ViewerStampLength) + QStringLiteral("Start application"), lineNumber + 1));
        if (cut.contains(QLatin1String("Calibration started"))
            || cut.contains(QLatin1String("Calibration stopped"))
            || cut.contains(QLatin1String("Calibration complete")))
            m_events.append(Event(cut, lineNumber));

        QString line = cut;
        if (cut.size() == MaxLineLength)
            line += QLatin1Char('"'); // closes a quoted span that the cut left open
        line += QLatin1Char('\n');

        if (inJson) {
            // The first stamped line ends the message. It is then handled below like any other
            // line and may itself start the next message.
            if (isEntryLine(line)) {
                m_jsonMessages.insert(lineNumber - 1, json);
                inJson = false;
            } else {
                json += jsonLineToHtml(line);
                continue;
            }
        }

        const QStringRef text = entryText(line);
        // Matches only when "{" ends the line, so a message written on a single line is shown as
        // it is. line may be reassigned in the branch because text is not read after that.
        if (text == QLatin1String("sending:  {\n")) {
            json = QStringLiteral("sending:&nbsp;&nbsp;{<br>");
            // The text after the stamp has to begin with "JSON": the highlighter and
            // mousePressEvent() recognise the placeholder by it.
            line = line.left(ViewerStampLength) + QStringLiteral("JSON sent (click to view)\n");
            inJson = true;
        } else if (text == QLatin1String("received:  {\n")) {
            json = QStringLiteral("received:&nbsp;&nbsp;{<br>");
            line = line.left(ViewerStampLength) + QStringLiteral("JSON received (click to view)\n");
            inJson = true;
        }
        shown += line;
        ++lineNumber;
    }
    // The log ended within a message, so no stamped line came to store it.
    if (inJson)
        m_jsonMessages.insert(lineNumber - 1, json);

    setPlainText(shown);
    return true;
}

// Searches from the cursor and, failing that, once more from the opposite end of the document. A
// hit becomes the selection, from which the next call goes on.
void LogViewer::findString(const QString &text, bool backward, bool caseSensitive, bool wholeWords)
{
    QTextDocument::FindFlags flags;
    if (backward)
        flags |= QTextDocument::FindBackward;
    if (caseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;

    if (find(text, flags))
        return;
    const QTextCursor saved = textCursor();
    QTextCursor wrapped = saved;
    wrapped.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(wrapped);
    // The cursor was moved for the second search; without a hit it goes back, together with its
    // selection.
    if (!find(text, flags))
        setTextCursor(saved);
}

QStringList LogViewer::getEvents() const
{
    QStringList names;
    names.reserve(m_events.size());
    for (const Event &event : m_events)
        names.append(event.first);
    return names;
}

// Finds the event by its text. The loop goes on after a match, so among entries with the same text
// the last one decides the position.
void LogViewer::scrollToEvent(const QString &event)
{
    for (const Event &entry : qAsConst(m_events)) {
        if (entry.first != event)
            continue;
        const QTextBlock block = document()->findBlockByNumber(entry.second);
        if (!block.isValid())
            continue;
        // From the end, moving up to the line brings it to the top of the view.
        moveCursor(QTextCursor::End);
        setTextCursor(QTextCursor(block));
    }
}

// Gives the full path of a picture lying directly in the log folder, or an empty string. The name
// comes from the log text, so separators and dot names are refused before the disk is asked.
QString LogViewer::picturePath(const QString &name) const
{
    if (m_logFolder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name == QLatin1String("..") || name == QLatin1String("."))
        return QString();
    const QDir folder(m_logFolder);
    const QFileInfo info(folder.filePath(name));
    if (!info.isFile())
        return QString();
    // A link placed in the folder must not lead out of it either.
    const QString folderPath = folder.canonicalPath();
    const QString target = info.canonicalFilePath();
    // Both paths have their links resolved, so a link is accepted only if its target lies in the
    // same folder. The canonical path is empty when it cannot be resolved.
    if (folderPath.isEmpty() || target.isEmpty() || QFileInfo(target).absolutePath() != folderPath)
        return QString();
    return info.absoluteFilePath();
}

void LogViewer::wheelEvent(QWheelEvent *event)
{
    // Compares the whole modifier set, so Ctrl+Shift scrolls too.
    if (event->modifiers() != Qt::ControlModifier) {
        // The text edit itself would zoom on any combination with Ctrl; only plain Ctrl zooms here.
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A usual wheel notch of 120 gives 6 and is held to 3 points; movements below 20 give 0 and
    // leave the size alone.
    const int step = qBound(-3, event->angleDelta().y() / 20, 3);
    QFont viewFont = font();
    int size = viewFont.pointSize() + step;
    if (size > MaxFontSize)
        size = MaxFontSize;
    if (size < MinFontSize + 1)
        size = MinFontSize;
    viewFont.setPointSize(size);
    setFont(viewFont);
    event->accept();
}

void LogViewer::mousePressEvent(QMouseEvent *event)
{
    QTextCursor cursor = cursorForPosition(event->pos());
    // Without wrapping, the line under the cursor is the whole log line.
    cursor.select(QTextCursor::LineUnderCursor);
    const QString line = cursor.selectedText();

    const QRegularExpressionMatch picture = LogHighlighter::picturePattern().match(line);
    if (picture.hasMatch()) {
        // The press ends here even when no picture could be opened, so it does not start a
        // selection.
        openPicturePopup(picture.captured(1), event->globalPos());
        event->accept();
        return;
    }
    // The block number is the key under which load() stored the message. The press still goes on
    // to the base class afterwards.
    if (line.midRef(ViewerStampLength, 4) == QLatin1String("JSON"))
        openJsonPopup(cursor.blockNumber(), event->globalPos());
    QPlainTextEdit::mousePressEvent(event);
}

bool LogViewer::openPicturePopup(const QString &name, const QPoint &globalPos)
{
    const QString path = picturePath(name);
    QPixmap picture;
    // Tested before the pop-up is created, so a refused name or an unreadable file leaves no empty
    // window behind.
    if (path.isEmpty() || !picture.load(path))
        return false;
    auto *popup = new QWidget(this, Qt::Popup);
    // The viewer is the parent, but each pop-up is already deleted on closing and so they do not
    // pile up.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto *panel = new SimpleImagePanel(popup);
    panel->setZoom(2);
    panel->setPicture(picture);
    popup->resize(panel->sizeHint());
    placePopup(popup, globalPos);
    return true;
}

void LogViewer::openJsonPopup(int line, const QPoint &globalPos)
{
    auto *popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setProperty("class", QStringLiteral("tooltipclass"));
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *scroll = new QScrollArea(popup);
    scroll->setObjectName(QStringLiteral("popupScroll"));
    scroll->setStyleSheet(QStringLiteral("#popupScroll{ border: 0; }"));
    auto *label = new QLabel;
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(false);
    label->setFont(font());
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Gives an empty string when no message is stored for the line.
    QString html = m_jsonMessages.value(line);
    if (m_highlighter->darkTheme()) {
        // The stored markup is the viewer's own (outside text is escaped), so its green tags are
        // the only ones.
        html.replace(
            QLatin1String("<font color=\"green\">"),
            QStringLiteral("<font color=\"%1\">").arg(LogHighlighter::popupQuotedColour(true).name()));
    }
    label->setText(html);
    // The scroll area takes ownership of the label, which was created without a parent.
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    const QSize hint = label->sizeHint();
    // A hint of 2000 by 300 gives a pop-up of 800 by 330; the rest is reached by scrolling.
    popup->resize(qMin(hint.width(), JsonPopupMaxWidth) + 40, qMin(hint.height(), JsonPopupMaxHeight) + 30);
    placePopup(popup, globalPos);
}

// Both callers set the size beforehand, so the fitting works with the final size, and the window
// is shown only once it is in place.
void LogViewer::placePopup(QWidget *popup, const QPoint &globalPos)
{
    popup->move(globalPos);
    // Without a screen there is nothing to fit into; the press position stands.
    if (!getActiveScreenRect(popup).isNull())
        popup->move(positionWindowFitDesktop(popup));
    popup->show();
}
