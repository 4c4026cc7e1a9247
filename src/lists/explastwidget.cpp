/*
 * Joins the recent-scan model and table into a page and forwards compare clicks and double clicks.
 */
#include "explastwidget.h"

#include "explastjsontable.h"
#include "explastmodel.h"
#include "explistcontainer.h"

#include <QAction>

ExpLastWidget::ExpLastWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{
    setWindowTitle(tr("Last scans"));
    auto *listModel = new ExpLastModel(this);
    auto *listTable = new ExpLastJSONTable(listModel, this);
    connect(listTable, &QAbstractItemView::doubleClicked, this, &ExpLastWidget::expListDoubleClicked);
    assemble(listModel, listTable);
    // Connected after assemble(), which is given the model and table the page is built from.
    connect(container->compareAction(), &QAction::triggered, this, &ExpLastWidget::onCompareClicked);
}

void ExpLastWidget::onCompareClicked()
{
    compareWithScanCards();
}

void ExpLastWidget::expListDoubleClicked(const QModelIndex &)
{
    // The clicked index is ignored; the scan comes from the selection, and with none nothing is
    // emitted.
    if (const QSharedPointer<ExpItem> scan = firstSelectedScan())
        emit doubleClicked(scan);
}
