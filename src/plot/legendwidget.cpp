#include "legendwidget.h"

#include "drawingutils.h"
#include "legendcommentsdocument.h"
#include "legenddelegate.h"
#include "outsidetext.h"
#include "programcolors.h"

#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A row's title never loses its end (the person's name of a scan label): where it is wider than
// the row, it breaks between words (inside a word only where one word is wider than the row) onto
// at most this many lines, of which only the last is elided.
constexpr int LegendTitleMaxLines = 3;

QStringList legendTitleLines(const QString &title, const QFont &font, QPaintDevice *device, int width)
{
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    if (width <= 0 || metrics.horizontalAdvance(title) <= width)
        return { title };
    QTextLayout layout(title, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == LegendTitleMaxLines - 1) {
            lines.append(metrics.elidedText(title.mid(line.textStart()).trimmed(), Qt::ElideRight, width));
            break;
        }
        lines.append(title.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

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
        height += titleHeight(font(), m_model->item(row)->text(), width - 20);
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
        const int title = titleHeight(font(), item->text(), w);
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
    // Each line of the title is as high as the font needs (descenders such as an underscore
    // included), a single line at least as high as the colour square. Leading alignment: the right
    // edge when right to left.
    const QStringList titleLines = legendTitleLines(item->text(), painter->font(), painter->device(), right - left + 1);
    const int line = titleHeight(metrics, int(titleLines.size()));
    const int lineHeight = titleLines.size() > 1 ? metrics.height() : line;
    for (int k = 0; k < titleLines.size(); ++k) {
        const int top = y1 + k * lineHeight;
        painter->drawText(QRect(QPoint(left, top), QPoint(right, top + lineHeight - 1)),
                          Qt::AlignLeft | Qt::AlignVCenter, titleLines.at(k));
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

int LegendWidget::titleHeight(const QFontMetrics &metrics, int lines)
{
    return std::max(16, std::max(1, lines) * metrics.height());
}

int LegendWidget::titleHeight(const QFont &font, const QString &title, int width)
{
    return titleHeight(QFontMetrics(font), int(legendTitleLines(title, font, nullptr, width).size()));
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
