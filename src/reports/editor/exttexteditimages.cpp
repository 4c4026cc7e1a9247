// Picture editing of the report editor: inserting, pasting and dropping pictures and text files,
// the resize frame with its handles, the resize dialog and copying a picture.

#include "exttextedit.h"

#include "copiedtext.h"
#include "drawingutils.h"
#include "exttextbrowser.h"
#include "reporttext.h"
#include "resizeimagedialog.h"
#include "resourcefreedocument.h"
#include "rubberbandwidget.h"
#include "utilsgui.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <atomic>
#include <climits>

namespace {

const QString JoinedHtmlFormat = QStringLiteral("application/x-lumetra-report-html");
// What another program of this toolkit copies from its rich text.
const QString QtRichTextFormat = QStringLiteral("application/x-qrichtext");

// Redo leaves the cursor where its step's last change was (after a table put in whole, after the
// paragraphs a list took in): a letter put in and taken out again at `position`, last in the step,
// makes that the place, where the text edit's own paste leaves the cursor.
void endStepAt(QTextDocument *document, int position)
{
    QTextCursor mark(document);
    mark.setPosition(position);
    mark.insertText(QStringLiteral(" "));
    mark.deletePreviousChar();
}

// What a report editor copies or drags also carries the pictures of its selection. The copied
// markup names them by the copying document's own resource names ("aura.png", "dropped_image_3"),
// which another report gives other pictures or none: pasted there, the markup alone showed that
// report's aura in place of the copied one, or the error picture. Only this process reads them,
// from the very object it put on the clipboard or into the drag.
class ReportMimeData : public QMimeData
{
    Q_OBJECT
public:
    QPointer<const QTextDocument> source;
    QMap<QString, QVariant> pictures;
    // The selection with every format of its paragraphs, letters, tables and pictures, and the
    // format of the paragraph it starts in. The HTML flavour says neither a left-to-right direction
    // nor a left alignment (right to left, a report's names and numbers came back reversed and its
    // tables aligned right), nor the own sizes the fitting keeps in the formats (a table pasted on
    // wide margins kept its width past the sheet, and the next page setup took the fitted print for
    // its own).
    QTextDocumentFragment selection;
    QTextBlockFormat firstParagraph;
};

// Built-in pictures are the same in every document.
bool isBuiltInPicture(const QString &name)
{
    return name.startsWith(QLatin1String(":/")) || name.startsWith(QLatin1String("qrc:"))
        || name.startsWith(QLatin1String("data:"));
}

// The format of the first paragraph of copied HTML. A copy marks where its text starts inside that
// paragraph, and the paragraph's own format stands before the mark, where a paste does not look.
QTextBlockFormat firstParagraphFormat(QString html)
{
    static const QRegularExpression marks(QStringLiteral("<!--(Start|End)Fragment-->"));
    ResourceFreeDocument pasted;
    pasted.setHtml(html.remove(marks));
    return pasted.begin().blockFormat();
}

} // namespace

void ExtTextEdit::initImageEditing()
{
    m_resizeImageAction = new QAction(tr("Resize image..."), this);
    m_copyImageAction = new QAction(tr("Copy image to clipboard"), this);
    connect(m_resizeImageAction, &QAction::triggered, this, &ExtTextEdit::resizeImage);
    connect(m_copyImageAction, &QAction::triggered, this, &ExtTextEdit::copyImageToClipboard);
    m_rubberBand = new RubberBandWidget(viewport());
    m_rubberBand->hide();
}

QString ExtTextEdit::nextDroppedImageName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("dropped_image_%1").arg(++counter);
}

