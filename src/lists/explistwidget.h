#pragma once

// The scans of the card that is current on the card list page.

#include "explistwidgetbase.h"

class CardListWidget;

class ExpListWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpListWidget(CardListWidget *cardList, QWidget *parent = nullptr);

    CardListWidget *cardList = nullptr;

public slots:
    void onCompareClicked();
};
