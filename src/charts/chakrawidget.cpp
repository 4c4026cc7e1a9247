/*
 * Puts a chakra chart on screen and ties it to the mouse, a legend and picture export, while the
 * private object holds the data sets, draws them and finds the chakra under a point. Data sets
 * come in through load(), one per call; prepareAll() then lists them in the legend, whose current
 * row picks the selected data set. The display setters hand their value on and ask for a repaint.
 * Hovers and clicks are tested against the geometry of the last painting, so what was painted last
 * must be what the screen shows.
 */
#include "chakrawidget.h"

#include "chakrainformation.h"
#include "dialogseam.h"
#include "drawingutils.h"
#include "legendwidget.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyleOption>

ChakraWidget::ChakraWidget(QWidget *parent)
    : QWidget(parent)
    , d(new ChakraWidgetPrivate)
{
    // Without tracking, Qt delivers move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

ChakraWidget::~ChakraWidget() = default;

void ChakraWidget::reset()
{
    d->reset();
    if (m_legend)
        m_legend->clear();
}

bool ChakraWidget::load(const DataFile *file, const QString &title, bool after, int colour)
{
    const bool loaded = d->load(file, title, after, colour);
    if (loaded)
        update();
    return loaded;
}

// Legend row n has to stand for data set n, because currentLegendRowChanged() uses the row number
// as the index. The legend is therefore emptied and refilled in data set order.
void ChakraWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const ChakraDataSet &set : d->chakraData())
        m_legend->addLegendItem(set.color, set.title, set.comments);
    m_legend->setCurrentRow(0);
}

void ChakraWidget::setLegendWidget(LegendWidget *legend)
{
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this, &ChakraWidget::currentLegendRowChanged);
}

void ChakraWidget::currentLegendRowChanged(int currentrow)
{
    d->setSelectedChakraData(currentrow);
    update();
}

void ChakraWidget::setShowBalance(bool show)
{
    d->setShowBalance(show);
    update();
}

void ChakraWidget::setShowInfo(bool show)
{
    d->setShowInfo(show);
    update();
}

void ChakraWidget::setOnlyCenters(bool only)
{
    d->setOnlyCenters(only);
    update();
}

void ChakraWidget::setSimpleView(bool simple)
{
    d->setSimpleView(simple);
    update();
}

void ChakraWidget::saveToConfig(const QString &group) const
{
    d->saveToConfig(group);
}

void ChakraWidget::loadFromConfig(const QString &group)
{
    d->loadFromConfig(group);
    update();
}

QPixmap ChakraWidget::getAsPicture(QSize size, double scale, bool withLegend, bool legendComments)
{
    const QPixmap chart = d->getAsPicture(size, scale);
    // The picture left the chakras placed for its own size: painted again on screen at once, so
    // the next hover or click hits the chakra where it is shown.
    repaint();
    if (!withLegend || !m_legend)
        return chart;
    return joinPixmaps({ chart, m_legend->getAsPicture(scale, legendComments) }, false, 10, Qt::white,
                       Qt::AlignLeft | Qt::AlignTop);
}

bool ChakraWidget::saveAsPicture(const QString &fileName, QSize size, bool withLegend, bool legendComments)
{
    return getAsPicture(size, 1.0, withLegend, legendComments).save(fileName, "PNG");
}

// The range check keeps the index inside the seven-entry arrays; with no data set selected, no box
// opens.
void ChakraWidget::showChakraInfo(int index)
{
    ChakraDataSet set;
    if (index < 0 || index > 6 || !d->selectedChakraDataSet(set))
        return;
    QMessageBox box(this);
    box.setWindowTitle(d->onlyCenters() ? tr("Nervous center info") : tr("Chakra info"));
    box.setText(ChakraInformation::instance()->getChakraDescriptionStr(
        index, set.value.at(size_t(index)), set.align.at(size_t(index)), d->onlyCenters()));
    QPixmap icon;
    if (d->onlyCenters()) {
        const auto &items = ChakraInformation::instance()->items();
        icon = pixmapFromColor(index < items.size() ? items.at(index)->color() : QColor(), 64, true);
    } else {
        // The image names count from 1, so index 0 loads chakra_1.png.
        icon = loadPixmapFromResource(QStringLiteral(":/images/chakra_%1.png").arg(index + 1));
    }
    icon.setDevicePixelRatio(devicePixelRatioF());
    box.setIconPixmap(icon);
    box.setPalette(palette());
    DialogSeam::exec(&box);
}

void ChakraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->localPos().toPoint();
    const int index = d->findChakraByXY(p.x(), p.y());
    if (index != -1)
        emit clickOnChakra(index);
}

// Acts only when the chakra under the pointer changes, so moving about inside one circle causes no
// repaint. Leaving a circle for empty space reports -1.
void ChakraWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->localPos().toPoint();
    const int index = d->findChakraByXY(p.x(), p.y());
    if (index == d->selectedChakra())
        return;
    d->setSelectedChakra(index);
    update();
    emit mouseOverChakra(this, index);
}

void ChakraWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent() shows a style sheet background only if it draws
    // PE_Widget itself, and it must come before the chart.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paintTo(painter, contentsRect(), ThemeManager::exists() && ThemeManager::instance()->dark());
}

// Returns the chart even when a splitter holds it; the splitter is then the chart's parent. If the
// parent has no layout, placing the result is left to the caller.
ChakraWidget *ChakraWidget::createChakraWidget(QWidget *parent, bool withLegend, bool withInfo)
{
    auto *chart = new ChakraWidget(parent);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (withInfo)
        connect(chart, &ChakraWidget::clickOnChakra, chart, &ChakraWidget::showChakraInfo);
    if (withLegend) {
        auto *splitter = new QSplitter(parent);
        splitter->addWidget(chart);
        LegendWidget *legend = nullptr;
        splitter->addWidget(LegendWidget::createLegendWidget(&legend));
        chart->setLegendWidget(legend);
        decorateSplitter(splitter);
        if (parent && parent->layout())
            parent->layout()->addWidget(splitter);
        // QSplitter shares out its real width in this proportion: 600 pixels give roughly 500 to
        // the chart and 100 to the legend.
        splitter->setSizes({ 1000, 200 });
    } else if (parent && parent->layout()) {
        parent->layout()->addWidget(chart);
    }
    return chart;
}
