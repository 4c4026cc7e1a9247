#pragma once

// One scan parameter (Energy or Stress) of one person over time: the values of the card's scans
// as points over the parameter's coloured zones, optionally with the person's biorhythm curves.
// The widget owns its scan property model and only configures it; it redraws when the model
// ends a load. Three layouts of the time axis: one day in 24 hours, a range of days (daily labels
// up to 31 days, month names on the 15th beyond), and the list of scans, oldest first. The
// geometry rules (zone bands, day labels, value limits, curve values) are pure functions.

#include "plotvalue.h"
#include "qplottypifiedzone.h"

#include <QDate>
#include <QFontMetrics>
#include <QSharedPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include "experimenttypes.h"

class AnalysisZones;
class CardItem;
class DateComboWidget;
class DatefilterPopup;
class ExperimentPropertyModel;
class InformationLabel;
class OverlayWidget;
class QCheckBox;
class QComboBox;
class QPlotBase;
class QPlotMultiPointsArray;
class QPlotNumericAxis;
class QPlotPointsArray;
class QPlotSymbolicAxis;
class QPlotWidget;
class QToolButton;

class TrackerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TrackerWidget(QWidget *parent = nullptr);
    ~TrackerWidget() override;

    void setCard(const QSharedPointer<CardItem> &card);
    void setCardId(int id);
    void setExpLimit(int n);
    void resetDate();
    void setExperimentType(ExperimentTypes::Type type, bool set, bool clearall);
    void setShowStress(bool on);
    void setShowControls(bool on);
    void setListExperimentsMode(bool on);
    void setShowLegend(bool on);
    void setShowBiorhythms(bool show, bool refresh);

    // Appends the value at `path` and the row's property map of every row created in [from, to).
    void getValuesForDate(const QDateTime &from, const QDateTime &to, const QString &path,
                          QVector<double> &values, QVector<QMap<QString, QVariant>> &maps) const;

    void paintTo(QPainter &painter, const QRect &rect);

    // The tooltip of a hovered point.
    QString hoverText(const PlotValue &value) const;

    QPlotWidget *plot() const { return m_plot; }
    QPlotNumericAxis *valueAxis() const { return m_valueAxis; }
    QPlotSymbolicAxis *timeAxis() const { return m_timeAxis; }
    QPlotMultiPointsArray *series() const { return m_series; }
    QPlotPointsArray *physicalCurve() const { return m_physical; }
    QPlotPointsArray *emotionalCurve() const { return m_emotional; }
    QPlotPointsArray *intellectualCurve() const { return m_intellectual; }
    ExperimentPropertyModel *model() const { return m_model; }
    DateComboWidget *birthdaySelector() const { return m_birthday; }
    QWidget *controls() const { return m_controls; }
    QToolButton *fromButton() const { return m_fromButton; }
    QToolButton *toButton() const { return m_toButton; }
    DatefilterPopup *fromPopup() const { return m_fromPopup; }
    DatefilterPopup *toPopup() const { return m_toPopup; }
    QComboBox *parameterSelector() const { return m_parameter; }
    QCheckBox *autoscaleBox() const { return m_autoscale; }
    InformationLabel *errorLabel() const { return m_errorLabel; }
    OverlayWidget *loadingOverlay() const { return m_overlay; }

    // The bands of a zone set (a zone with a sub-zone gives two) and its value range; an empty
    // set leaves the range at (+max, -max).
    static QVector<QPlotTypifiedZone> zoneBands(const AnalysisZones *set, double *zoneMin, double *zoneMax);
    // Labels of one position per day from begin to end; vertical grid lines for daily labels.
    static QStringList dayLabels(const QDate &begin, const QDate &end, bool *gridLines);
    // Value-axis limits: rounded to whole units (Stress) or tens (Energy) when autoscaling with
    // values (smallest <= largest), clamped to the zones; otherwise the zone range.
    static QPair<double, double> valueLimits(bool autoscale, bool stress, double smallest, double largest,
                                             double zoneMin, double zoneMax);
    // A biorhythm curve over [0, 2 * amplitude] on a day `days` after the birthday.
    static double biorhythmPoint(qint64 days, int period, double amplitude);
    // The label of a scan at `time` (seconds since 1970) in the list of scans: date and time, the
    // date alone, or month and day, the longest that is narrower than `room` pixels; month and day
    // when none is.
    static QString listLabel(qint64 time, int room, const QFontMetrics &metrics);

    // The 24 hour labels of a day: "hh:mm" under every hour when each keeps `gap` pixels beside
    // the next in a cell `cell` pixels wide, otherwise under every second, third ... hour (all of
    // them for a negative cell, a plot not yet laid out).
    static QStringList hourLabels(int cell, const QFontMetrics &metrics, int gap);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void refreshPlot();
    void loadingChanged();
    void errorChanged();
    void hoverPoint(PlotValue v, const QPlotBase *plot);
    void dateChanged();

private:
    void createBiorhythms();
    // The width of one of `count` cells of the time axis; -1 while the plot is hidden.
    int labelRoom(int count) const;
    // Gives the list of scans labels that fit the room each scan has on the time axis.
    void fitListLabels();
    // Names as many hours of the day as keep apart on the time axis.
    void fitHourLabels();
    void fitTimeLabels();
    // Fits the time labels to a new size of the plot and draws them.
    void refitTimeLabels();
    // The time labels as the plot draws them (its font, not the page's).
    QFontMetrics labelMetrics() const;

    bool m_showBiorhythms = true;
    bool m_listMode = false;
    QPlotWidget *m_plot = nullptr;
    QWidget *m_controls = nullptr;
    DateComboWidget *m_birthday = nullptr;
    QPlotNumericAxis *m_valueAxis = nullptr;
    QPlotSymbolicAxis *m_timeAxis = nullptr;
    QPlotPointsArray *m_physical = nullptr;
    QPlotPointsArray *m_emotional = nullptr;
    QPlotPointsArray *m_intellectual = nullptr;
    QPlotMultiPointsArray *m_series = nullptr;
    QToolButton *m_fromButton = nullptr;
    QToolButton *m_toButton = nullptr;
    DatefilterPopup *m_fromPopup = nullptr;
    DatefilterPopup *m_toPopup = nullptr;
    QComboBox *m_parameter = nullptr;
    QCheckBox *m_autoscale = nullptr;
    ExperimentPropertyModel *m_model = nullptr;
    InformationLabel *m_errorLabel = nullptr;
    OverlayWidget *m_overlay = nullptr;
    // The times of the listed scans, oldest first (list mode).
    QVector<qint64> m_listTimes;
};
