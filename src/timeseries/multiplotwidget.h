#pragma once

// A vertical stack of line plots on one time axis: the measured series of an environment or
// meditation recording (glow area "plots" and intensity "plote") and the series derived from them.
// One call per captured image feeds every plot; zoom, scroll position and the block selection are
// kept in step; a menu of check actions shows and hides plots. The measured series are stored in
// and read from scan documents (the derived ones are recomputed), all series export as one table,
// and the checked plots paint as one picture.

#include "plotinfo.h"

#include <QColor>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class DataTable;
class LegendWidget;
class QMenu;
class QVBoxLayout;

class MultiPlotWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MultiPlotWidget(QWidget *parent = nullptr);

    void createPlot(const QString &title, const QString &unit, const QString &saveName,
                    LinePlotCalcFunction calcFunction, bool actionVisible);
    void createMedPlots();
    int plotCount() const { return m_plots.size(); }
    const PlotInfo &plotInfo(int index) const { return m_plots[index]; }

    void addNewPlotData(const QString &name);
    void addValues(double area, double intensity, quint32 time, bool scroll);
    void started();
    void addLabel(const QString &text, int index);
    void addPointsTo(int index, bool update, double fillValue = 0);
    void addLabelToSelected(const QString &text, int index);
    void clearAll();
    void reset();

    bool load(const DataFile *file, const QString &group, const QString &name);
    bool save(DataFile *file, const QString &group, bool selectedOnly) const;
    void createTable(DataTable &table, int dataSet, bool appendRight, bool withName) const;
    // True when the table was written to a file the user chose. When the chosen file could not be
    // written, failedFile (if given) gets its path; a cancelled choice leaves it alone.
    bool exportData(QWidget *parent, const QString &fileName, QString *failedFile = nullptr);

    void deleteSelectedBlock();
    void deleteUnselected(bool notify);
    void clearSelection(bool notify);
    void undo();
    void recalcGraphs();
    bool isBlockSelected() const;
    int getNumLabelsFromSelected() const;
    QString getLabelFromSelected(int index);
    int getSelectedExpLength(int from) const;

    void setScaleX(int scale);
    void incScaleX(int max);
    void decScaleX();
    void incScaleY(int max);
    void decScaleY();
    void setViewPositionX(int x, bool clamp);
    int getScaleX() const;
    int getScaleY() const;
    int getMaxValuesCount() const;
    int getViewPositionX();
    int getTotalWidth();
    int getOnePageWidth();
    void scrollToPoint(int index);
    PlotInfo *findFirstVisible();
    PlotInfo *searchBySaveName(const QString &saveName);
    void setVisiblePlot(int index, bool visible, bool noFallback);
    void setVisiblePlot(const QString &saveName, bool visible, bool noFallback);
    void setVisibleAll(bool visible, bool noFallback);
    QMenu *getSelectPlotsMenu() const { return m_selectPlotsMenu; }

    void setShowAsBars(bool on);
    bool getShowAsBars() const;
    void setShowCalcValues(bool on);
    void setCanMouseSelect(bool on);
    void setShowSeconds(bool on);
    bool getShowSeconds() const;
    void setShowPoints(bool on);
    bool getShowPoints() const;
    void setLabelColor(const QColor &color);
    QColor getLabelColor() const;
    void setBlockColor(const QColor &color);
    QColor getBlockColor() const;
    void setFontSize(int size);
    int getFontSize() const;
    void setGraduation(int n);
    int getGraduation() const;
    void setPrecission(int n);
    int getPrecission() const;

    void setLegendWidget(LegendWidget *legend);
    void prepareAll();

    void loadFromConfig(const QString &group);
    void saveToConfig(const QString &group) const;

    void paintTo(QPainter &painter, QRect rect, bool dark, bool printing);
    QPixmap getAsPicture(bool withComments);
    // False when the file could not be written.
    bool saveAsPicture(const QString &fileName, bool withComments);

    void assign(const MultiPlotWidget *other);

signals:
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void selectionChanged();
    void rightClicked(int idx);

private slots:
    void onPlotVisibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void onPlotBlockSelectionChanged();
    void actionViewTriggered();
    void onRightClicked(int idx);

private:
    const QVector<LinePlotValue> *areaSeries();
    const QVector<LinePlotValue> *intensitySeries();
    static QVariant entropyStart(int index, const QVariant &previous = QVariant());
    // The widest value-label margin of the shown plots, which every plot of the stack paints with.
    int sharedLabelMargin(QPainter &painter);

    QVector<PlotInfo> m_plots;
    QVBoxLayout *m_boxLayout;
    QMenu *m_selectPlotsMenu;
    // The shared margin the plots last painted with on screen.
    int m_screenLabelMargin = -1;
};
