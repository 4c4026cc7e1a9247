#pragma once

// The scans other users sent to the account. A double click asks the main window to show the scan's card.

#include "explistwidgetbase.h"

#include <QModelIndex>

class ExpRecvWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpRecvWidget(QWidget *parent = nullptr);

public slots:
    void onCompareClicked();

signals:
    void doubleClicked(QSharedPointer<ExpItem> item);

private slots:
    void expListDoubleClicked(const QModelIndex &index);
};
