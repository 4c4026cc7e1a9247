#include "exttextedit.h"

#include "drawingutils.h"
#include "pageelement.h"
#include "reportprinter.h"
#include "reporttext.h"
#include "thememanager.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

namespace {

// A wheel event handed from the editor's surround to its viewport. Marked by its type so that,
// should the viewport pass it back up unhandled, it is not handed down again.
class ForwardedWheelEvent : public QWheelEvent
{
public:
    explicit ForwardedWheelEvent(const QWheelEvent &event)
        : QWheelEvent(event)
    {
    }
};

int cappedPageMargin(double px)
{
    return qMin(4, qRound(px));
}

} // namespace

ExtTextEdit::ExtTextEdit(const QString &settingsName, QWidget *parent)
    : QTextEdit(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setTextColor(Qt::black);
    // A report's words and dates are never split between lines (ReportText).
    setWordWrapMode(QTextOption::WordWrap);
    m_printer = new ReportPrinter(settingsName, this);
    // The choice stored from the page setup stands; a report without one gets page numbers.
    m_pagedNumbers = !m_printer->hasStoredShowPageNumbers() || m_printer->showPageNumbers();
    m_lineWidth = 1.0 / qMax(1.0, devicePixelRatioF());
    initImageEditing();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    documentChanged();
    connect(this, &QTextEdit::textChanged, this, &ExtTextEdit::documentChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ExtTextEdit::verticalScrollRangeChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
}

ExtTextEdit::~ExtTextEdit()
{
    // The printer stores its settings when it goes: the sheets' choice, not the plain text's.
    if (!m_pageMode)
        m_printer->setShowPageNumbers(m_pagedNumbers);
}

ExtTextEdit::PageViewColors ExtTextEdit::pageViewColors(bool dark)
{
    if (dark)
        return { QColor(70, 70, 70), QColor(36, 36, 36), QColor(52, 52, 52), QColor(64, 64, 64) };
    return { QColor(230, 230, 230), QColor(196, 196, 196), QColor(212, 212, 212), QColor(224, 224, 224) };
}

QMargins ExtTextEdit::pageModeViewportMargins(const ViewportGeometry &g)
{
    QMargins margins(0, 10, 0, 10);
    if (g.editorWidth > g.pageWidth + 1) {
        const int free = g.editorWidth - g.verticalBar - g.pageWidth - 2;
        margins.setLeft(free / 2);
        margins.setRight(free - free / 2);
    }
    if (g.editorHeight - g.pageCount * g.pageHeight >= 21)
        margins.setBottom(g.editorHeight - g.horizontalBar - g.pageCount * g.pageHeight - 12);
    return margins;
}

void ExtTextEdit::loadHtml(const QString &html, const QString &title)
{
    // While loading, the scroll range follows each step of the layout; the margins ask for the page
    // count, which lays the whole document out, so they and the sheets' range are set once when the
    // document is complete.
    m_loading = true;
    setHtml(html);
    document()->setMetaInformation(QTextDocument::DocumentTitle, title);
    {
        // Not limited to the page by the correction: a table takes the width it is first given as
        // its own, and limited to the text on wide margins it would keep that narrow width when the
        // margins narrow. On the sheets it is limited to the text right after, in the same edit, so
        // that it is never laid out wider than the page (which shows the horizontal scroll bar).
        QTextCursor edit(document());
        edit.beginEditBlock();
        correctDocumentElementSizes(document(), logicalDpiX(), logicalDpiY(), false);
        if (m_pageMode) {
            updateDocumentGeometry();
            ReportText::limitToWidth(document(), textWidth());
        }
        edit.endEditBlock();
    }
    ReportText::prepare(document());
    if (m_pageMode)
        updateDocumentGeometry();
    m_fittedWidth = -1;
    if (m_pageMode) {
        fitToTextWidth();
    } else {
        // See fitToTextWidth: the corrections above are edits inside a layout that has only begun.
        document()->setPageSize(document()->pageSize());
        document()->pageCount();
    }
    // The size and text corrections are part of loading, not edits the user could undo.
    document()->clearUndoRedoStacks();
    m_loading = false;
    updateDocument();
}

double ExtTextEdit::textWidth() const
{
    const QTextFrameFormat root = document()->rootFrame()->frameFormat();
    return document()->pageSize().width() - root.leftMargin() - root.rightMargin();
}

void ExtTextEdit::fitToTextWidth()
{
    const double width = textWidth();
    if (width <= 0)
        return;
    m_fittedWidth = width;
    fitToWidth(document(), width);
}

void ExtTextEdit::fitToWidth(QTextDocument *document, double width)
{
    // On the sheets, as on the printed page, a table or picture is no wider than the text: those
    // fitted to other margins get their own width back where the text has room for it.
    ReportText::limitToWidth(document, width);
    // The layout of the text has only begun (the rest follows in the background), and the
    // corrections are edits inside it: laid out as edits, the stretch they span would be taken as
    // the whole and the text after it left without lines, never drawn nor printed. The document
    // is laid out anew from its start (setting a page size, even the same one, does that) and to
    // its end, so that the tables are measured and fitted on a complete layout.
    document->setPageSize(document->pageSize());
    document->pageCount();
    ReportText::fitTablesToWidth(document, width);
    ReportText::breakOverlongWords(document, width);
}

void ExtTextEdit::addImageResources(const QMap<QUrl, QVariant> &resources)
{
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it)
        document()->addResource(QTextDocument::ImageResource, it.key(), it.value());
}

