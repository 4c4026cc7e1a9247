#include "jsontableview.h"

#include "informationlabel.h"
#include "isolatingitemdelegate.h"
#include "listresources.h"
#include "thememanager.h"
#include "themeproxystyle.h"

#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

JSONTableView::JSONTableView(JSONModel *model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    initListResources();
    updateIcon();
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &JSONTableView::updateIcon);

    // Cells in a right-to-left layout keep the order of their dates, times and Latin names.
    setItemDelegate(new IsolatingItemDelegate(this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setSortingEnabled(true);
    setAlternatingRowColors(true);
    setIconSize(QSize(16, 16));

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setProperty("showSortIndicator", true);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowHeightFor(fontMetrics().height()));

    m_loadingLabel = new InformationLabel(this);
    m_loadingLabel->setStyle(InformationLabel::PlainStyle);
    m_loadingLabel->setMargins(10);
    m_loadingLabel->setTextColor(Qt::white);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->hide();

    connect(m_model, &JSONModel::beginLoading, this, &JSONTableView::on_beginLoading);
    connect(m_model, &JSONModel::beginLoading, this,
            [this](JSONRequest::JSONRequestType type) { m_reloading = type == JSONRequest::List; });
    connect(m_model, &JSONModel::endLoading, this, &JSONTableView::on_endLoading);
    setModel(m_model);
    // After the selection model has dealt with the removal.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_quietClear.reset(); });
}

int JSONTableView::rowHeightFor(int fontHeight)
{
    return qMax(22, fontHeight + 6);
}

int JSONTableView::linesFor(int viewportHeight, int rowHeight)
{
    return rowHeight > 0 ? viewportHeight / rowHeight : 0;
}

void JSONTableView::updateIcon()
{
    m_model->setNoThumbIcon(ThemeProxyStyle::themedIcon(QIcon(QStringLiteral(":/images/icons/account.svg"))));
    viewport()->update();
}

int JSONTableView::currentId() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? m_model->getIdByRow(index.row()) : -1;
}

int JSONTableView::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

QVector<int> JSONTableView::selectedRows() const
{
    QVector<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedRows(0))
        rows.append(index.row());
    return rows;
}

QVector<int> JSONTableView::selectedIds() const
{
    QVector<int> ids;
    for (int row : selectedRows())
        ids.append(m_model->getIdByRow(row));
    return ids;
}

void JSONTableView::refreshToFirstRow()
{
    m_resetPosition = true;
    m_model->setPageNum(1, false);
    m_model->refreshData();
}

void JSONTableView::setMultiSelect(bool on)
{
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
}

