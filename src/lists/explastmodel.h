/*
 * Adapts ExpModel to the recent scans by overriding the item type, the icons, the server method
 * and the extra parameters of the list request.
 */
#pragma once

#include "expmodel.h"
#include "lastexpitem.h"

// The most recent scans of every card.
class ExpLastModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpLastModel(QObject *parent = nullptr);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getDecoration(int row, int column) const override;
    QString getListMethod() const override { return QStringLiteral("exp_getLastExpList"); }
    void setAddListParams(QJsonObject &params) const override;
};