bool ExtTextEdit::print(QPagedPaintDevice *device, int fromPage, int toPage, QPrinter::PageOrder order,
                        int copies, bool collate) const
{
    return m_printer->print(device, document(), fromPage, toPage, int(order), copies, collate);
}

PageElement *ExtTextEdit::pageElement(const QString &name) const
{
    return m_printer->pageElement(name);
}

QPageSize::PageSizeId ExtTextEdit::getPageFormat() const
{
    return m_printer->getPageFormat();
}

QString ExtTextEdit::getPageFormatName() const
{
    return m_printer->getPageFormatName();
}

QSizeF ExtTextEdit::getPageSize() const
{
    return m_printer->getPageSize();
}

QMarginsF ExtTextEdit::getPageMargins() const
{
    return m_printer->getPageMargins();
}

void ExtTextEdit::setPageMargins(const QMarginsF &margins)
{
    m_printer->setPageMargins(margins);
    repaint();
}

bool ExtTextEdit::showPageNumbers() const
{
    return m_printer->showPageNumbers();
}

void ExtTextEdit::setShowPageNumbers(bool show)
{
    m_printer->setShowPageNumbers(show);
    repaint();
}

Qt::Alignment ExtTextEdit::pageNumbersAlignment() const
{
    return m_printer->pageNumbersAlignment();
}

void ExtTextEdit::setPageNumbersAlignment(Qt::Alignment alignment)
{
    m_printer->setPageNumbersAlignment(alignment);
    repaint();
}

int ExtTextEdit::pageNumbersFontSize() const
{
    return m_printer->pageNumbersFontSize();
}

void ExtTextEdit::setPageNumbersFontSize(int size)
{
    m_printer->setPageNumbersFontSize(size);
    repaint();
}

int ExtTextEdit::getPageCount() const
{
    return document()->pageCount();
}

void ExtTextEdit::setUsePageMode(bool use)
{
    if (use == m_pageMode)
        return;
    m_pageMode = use;
    setProperty("class", use ? QStringLiteral("pagestexteditor") : QString());
    // Sheets are white in both themes, so their text stays black too. Only the editor itself:
    // its context menu and dialogs are its children and keep the theme's text colour.
    setStyleSheet(use ? QStringLiteral("ExtTextEdit { color: black; }") : QString());
    // The sheets are centred in the editor's full width; a frame would eat into it.
    setFrameShape(use ? QFrame::NoFrame : QFrame::StyledPanel);
    style()->unpolish(this);
    style()->polish(this);
    viewport()->setStyleSheet(use ? QStringLiteral("background: white") : QString());
    m_resizePending = true;
    repaint();
    // The sheets show the user's page number choice; plain text has none, and leaving the sheets
    // keeps the choice for their return.
    if (!use)
        m_pagedNumbers = m_printer->showPageNumbers();
    m_printer->setShowPageNumbers(use && m_pagedNumbers);
    updateDocumentGeometry();
    repaint();
}

void ExtTextEdit::setAddSpaceToBottom(bool addSpace)
{
    if (addSpace == m_addSpaceToBottom)
        return;
    m_addSpaceToBottom = addSpace;
    repaint();
}

