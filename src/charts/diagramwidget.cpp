/*
 * Puts the diagram painter `d` into a widget: setters pass their value on to it and schedule a
 * repaint, mouse events ask it which sector is meant, and the screen and pictures both end in its
 * paintTo. Data sets are loaded first; prepareAll then fills the legend in the same order, because
 * a legend row serves as the index of a data set. The hit test works with the circle centres left
 * by the last paint, so drawing at another size has to be followed by a paint for the screen.
 */
#include "diagramwidget.h"

#include "drawingutils.h"
#include "legendwidget.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QAction>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>

DiagramWidget::DiagramWidget(bool isEnergy, QWidget *parent)
    : QWidget(parent)
    , d(new DiagramWidgetPrivate)
{
    setAutoFillBackground(false);
    // Hover marks, tool tips and clicks all rest on move events, which Qt sends without a pressed
    // button only when tracking is on.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_showLabelsAction = new QAction(tr("Show labels"), this);
    m_showLabelsAction->setCheckable(true);
    m_showLabelsAction->setChecked(d->getShowLabels());
    m_showTitleAction = new QAction(tr("Show title"), this);
    m_showTitleAction->setCheckable(true);
    m_showTitleAction->setChecked(d->getShowTitle());
    // Connected after the initial check marks are set, so that setting them does not call the
    // slots.
    connect(m_showLabelsAction, &QAction::toggled, this, &DiagramWidget::setShowLabels);
    connect(m_showTitleAction, &QAction::toggled, this, &DiagramWidget::setShowTitle);
    addAction(m_showLabelsAction);
    addAction(m_showTitleAction);
    // Needs both actions to exist, since it sets their check marks. It leaves zones and scale
    // alone, so those are set up just once, below.
    reset();
    d->addTypicalZonesToDiagram(isEnergy);
    if (isEnergy)
        d->setMinMax(0, 10);
}

DiagramWidget::~DiagramWidget() = default;

// An index counts only in a box layout; -1 or another kind of layout appends. Without a parent
// layout the widget is merely left unplaced.
static void placeDiagramInLayout(QWidget *parent, QWidget *widget, int index)
{
    if (!parent || !parent->layout())
        return;
    auto *box = qobject_cast<QBoxLayout *>(parent->layout());
    if (index != -1 && box)
        box->insertWidget(index, widget);
    else
        parent->layout()->addWidget(widget);
}

DiagramWidget *DiagramWidget::createDiagramWidget(bool isEnergy, QWidget *parent, bool withLegend, int index)
{
    auto *widget = new DiagramWidget(isEnergy, parent);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->d->setShowParams(!isEnergy);
    widget->update();
    if (!withLegend) {
        placeDiagramInLayout(parent, widget, index);
        return widget;
    }
    auto *splitter = new QSplitter(parent);
    splitter->addWidget(widget);
    LegendWidget *legend = nullptr;
    splitter->addWidget(LegendWidget::createLegendWidget(&legend));
    widget->m_legend = legend;
    // The row number arrives as the data set index, which holds as long as prepareAll adds the
    // rows in the data sets' order.
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, widget, &DiagramWidget::setSelectedDiagram);
    decorateSplitter(splitter);
    placeDiagramInLayout(parent, splitter, index);
    // QSplitter shares out its real width in the ratio of these numbers: five parts diagram to one
    // part legend.
    splitter->setSizes({ 1000, 200 });
    return widget;
}

bool DiagramWidget::load(const DataFile *file, const QString &title, bool useValueI, bool after, int colour)
{
    const bool loaded = d->load(file, title, useValueI, after, colour);
    if (loaded)
        update();
    return loaded;
}

void DiagramWidget::reset()
{
    // The painter is reset first, so the slots fired by the check marks below store values it
    // already holds.
    d->reset();
    // Every scan starts with its labels shown: the menu's check mark must say so, or the next
    // click would "show" them again and hiding them would take two.
    m_showLabelsAction->setChecked(true);
    m_showTitleAction->setChecked(false);
    // Still null while the constructor runs; createDiagramWidget attaches the legend later.
    if (m_legend)
        m_legend->clear();
}

