/*
 * Holds the data of one band and answers questions about values inside it. AnalysisZones::add()
 * fills a band through the setters, and AnalysisZones::calc() later writes the two percent fields
 * from the weights of the whole set. The set then picks the band for a value and hands the value
 * on to calcValPos() or valueColor(). Each property has its own change signal, so QML bindings can
 * follow a band.
 */
#pragma once

// One named value band of a zone set: its bounds, its weight on a bar, where it sits on that bar
// (computed by AnalysisZones::calc) and its colours, with an optional inner stripe.

#include <QColor>
#include <QObject>
#include <QString>

class AnalysisZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(double sizek READ sizek WRITE setSizek NOTIFY sizekChanged)
    Q_PROPERTY(double percentMin READ percentMin WRITE setPercentMin NOTIFY percentMinChanged)
    Q_PROPERTY(double percentMax READ percentMax WRITE setPercentMax NOTIFY percentMaxChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(QColor zoneColor READ zoneColor WRITE setZoneColor NOTIFY zoneColorChanged)
    Q_PROPERTY(double subZonePos READ subZonePos WRITE setSubZonePos NOTIFY subZonePosChanged)
    Q_PROPERTY(double subZoneWidth READ subZoneWidth WRITE setSubZoneWidth NOTIFY subZoneWidthChanged)
    Q_PROPERTY(QColor subZoneColor READ subZoneColor WRITE setSubZoneColor NOTIFY subZoneColorChanged)

public:
    explicit AnalysisZone(QObject *parent = nullptr);

    double min() const { return m_min; }
    double max() const { return m_max; }
    double sizek() const { return m_sizek; }
    double percentMin() const { return m_percentMin; }
    double percentMax() const { return m_percentMax; }
    QString name() const { return m_name; }
    QString valueName() const { return m_valueName; }
    QColor zoneColor() const { return m_zoneColor; }
    double subZonePos() const { return m_subZonePos; }
    double subZoneWidth() const { return m_subZoneWidth; }
    QColor subZoneColor() const { return m_subZoneColor; }

    void setMin(double value);
    void setMax(double value);
    void setSizek(double value);
    void setPercentMin(double value);
    void setPercentMax(double value);
    void setName(const QString &value);
    void setValueName(const QString &value);
    void setZoneColor(const QColor &value);
    void setSubZonePos(double value);
    void setSubZoneWidth(double value);
    void setSubZoneColor(const QColor &value);

    // Width in value units, not on the bar: a band from 2 to 3 gives 1 whatever its weight. A band
    // whose bounds were not set gives 0.
    Q_INVOKABLE double delta() const { return m_max - m_min; }
    // The position of a value on the bar (0 .. 1), interpolated inside this band.
    Q_INVOKABLE double calcValPos(double value) const;
    // The stripe colour inside the stripe, the band colour elsewhere.
    Q_INVOKABLE QColor valueColor(double value) const;

signals:
    void minChanged();
    void maxChanged();
    void sizekChanged();
    void percentMinChanged();
    void percentMaxChanged();
    void nameChanged();
    void valueNameChanged();
    void zoneColorChanged();
    void subZonePosChanged();
    void subZoneWidthChanged();
    void subZoneColorChanged();

private:
    // Neighbouring bands share a bound. The set's lookup tests only max, so the value 3 belongs to
    // the band 2..3 and not to 3..4.
    double m_min = 0;
    double m_max = 0;
    // Relative weight, independent of max - min. With weights totalling 14, a weight of 3 takes
    // 3/14 of the bar even if the band is only one unit wide.
    double m_sizek = 0;
    // Fractions of the bar, not numbers up to 100. Both stay 0 until the set's calc() has run.
    double m_percentMin = 0;
    double m_percentMax = 0;
    QString m_name;
    // Optional; when empty, the set's name lookup falls back to m_name.
    QString m_valueName;
    QColor m_zoneColor;
    double m_subZonePos = 0;
    double m_subZoneWidth = 0;
    // A default QColor is invalid, whereas AnalysisZones::add() passes transparent when no stripe
    // colour is given.
    QColor m_subZoneColor;
};
