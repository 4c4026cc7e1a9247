#pragma once

// The seven chakras of a scan (index 0 is the first chakra) and their means. The seven entries
// are created once and only refilled, so a pointer to one stays valid while the loader lives.
// Read from "<section>/common" keys "Value<j>", "Align<j>", "Asymmetry<j>". GUI thread.

#include "chakraparam.h"
#include "paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

class ChakraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midAlign READ midAlign NOTIFY midAlignChanged)
    Q_PROPERTY(double midValue READ midValue NOTIFY midValueChanged)
    Q_PROPERTY(QString midAlignDescription READ midAlignDescription CONSTANT)
    Q_PROPERTY(QString midValueDescription READ midValueDescription CONSTANT)
    Q_PROPERTY(QQmlListProperty<ChakraParam> chakras READ chakrasProperty NOTIFY chakrasChanged)

public:
    static constexpr int Count = 7;

    // One chakra's figures as a value, for filling a loader without a file.
    struct Values
    {
        double value = 0;
        double asymmetry = 0;
        double align = 0;
    };

    explicit ChakraParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;

    double midAlign() const { return m_midAlign; }
    double midValue() const { return m_midValue; }
    QString midAlignDescription() const { return tr("Alignment"); }
    QString midValueDescription() const { return tr("Average energy"); }
    const QVector<ChakraParam *> &chakras() const { return m_chakras; }
    QQmlListProperty<ChakraParam> chakrasProperty();

    // Fills the entries (missing ones become 0) and the mean alignment; the mean energy follows.
    void setChakras(const QVector<Values> &values, double midAlign);

    Q_INVOKABLE QString description(int index, bool centers) const;
    Q_INVOKABLE QString smallDescription(int index, bool centers) const;

signals:
    void midAlignChanged();
    void midValueChanged();
    void chakrasChanged();

private:
    void setMidAlign(double value);
    void setMidValue(double value);

    QVector<ChakraParam *> m_chakras;
    double m_midAlign = 0;
    double m_midValue = 0;
};
