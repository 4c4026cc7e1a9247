/*
 * Turns a text document into printed pages and adds pictures and a page number to each. Settings
 * and page elements feed one set of total margins, the larger need on each side, and
 * updateDocumentMargins writes these into the document so that its text stays clear of the
 * elements. print then chooses between scaling an already paged document and laying out a copy for
 * the device, works out the page order and calls printPage for each entry. Page additions are
 * painted after the text, in page coordinates. The total margins are shared state and have to be
 * current before anything is painted.
 */
#include "reportprinter.h"

#include "appconfig.h"
#include "pagedefaults.h"
#include "pageelement.h"
#include "utils.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <memory>

namespace {

// The tolerance is relative: around 794 it is about 8e-10, so rounding noise counts as equal while
// a real change does not. Against 0 every other value differs.
bool reportPrinterDiffers(double a, double b)
{
    if (a == b)
        return false;
    return qAbs(a - b) > 1e-12 * qMax(qAbs(a), qAbs(b));
}

// A relative tolerance is useless around zero, so this one is absolute, and all four sides have to
// pass.
bool reportPrinterIsZero(const QMarginsF &margins)
{
    return qAbs(margins.left()) <= 1e-12 && qAbs(margins.top()) <= 1e-12 && qAbs(margins.right()) <= 1e-12
        && qAbs(margins.bottom()) <= 1e-12;
}

} // namespace

ReportPrinter::ReportPrinter(const QString &settingsName, QObject *parent)
    : QObject(parent)
    , m_settingsName(settingsName)
    , m_pageNumbersAlignment(PageDefaults::pageNumbersAlignment())
    , m_pageMetrics(QPageSize::A4, QMarginsF())
{
    setPageFormat(QPageSize::A4);
    // The list order is also the painting order in paintAddItems: where elements overlap, the
    // later one covers the earlier.
    for (const char *name : { "Logo", "Header", "Footer" })
        m_pageElements.append(new PageElement(QString::fromLatin1(name)));

    PageElement *header = pageElement(QStringLiteral("Header"));
    header->setAlignment(PageDefaults::headerAlignment());
    header->setSizemm(PageDefaults::headerSizemm());
    header->setImage(PageDefaults::headerImage());
    PageElement *footer = pageElement(QStringLiteral("Footer"));
    footer->setAlignment(PageDefaults::footerAlignment());
    footer->setImage(PageDefaults::footerImage());
    footer->setSizemm(PageDefaults::footerSizemm());

    load();

    // Set after load(), so the positions are the defaults whatever load() did to the elements.
    header->setPagePos(PageDefaults::headerPos());
    footer->setPagePos(PageDefaults::footerPos());
    // The logo is not the user's to change: whatever is stored for it is replaced.
    PageElement *logo = pageElement(QStringLiteral("Logo"));
    logo->setPagePos(PageDefaults::logoPos());
    logo->setAlignment(PageDefaults::logoAlignment());
    logo->setSizemm(PageDefaults::logoSizemm());
    logo->setImage(PageDefaults::logoImage());
    logo->setSizemm(PageDefaults::logoSizemm());
    // load() worked out the totals before the positions and the logo were settled, so they are
    // taken again.
    updateTotalMargins();
}

ReportPrinter::~ReportPrinter()
{
    // Saving comes first because it walks the elements that the next line deletes.
    save();
    qDeleteAll(m_pageElements);
}

void ReportPrinter::load()
{
    AppConfig *config = AppConfig::instance();
    const QMarginsF defaults = PageDefaults::pageMargins();
    if (config->isLoaded()) {
        config->beginGroup(m_settingsName);
        const QMarginsF margins(
            config->intValue(QStringLiteral("pagemargin_left"), int(defaults.left())),
            config->intValue(QStringLiteral("pagemargin_top"), int(defaults.top())),
            config->intValue(QStringLiteral("pagemargin_right"), int(defaults.right())),
            config->intValue(QStringLiteral("pagemargin_bottom"), int(defaults.bottom())));
        // Asked separately, since boolValue alone cannot tell a stored value from the default.
        // save() writes this key unconditionally, so a later load from the same settings finds it.
        m_storedShowPageNumbers = config->contains(QStringLiteral("showpagenumbers"));
        m_showPageNumbers
            = config->boolValue(QStringLiteral("showpagenumbers"), PageDefaults::showPageNumbers());
        m_pageNumbersAlignment = Qt::Alignment(config->intValue(QStringLiteral("pagenumbersalignment"),
                                                                int(PageDefaults::pageNumbersAlignment())));
        m_pageNumbersFontSize
            = config->intValue(QStringLiteral("pagenumbersfontsize"), PageDefaults::pageNumbersFontSize());
        config->endGroup();
        setPageMargins(margins);
    } else {
        // The page number's visibility, alignment and font size are not reset here: they keep the
        // values they had before the call.
        m_storedShowPageNumbers = false;
        // Without a settings file the store reads every key as 0 (no margins, so the elements sit
        // on the page edges): the defaults stand instead.
        setPageMargins(defaults);
    }
    for (PageElement *element : qAsConst(m_pageElements))
        element->load(m_settingsName);
    updateTotalMargins();
}

