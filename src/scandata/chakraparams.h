#pragma once

// Chakra results of one scan: seven entries in chakra order and the mean alignment. The reader
// of the chakra section is not part of this library yet, so load() leaves the loader not loaded.

#include "paramsbase.h"

#include <QVector>

struct ChakraParam
{
    double value = 0;
    double asymmetry = 0;
    double align = 0;
};

class ChakraParams : public ParamsBase
{
    Q_OBJECT
public:
    explicit ChakraParams(QObject *parent = nullptr)
        : ParamsBase(parent)
        , m_chakras(7)
    {
    }
    void load(const QString &, ExperimentTypes::Type) override { setLoaded(false); }

    const QVector<ChakraParam> &chakras() const { return m_chakras; }
    double midAlign() const { return m_midAlign; }
    void setChakras(const QVector<ChakraParam> &chakras, double midAlign)
    {
        m_chakras = chakras;
        m_midAlign = midAlign;
    }

private:
    QVector<ChakraParam> m_chakras;
    double m_midAlign = 0;
};
