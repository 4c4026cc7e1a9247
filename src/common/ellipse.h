#pragma once

// The finger ellipse: centre, the two semi-axes and the angle of a finger image, shared by the
// finger result record, the offline finger cache, the capture and the image editor. Every setter
// stores and signals only a real change (fuzzy comparison, so 0 differs from any non-zero value).

#include <QObject>
#include <QString>

class Ellipse : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cx READ cx WRITE setCx NOTIFY cxChanged)
    Q_PROPERTY(double cy READ cy WRITE setCy NOTIFY cyChanged)
    Q_PROPERTY(double axisA READ axisA WRITE setAxisA NOTIFY axisAChanged)
    Q_PROPERTY(double axisB READ axisB WRITE setAxisB NOTIFY axisBChanged)
    Q_PROPERTY(double theta READ theta WRITE setTheta NOTIFY thetaChanged)
public:
    explicit Ellipse(QObject *parent = nullptr);

    double cx() const { return m_cx; }
    double cy() const { return m_cy; }
    double axisA() const { return m_axisA; }
    double axisB() const { return m_axisB; }
    double theta() const { return m_theta; }

    void setCx(double value);
    void setCy(double value);
    void setAxisA(double value);
    void setAxisB(double value);
    void setTheta(double value);

    Q_INVOKABLE void reset();
    Q_INVOKABLE void set(double cx, double cy, double axisA, double axisB, double theta);
    Q_INVOKABLE void assign(const Ellipse *other);
    Q_INVOKABLE bool isNull() const;
    Q_INVOKABLE bool notIn(int width, int height) const;
    Q_INVOKABLE double radius() const;
    Q_INVOKABLE QString toString(const QString &splitter) const;
    Q_INVOKABLE QString toString() const { return toString(QStringLiteral("|")); }
    Q_INVOKABLE void fromString(const QString &text, const QString &splitter);
    Q_INVOKABLE void fromString(const QString &text) { fromString(text, QStringLiteral("|")); }

    // The equality test of every setter: Qt's fuzzy comparison, exact against 0.
    static bool sameValue(double a, double b);

signals:
    void cxChanged();
    void cyChanged();
    void axisAChanged();
    void axisBChanged();
    void thetaChanged();

private:
    double m_cx = 0;
    double m_cy = 0;
    double m_axisA = 0;
    double m_axisB = 0;
    double m_theta = 0;
};