// The page format is not among the keys written, so a new printer starts at A4 until setPageFormat
// is called. Margins are stored as whole millimetres: int() drops the fraction, and 12.7 is kept
// as 12.
void ReportPrinter::save()
{
    AppConfig *config = AppConfig::instance();
    const QMarginsF margins = m_pageMetrics.mmPageMargins();
    config->beginGroup(m_settingsName);
    config->setValue(QStringLiteral("pagemargin_left"), int(margins.left()));
    config->setValue(QStringLiteral("pagemargin_top"), int(margins.top()));
    config->setValue(QStringLiteral("pagemargin_right"), int(margins.right()));
    config->setValue(QStringLiteral("pagemargin_bottom"), int(margins.bottom()));
    config->setValue(QStringLiteral("showpagenumbers"), m_showPageNumbers);
    config->setValue(QStringLiteral("pagenumbersalignment"), int(m_pageNumbersAlignment));
    config->setValue(QStringLiteral("pagenumbersfontsize"), m_pageNumbersFontSize);
    config->endGroup();
    for (PageElement *element : qAsConst(m_pageElements))
        element->save(m_settingsName);
}

void ReportPrinter::setPageFormat(QPageSize::PageSizeId format)
{
    m_pageMetrics.update(format, m_pageMetrics.mmPageMargins());
    updateTotalMargins();
}

void ReportPrinter::setPageMargins(const QMarginsF &mm)
{
    m_pageMetrics.update(m_pageMetrics.pageFormat(), mm);
    updateTotalMargins();
}

void ReportPrinter::setShowPageNumbers(bool show)
{
    if (show == m_showPageNumbers)
        return;
    m_showPageNumbers = show;
    updateTotalMargins();
}

void ReportPrinter::setPageNumbersAlignment(Qt::Alignment alignment)
{
    if (alignment == m_pageNumbersAlignment)
        return;
    m_pageNumbersAlignment = alignment;
    updateTotalMargins();
}

void ReportPrinter::setPageNumbersFontSize(int size)
{
    if (size == m_pageNumbersFontSize)
        return;
    m_pageNumbersFontSize = size;
    updateTotalMargins();
}

// Names are compared exactly, and an unknown one gives nullptr. The printer keeps ownership and
// deletes the elements in its destructor.
PageElement *ReportPrinter::pageElement(const QString &name) const
{
    for (PageElement *element : m_pageElements)
        if (element->name() == name)
            return element;
    return nullptr;
}

// Each side takes the largest need, not the sum: a page margin of 57 px and a header needing 95 px
// give a top margin of 95. A change made directly on an element is not noticed here, so the totals
// stay old until a setter, load() or updateDocumentMargins runs this again.
void ReportPrinter::updateTotalMargins()
{
    QMarginsF total = m_pageMetrics.pxPageMargins();
    for (const PageElement *element : qAsConst(m_pageElements)) {
        const QMarginsF needed = element->marginsPx();
        total = QMarginsF(qMax(total.left(), needed.left()), qMax(total.top(), needed.top()),
                          qMax(total.right(), needed.right()), qMax(total.bottom(), needed.bottom()));
    }
    m_totalMargins = total;
}

void ReportPrinter::updateDocumentMargins(QTextDocument *document, const QSizeF &pageSizePx)
{
    if (!document)
        return;
    const QSizeF current = document->pageSize();
    if (reportPrinterDiffers(current.width(), pageSizePx.width())
        || reportPrinterDiffers(current.height(), pageSizePx.height()))
        document->setPageSize(pageSizePx);
    updateTotalMargins();
    QTextFrame *root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // Compared before writing because the write below costs the document its whole undo history;
    // with matching margins the user's steps survive.
    if (reportPrinterDiffers(format.leftMargin(), m_totalMargins.left())
        || reportPrinterDiffers(format.topMargin(), m_totalMargins.top())
        || reportPrinterDiffers(format.rightMargin(), m_totalMargins.right())
        || reportPrinterDiffers(format.bottomMargin(), m_totalMargins.bottom())) {
        format.setLeftMargin(m_totalMargins.left());
        format.setTopMargin(m_totalMargins.top());
        format.setRightMargin(m_totalMargins.right());
        format.setBottomMargin(m_totalMargins.bottom());
        root->setFrameFormat(format);
        // The sheet's margins are the page setup's, no edit of the text: kept as an undo step, its
        // Undo would bring the old margins back and the layout's next pass would set the new ones
        // again as a fresh step, so Undo would stay enabled and never reach the user's own edits.
        // A document cannot change without the change being recorded unless its history goes.
        document->clearUndoRedoStacks();
    }
}

