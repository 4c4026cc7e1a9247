/*
 * Reduces a scan model to one visible column and derives the table's minimum width from the font
 * and style, measuring again when either changes.
 */
#include "explistjsontable.h"

#include "labeledcelldelegate.h"
#include "utils.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

ExpListJSONTable::ExpListJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, true));
    setColumnHidden(0, true);
    // Only the columns present now are hidden, so the model must already have its own.
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    // Sorting goes by the hidden column 2, not by the text shown.
    sortByColumn(2, Qt::DescendingOrder);
    setMinimumWidth(wholeRowsWidth());
}

int ExpListJSONTable::wholeRowsWidth() const
{
    // Every digit of a start with a length as wide as the widest digit of the font.
    const QFontMetrics metrics(font());
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    // Only the pattern of this text counts, as its digits are replaced below.
    QString sample = formatExpTimes(0, 3600, false);
    for (QChar &character : sample)
        if (character.isDigit())
            character = widest;
    QStyleOptionViewItem option = viewOptions();
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = sample;
    option.decorationSize = iconSize();
    const int cell = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // The scroll bar is counted even while none shows, so its appearing takes no width from the
    // rows; the frame counts twice, for left and right.
    return cell + (showGrid() ? 1 : 0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void ExpListJSONTable::changeEvent(QEvent *event)
{
    JSONTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        setMinimumWidth(wholeRowsWidth());
}
