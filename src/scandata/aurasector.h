#pragma once

// One named angular sector of an energy-field projection, pointing back to a finger and one of
// its sectors. The angles are kept as stored; the energy-field chart reads them as they are.

#include "fingertype.h"

#include <QObject>
#include <QString>

class KVXNode;

class AuraSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit AuraSector(QObject *parent = nullptr);

    // Reads sector j of the "sectors" node.
    void load(const KVXNode *sectors, int j);

    QString name() const { return m_name; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_startAngle = 0;
    double m_endAngle = 0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
