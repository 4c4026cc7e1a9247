#pragma once

#include "jsontableview.h"

// The card table: the name column, sorted by name, and the card of a find value (by default the
// account's own card) selected once the page size is known.
class CardListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    CardListJSONTable(JSONModel *model, const QString &findValue, QWidget *parent = nullptr);

    void findCard(const QString &value);
    void findMyCard();
    QString pendingFindValue() const { return m_findValue; }

protected:
    void afterResize() override;

private:
    QString m_findValue;
    bool m_firstResize = true;
};
