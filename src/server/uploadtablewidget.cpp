/*
 * Shows the upload list and turns presses on the painted cell buttons into a signal. The buttons
 * are no widgets: UploadCellDelegate paints them in the rectangles defined here, and buttonAt()
 * tests the mouse position against the same rectangles. Tooltips and presses both go through
 * buttonAt(), so they agree with each other.
 */
#include "uploadtablewidget.h"

#include "serverresources.h"
#include "themeproxystyle.h"
#include "uploadcelldelegate.h"
#include "uploadmodel.h"

#include <QHeaderView>
#include <QMouseEvent>

UploadTableWidget::UploadTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new UploadModel(this))
{
    // The uploading icon is shared with the news and sharing windows.
    initServerResources();
    m_model->setUploadedIcon(QIcon(QStringLiteral(":/images/icons/check-circle-outline_green.svg")));
    // The grey cloud turns light on the dark theme, as on a button.
    m_model->setUploadingIcon(
        ThemeProxyStyle::themedIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg"))));
    m_model->setErrorIcon(QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")));
    setModel(m_model);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFocusPolicy(Qt::NoFocus);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(16, 16));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setHighlightSections(false);
    const int fontHeight = fontMetrics().height();
    // Rows are at least 22 pixels high, which leaves 3 above and below a 16 pixel icon. A font
    // height of 16 gives 22, and 20 gives 26.
    verticalHeader()->setDefaultSectionSize(fontHeight < 17 ? 22 : fontHeight + 6);
    // Without tracking, move events arrive only while a mouse button is held, and the tooltips
    // would not follow the pointer.
    setMouseTracking(true);
    // The view does not take ownership of a delegate; this one is deleted as a child of the table.
    setItemDelegateForColumn(UploadModel::StatusColumn, new UploadCellDelegate(this));
}

// The area spans the full height of the cell, more than the icon. With the right edge at 199 it
// covers 179 to 195, and the edit button 155 to 171, so the two never overlap.
QRect UploadTableWidget::deleteButtonRect(const QRect &cell)
{
    return QRect(QPoint(cell.right() - 20, cell.top()), QPoint(cell.right() - 4, cell.bottom()));
}

QRect UploadTableWidget::editButtonRect(const QRect &cell)
{
    return QRect(QPoint(cell.right() - 44, cell.top()), QPoint(cell.right() - 28, cell.bottom()));
}

void UploadTableWidget::setEditLocked(bool locked)
{
    if (m_editLocked == locked)
        return;
    m_editLocked = locked;
    // The delegate asks showsEditButton() while painting, so a repaint is what makes the edit
    // icons appear or vanish.
    viewport()->update();
}

bool UploadTableWidget::showsEditButton(int row) const
{
    return !m_editLocked && m_model->canEdit(row);
}

// `rect` and `row` are written only when the result is true; they stay as they were for other
// columns and for rows that cannot be sent.
bool UploadTableWidget::getMouseCellRect(const QPoint &pos, QRect &rect, int &row) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || index.column() != UploadModel::StatusColumn)
        return false;
    const QSharedPointer<UploadItem> item = m_model->uploadItem(index.row());
    if (!item || !item->canUpload())
        return false;
    row = index.row();
    rect = visualRect(index);
    return true;
}

int UploadTableWidget::buttonAt(const QPoint &pos, int *row) const
{
    QRect cell;
    int cellRow = -1;
    if (!getMouseCellRect(pos, cell, cellRow))
        return -1;
    if (row)
        *row = cellRow;
    if (deleteButtonRect(cell).contains(pos))
        return DeleteButton;
    // The same condition as in the painting, so a hidden edit button does not react.
    if (editButtonRect(cell).contains(pos) && showsEditButton(cellRow))
        return EditButton;
    return -1;
}

void UploadTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    switch (buttonAt(event->pos())) {
    case DeleteButton:
        setToolTip(tr("Delete"));
        break;
    case EditButton:
        setToolTip(tr("Edit"));
        break;
    default:
        // An empty text removes the tip left by a button the pointer has moved away from.
        setToolTip(QString());
        break;
    }
}

void UploadTableWidget::leaveEvent(QEvent *event)
{
    QTableView::leaveEvent(event);
    setToolTip(QString());
}

void UploadTableWidget::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    int row = -1;
    const int button = buttonAt(event->pos(), &row);
    // Tested by button and not by row, because buttonAt() also fills in the row for a press beside
    // the buttons.
    if (button == DeleteButton || button == EditButton)
        emit clickOnCellButton(EditButtonKind(button), row);
}