void ExtTextEdit::updateDocument()
{
    updateViewportMargins();
    // Margins, header and footer changed in the page setup make the text narrower or wider: what
    // was fitted to the old width would run past the sheet's edge, in print too.
    if (m_pageMode && !m_loading && m_fittedWidth > 0) {
        if (qAbs(textWidth() - m_fittedWidth) > 0.01) {
            const int steps = document()->availableUndoSteps();
            fitToTextWidth();
            // The fitting is no edit of the user's, and Undo must not take it back: that would leave
            // the tables wider than the text, with no refit to follow. Its changes are stored over the
            // user's own, and a document cannot change without them being recorded unless its whole
            // history goes, so the history goes, as at loading.
            if (document()->availableUndoSteps() != steps)
                document()->clearUndoRedoStacks();
        }
    }
    updateVerticalScrollRange();
}

void ExtTextEdit::documentChanged()
{
    if (document() == m_lastDocument)
        return;
    m_lastDocument = document();
    connect(m_lastDocument->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            &ExtTextEdit::updateDocumentGeometry, Qt::UniqueConnection);
    connect(m_lastDocument, &QTextDocument::contentsChange, this, &ExtTextEdit::contentsChanged,
            Qt::UniqueConnection);
}

void ExtTextEdit::contentsChanged(int from, int removed, int added)
{
    // An undo tells a stretch that ends short of the text it puts back: a deletion from a list item
    // to the end, undone, is told as starting at the list and ending 15 to 40 characters before the
    // document's end, with a count of removed characters of either sign. The paragraphs after it
    // keep the lines they had while their text was gone: the closing paragraph (the small logo, a
    // line break, "Made with") is drawn and printed on one line of its two. A plain text edit hides
    // this when its scroll bar comes back and it lays everything out for the narrower viewport; this
    // editor keeps its scroll bar and its width. Before the layout hears of it, the stretch of an
    // undo or redo is widened: one that reaches into another paragraph to the document's end, one
    // inside a paragraph to that paragraph's end. There is a step to redo only while a step is being
    // undone or redone: a new edit drops them before it is told.
    QTextDocument *doc = document();
    if (!doc->isRedoAvailable() && removed >= 0)
        return;
    const int end = qMin(from + qMax(added, added - removed), doc->characterCount() - 1);
    const QTextBlock last = doc->findBlock(end);
    const int to = doc->findBlock(from) == last ? last.position() + last.length() : doc->characterCount();
    doc->markContentsDirty(from, to - from);
}

void ExtTextEdit::updateDocumentGeometry()
{
    const QSizeF size
        = m_pageMode ? m_printer->getPxPageSize() : QSizeF(width() - verticalScrollBar()->width(), -1);
    m_printer->updateDocumentMargins(document(), size);
}

void ExtTextEdit::updateViewportMargins()
{
    QMargins margins;
    if (m_pageMode) {
        ViewportGeometry geometry;
        geometry.editorWidth = width();
        geometry.editorHeight = height();
        geometry.verticalBar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
        geometry.horizontalBar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
        geometry.pageWidth = int(m_printer->getPxPageSize().width());
        geometry.pageHeight = int(m_printer->getPxPageSize().height());
        geometry.pageCount = getPageCount();
        margins = pageModeViewportMargins(geometry);
    }
    setViewportMargins(margins);
    updateDocumentGeometry();
}

void ExtTextEdit::updateVerticalScrollRange()
{
    int maximum;
    if (m_pageMode)
        maximum = qRound(getPageCount() * m_printer->getPxPageSize().height()) - viewport()->height();
    else
        maximum = qRound(document()->size().height() - viewport()->height() + (m_addSpaceToBottom ? 800 : 0));
    maximum = qMax(0, maximum);
    if (verticalScrollBar()->maximum() != maximum)
        verticalScrollBar()->setMaximum(maximum);
    // The text edit's own scroll bar update runs only on the resizes it sees, so the page steps
    // (a wheel turn scrolls at most a page: none while it is 0) and the horizontal range are kept
    // to the viewport and the document here.
    if (verticalScrollBar()->pageStep() != viewport()->height())
        verticalScrollBar()->setPageStep(viewport()->height());
    const int horizontal = qMax(0, qCeil(document()->size().width()) - viewport()->width());
    if (horizontalScrollBar()->maximum() != horizontal)
        horizontalScrollBar()->setRange(0, horizontal);
    if (horizontalScrollBar()->pageStep() != viewport()->width())
        horizontalScrollBar()->setPageStep(viewport()->width());
}

void ExtTextEdit::verticalScrollRangeChanged(int minimum, int maximum)
{
    Q_UNUSED(minimum)
    if (m_loading)
        return;
    updateViewportMargins();
    if (verticalScrollBar()->value() > maximum)
        updateVerticalScrollRange();
}