void DiagramWidget::prepareAll()
{
    d->prepareAll();
    if (!m_legend)
        return;
    // Hidden data sets get a row too: leaving one out would shift the later rows against their
    // indexes.
    m_legend->clear();
    for (const DiagramDataSet &set : d->diagramData())
        m_legend->addLegendItem(set.color, set.title, set.comments);
    m_legend->setCurrentRow(0);
}

// An index outside the data sets, such as -1, leaves the selection as it is.
void DiagramWidget::setSelectedDiagram(int index)
{
    d->setSelectedDiagram(index);
    update();
}

void DiagramWidget::setShowLabels(bool val)
{
    d->setShowLabels(val);
    update();
}

void DiagramWidget::setShowTitle(bool val)
{
    d->setShowTitle(val);
    update();
}

void DiagramWidget::setShowParams(bool val)
{
    d->setShowParams(val);
    update();
}

void DiagramWidget::setShowValues(bool val)
{
    d->setShowValues(val);
    update();
}

void DiagramWidget::setShowSelectedSectors(bool val)
{
    d->setShowSelectedSectors(val);
    update();
}

void DiagramWidget::setShowOptimal(bool val)
{
    d->setShowOptimal(val);
    update();
}

void DiagramWidget::setCurrentDiagramBold(bool val)
{
    d->setCurrentDiagramBold(val);
    update();
}

void DiagramWidget::setDiagramVisible(int index, bool visible)
{
    d->setDiagramVisible(index, visible);
    update();
}

void DiagramWidget::setDiagramColor(int index, const QColor &color)
{
    d->setDiagramColor(index, color);
    update();
}

void DiagramWidget::setDiagramPenWidth(int index, int width)
{
    d->setDiagramPenWidth(index, width);
    update();
}

void DiagramWidget::scaleDiagram(int index, double offset, double factor)
{
    d->scaleDiagram(index, offset, factor);
    update();
}

void DiagramWidget::setSelectedSectors(const QVector<DiagramSector> &sectors, bool left)
{
    d->setSelectedSectors(sectors, left);
    update();
}

QPixmap DiagramWidget::getAsPicture(QSize size, double scale, bool withLegend, bool legendComments)
{
    // A default-constructed QSize is -1 by -1 and so asks for the default size.
    if (size.width() < 0 || size.height() < 0)
        size = QSize(DiagramWidgetPrivate::DefaultWidth, DiagramWidgetPrivate::DefaultHeight);
    const QPixmap diagram = d->getAsPicture(size, scale);
    // The picture left the sectors placed for its own size: painted again on screen at once, so
    // the next hover or click hits the sector where it is shown.
    repaint();
    if (!withLegend || !m_legend)
        return diagram;
    return joinPixmaps({ diagram, m_legend->getAsPicture(scale, legendComments) }, false, 10, Qt::white,
                       Qt::AlignLeft | Qt::AlignTop);
}

bool DiagramWidget::saveAsPicture(const QString &fileName, QSize size, bool legendComments)
{
    return getAsPicture(size, 1.0, true, legendComments).save(fileName, "PNG");
}

// The sector comes from the last mouse move, not from this event's position, and only the left
// button reports one.
void DiagramWidget::mousePressEvent(QMouseEvent *event)
{
    DiagramValue value;
    if (d->mousePressEvent(event, value))
        emit clickOnDiagram(value.name, value.value, value.finger, value.sector);
}

void DiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    QString toolTip;
    if (d->mouseMoveEvent(event, toolTip))
        update();
    // Sector names come with the scan: shown as written, never read as markup.
    if (!toolTip.isEmpty())
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(toolTip, Qt::WhiteSpaceNoWrap), this);
    else
        QToolTip::hideText();
}

void DiagramWidget::leaveEvent(QEvent *event)
{
    d->leaveEvent(event);
    QToolTip::hideText();
    update();
}

void DiagramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A plain QWidget subclass has to draw this primitive itself for a style sheet's background
    // and border to appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintTo(painter, contentsRect(), ThemeManager::exists() && ThemeManager::instance()->dark());
}

void DiagramWidget::paintTo(QPainter &painter, const QRect &rect, bool dark)
{
    d->paintTo(painter, rect, dark);
}
