/*
 * Sets up a scan list page with its refresh control and filter hidden, and answers its compare
 * action with the selected scans and the card that is current in the card list.
 */
#include "explistwidget.h"

#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "explistcontainer.h"
#include "explistjsontable.h"
#include "explistmodel.h"
#include "jsontablewidget.h"

#include <QAction>

ExpListWidget::ExpListWidget(CardListWidget *cards, QWidget *parent)
    : ExpListWidgetBase(parent)
    , cardList(cards)
{
    setWindowTitle(tr("Energy scans"));
    auto *listModel = new ExpListModel(this);
    assemble(listModel, new ExpListJSONTable(listModel, this));
    tableWidget->showRefresh(false);
    container->showFilter(false);
    connect(container->compareAction(), &QAction::triggered, this, &ExpListWidget::onCompareClicked);
}

void ExpListWidget::onCompareClicked()
{
    if (!cardList)
        return;
    const QVector<QSharedPointer<ExpItem>> scans = container->getSelectedExpList();
    const QModelIndex current = cardList->cardsTable->currentIndex();
    // With no current row in the card table there is no card to send along, so no signal goes out.
    if (!current.isValid() || current.row() < 0 || current.column() < 0 || !current.model())
        return;
    const auto card = qSharedPointerObjectCast<CardItem>(cardList->cardsModel->getItemByRow(current.row()));
    // The cast gives null when the row's item is not a CardItem; an empty card replaces it, so
    // receivers get a non-null pointer.
    emit compareClicked(container->compareAction(), card ? card : QSharedPointer<CardItem>::create(), scans);
}