void ExtTextEdit::resizeEvent(QResizeEvent *event)
{
    QTimer::singleShot(0, this, &ExtTextEdit::updateDocument);
    // The viewport's resizes come here too (a scroll bar shown or hidden): a wheel turn scrolls the
    // new height at once, not only after the update above.
    if (verticalScrollBar()->pageStep() != viewport()->height())
        verticalScrollBar()->setPageStep(viewport()->height());
    const int pageWidth = int(m_printer->getPxPageSize().width());
    if (m_resizePending && event->size().width() == pageWidth + 3) {
        m_resizePending = false;
        QTextEdit::resizeEvent(event);
    }
}

bool ExtTextEdit::event(QEvent *event)
{
    if (m_pageMode && event->type() == QEvent::Wheel && !dynamic_cast<ForwardedWheelEvent *>(event)) {
        QCoreApplication::postEvent(viewport(), new ForwardedWheelEvent(*static_cast<QWheelEvent *>(event)));
        event->accept();
        return true;
    }
    if (m_pageMode && event->type() == QEvent::Paint)
        paintSurround();
    return QTextEdit::event(event);
}

void ExtTextEdit::paintSurround()
{
    QPainter painter(this);
    painter.fillRect(rect(), pageViewColors(ThemeManager::instance()->dark()).surround);
}

void ExtTextEdit::paintEvent(QPaintEvent *event)
{
    QTimer::singleShot(0, this, &ExtTextEdit::updateVerticalScrollRange);
    QTextEdit::paintEvent(event);
    paintPagesView();
}

QMarginsF ExtTextEdit::roundedTotalMargins() const
{
    const QMarginsF total = m_printer->getTotalPageMargins();
    return QMarginsF(total.left(), cappedPageMargin(total.top()), total.right(),
                     cappedPageMargin(total.bottom()));
}

void ExtTextEdit::paintPagesView()
{
    if (!m_pageMode)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const PageViewColors colors = pageViewColors(ThemeManager::instance()->dark());
    const auto makePen = [this](const QColor &color) {
        return QPen(color, m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };
    const QPen outlinePen = makePen(colors.outline);
    const QPen firstShadowPen = makePen(colors.firstShadow);
    const QPen secondShadowPen = makePen(colors.secondShadow);

    const double pageWidth = m_printer->getPxPageSize().width();
    const double pageHeight = m_printer->getPxPageSize().height();
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    const int wi = int(pageWidth);
    const int pageCount = getPageCount();
    const QMarginsF capped = roundedTotalMargins();
    const int t = int(capped.top());
    const int b = int(capped.bottom());
    const double w = m_lineWidth;
    const int scroll = verticalScrollBar()->value();

    int k = int(scroll / pageHeight);
    double y = k * pageHeight - scroll;
    while (y < height()) {
        const int top = int(y) + (k > 0 ? t : 0);
        const int bottom = int(y) + qRound(pageHeight) - (k < pageCount - 1 ? b + 1 : 1);
        const double right = wi + 3 - 2 * w;

        painter.save();
        m_printer->paintAddItems(&painter, QRectF(0, top, right, bottom - w - top),
                                 m_printer->getTotalPageMargins(), k + 1);
        painter.restore();

        painter.fillRect(QRect(QPoint(0, bottom), QPoint(wi + 3, bottom + t + b - 1)), colors.surround);

        painter.setBrush(Qt::NoBrush);
        painter.setPen(outlinePen);
        const QPointF outline[]
            = { { right, double(top) }, { right, bottom - w }, { 0, bottom - w }, { 0, double(top) } };
        painter.drawPolygon(outline, 4);

        const bool fullShadow = t + b >= 2;
        const QPointF first[]
            = { { right + w, double(top) }, { right + w, double(bottom) }, { w, double(bottom) } };
        const QPointF second[]
            = { { right + 2 * w, double(top) }, { right + 2 * w, bottom + w }, { 2 * w, bottom + w } };
        painter.setPen(firstShadowPen);
        painter.drawPolyline(first, fullShadow ? 3 : 2);
        painter.setPen(secondShadowPen);
        painter.drawPolyline(second, fullShadow ? 3 : 2);

        ++k;
        y += pageHeight;
    }
}

void ExtTextEdit::scrollChanged(int value)
{
    Q_UNUSED(value)
    hideResizeFrame();
}
