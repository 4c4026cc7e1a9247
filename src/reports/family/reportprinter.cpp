#include "reportprinter.h"

#include "appconfig.h"
#include "utils.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

ReportPrinter::ReportPrinter(const QString &settingsName, QObject *parent)
    : QObject(parent)
    , m_settingsName(settingsName)
{
    AppConfig *config = AppConfig::instance();
    const bool grouped = !settingsName.isEmpty();
    if (grouped)
        config->beginGroup(settingsName);
    const int format = config->intValue(QStringLiteral("pageformat"), QPageSize::A4);
    m_pageFormat
        = format >= 0 && format < QPageSize::LastPageSize ? QPageSize::PageSizeId(format) : QPageSize::A4;
    m_margins = QMarginsF(
        qBound(0.0, config->doubleValue(QStringLiteral("marginleft"), m_margins.left()), 50.0),
        qBound(0.0, config->doubleValue(QStringLiteral("margintop"), m_margins.top()), 50.0),
        qBound(0.0, config->doubleValue(QStringLiteral("marginright"), m_margins.right()), 50.0),
        qBound(0.0, config->doubleValue(QStringLiteral("marginbottom"), m_margins.bottom()), 50.0));
    m_pageNumbers = config->boolValue(QStringLiteral("pagenumbers"), true);
    m_header = config->imageValue(QStringLiteral("header"), QImage(QStringLiteral(":/reports/header.png")));
    m_logo = config->imageValue(QStringLiteral("logo"), QImage(QStringLiteral(":/reports/logo.png")));
    if (grouped)
        config->endGroup();
}

double ReportPrinter::pxPerMm() const
{
    return defaultDpi(false) / 25.4;
}

QSizeF ReportPrinter::getPxPageSize() const
{
    const QSizeF mm = QPageSize(m_pageFormat).size(QPageSize::Millimeter);
    return QSizeF(mm.width() * pxPerMm(), mm.height() * pxPerMm());
}

double ReportPrinter::headerHeightPx() const
{
    // The banner is drawn at 6 mm high (its width follows its shape), then 3 mm of space.
    return m_header.isNull() ? 0 : 9 * pxPerMm();
}

double ReportPrinter::footerHeightPx() const
{
    return (m_pageNumbers || !m_logo.isNull()) ? 9 * pxPerMm() : 0;
}

void ReportPrinter::updateDocumentMargins(QTextDocument *document, QSizeF pxPageSize) const
{
    if (!document)
        return;
    document->setPageSize(pxPageSize);
    QTextFrameFormat format = document->rootFrame()->frameFormat();
    format.setLeftMargin(m_margins.left() * pxPerMm());
    format.setRightMargin(m_margins.right() * pxPerMm());
    format.setTopMargin(m_margins.top() * pxPerMm() + headerHeightPx());
    format.setBottomMargin(m_margins.bottom() * pxPerMm() + footerHeightPx());
    document->rootFrame()->setFrameFormat(format);
}

void ReportPrinter::paintPage(QPainter &painter, const QRect &target, QTextDocument *document, int page) const
{
    const QSizeF pageSize = document->pageSize();
    if (pageSize.width() <= 0 || pageSize.height() <= 0)
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / pageSize.width(), target.height() / pageSize.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const double mm = pxPerMm();
    const QRectF content(m_margins.left() * mm, m_margins.top() * mm,
                         pageSize.width() - (m_margins.left() + m_margins.right()) * mm,
                         pageSize.height() - (m_margins.top() + m_margins.bottom()) * mm);
    if (!m_header.isNull()) {
        const double height = 6 * mm;
        const double width = qMin(content.width(), height * m_header.width() / qMax(1, m_header.height()));
        painter.drawImage(
            QRectF(content.left() + (content.width() - width) / 2, content.top(), width, height), m_header);
    }
    const double footerTop = content.bottom() - 6 * mm;
    if (!m_logo.isNull())
        painter.drawImage(QRectF(content.left(), footerTop, 6 * mm, 6 * mm), m_logo);
    if (m_pageNumbers) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qRound(3 * mm));
        painter.setFont(font);
        painter.setPen(Qt::black);
        const int count = document->pageCount();
        painter.drawText(QRectF(content.left(), footerTop, content.width(), 6 * mm),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(count));
    }

    painter.translate(0, -page * pageSize.height());
    const QRectF view(0, page * pageSize.height(), pageSize.width(), pageSize.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document->documentLayout()->draw(&painter, context);
    painter.restore();
}

void ReportPrinter::print(QPagedPaintDevice *device, QTextDocument *document, int firstPage, int lastPage,
                          int descending, int copies, bool collate) const
{
    if (!device || !document)
        return;
    const int count = document->pageCount();
    int from = firstPage > 0 ? qMin(firstPage, count) : 1;
    int to = lastPage > 0 ? qMin(lastPage, count) : count;
    if (from > to)
        std::swap(from, to);
    QVector<int> pages;
    for (int p = from; p <= to; ++p)
        pages.append(p - 1);
    if (descending)
        std::reverse(pages.begin(), pages.end());
    QVector<int> order;
    const int times = qMax(1, copies);
    if (collate) {
        for (int c = 0; c < times; ++c)
            order += pages;
    } else {
        for (int p : qAsConst(pages))
            for (int c = 0; c < times; ++c)
                order.append(p);
    }
    QPainter painter(device);
    if (!painter.isActive())
        return;
    const QRect target(0, 0, device->width(), device->height());
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            device->newPage();
        paintPage(painter, target, document, order.at(i));
    }
}

QVector<QImage> ReportPrinter::renderPages(QTextDocument *document, int resolution) const
{
    QVector<QImage> pages;
    if (!document || resolution <= 0)
        return pages;
    const QSizeF pageSize = document->pageSize();
    const double scale = double(resolution) / defaultDpi(false);
    const QSize pixels(qRound(pageSize.width() * scale), qRound(pageSize.height() * scale));
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > 200'000'000)
        return pages;
    const int count = document->pageCount();
    for (int page = 0; page < count; ++page) {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(qRound(resolution / 0.0254));
        image.setDotsPerMeterY(qRound(resolution / 0.0254));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPage(painter, image.rect(), document, page);
        painter.end();
        pages.append(image);
    }
    return pages;
}
