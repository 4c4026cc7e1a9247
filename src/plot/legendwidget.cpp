#include "legendwidget.h"

#include "directionisolates.h"
#include "drawingutils.h"
#include "legendcommentsdocument.h"
#include "legenddelegate.h"
#include "outsidetext.h"
#include "programcolors.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextOption>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Whether title is one left-to-right isolate from its first to its last character, as a scan's
// label is right to left.
bool isolatedLeftToRight(const QString &title)
{
    if (title.size() < 2 || title.front() != DirectionIsolates::LeftToRight
        || title.back() != DirectionIsolates::Pop)
        return false;
    int depth = 0;
    for (int i = 0; i < title.size() - 1; ++i) {
        const QChar c = title.at(i);
        if (c == DirectionIsolates::LeftToRight || c == DirectionIsolates::FirstStrong || c == QChar(0x2067))
            ++depth;
        else if (c == DirectionIsolates::Pop && --depth == 0)
            return false;
    }
    return depth == 1;
}

// Gives the legend panel's title the language the program switches to.
class LegendTitleFollower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            if (auto *title = qobject_cast<QLabel *>(watched))
                title->setText(LegendWidget::tr("Legend"));
        return false;
    }
};

} // namespace

LegendWidget::LegendWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(0, 1, this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_model);
    setItemDelegate(new LegendDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LegendWidget::emitCurrentItemChanged);
}

void LegendWidget::addLegendItem(const QColor &color, const QString &title, const QString &comments)
{
    auto *item = new QStandardItem(title);
    item->setData(iconFromColor(color, 16), Qt::DecorationRole);
    item->setData(color, ColorRole);
    item->setData(noteToHtml(comments), CommentsRole);
    item->setEditable(false);
    m_model->appendRow(item);
}

void LegendWidget::clear()
{
    m_model->removeRows(0, m_model->rowCount());
}

void LegendWidget::assign(const LegendWidget *other)
{
    clear();
    if (!other)
        return;
    for (int row = 0; row < other->m_model->rowCount(); ++row)
        m_model->appendRow(other->m_model->item(row)->clone());
}

void LegendWidget::setCurrentRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

int LegendWidget::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

int LegendWidget::count() const
{
    return m_model->rowCount();
}

int LegendWidget::suitableVertSize(int width, bool withComments) const
{
    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        height += titleHeight(QFontMetrics(font()));
        if (withComments)
            height += commentsHeight(m_model->item(row), width - 20);
    }
    return height;
}

QPixmap LegendWidget::getAsPicture(double scale, bool withComments) const
{
    QVector<QPixmap> rows;
    const QFontMetrics metrics(font());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        int w = getFontSize(metrics, item->text()).width();
        if (withComments)
            w *= 3;
        const int title = titleHeight(metrics);
        const int h = withComments ? commentsHeight(item, w) + title : title;
        QPixmap pixmap(qRound((w + 20) * scale), qRound(h * scale));
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setFont(font());
            paintItem(&painter, item, QRect(QPoint(0, 0), QPoint(w + 19, h - 1)), ProgramColors::PDarkGray,
                      withComments);
        }
        pixmap.setDevicePixelRatio(1);
        rows.append(pixmap);
    }
    return joinPixmaps(rows, true, 4, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}

void LegendWidget::paintItem(QPainter *painter, const QStandardItem *item, QRect rect,
                             const QColor &textColor, bool withComments)
{
    if (!painter || !item)
        return;
    painter->setPen(textColor);
    // Right to left (the painter's direction, the widget's when it paints one) the colour square
    // stands at the right end and the texts to its left.
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const QRect square = rtl ? QRect(QPoint(x2 - 15, y1), QPoint(x2, y1 + 15))
                             : QRect(QPoint(x1, y1), QPoint(x1 + 15, y1 + 15));
    painter->fillRect(square, item->data(ColorRole).value<QColor>());
    const int left = rtl ? x1 : x1 + 20;
    const int right = rtl ? x2 - 20 : x2;
    if (left > right || y1 > y2)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    // One line, as high as the font needs (descenders such as an underscore included) and at least
    // as high as the colour square; a title wider than the row ends with an ellipsis. Leading
    // alignment: the right edge when right to left.
    const int line = titleHeight(metrics);
    const QRect titleRect(QPoint(left, y1), QPoint(right, y1 + line - 1));
    const QString title = item->text();
    if (isolatedLeftToRight(title)) {
        // A scan's label right to left: one left-to-right run with the person's name isolated in
        // it. Drawn with its isolate characters, which the font lacks, it takes the taller line of
        // the font that has them, stands lower and loses its bottom ("17_03" read "17 03"). It is
        // drawn as the left-to-right line it is, at the row's leading (right) end.
        const QString run = DirectionIsolates::stripped(title);
        painter->drawText(titleRect, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextForceLeftToRight,
                          metrics.elidedText(run, Qt::ElideRight, right - left + 1));
    } else {
        painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(title, Qt::ElideRight, right - left + 1));
    }
    const QString comments = item->data(CommentsRole).toString();
    if (!withComments || comments.isEmpty() || y1 + line > y2)
        return;
    LegendCommentsDocument document(comments, textColor, right - left + 1);
    if (rtl) {
        QTextOption option = document.defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        document.setDefaultTextOption(option);
    }
    painter->save();
    painter->setClipRect(QRect(QPoint(left, y1 + line), QPoint(right, y2)));
    painter->translate(left, y1 + line);
    document.drawContents(painter);
    painter->restore();
}

int LegendWidget::titleHeight(const QFontMetrics &metrics)
{
    return std::max(16, metrics.height());
}

int LegendWidget::commentsHeight(const QStandardItem *item, int width)
{
    if (!item)
        return 0;
    const QString comments = item->data(CommentsRole).toString();
    if (comments.isEmpty())
        return 0;
    LegendCommentsDocument document(comments, Qt::black, width);
    return std::min(200, int(std::ceil(document.size().height())));
}

QWidget *LegendWidget::createLegendWidget(LegendWidget **legend)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("Legend"), panel);
    label->setProperty("class", "panellabel");
    label->installEventFilter(new LegendTitleFollower(label));
    layout->addWidget(label);
    auto *list = new LegendWidget(panel);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setProperty("class", "panelwidget");
    layout->addWidget(list);
    if (legend)
        *legend = list;
    return panel;
}

void LegendWidget::resizeEvent(QResizeEvent *event)
{
    const int row = currentRow();
    scheduleDelayedItemsLayout();
    if (row >= 0)
        setCurrentRow(row);
    QListView::resizeEvent(event);
}

void LegendWidget::emitCurrentItemChanged(const QModelIndex &current, const QModelIndex &)
{
    emit currentRowChanged(current.isValid() ? current.row() : -1);
}