// For pages 1 to 3 in two copies, collated gives 1 2 3 1 2 3 and uncollated 1 1 2 2 3 3. The range
// is taken as given and not cut to pageCount.
QVector<int> ReportPrinter::pageSequence(int fromPage, int toPage, int pageOrder, int copies, bool collate,
                                         int pageCount)
{
    int first = fromPage;
    int last = toPage;
    if (fromPage == 0 && toPage == 0) {
        first = 1;
        last = pageCount;
    }
    // Reverse order starts from the higher page whichever way round the range came: both 3 to 5
    // and 5 to 3 give 5 4 3. With order 0, a range of 5 to 3 also runs downwards, through the step
    // below.
    if (pageOrder != 0) {
        const int high = qMax(first, last);
        last = qMin(first, last);
        first = high;
    }
    QVector<int> walk;
    const int step = first <= last ? 1 : -1;
    // All pages of an empty document would mean first 1 and last 0, which would walk 1, 0; the
    // check leaves the sequence empty instead.
    if (pageCount > 0 || fromPage != 0 || toPage != 0)
        for (int page = first;; page += step) {
            walk.append(page);
            if (page == last)
                break;
        }
    const int passes = collate ? copies : 1;
    const int pageCopies = collate ? 1 : copies;
    QVector<int> sequence;
    for (int pass = 0; pass < passes; ++pass)
        for (int page : qAsConst(walk))
            for (int copy = 0; copy < pageCopies; ++copy)
                sequence.append(page);
    return sequence;
}

bool ReportPrinter::print(QPagedPaintDevice *device, QTextDocument *document, int fromPage, int toPage,
                          int pageOrder, int copies, bool collate)
{
    if (!device || !document)
        return false;
    const QSizeF pageSize = document->pageSize();
    // A document that was never given a page size reports -1 by -1 and counts as not paged, as
    // does one of 0 by 0.
    const bool paginated = pageSize.width() >= 0 && pageSize.height() >= 0 && !pageSize.isNull();

    const QPageLayout layout = device->pageLayout();
    // Done before the painter starts, because the device's width() and height() used below depend
    // on its margins. A paged document brings its margins in its own frame, so the device adds
    // none.
    if (!paginated && reportPrinterIsZero(layout.margins()))
        device->setPageMargins(QMarginsF(2, 2, 2, 2), layout.units());
    else
        device->setPageMargins(QMarginsF(0, 0, 0, 0), layout.units());

    QPainter painter(device);
    if (!painter.isActive())
        return false;

    const QTextDocument *source = document;
    std::unique_ptr<QTextDocument> clone;
    QRectF body;
    if (paginated) {
        double sourceDpiX = defaultDpi(false);
        double sourceDpiY = sourceDpiX;
        if (QPaintDevice *layoutDevice = document->documentLayout()->paintDevice()) {
            sourceDpiX = layoutDevice->logicalDpiX();
            sourceDpiY = layoutDevice->logicalDpiY();
        }
        const double scaleX = device->logicalDpiX() / sourceDpiX;
        const double scaleY = device->logicalDpiY() / sourceDpiY;
        painter.scale(scaleX, scaleY);
        // Together with the scaling before it, this comes to device size over page size, so a page
        // fills the device exactly: 794 px on a device 2480 px wide is drawn about 3.12 times as
        // large.
        painter.scale(device->width() / (pageSize.width() * scaleX),
                      device->height() / (pageSize.height() * scaleY));
        body = QRectF(QPointF(0, 0), pageSize);
    } else {
        // The copy asks the original for pictures it has not cached: a copy without a parent
        // would read any local file its HTML names.
        clone.reset(document->clone(document));
        // clone() copies the text and its formats but not the extra formats set on the block
        // layouts, such as a highlighter's colours, so these are carried over block by block.
        for (QTextBlock block = document->begin(), copy = clone->begin(); block.isValid() && copy.isValid();
             block = block.next(), copy = copy.next())
            copy.layout()->setFormats(block.layout()->formats());
        clone->documentLayout()->setPaintDevice(painter.device());
        QTextFrameFormat format = clone->rootFrame()->frameFormat();
        // 2 cm on the device. A layout bound to a device scales format lengths from the screen's
        // resolution to the device's, so the margin is given at the screen's resolution.
        const int marginPx = int(device->logicalDpiY() * 0.7874015748031495);
        // At 300 dpi the 2 cm are 236 px; with a defaultDpi(true) of 96 the format gets 75.52,
        // which the layout scales back to 236.
        format.setMargin(double(marginPx) * defaultDpi(true) / device->logicalDpiY());
        clone->rootFrame()->setFrameFormat(format);
        body = QRectF(0, 0, device->width(), device->height());
        clone->setPageSize(body.size());
        source = clone.get();
    }

    for (PageElement *element : qAsConst(m_pageElements))
        element->clearCache();

    // Taken from the source, as the copy laid out for the device may have another number of pages
    // than the original. Fewer than one copy counts as one.
    const QVector<int> sequence
        = pageSequence(fromPage, toPage, pageOrder, qMax(1, copies), collate, source->pageCount());
    for (int i = 0; i < sequence.size(); ++i) {
        // The painter already stands on the first page, so a new one is opened only between
        // entries and no blank sheet follows the last.
        if (i > 0 && !device->newPage())
            return false;
        printPage(sequence.at(i), &painter, source, body);
    }

    for (PageElement *element : qAsConst(m_pageElements))
        element->clearCache();
    return painter.end();
}

