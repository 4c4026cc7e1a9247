#pragma once

// The organ projection diagram of a scan: the entries of the left and the right hand in file
// order, the mean of each figure per side and the scan's "hs" figure. Each load that finds its
// section deletes the previous entries. GUI thread only.

#include "diagramparam.h"
#include "paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

class DiagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double leftValue READ leftValue NOTIFY leftValueChanged)
    Q_PROPERTY(double rightValue READ rightValue NOTIFY rightValueChanged)
    Q_PROPERTY(double leftValueI READ leftValueI NOTIFY leftValueIChanged)
    Q_PROPERTY(double rightValueI READ rightValueI NOTIFY rightValueIChanged)
    Q_PROPERTY(double hs READ hs NOTIFY hsChanged)
    Q_PROPERTY(QQmlListProperty<DiagramParam> leftValues READ leftValuesProperty NOTIFY leftValuesChanged)
    Q_PROPERTY(QQmlListProperty<DiagramParam> rightValues READ rightValuesProperty NOTIFY rightValuesChanged)

public:
    explicit DiagramParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;

    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double leftValueI() const { return m_leftValueI; }
    double rightValueI() const { return m_rightValueI; }
    double hs() const { return m_hs; }
    const QVector<DiagramParam *> &leftValues() const { return m_left; }
    const QVector<DiagramParam *> &rightValues() const { return m_right; }
    QQmlListProperty<DiagramParam> leftValuesProperty();
    QQmlListProperty<DiagramParam> rightValuesProperty();

signals:
    void leftValueChanged();
    void rightValueChanged();
    void leftValueIChanged();
    void rightValueIChanged();
    void hsChanged();
    void leftValuesChanged();
    void rightValuesChanged();

private:
    void loadSide(const KVXNode *side, QVector<DiagramParam *> &list, bool female);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setLeftValueI(double value);
    void setRightValueI(double value);
    void setHs(double value);

    QVector<DiagramParam *> m_left;
    QVector<DiagramParam *> m_right;
    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_leftValueI = 0;
    double m_rightValueI = 0;
    double m_hs = -100;
};
