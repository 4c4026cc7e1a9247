/*
 * Builds the frame that scan list pages share and turns the model's finished requests into change
 * signals. The constructor makes only an empty layout; a subclass then hands its model and table
 * to assemble(), which fills the public pointers. The compare helper and firstSelectedScan() read
 * the container, so they need assemble() to have run.
 */
#include "explistwidgetbase.h"

#include "explistcontainer.h"
#include "expmodel.h"
#include "jsontablewidget.h"

#include <QAction>
#include <QVBoxLayout>

ExpListWidgetBase::ExpListWidgetBase(QWidget *parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void ExpListWidgetBase::assemble(ExpModel *listModel, JSONTableView *listTable)
{
    model = listModel;
    table = listTable;
    connect(model, &JSONModel::endLoading, this, &ExpListWidgetBase::endLoading);
    table->setShowGrid(false);
    table->setMultiSelect(true);
    tableWidget = new JSONTableWidget(model, table, this);
    // Made after the paging widget, because the container takes it as an argument.
    container = new ExpListContainer(model, table, tableWidget, this);
    m_layout->addWidget(container);
}

void ExpListWidgetBase::compareWithScanCards()
{
    emit compareClicked(container->compareAction(), QSharedPointer<CardItem>::create(),
                        container->getSelectedExpList());
}

QSharedPointer<ExpItem> ExpListWidgetBase::firstSelectedScan() const
{
    const QVector<QSharedPointer<ExpItem>> scans = container->getSelectedExpList();
    return scans.isEmpty() ? QSharedPointer<ExpItem>() : scans.first();
}

void ExpListWidgetBase::refreshData()
{
    if (model)
        model->refreshData();
}

// Enables compare only when the given scan is the table's current one; other ids change nothing.
void ExpListWidgetBase::refreshSelectedCompareRow(int id)
{
    if (container && table && table->currentId() == id)
        container->compareAction()->setEnabled(true);
}

void ExpListWidgetBase::enableDragAndDrop(bool enable, QAbstractItemView::DragDropMode mode)
{
    if (table)
        table->enableDragAndDrop(enable, mode);
}

void ExpListWidgetBase::moveExperiment(int expId, int cardId)
{
    if (model)
        model->moveExperiment(expId, cardId);
}

// Sorts a finished request by what it touched. A List emits only listChanged, since reading rows
// changes no scan; an Edit emits only dataChanged; a Delete emits dataChanged first, then
// listChanged. Request types not named here emit nothing.
void ExpListWidgetBase::endLoading(bool, const QString &, JSONRequest::JSONRequestType rtype)
{
    bool data = false;
    bool list = false;
    switch (rtype) {
    case JSONRequest::List:
        list = true;
        break;
    case JSONRequest::ListAppend:
    case JSONRequest::Append:
    case JSONRequest::Delete:
        data = true;
        list = true;
        break;
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        data = true;
        break;
    default:
        break;
    }
    if (data)
        emit dataChanged();
    if (list)
        emit listChanged();
}
