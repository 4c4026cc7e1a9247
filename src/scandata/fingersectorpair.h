#pragma once

// One finger sector an organ's energy is read from: the finger and its 0-based sector index.

#include "fingertype.h"

#include <QObject>

class FingerSectorPair : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(int sector READ sector WRITE setSector NOTIFY sectorChanged)

public:
    explicit FingerSectorPair(QObject *parent = nullptr);

    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }
    void setFinger(FingerType::Type value);
    void setSector(int value);

signals:
    void fingerChanged();
    void sectorChanged();

private:
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
