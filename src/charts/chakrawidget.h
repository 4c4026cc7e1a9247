#pragma once

// The chakra chart as a widget: shows its painter's drawing, follows the mouse over the chakras of
// the selected scan, reports hovered and clicked chakras, opens a chakra's description, follows a
// linked legend and renders itself as a picture.

#include "chakrawidget_p.h"

#include <QScopedPointer>
#include <QWidget>

class LegendWidget;

class ChakraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChakraWidget(QWidget *parent = nullptr);
    ~ChakraWidget() override;

    void reset();
    // `colour` is the data set's colour number (findSuitableColor): a comparison passes the scan's
    // number, so that a scan keeps its colour when an earlier scan lacks the result and so has no
    // data set here; -1 takes the data set's position.
    bool load(const DataFile *file, const QString &title, bool after = false, int colour = -1);
    const QVector<ChakraDataSet> &chakraData() const { return d->chakraData(); }
    int selectedChakraData() const { return d->selectedChakraData(); }
    void prepareAll();
    LegendWidget *getLegendWidget() const { return m_legend; }
    void setLegendWidget(LegendWidget *legend);
    void setShowBalance(bool show);
    void setShowInfo(bool show);
    void setOnlyCenters(bool only);
    bool onlyCenters() const { return d->onlyCenters(); }
    void setSimpleView(bool simple);
    bool simpleView() const { return d->simpleView(); }
    void saveToConfig(const QString &group) const;
    void loadFromConfig(const QString &group);
    QPixmap getAsPicture(QSize size, double scale, bool withLegend, bool legendComments);
    bool saveAsPicture(const QString &fileName, QSize size, bool withLegend, bool legendComments);
    ChakraWidgetPrivate *privatePart() const { return d.data(); }

    static ChakraWidget *createChakraWidget(QWidget *parent, bool withLegend, bool withInfo);

public slots:
    void currentLegendRowChanged(int currentrow);
    void showChakraInfo(int index);

signals:
    void clickOnChakra(int index);
    void mouseOverChakra(ChakraWidget *sender, int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    QScopedPointer<ChakraWidgetPrivate> d;
};
