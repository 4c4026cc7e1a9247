/*
 * Specialises JSONModel for labels: the two protected overrides supply the server calls and read
 * the answers, while the base class holds the rows. Set isExperimentLabels before the first load,
 * because the flag is read when a request is prepared.
 */
#pragma once

// The account's card labels or scan labels (isExperimentLabels), all in one page.

#include "jsonmodel.h"
#include "labelitem.h"

class LabelJSONModel : public JSONModel
{
    Q_OBJECT
    Q_PROPERTY(bool isExperimentLabels READ isExperimentLabels WRITE setIsExperimentLabels NOTIFY
                   isExperimentLabelsChanged)

public:
    explicit LabelJSONModel(QObject *parent = nullptr);

    bool isExperimentLabels() const { return m_isExperimentLabels; }
    void setIsExperimentLabels(bool value);
    QVector<QSharedPointer<LabelItem>> getAllLabels() const;
    QSharedPointer<BaseItem> createItem() const override;

signals:
    void isExperimentLabelsChanged();

protected:
    // Runs for one request at a time and fills method and params in place.
    void prepareRequest(QString &method, QJsonObject &params,
                        const QSharedPointer<JSONRequest> &request) const override;
    bool parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request) override;

private:
    bool m_isExperimentLabels = false;
};
