/*
 * Draws a feed entry as a stack of title, date and HTML description, and works out the height such
 * a stack needs. paint() moves the top of one rectangle down past each part, and the description
 * gets what is left, faded at its lower edge. sizeHint() measures with the same fonts, document
 * builder and margins, so a change to the layout in one has to be made in the other.
 */
#include "newsfeeddelegate.h"

#include "feedmodel.h"
#include "resourcefreedocument.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

#include <memory>

namespace {

QFont scaledFont(const QStyleOptionViewItem &option, int numerator, int denominator)
{
    QFont font = option.font;
    const int pixels = getFontPixelSize(option.font, const_cast<QWidget *>(option.widget));
    // Multiplying first keeps the precision: 15 pixels at 6/5 give 18, at 4/5 give 12. The lower
    // bound of 1 is there because a pixel size must be positive.
    font.setPixelSize(qMax(1, pixels * numerator / denominator));
    return font;
}

int alignmentFor(const QStyleOptionViewItem &option)
{
    return (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

} // namespace

NewsFeedDelegate::NewsFeedDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QString NewsFeedDelegate::dateText(const QDateTime &date) const
{
    return date.isValid() ? m_locale.toString(date, QLocale::LongFormat) : QString();
}

QFont NewsFeedDelegate::titleFont(const QStyleOptionViewItem &option, bool unread) const
{
    QFont font = scaledFont(option, 6, 5);
    font.setBold(unread);
    return font;
}

QFont NewsFeedDelegate::dateFont(const QStyleOptionViewItem &option) const
{
    return scaledFont(option, 4, 5);
}

// The caller owns the returned document. Its text width fixes the line wrapping, and with it the
// height that sizeHint() reads.
QTextDocument *NewsFeedDelegate::descriptionDocument(const QString &html, const QFont &font, int width) const
{
    // Outside HTML may name images or style sheets; none of them is fetched or read.
    auto *document = new ResourceFreeDocument();
    document->setDefaultFont(font);
    document->setHtml(html);
    document->setTextWidth(width);
    return document;
}

void NewsFeedDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The view paints other items with this painter, so the pen, font and clip set here are undone
    // by restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    QRect rect = option.rect;
    const QColor base = option.palette.color(QPalette::Base);
    painter->fillRect(rect, base);
    // Without a theme manager the line gets the light theme's colour.
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    painter->setPen(dark ? QColor(86, 86, 86) : QColor(204, 204, 204));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    rect.adjust(m_margin, m_margin, -m_margin, -m_margin);

    const int alignment = alignmentFor(option);
    const bool unread = index.data(FeedModel::UnreadRole).toBool();
    painter->setFont(titleFont(option, unread));
    painter->setPen(option.palette.color(QPalette::Highlight));
    QRect drawn;
    painter->drawText(rect, alignment | Qt::TextWordWrap, index.data(FeedModel::TitleRole).toString(),
                      &drawn);
    // drawText() reports the area it really used, so a wrapped title pushes the rest down. With a
    // margin of 8, a title 40 pixels high moves the top by 48.
    rect.setTop(rect.top() + drawn.height() + m_margin);

    const QFont date = dateFont(option);
    painter->setFont(date);
    painter->setPen(QColor(164, 164, 164));
    const QDateTime pubDate = index.data(FeedModel::PubDateRole).toDateTime();
    const QString elided
        = QFontMetrics(date).elidedText(dateText(pubDate), option.textElideMode, rect.width());
    painter->drawText(rect, alignment | Qt::TextSingleLine, elided, &drawn);
    rect.setTop(rect.top() + drawn.height() + m_margin);

    // A tall title can use up the whole item; the description is then left out.
    if (rect.height() > 0) {
        // The document may be taller than the space left, so it is clipped.
        painter->setClipRect(rect);
        std::unique_ptr<QTextDocument> document(descriptionDocument(
            index.data(FeedModel::DescriptionRole).toString(), option.font, rect.width()));
        // The document draws from its own origin, hence the shift. It is taken back before the
        // fade, whose rectangle is in the view's coordinates.
        painter->translate(rect.topLeft());
        document->drawContents(painter, QRectF(0, 0, rect.width(), rect.height()));
        painter->translate(-rect.topLeft());
        const int fade = 2 * m_margin;
        // bottom() is the last row inside the rectangle, hence the + 1. For rows 100 to 149 and a
        // fade of 16, the strip covers 134 to 149.
        const QRect fadeRect(rect.left(), rect.bottom() + 1 - fade, rect.width(), fade);
        QLinearGradient gradient(fadeRect.topLeft(), fadeRect.bottomLeft());
        QColor transparent = base;
        transparent.setAlpha(0);
        gradient.setColorAt(0, transparent);
        gradient.setColorAt(1, base);
        painter->fillRect(fadeRect, gradient);
    }
    painter->restore();
}

QSize NewsFeedDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The margins come off as in paint(), since another width would wrap the text differently. The
    // minimum of 1 covers an option with an empty rectangle.
    const int width = qMax(1, option.rect.width() - 2 * m_margin);
    const bool unread = index.data(FeedModel::UnreadRole).toBool();
    const QFontMetrics titleMetrics(titleFont(option, unread));
    // The large height leaves the wrapped title room to report its full size.
    const int titleHeight = titleMetrics
                                .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap,
                                              index.data(FeedModel::TitleRole).toString())
                                .height();
    const int dateHeight = QFontMetrics(dateFont(option)).boundingRect(QStringLiteral("000")).height();
    std::unique_ptr<QTextDocument> document(
        descriptionDocument(index.data(FeedModel::DescriptionRole).toString(), option.font, width));
    // Long descriptions are capped here; paint() clips and fades the remainder.
    const int descriptionHeight = qMin(m_descriptionHeightLimit, qCeil(document->size().height()));
    // The four margins lie above the title, below it, below the date and at the bottom. Heights of
    // 40, 15 and 60 with a margin of 8 add up to 147.
    return QSize(option.rect.width(), titleHeight + dateHeight + descriptionHeight + 4 * m_margin);
}