ExtTextEdit::DragCorner ExtTextEdit::getDragCorner(const QPoint &p, const QRect &frame)
{
    const int x1 = frame.left();
    const int y1 = frame.top();
    const int x2 = frame.right();
    const int y2 = frame.bottom();
    const int h = HandleSize;
    const auto in = [&p](int left, int top, int right, int bottom) {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    };
    if (in(x1, y1, x1 + h, y1 + h))
        return DragTopLeft;
    if (in(x2 - h, y1, x2, y1 + h))
        return DragTopRight;
    if (in(x1, y2 - h, x1 + h, y2))
        return DragBottomLeft;
    if (in(x2 - h, y2 - h, x2, y2))
        return DragBottomRight;
    if (in(x1, y1, x2, y1 + h))
        return DragTop;
    if (in(x1, y2 - h, x2, y2))
        return DragBottom;
    if (in(x1, y1, x1 + h, y2))
        return DragLeft;
    if (in(x2 - h, y1, x2, y2))
        return DragRight;
    return DragNone;
}

Qt::CursorShape ExtTextEdit::getDragCursor(DragCorner corner)
{
    switch (corner) {
    case DragLeft:
    case DragRight:
        return Qt::SizeHorCursor;
    case DragTop:
    case DragBottom:
        return Qt::SizeVerCursor;
    case DragTopLeft:
    case DragBottomRight:
        return Qt::SizeFDiagCursor;
    case DragTopRight:
    case DragBottomLeft:
        return Qt::SizeBDiagCursor;
    case DragNone:
        break;
    }
    return Qt::IBeamCursor;
}

void ExtTextEdit::insertImage()
{
    const QString path = getOpenFileName(this, tr("Select an image"), QStringLiteral("."),
                                         tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    if (path.isEmpty())
        return;
    dropImage(QUrl::fromLocalFile(path), QImage(path));
}

bool ExtTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasImage() || source->hasUrls() || QTextEdit::canInsertFromMimeData(source);
}

