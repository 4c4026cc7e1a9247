#pragma once

// The common frame of the three scan list pages (a card's scans, the last scans, the received
// scans): the list model, its table and paging bar inside a scan list container, and the change
// signals the main window follows.

#include "carditem.h"
#include "expitem.h"
#include "jsonrequest.h"

#include <QAbstractItemView>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class ExpListContainer;
class ExpModel;
class JSONTableView;
class JSONTableWidget;
class QAction;
class QVBoxLayout;

class ExpListWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit ExpListWidgetBase(QWidget *parent = nullptr);

    void refreshData();
    void refreshSelectedCompareRow(int id);
    void enableDragAndDrop(bool enable, QAbstractItemView::DragDropMode mode);
    void moveExperiment(int expId, int cardId);

    ExpListContainer *container = nullptr;
    ExpModel *model = nullptr;
    JSONTableView *table = nullptr;
    JSONTableWidget *tableWidget = nullptr;

public slots:
    void endLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);

signals:
    void compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                        QVector<QSharedPointer<ExpItem>> expitems);
    // The page's scans changed on the server.
    void dataChanged();
    // The page's rows changed.
    void listChanged();

protected:
    // Steps shared by the pages once the subclass made its model and table: the paging bar, the
    // container and the layout.
    void assemble(ExpModel *listModel, JSONTableView *listTable);
    // Compare for pages whose scans carry their own person: an empty card goes with them.
    void compareWithScanCards();
    QSharedPointer<ExpItem> firstSelectedScan() const;

    QVBoxLayout *m_layout = nullptr;
};
