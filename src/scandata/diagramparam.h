#pragma once

// One entry of the organ projection diagram: an organ or body-part name (translated), the finger
// and finger sector it is projected on, and its two figures.

#include "fingertype.h"

#include <QObject>
#include <QString>

class KVXNode;

class DiagramParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double valueI READ valueI CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit DiagramParam(QObject *parent = nullptr);

    // Reads entry i of one side; false when the entry has no name (a female person reads
    // "NameW<i>" where it exists).
    bool load(const KVXNode *side, int i, bool female);

    QString name() const { return m_name; }
    double value() const { return m_value; }
    double valueI() const { return m_valueI; }
    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_value = 0;
    double m_valueI = 0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = 0;
};