void ExtTextEdit::insertFromMimeData(const QMimeData *source)
{
    // HTML as the text edit reads it.
    const auto insertHtml = [this, source](const QString &html) {
        const auto first = [&html] { return firstParagraphFormat(html); };
        insertText(QTextDocumentFragment::fromHtml(html, document()), first, source);
    };
    // Copied in this program: the selection itself.
    const auto *report = qobject_cast<const ReportMimeData *>(source);
    if (report && acceptRichText() && !report->selection.isEmpty()) {
        const auto first = [report] { return report->firstParagraph; };
        insertText(report->selection, first, source);
        return;
    }
    if (source->hasFormat(JoinedHtmlFormat) && acceptRichText()) {
        insertHtml(QString::fromUtf8(source->data(JoinedHtmlFormat)));
        return;
    }
    if (source->hasImage()) {
        dropImage(QUrl(nextDroppedImageName()), qvariant_cast<QImage>(source->imageData()));
        return;
    }
    if (source->hasUrls()) {
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QUrl &url : source->urls()) {
            const QString path = url.toLocalFile();
            if (formats.contains(QFileInfo(path).suffix().toLower().toLatin1()))
                dropImage(url, QImage(path));
            else
                dropTextFile(url);
        }
        return;
    }
    if (source->hasHtml() && acceptRichText()) {
        insertHtml(source->html());
        return;
    }
    if (source->hasFormat(QtRichTextFormat) && acceptRichText()) {
        insertHtml(QString::fromUtf8(source->data(QtRichTextFormat)));
        return;
    }
    if (source->hasText()) {
        insertPlainText(source->text());
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void ExtTextEdit::insertPlainText(const QString &text, bool keepParagraph)
{
    // One undo step, which gives the cursor back where the text went in. The selection goes first,
    // as the text edit's own paste removes it: the letters a paste then takes are those the cursor
    // has where the selection was, or the ones chosen for the next letter typed (Bold with nothing
    // selected); a dropped file's are those typing would give.
    QTextCursor cursor = textCursor();
    // Typed over a selection, the letters are those at the cursor's end of it.
    const QTextCharFormat typedFormat = cursor.charFormat();
    QTextCursor edit(document());
    edit.setPosition(cursor.selectionStart());
    edit.beginEditBlock();
    cursor.removeSelectedText();
    setTextCursor(cursor);
    QTextCharFormat format = keepParagraph ? typedFormat : cursor.charFormat();
    format.clearProperty(QTextFormat::ObjectType);
    ResourceFreeDocument plain;
    QTextCursor typed(&plain);
    typed.setCharFormat(format);
    if (keepParagraph) {
        // As typed: a new line is a new paragraph of the paragraph's own format (its direction,
        // its alignment).
        typed.setBlockFormat(cursor.blockFormat());
        typed.insertText(text);
    } else {
        typed.insertFragment(QTextDocumentFragment::fromPlainText(text));
    }
    typed.select(QTextCursor::Document);
    const int start = cursor.position();
    insertText(QTextDocumentFragment(typed), {}, nullptr);
    if (keepParagraph) {
        // A list item's new lines are items of its list, as typed.
        const QTextBlock first = document()->findBlock(start);
        if (QTextList *list = first.textList()) {
            const int last = document()->findBlock(textCursor().position()).blockNumber();
            for (QTextBlock block = first.next(); block.isValid() && block.blockNumber() <= last;
                 block = block.next()) {
                if (!block.textList())
                    list->add(block);
            }
            endStepAt(document(), textCursor().position());
        }
    }
    edit.endEditBlock();
}

void ExtTextEdit::insertText(const QTextDocumentFragment &fragment,
                             const std::function<QTextBlockFormat()> &first, const QMimeData *copied)
{
    QTextDocument *doc = document();
    QTextCursor cursor = textCursor();
    const int from = cursor.selectionStart();
    QTextCursor start(doc);
    start.setPosition(from);
    QTextCursor end(doc);
    end.setPosition(cursor.selectionEnd());
    // The pasted text on a document of its own, laid out as this one is: there it is fitted to the
    // sheets before it becomes part of the report. Fitted in place, it would be measured on a
    // layout that the paste's undo step holds back until its end, and fitted after that step, Undo
    // would take the fitting back alone.
    ResourceFreeDocument pasted;
    pasted.setUndoRedoEnabled(false);
    QTextCursor(&pasted).insertFragment(fragment);
    // Rich text that lands in an empty paragraph (or replaces all of the paragraphs it starts and
    // ends in) brings its first paragraph's format: the text edit keeps the empty paragraph's, so
    // Select all, Cut, Paste gave the report's centred title the left alignment of the paragraph
    // the cut left behind.
    const QTextBlock block = pasted.begin();
    const bool takeFirst = first && start.atBlockStart() && end.atBlockEnd() && !block.text().isEmpty()
        && !block.textList() && QTextCursor(block).currentFrame() == pasted.rootFrame();
    const bool fitted = m_pageMode && m_fittedWidth > 0;
    // Its pictures as this document will show them: those another report copied with it as they
    // were there.
    const auto *report = qobject_cast<const ReportMimeData *>(copied);
    const bool foreign = report && report->source != doc;
    const auto layOutAsThis = [&](QTextDocument *other) {
        other->setDefaultFont(doc->defaultFont());
        other->setDefaultTextOption(doc->defaultTextOption());
        other->setUseDesignMetrics(doc->useDesignMetrics());
        other->setIndentWidth(doc->indentWidth());
        other->rootFrame()->setFrameFormat(doc->rootFrame()->frameFormat());
        forEachDocumentPicture(other, 0, INT_MAX, [&](const QTextFragment &picture) {
            const QUrl name(picture.charFormat().toImageFormat().name());
            QVariant shown = foreign ? report->pictures.value(name.toString()) : QVariant();
            if (!shown.isValid())
                shown = doc->resource(QTextDocument::ImageResource, name);
            if (shown.isValid())
                other->addResource(QTextDocument::ImageResource, name, shown);
        });
        other->setPageSize(doc->pageSize());
    };
    if (fitted) {
        layOutAsThis(&pasted);
        fitToWidth(&pasted, m_fittedWidth);
    }
    QTextCursor all(&pasted);
    all.select(QTextCursor::Document);

    // Into a table's cell, the table of the sheet that holds it is fitted anew with the paste on a
    // document of its own, as a page setup fits it, and takes the place of the one there: fitted
    // to the whole text, a table pasted into a cell held the table around it past the sheet's edge.
    QTextTable *host = fitted ? start.currentTable() : nullptr;
    while (host && host->parentFrame() != doc->rootFrame())
        host = qobject_cast<QTextTable *>(host->parentFrame());
    if (host && !(host->firstPosition() <= end.position() && end.position() <= host->lastPosition()))
        host = nullptr;
    ResourceFreeDocument hosted;
    // Where the paste starts and ends in the fitted table, counted from the table's start.
    int pastedFrom = 0;
    int pastedTo = 0;
    QTextCursor hostRange(doc);
    if (host) {
        hosted.setUndoRedoEnabled(false);
        hostRange.setPosition(host->firstPosition() - 1);
        hostRange.setPosition(host->lastPosition() + 1, QTextCursor::KeepAnchor);
        QTextCursor(&hosted).insertFragment(QTextDocumentFragment(hostRange));
        const QList<QTextFrame *> frames = hosted.rootFrame()->childFrames();
        auto *copy = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.first());
        if (!copy)
            host = nullptr;
        else {
            const int shift = copy->firstPosition() - host->firstPosition();
            QTextCursor pastedEnd(&hosted);
            pastedEnd.setPosition(from + shift);
            pastedEnd.setPosition(end.position() + shift, QTextCursor::KeepAnchor);
            pastedEnd.insertFragment(QTextDocumentFragment(all));
            QTextCursor pastedStart(&hosted);
            pastedStart.setPosition(from + shift);
            pastedStart.setKeepPositionOnInsert(true);
            layOutAsThis(&hosted);
            fitToWidth(&hosted, m_fittedWidth);
            const int base = copy->firstPosition() - 1;
            pastedFrom = pastedStart.position() - base;
            pastedTo = pastedEnd.position() - base;
            all = QTextCursor(&hosted);
            all.setPosition(base);
            all.setPosition(copy->lastPosition() + 1, QTextCursor::KeepAnchor);
        }
    }

    // Undo gives the cursor back where the paste went in.
    QTextCursor edit(doc);
    edit.setPosition(from);
    edit.beginEditBlock();
    int begin = from;
    if (host) {
        const int base = hostRange.selectionStart();
        hostRange.insertFragment(QTextDocumentFragment(all));
        begin = base + pastedFrom;
        cursor.setPosition(base + pastedTo);
    } else {
        cursor.insertFragment(QTextDocumentFragment(all));
    }
    setTextCursor(cursor);
    takeCopiedPictures(copied, begin, cursor.position());
    if (takeFirst)
        QTextCursor(doc->findBlock(begin)).setBlockFormat(first());
    if (host)
        endStepAt(doc, cursor.position());
    edit.endEditBlock();
    ensureCursorVisible();
}

