#pragma once

// The time-series plot of one quantity: one or more series on a shared time axis, drawn as lines
// or as bars of 300 samples. The user pans with the left button, scales the value axis with the
// wheel or by a click on it, selects a block of samples with the right button and deletes it or
// everything outside it with one step of undo. Event labels, a linked legend, display settings in
// a settings group and the series text in a scan document.
//
// Painting leaves the geometry (plotting area, sample step, graph and view rectangles) that the
// mouse handling and scrolling use afterwards; everything depends on the last paint.

#include "derivedseries.h"
#include "linedataset.h"

#include <QFrame>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>

class DataFile;
class LegendWidget;
class LinePlotWidgetPrivate;

class LinePlotWidget : public QFrame
{
    Q_OBJECT
public:
    explicit LinePlotWidget(QWidget *parent = nullptr);
    ~LinePlotWidget() override;

    void reset(bool notify);
    void clearAll(bool notify);
    void addNewPlotData(const QString &name);
    void appendPlotDataFromString(const QString &name, const QString &text);
    void appendPlotDataWithFunction(const QString &name, const QVector<LinePlotValue> *first,
                                    const QVector<LinePlotValue> *second, QVariant &data,
                                    LinePlotCalcFunction function);
    void setLastPlotDataWithFunction(const QVector<LinePlotValue> *first,
                                     const QVector<LinePlotValue> *second, QVariant &data,
                                     LinePlotCalcFunction function, bool resetFirst);
    void addValue(double value, quint32 time, bool scrollToEnd);
    void addValueWithFunction(const QVector<LinePlotValue> *first, const QVector<LinePlotValue> *second,
                              QVariant &data, LinePlotCalcFunction function, bool scrollToEnd);
    // Pads every series up to index with samples of fillValue (the gap value leaves no trace).
    void addPointsTo(int index, bool repaint, double fillValue = 0);
    void removePointsFrom(int index, bool repaint);
    void addLabel(const QString &text, int index, bool repaint);
    void addLabelToSelected(const QString &text, int index, bool repaint);
    QString getLabelFromSelected(int index) const;
    int getNumLabelsFromSelected() const;
    void undo();

    int getDataSetCount() const;
    const LineDataSet *getDataSet(int index) const;
    const LineDataSet *getLastLineDataSet() const;
    void setDataSetComments(int index, const QString &comments);
    const QVector<LinePlotValue> *getValuesArray(int index) const;
    const QVector<LinePlotValue> *getLastValuesArray() const;
    const QVector<LinePlotValue> *getSelectedValuesArray() const;
    const LinePlotValue *getLastSelectedValue() const;
    int getMaxValuesCount() const;
    int getMinValuesCount() const;
    int getPointStep() const;
    QRect getGraphRect() const;
    QRect getViewRect() const;
    QRect getDrawRect() const;
    // Where the last paint put the value axis unit and the event label texts.
    QRect getYAxisLabelRect() const;
    QVector<QRect> getLabelRects() const;
    // Where the last paint put the time marks' texts under the time axis (elapsed and clock time).
    QVector<QRect> getTimeMarkRects() const;
    // Where the last paint put the Min/Max/Mid captions and their numbers (one rectangle a row).
    QVector<QRect> getCalcCaptionRects() const;
    QVector<QRect> getCalcNumberRects() const;
    // The box of the plot's colour behind the Min/Max/Mid rows at the last paint.
    QRect getCalcBoxRect() const;
    // The value labels the last paint drew, bottom line first.
    QStringList getValueLabels() const;

    bool isBlockSelected() const;
    void setBlockBegin(int index);
    void setBlockEnd(int index);
    int getBlockBegin() const;
    int getBlockEnd() const;
    void deleteSelectedBlock(bool notify);
    // Keeps only the selected block; one undo puts back what lay before and after it.
    void deleteUnselected(bool notify);
    void clearSelection(bool notify);
    void setCanMouseSelect(bool on) { m_canMouseSelect = on; }
    bool canMouseSelect() const { return m_canMouseSelect; }
    int getPointIndexFromX(int x) const;

    void setScaleX(int scale);
    int getScaleX() const;
    void incScaleX(int max);
    void decScaleX();
    int getScaleY() const;
    void incScaleY(int max);
    void decScaleY();
    void setViewPositionX(int x, bool clamp);
    int getViewPositionX() const;
    int getViewPositionY() const;
    void setYMinMax(double a, double b);
    double getYMin() const;
    double getYMax() const;
    bool getAutoScale() const;
    // Bottom and top of the value axis as the next paint uses them.
    void getValueAxisRange(double &bottom, double &top) const;
    void setAutoScale(bool on);
    int getSelectedPlotData() const;

    void setGraduation(int n);
    int getGraduation() const;
    void setShowAsBars(bool on);
    bool getShowAsBars() const;
    void setShowCalcValues(bool on);
    bool getShowCalcValues() const;
    void setShowSeconds(bool on);
    bool getShowSeconds() const;
    void setShowPoints(bool on);
    bool getShowPoints() const;
    void setShowHighlightTime(bool on);
    bool getShowHighlightTime() const;
    void setLabelColor(const QColor &color);
    QColor getLabelColor() const;
    void setBlockColor(const QColor &color);
    QColor getBlockColor() const;
    void setAddNumbersColor(const QColor &color);
    QColor getAddNumbersColor() const;
    void setPrecission(int n);
    int getPrecission() const;
    void setFontSize(int n);
    int getFontSize() const;
    void setTitleFontSize(int n);
    int getTitleFontSize() const;
    void setXAxisLabel(const QString &text);
    QString getXAxisLabel() const;
    void setYAxisLabel(const QString &text);
    QString getYAxisLabel() const;
    void setTitle(const QString &text);
    QString getTitle() const;

    void paintTo(QPainter &painter, const QRect &rect, bool dark, bool printing);
    // Room left of the plotting area that the value labels need when painted with this painter.
    int valueLabelMargin(QPainter &painter) const;
    // Plots on one time axis start their plotting areas at the same x: painting asks the source
    // for the margin of the widest labels among them (its own when there is no source).
    void setValueLabelMarginSource(std::function<int(QPainter &)> source);

    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const { return m_legend; }
    void prepareAll();

    bool save(DataFile *file, const QString &group, const QString &name, bool selectedOnly) const;
    // The series text save() stores.
    QString saveText(bool selectedOnly) const;
    void saveToConfig(const QString &group) const;
    void loadFromConfig(const QString &group);
    void assign(const LinePlotWidget *other);

signals:
    void selectionChanged();
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int idx);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void resetMouseState();
    void openScaleDialog();
    LineDataSet *selectedSet();

    bool m_canMouseSelect = false;
    bool m_selecting = false;
    QPoint m_lastMousePosition { -1, -1 };
    bool m_panning = false;
    LegendWidget *m_legend = nullptr;
    std::unique_ptr<LinePlotWidgetPrivate> d;
};
