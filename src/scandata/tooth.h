#pragma once

// One tooth of a scan: a group item with the tooth's number as stored and the positions of its
// meridians and vertebrae in the loader's lists (the meridian positions are renumbered by the
// loader after it reorders the meridians).

#include "system.h"

class Tooth : public System
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QVector<int> meridians READ meridians WRITE setMeridians NOTIFY meridiansChanged)
    Q_PROPERTY(QVector<int> vertebra READ vertebra CONSTANT)

public:
    explicit Tooth(QObject *parent = nullptr);
    // A tooth filled in code.
    Tooth(int index, const QString &name, double value, QObject *parent = nullptr);

    bool load(const KVXNode *node, int i) override;

    int index() const { return m_index; }
    QVector<int> meridians() const { return m_meridians; }
    void setMeridians(const QVector<int> &value);
    QVector<int> vertebra() const { return m_vertebra; }

signals:
    void meridiansChanged();

private:
    int m_index = 0;
    QVector<int> m_meridians;
    QVector<int> m_vertebra;
};