QMimeData *ExtTextEdit::createMimeDataFromSelection() const
{
    // Loading a report holds its words and numbers together with word joiners, right to left its
    // values stand in directional isolates, and on wide margins the fitting may open too long
    // words with soft hyphens; none of them draws anything where it stands. A copied "7.98" or
    // word must arrive without them, or a spreadsheet takes the number for text and a search for
    // the word finds nothing.
    const QTextCursor cursor = textCursor();
    auto *data = new ReportMimeData;
    data->source = document();
    data->selection = QTextDocumentFragment(cursor);
    if (data->selection.isEmpty())
        return data;
    // The HTML and the text as the text edit gives them, read from the one copy of the selection
    // (the text edit's own data would copy it once more and write an office document no one reads).
    // Not with the soft hyphens in any flavour: they fit the words to where they stood, and the next
    // fitting breaks them afresh where needed.
    const QChar softHyphen(0x00ad);
    const QString html = data->selection.toHtml("utf-8").remove(softHyphen);
    data->setHtml(withoutInvisibleMarks(html));
    data->setText(withoutInvisibleMarks(data->selection.toPlainText().remove(softHyphen)));
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    data->firstParagraph = document()->findBlock(from).blockFormat();
    forEachDocumentPicture(document(), from, to, [this, data](const QTextFragment &fragment) {
        const QString name = fragment.charFormat().toImageFormat().name();
        if (isBuiltInPicture(name) || data->pictures.contains(name))
            return;
        const QVariant picture = document()->resource(QTextDocument::ImageResource, QUrl(name));
        if (picture.isValid())
            data->pictures.insert(name, picture);
    });
    // Text moved or copied to another place of a report stays as it read there: held together,
    // and right to left a value keeps its unit on the side it had. The drag or the clipboard
    // carries it with those characters too, in a flavour only a report editor reads.
    data->setData(JoinedHtmlFormat, html.toUtf8());
    return data;
}

