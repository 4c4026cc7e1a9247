#pragma once

// The organ sector diagram as a widget: shows its painter's drawing, names the sector under the
// pointer in a tool tip, reports clicked sectors, offers "Show labels" and "Show title" in its
// context menu, follows a linked legend and renders itself as a picture.

#include "diagramwidget_p.h"

#include <QScopedPointer>
#include <QWidget>

class LegendWidget;
class QAction;
class QPainter;

class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DiagramWidget(bool isEnergy, QWidget *parent = nullptr);
    ~DiagramWidget() override;

    static DiagramWidget *createDiagramWidget(bool isEnergy, QWidget *parent, bool withLegend,
                                              int index = -1);

    // `colour` is the data set's colour number (findSuitableColor): a comparison passes the scan's
    // number, so that a scan keeps its colour when an earlier scan lacks the result and so has no
    // data set here; -1 takes the data set's position.
    bool load(const DataFile *file, const QString &title, bool useValueI, bool after = false,
              int colour = -1);
    void reset();
    void prepareAll();
    int getSelectedDiagram() const { return d->getSelectedDiagram(); }
    void setShowValues(bool val);
    void setShowSelectedSectors(bool val);
    void setShowOptimal(bool val);
    void setCurrentDiagramBold(bool val);
    void setShowZones(bool val) { d->setShowZones(val); }
    bool getShowParams() const { return d->getShowParams(); }
    void setDiagramVisible(int index, bool visible);
    void setDiagramColor(int index, const QColor &color);
    void setDiagramPenWidth(int index, int width);
    void scaleDiagram(int index, double offset, double factor);
    void setSelectedSectors(const QVector<DiagramSector> &sectors, bool left);
    const QVector<DiagramDataSet> &diagramData() const { return d->diagramData(); }
    LegendWidget *getLegendWidget() const { return m_legend; }
    QAction *showLabelsAction() const { return m_showLabelsAction; }
    QAction *showTitleAction() const { return m_showTitleAction; }
    QPixmap getAsPicture(QSize size, double scale, bool withLegend, bool legendComments);
    bool saveAsPicture(const QString &fileName, QSize size, bool legendComments);
    DiagramWidgetPrivate *privatePart() const { return d.data(); }
    // Draws the diagram into a rectangle whose top-left corner is the painter's origin: the screen,
    // pictures and printing share it.
    void paintTo(QPainter &painter, const QRect &rect, bool dark);

public slots:
    void setSelectedDiagram(int index);
    void setShowLabels(bool val);
    void setShowTitle(bool val);
    void setShowParams(bool val);

signals:
    void clickOnDiagram(QString name, double value, FingerType::Type finger, int sector);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    QAction *m_showLabelsAction = nullptr;
    QAction *m_showTitleAction = nullptr;
    QScopedPointer<DiagramWidgetPrivate> d;
};
