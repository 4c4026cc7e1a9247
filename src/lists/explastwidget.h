#pragma once

// The last scans of all cards. A double click asks the main window to show the scan's card.

#include "explistwidgetbase.h"

#include <QModelIndex>

class ExpLastWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpLastWidget(QWidget *parent = nullptr);

public slots:
    void onCompareClicked();

signals:
    void doubleClicked(QSharedPointer<ExpItem> item);

private slots:
    void expListDoubleClicked(const QModelIndex &index);
};
