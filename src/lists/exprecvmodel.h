/*
 * Supplies the parts that ExpModel leaves to its subclasses: which server method lists the scans
 * and which item each row becomes.
 */
#pragma once

#include "expmodel.h"
#include "recvexpitem.h"

// The scans other accounts sent to this one.
class ExpRecvModel : public ExpModel
{
    Q_OBJECT

public:
    explicit ExpRecvModel(QObject *parent = nullptr);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getDecoration(int row, int column) const override;
    // Used for both List and ListAppend requests.
    QString getListMethod() const override { return QStringLiteral("exp_getReceivedExpList"); }
    void setAddListParams(QJsonObject &params) const override;
};