void ReportPrinter::printPage(int pageIndex, QPainter *painter, const QTextDocument *document,
                              const QRectF &body)
{
    const double h = body.height();
    painter->save();
    // The document is one tall strip of pages. For page 3 with a height of 1000 it moves up by
    // 2000, and the view is the strip from 2000 to 3000. The clip is set after the move because it
    // is given in the strip's coordinates.
    painter->translate(body.left(), body.top() - (pageIndex - 1) * h);
    const QRectF view(0, (pageIndex - 1) * h, body.width(), h);
    painter->setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // Black text in every colour group, so that a light text colour from the screen's palette does
    // not end up on paper.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        context.palette.setColor(QPalette::ColorGroup(group), QPalette::Text, Qt::black);
    context.cursorPosition = -1;
    document->documentLayout()->draw(painter, context);
    // Undoes the shift and the clip before the additions are painted, since they are placed on the
    // page and not in the strip.
    painter->restore();
    paintAddItems(painter, body, m_totalMargins, pageIndex);
}

void ReportPrinter::paintAddItems(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins,
                                  int pageNumber)
{
    for (PageElement *element : qAsConst(m_pageElements))
        element->paint(painter, pageRect, margins);
    // Without page margins there is no band of the user's for the number.
    if (reportPrinterIsZero(m_pageMetrics.pxPageMargins()))
        return;
    if (m_showPageNumbers)
        paintPageNumbers(painter, pageRect, margins, pageNumber);
}

void ReportPrinter::paintPageNumbers(QPainter *painter, const QRectF &pageRect, const QMarginsF &margins,
                                     int pageNumber)
{
    // The band lies between the side margins; its height becomes that of the top or bottom margin,
    // and the number is centred vertically in it. An alignment with neither top nor bottom draws
    // nothing.
    QRectF band(pageRect.left() + margins.left(), pageRect.top(),
                pageRect.width() - margins.left() - margins.right(), pageRect.height());
    Qt::Alignment flags = m_pageNumbersAlignment;
    if (flags & Qt::AlignTop) {
        band.setHeight(margins.top());
        flags &= ~(Qt::AlignTop | Qt::AlignVCenter);
    } else if (flags & Qt::AlignBottom) {
        band.setTop(pageRect.top() + pageRect.height() - margins.bottom());
        band.setHeight(margins.bottom());
        flags &= ~(Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter);
    } else {
        return;
    }
    flags |= Qt::AlignVCenter;

    const QPen pen = painter->pen();
    const QFont oldFont = painter->font();
    QFont font = oldFont;
    double points = m_pageNumbersFontSize;
    // The number keeps its size on the output whatever the page is scaled by.
    const double verticalScale = painter->transform().m22();
    // Dividing cancels the painter's scaling: 12 pt at a scale of 3.125 is set as 3.84 pt and
    // comes out as 12. A zero or negative factor, as a rotation can give, leaves the size alone.
    if (verticalScale > 0)
        points /= verticalScale;
    font.setPointSizeF(points);
    painter->setFont(font);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->drawText(band, int(flags), QString::number(pageNumber));
    // Font and pen go back by hand, as this method does not save the painter's state and the
    // caller goes on using it.
    painter->setFont(oldFont);
    painter->setPen(pen);
}
