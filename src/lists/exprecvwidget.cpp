/*
 * Pairs a model with a table to show received scans, and turns a double click on a row into a
 * signal that carries the selected scan.
 */
#include "exprecvwidget.h"

#include "explistcontainer.h"
#include "exprecvjsontable.h"
#include "exprecvmodel.h"

#include <QAction>

ExpRecvWidget::ExpRecvWidget(QWidget *parent)
    : ExpListWidgetBase(parent)
{
    setWindowTitle(tr("Received scans"));
    auto *listModel = new ExpRecvModel(this);
    auto *listTable = new ExpRecvJSONTable(listModel, this);
    // Rows of two text lines.
    listTable->setVerticalSize(listTable->verticalSize() + fontMetrics().lineSpacing() + 4);
    connect(listTable, &QAbstractItemView::doubleClicked, this, &ExpRecvWidget::expListDoubleClicked);
    assemble(listModel, listTable);
    connect(container->compareAction(), &QAction::triggered, this, &ExpRecvWidget::onCompareClicked);
}

void ExpRecvWidget::onCompareClicked()
{
    compareWithScanCards();
}

void ExpRecvWidget::expListDoubleClicked(const QModelIndex &)
{
    // The clicked index is ignored: the scan is taken from the selection, and a null result emits
    // nothing.
    if (const QSharedPointer<ExpItem> scan = firstSelectedScan())
        emit doubleClicked(scan);
}
