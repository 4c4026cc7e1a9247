/*
 * Binds a scan model to a card through the cardId property; a new value calls refreshData() before
 * cardIdChanged goes out.
 */
#pragma once

#include "expmodel.h"

// The scans of one card.
class ExpListModel : public ExpModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)

public:
    explicit ExpListModel(QObject *parent = nullptr);

    int cardId() const { return m_cardId; }
    void setCardId(int id);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getDecoration(int row, int column) const override;
    QString getListMethod() const override { return QStringLiteral("exp_getExpList"); }
    void setAddListParams(QJsonObject &params) const override;

public slots:
    void refreshData() override;

signals:
    void cardIdChanged();

private:
    // Zero, the starting value, means no card, so refreshData() clears the list.
    int m_cardId = 0;
};