void ExtTextEdit::takeCopiedPictures(const QMimeData *copied, int from, int to)
{
    const auto *report = qobject_cast<const ReportMimeData *>(copied);
    if (!report || report->source == document() || report->pictures.isEmpty())
        return;
    // From another report (or one closed since): each picture becomes this document's own under a
    // new name, as a pasted picture.
    QHash<QString, QString> names;
    for (auto it = report->pictures.cbegin(); it != report->pictures.cend(); ++it) {
        const QString name = nextDroppedImageName();
        document()->addResource(QTextDocument::ImageResource, QUrl(name), it.value());
        names.insert(it.key(), name);
    }
    changeDocumentPictures(
        document(),
        [&names](QTextImageFormat &format) {
            const auto found = names.constFind(format.name());
            if (found == names.cend())
                return false;
            format.setName(*found);
            return true;
        },
        from, to);
}

void ExtTextEdit::dropImage(const QUrl &url, const QImage &image) const
{
    if (image.isNull())
        return;
    document()->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    format.setWidth(image.width());
    format.setHeight(image.height());
    format.setName(url.toString());
    // On the sheets no wider than the text, as the report's own pictures, and its pixel size its
    // own for wider margins: at its pixel width a picture wider than the text ran past the sheet's
    // edge and was cut off in the PDF.
    if (m_pageMode && m_fittedWidth > 0)
        ReportText::setPictureSize(format, QSizeF(image.size()), m_fittedWidth);
    textCursor().insertImage(format);
}

void ExtTextEdit::dropTextFile(const QUrl &url) const
{
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Read in pieces up to the first zero byte: a device or a huge file never ends or never fits.
    QByteArray bytes;
    for (;;) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty())
            break;
        const int zero = piece.indexOf('\0');
        bytes += zero >= 0 ? piece.left(zero) : piece;
        if (bytes.size() > MaxDroppedTextBytes)
            return;
        if (zero >= 0)
            break;
    }
    // Fitted to the sheets as a paste is, which moves the editor's cursor with it.
    const_cast<ExtTextEdit *>(this)->insertPlainText(QString::fromUtf8(bytes), true);
}

QVariant ExtTextEdit::loadResource(int type, const QUrl &name)
{
    // Only what the document was given answers (those never reach this point), the built-in
    // pictures and data: addresses. Anything else, above all a local file named by pasted or
    // dropped HTML, gets an answer here: without one the document would open the file itself.
    const QString scheme = name.scheme();
    if (scheme == QLatin1String("qrc") || (scheme.isEmpty() && name.path().startsWith(QLatin1String(":/")))) {
        QFile file(scheme.isEmpty() ? name.path() : QLatin1Char(':') + name.path());
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    } else if (scheme == QLatin1String("data")) {
        return QVariant(); // decoded by the document from the address itself
    }
    if (type == QTextDocument::ImageResource)
        return ExtTextBrowser::errorPicture();
    return QByteArray("");
}

