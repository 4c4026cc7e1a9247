#pragma once

// What a scan list view needs of the main window it was given: the database card list, whose
// current card is the person of the scans a card's scan list shows. The main window lives above
// this library and implements this; a window that does not leaves the card empty.

class CardListWidget;

class CardListHost
{
public:
    virtual ~CardListHost() = default;

    // The editable card list of the database page, or null.
    virtual CardListWidget *cardList() const = 0;
};
