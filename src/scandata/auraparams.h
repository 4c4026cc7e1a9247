#pragma once

// Energy-field results of one scan: area and energy of the left, front and right projection.
// The pictures' reader is not part of this library yet, so load() leaves the loader not loaded.

#include "paramsbase.h"

struct AuraParam
{
    int area = 0;
    double energy = 0;
};

class AuraParams : public ParamsBase
{
    Q_OBJECT
public:
    explicit AuraParams(QObject *parent = nullptr)
        : ParamsBase(parent)
    {
    }
    void load(const QString &, ExperimentTypes::Type) override { setLoaded(false); }

    const AuraParam &left() const { return m_left; }
    const AuraParam &front() const { return m_front; }
    const AuraParam &right() const { return m_right; }
    void setSides(const AuraParam &left, const AuraParam &front, const AuraParam &right)
    {
        m_left = left;
        m_front = front;
        m_right = right;
    }

private:
    AuraParam m_left;
    AuraParam m_front;
    AuraParam m_right;
};