bool ExtTextEdit::imageForPosition(const QPoint &p)
{
    const QPointF documentPoint(p.x() + horizontalScrollBar()->value(), p.y() + verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(documentPoint, Qt::ExactHit);
    if (position < 0)
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    bool found = false;
    const QTextCharFormat before = cursor.charFormat();
    if (before.isImageFormat()) {
        const int width = int(before.toImageFormat().width());
        const int x0 = cursorRect(cursor).left();
        const int x1 = cursor.atStart() ? x0 + width : x0 - width;
        found = qMin(x0, x1) < p.x() && p.x() < qMax(x0, x1);
    }
    if (!found && cursor.movePosition(QTextCursor::NextCharacter))
        found = cursor.charFormat().isImageFormat();
    if (!found)
        return false;
    if (cursor.position() > 0)
        cursor.movePosition(QTextCursor::PreviousCharacter);
    m_currentImageCursor = cursor;
    return true;
}

QTextFragment ExtTextEdit::getCurrentImageFragment() const
{
    if (m_currentImageCursor.isNull())
        return QTextFragment();
    const int position = m_currentImageCursor.position();
    const QTextBlock block = m_currentImageCursor.block();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.position() <= position
            && position < fragment.position() + fragment.length() && fragment.charFormat().isImageFormat())
            return fragment;
    }
    return QTextFragment();
}

QTextImageFormat ExtTextEdit::getFragmentImageFormat(const QTextFragment &fragment) const
{
    if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
        return QTextImageFormat();
    return fragment.charFormat().toImageFormat();
}

QImage ExtTextEdit::getFragmentImage(const QTextImageFormat &format) const
{
    return documentPicture(document(), format.name());
}

QSize ExtTextEdit::getFragmentImageSize(const QTextImageFormat &format) const
{
    const QSize size(int(format.width()), int(format.height()));
    if (size.width() > 0 && size.height() > 0)
        return size;
    const QImage image = getFragmentImage(format);
    return image.isNull() ? size : image.size();
}

QRect ExtTextEdit::imageRect(const QTextCursor &cursor, const QTextImageFormat &format) const
{
    if (!format.isValid() || !cursor.block().layout())
        return QRect();
    const QSize size = getFragmentImageSize(format);
    const QRect r = cursorRect(cursor);
    const QTextLine line = cursor.block().layout()->lineForTextPosition(cursor.positionInBlock());
    if (!line.isValid())
        return QRect();
    const double leading = line.leadingIncluded() ? qMax(0.0, line.leading()) : 0.0;
    const int top = int(line.ascent() + r.top() + leading - size.height());
    return QRect(QPoint(r.left(), top), size);
}

void ExtTextEdit::setCurrentImageSize(QSize size)
{
    const QTextFragment fragment = getCurrentImageFragment();
    if (!fragment.isValid())
        return;
    QTextImageFormat format = getFragmentImageFormat(fragment);
    const QSize shown = getFragmentImageSize(format);
    if (size.width() < 0 || size.height() < 0) {
        // A cancelled dialog changes nothing. Accepted, the size in its boxes is the user's, even
        // the one it opened with: the picture keeps it on wider margins instead of growing back.
        const std::optional<QSize> chosen = ResizeImageDialog::askNewSize(this, shown);
        if (!chosen)
            return;
        size = *chosen;
    } else if (size == shown) {
        // A handle clicked without a move gives back the size on screen, which is only the text's
        // width where the picture is wider: it must not become the picture's own size nor an
        // undo step.
        return;
    }
    // The user's size is the picture's own from now on: a later page setup gives it back, not the
    // size the picture was loaded at; on the sheets it is still no wider than the text.
    ReportText::setPictureSize(format, size, m_pageMode ? m_fittedWidth : 0);
    // Only the picture under the pointer: the same picture inserted twice in a row shares one
    // fragment with its twin, which keeps its own size.
    const int position = qBound(fragment.position(), m_currentImageCursor.position(),
                                fragment.position() + fragment.length() - 1);
    QTextCursor cursor = m_currentImageCursor;
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

void ExtTextEdit::resizeImage()
{
    setCurrentImageSize(QSize(-1, -1));
}

void ExtTextEdit::copyImageToClipboard() const
{
    const QTextFragment fragment = getCurrentImageFragment();
    if (!fragment.isValid())
        return;
    const QImage image = getFragmentImage(getFragmentImageFormat(fragment));
    if (!image.isNull())
        QApplication::clipboard()->setImage(image);
}

void ExtTextEdit::hideResizeFrame()
{
    m_dragCorner = DragNone;
    if (m_rubberBand)
        m_rubberBand->hide();
    viewport()->setCursor(Qt::IBeamCursor);
}

void ExtTextEdit::resizeRubberBand(const QPoint &p)
{
    const int w0 = m_dragStartRect.width();
    const int h0 = m_dragStartRect.height();
    if (w0 < 1 || h0 < 1)
        return;
    const int dx = p.x() - m_dragStartPos.x();
    const int dy = p.y() - m_dragStartPos.y();
    int x1 = m_dragStartRect.left();
    int y1 = m_dragStartRect.top();
    int x2 = m_dragStartRect.right();
    int y2 = m_dragStartRect.bottom();
    switch (m_dragCorner) {
    case DragLeft:
        x1 += dx;
        break;
    case DragTopLeft:
        x1 += dx;
        y1 += (h0 * dx) / w0;
        break;
    case DragTop:
        y1 += dy;
        break;
    case DragTopRight:
        x2 += dx;
        y1 += (-h0 * dx) / w0;
        break;
    case DragRight:
        x2 += dx;
        break;
    case DragBottomRight:
        x2 += dx;
        y2 += (h0 * dx) / w0;
        break;
    case DragBottom:
        y2 += dy;
        break;
    case DragBottomLeft:
        x1 += dx;
        y2 += (-h0 * dx) / w0;
        break;
    case DragNone:
        return;
    }
    const QRect frame = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    m_rubberBand->setGeometry(frame);
    m_rubberBand->setWindowTitle(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height()));
    m_rubberBand->update();
}

void ExtTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragCorner != DragNone && m_rubberBand->isVisible()) {
        resizeRubberBand(event->pos());
        return;
    }
    if (imageForPosition(event->pos())) {
        const QTextFragment fragment = getCurrentImageFragment();
        if (fragment.isValid() && !fragment.charFormat().fontUnderline()) {
            m_rubberBand->setGeometry(imageRect(m_currentImageCursor, getFragmentImageFormat(fragment)));
            m_rubberBand->setWindowTitle(QString());
            m_rubberBand->show();
            viewport()->setCursor(getDragCursor(getDragCorner(event->pos(), m_rubberBand->geometry())));
            return;
        }
    }
    hideResizeFrame();
    QTextEdit::mouseMoveEvent(event);
}

void ExtTextEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_rubberBand->isVisible() && m_dragCorner == DragNone) {
        const DragCorner corner = getDragCorner(event->pos(), m_rubberBand->geometry());
        if (corner != DragNone) {
            m_dragStartPos = event->pos();
            m_dragStartRect = m_rubberBand->geometry();
            m_dragCorner = corner;
            viewport()->setCursor(getDragCursor(corner));
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void ExtTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_rubberBand->isVisible() && m_dragCorner != DragNone) {
        setCurrentImageSize(m_rubberBand->size());
        hideResizeFrame();
    }
    QTextEdit::mouseReleaseEvent(event);
}

void ExtTextEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (imageForPosition(event->pos())) {
        setCurrentImageSize(QSize(-1, -1));
        return;
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

void ExtTextEdit::keyPressEvent(QKeyEvent *event)
{
    hideResizeFrame();
    QTextEdit::keyPressEvent(event);
}

void ExtTextEdit::leaveEvent(QEvent *event)
{
    if (m_dragCorner == DragNone) {
        m_rubberBand->hide();
        viewport()->setCursor(Qt::IBeamCursor);
    }
    QTextEdit::leaveEvent(event);
}

QMenu *ExtTextEdit::createImageContextMenu(const QPoint &p)
{
    if (!imageForPosition(p))
        return nullptr;
    QMenu *menu = createStandardContextMenu(p);
    menu->addSeparator();
    menu->addAction(m_copyImageAction);
    menu->addAction(m_resizeImageAction);
    return menu;
}

void ExtTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (QMenu *menu = createImageContextMenu(event->pos())) {
        menu->exec(event->globalPos());
        delete menu;
        return;
    }
    QTextEdit::contextMenuEvent(event);
}

#include "exttexteditimages.moc"