void JSONTableView::setVerticalSize(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

int JSONTableView::verticalSize() const
{
    return verticalHeader()->defaultSectionSize();
}

void JSONTableView::enableDragAndDrop(bool enable, DragDropMode mode)
{
    setDragEnabled(enable);
    setDragDropMode(mode);
}

void JSONTableView::adjustLoadingLabel()
{
    m_loadingLabel->adjustSize();
    // In a list narrower than the text the words wrap, instead of running past both edges.
    if (m_loadingLabel->width() > width() && width() > 0)
        m_loadingLabel->resize(width(), m_loadingLabel->heightForWidth(width()));
    m_loadingLabel->move((width() - m_loadingLabel->width()) / 2, (height() - m_loadingLabel->height()) / 2);
}

void JSONTableView::on_beginLoading()
{
    const QColor wait(80, 171, 194, 128);
    m_loadingLabel->setBgColors(wait, wait);
    m_loadingLabel->setText(tr("Please wait..."));
    adjustLoadingLabel();
    m_loadingLabel->show();

    if (m_emptyReloadOwn)
        m_emptyReloadOwn = false;
    else
        m_emptyReloadSent = false;

    const QModelIndex index = currentIndex();
    m_savedRow = index.isValid() ? index.row() : -1;
    if (!index.isValid() || m_resetPosition) {
        m_resetPosition = false;
        m_savedId = -1;
        m_savedRow = -1;
    } else {
        m_savedId = m_model->getIdByRow(index.row());
    }
}

// A reload empties the list before it reads the answer, and the current row is put back by id
// once it is read. Those who follow the current row (the viewer showing its scan, the scans of the
// current card) would otherwise hear of no current row in between: the viewer would drop the scan
// it shows and open it again, and the card's scans would be asked for a card of none and then
// for the same card again, their second answer landing on the first row. A resize of the window
// reloads every list (its page size changes), so maximizing it moved the scan list to its first
// scan. They hear only where the current row ends up.
void JSONTableView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    const QModelIndex current = currentIndex();
    if (m_reloading && !m_quietClear && selectionModel() && current.isValid() && !parent.isValid()
        && start <= current.row() && current.row() <= end && start == 0 && end == m_model->rowCount() - 1) {
        m_quietClear = std::make_unique<QSignalBlocker>(selectionModel());
        m_currentHeld = true;
        emit currentRowHeld();
    }
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

// The current row went while the selection model was quiet and none took its place.
void JSONTableView::announceNoCurrentRow()
{
    if (!m_currentHeld)
        return;
    m_currentHeld = false;
    if (currentIndex().isValid() || !selectionModel())
        return;
    QItemSelectionModel *selection = selectionModel();
    emit selection->currentChanged(QModelIndex(), QModelIndex());
    emit selection->currentRowChanged(QModelIndex(), QModelIndex());
    emit selection->selectionChanged(QItemSelection(), QItemSelection());
}

void JSONTableView::on_endLoading(bool isError, const QString &errorString,
                                  JSONRequest::JSONRequestType rtype)
{
    m_reloading = false;
    m_quietClear.reset();
    if (isError) {
        announceNoCurrentRow();
        const QColor error(214, 92, 79, 128);
        m_loadingLabel->setBgColors(error, error);
        m_loadingLabel->setText(errorString);
        adjustLoadingLabel();
        return;
    }
    const int count = m_model->rowCount();
    if (count < 1) {
        m_savedId = -1;
        m_savedRow = -1;
        if (m_model->getPageNum() > m_model->getTotalPages()) {
            m_model->decPage();
        } else if (m_model->getTotalRecords() > 0 && !m_emptyReloadSent) {
            m_emptyReloadSent = true;
            m_emptyReloadOwn = true;
            m_model->refreshData();
        }
        m_loadingLabel->hide();
        announceNoCurrentRow();
        return;
    }
    if (!m_model->getFindFieldValue().isEmpty()
        && (rtype == JSONRequest::List || rtype == JSONRequest::ListAppend || rtype == JSONRequest::Find)) {
        const int id = m_model->getIdByFindValue();
        if (id != -1) {
            m_savedId = id;
            m_model->setFindFieldValue(QString());
        }
    }
    if (m_savedId >= 0) {
        const int row = m_model->getRowById(m_savedId);
        if (row >= 0)
            m_savedRow = row;
    }
    m_savedRow = qBound(0, m_savedRow, count - 1);
    selectWholeRow(m_savedRow);
    // Back on a row: the selection model told where; otherwise no row is current.
    if (currentIndex().isValid())
        m_currentHeld = false;
    announceNoCurrentRow();
    m_loadingLabel->hide();
}

// QTableView::selectRow takes the column at the viewport's leading edge, which in a right-to-left
// layout lies past the last column: the row would be left unselected and the list without a
// current entry. The first shown column is asked for by name instead.
void JSONTableView::selectWholeRow(int row)
{
    if (row < 0 || row >= model()->rowCount())
        return;
    const QHeaderView *header = horizontalHeader();
    int column = -1;
    for (int visual = 0; visual < header->count() && column < 0; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            column = logical;
    }
    if (column < 0)
        return;
    selectionModel()->setCurrentIndex(model()->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void JSONTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (!isEnabled())
        return;
    adjustLoadingLabel();
    if (m_resizePending)
        return;
    m_resizePending = true;
    QPointer<JSONTableView> self(this);
    QTimer::singleShot(50, m_model, [self]() {
        if (self)
            self->updateLines();
    });
}

void JSONTableView::updateLines()
{
    // Released whatever happens: a skipped update (a view not laid out yet) must not block
    // every later one, or the list would never learn its page size.
    m_resizePending = false;
    const int lines = linesFor(viewport()->height(), verticalHeader()->defaultSectionSize());
    if (lines <= 0 || viewport()->width() <= 0)
        return;
    m_model->setNumLines(lines);
    afterResize();
}

void JSONTableView::afterResize() { }
