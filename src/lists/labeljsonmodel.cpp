/*
 * Loads and edits labels through the request cycle of JSONModel: prepareRequest turns a queued
 * request into a server method with parameters, and parseResponse applies the answer to the rows.
 * Both switch on the same request types, so a new type needs a case in each. The isexp flag goes
 * with every request and tells the server which kind of label is meant.
 */
#include "labeljsonmodel.h"

#include <QJsonArray>

LabelJSONModel::LabelJSONModel(QObject *parent)
    : JSONModel(parent)
{
    initNumLines(1000000);
    addColumn("id", tr("id"));
    addColumn("color", tr("Color"));
    addColumn("name", tr("Name"));
}

// Changing the kind requests nothing here; the rows loaded before stay until a list is loaded
// again.
void LabelJSONModel::setIsExperimentLabels(bool value)
{
    if (m_isExperimentLabels == value)
        return;
    m_isExperimentLabels = value;
    emit isExperimentLabelsChanged();
}

// The returned pointers share the model's own items, so a change made through them shows in the
// model too.
QVector<QSharedPointer<LabelItem>> LabelJSONModel::getAllLabels() const
{
    QVector<QSharedPointer<LabelItem>> labels;
    for (const auto &item : m_items)
        labels.append(qSharedPointerObjectCast<LabelItem>(item));
    return labels;
}

QSharedPointer<BaseItem> LabelJSONModel::createItem() const
{
    return QSharedPointer<LabelItem>::create();
}

// Append and Edit expect the request's data to hold a non-null BaseItem pointer, while Delete
// expects a plain id.
void LabelJSONModel::prepareRequest(QString &method, QJsonObject &params,
                                    const QSharedPointer<JSONRequest> &request) const
{
    params.insert(QStringLiteral("isexp"), m_isExperimentLabels);
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QStringLiteral("labels_getLabels");
        break;
    case JSONRequest::Append:
        method = QStringLiteral("labels_addLabel");
        params.insert(QStringLiteral("fieldsarray"),
                      request->data().value<QSharedPointer<BaseItem>>()->toJson());
        break;
    case JSONRequest::Edit:
        method = QStringLiteral("labels_editLabel");
        params.insert(QStringLiteral("fieldsarray"),
                      request->data().value<QSharedPointer<BaseItem>>()->toJson());
        break;
    case JSONRequest::Delete:
        method = QStringLiteral("labels_deleteLabel");
        params.insert(QStringLiteral("id"), request->data().toInt());
        break;
    default:
        break;
    }
}

bool LabelJSONModel::parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        // A bad header ends the parsing before a row is added.
        if (!readListHeader(result))
            return false;
        const QJsonArray list = result.toObject().value(QStringLiteral("labellist")).toArray();
        for (const QJsonValue &entry : list) {
            auto label = QSharedPointer<LabelItem>::create();
            label->fromJson(entry.toObject());
            appendItem(label);
        }
        return true;
    }
    case JSONRequest::Append:
        if (resultCode(result) != 0)
            return false;
        fullRefresh();
        return true;
    case JSONRequest::Edit: {
        if (resultCode(result) != 0)
            return false;
        // A new colour is written into the existing row. A changed name, or an id that has no row
        // here, loads the whole list again.
        const QVariantMap values = request->data().value<QSharedPointer<BaseItem>>()->getValues();
        const int row = getRowById(values.value(QStringLiteral("id")).toInt());
        if (row < 0 || m_items.at(row)->diff(values).contains(QStringLiteral("name")))
            fullRefresh();
        else
            editItem(values);
        return true;
    }
    case JSONRequest::Delete:
        if (resultCode(result) != 0)
            return false;
        removeItem(request->data().toInt());
        return true;
    default:
        return true;
    }
}
