#pragma once

// The finger result records of one half of a scan: 10 for a full or before/after scan, two for a
// stress test, one per stored finger for a one-finger scan. load() fills the records in parallel
// on the global thread pool and waits for all of them; the records are the loader's children and
// are replaced by every load, so a pointer from get() lives until the next load.

#include "fingerparam.h"
#include "paramsbase.h"

#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

class FingerParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerParam> fingers READ fingersList NOTIFY fingersChanged)
public:
    explicit FingerParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;
    // Fills the records from a fingers node directly; load() ends here after the path lookup.
    bool loadFromNode(const KVXNode *fingers, ExperimentTypes::Type kind, bool femaleNames);
    Q_INVOKABLE FingerParam *get(FingerType::Type finger) const;

    const QVector<FingerParam *> &fingers() const { return m_fingers; }
    QQmlListProperty<FingerParam> fingersList();
    // Takes ownership of the records, replacing the previous ones.
    void setFingers(const QVector<FingerParam *> &fingers);

    // The one-finger key order: by the number the digits of a key make, text order otherwise.
    static bool oneFingerKeyLess(const QString &a, const QString &b);
    static QStringList fingerKeys(const KVXNode *fingers, ExperimentTypes::Type kind, int &recordCount);

signals:
    void fingersChanged();

private:
    void deleteFingers();

    QVector<FingerParam *> m_fingers;
};
