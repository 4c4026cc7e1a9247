/*
 * Holds three numbers that C++ code writes through setters and QML can only read, since the
 * properties have no WRITE part. Each number has its own change signal, so a binding on one of
 * them is not woken by the others. The captions are fixed texts passed through tr() and have no
 * signal.
 */
#pragma once

// One chakra's figures in a scan: energy, asymmetry and alignment (percent). Owned and refilled
// by ChakraParams; never replaced while its loader lives.

#include <QObject>

class ChakraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(double asymmetry READ asymmetry NOTIFY asymmetryChanged)
    Q_PROPERTY(double align READ align NOTIFY alignChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(QString asymmetryDescription READ asymmetryDescription CONSTANT)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    explicit ChakraParam(QObject *parent = nullptr);

    double value() const { return m_value; }
    double asymmetry() const { return m_asymmetry; }
    double align() const { return m_align; }
    void setValue(double value);
    void setAsymmetry(double value);
    void setAlign(double value);

    QString valueDescription() const { return tr("Energy"); }
    QString asymmetryDescription() const { return tr("Asymmetry"); }
    QString alignDescription() const { return tr("Alignment"); }

signals:
    void valueChanged();
    void asymmetryChanged();
    void alignChanged();

private:
    // The figures start at 0, the same number ChakraParams passes for a missing one.
    double m_value = 0;
    double m_asymmetry = 0;
    double m_align = 0;
};
