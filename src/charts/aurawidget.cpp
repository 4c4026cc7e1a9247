#include "aurawidget.h"

#include "auradetailswidget.h"
#include "drawingutils.h"
#include "legendwidget.h"
#include "lenswidget.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyleOption>

AuraWidget::AuraWidget(QWidget *parent)
    : QWidget(parent)
    , m_lens(new LensWidget)
    , d(new AuraWidgetPrivate)
{
    m_lens->setZoomFactor(m_zoomFactor);
    m_lens->setZoomWidget(this);
    setAttribute(Qt::WA_MouseTracking);
    d->reset();
}

AuraWidget::~AuraWidget()
{
    delete m_lens;
}

void AuraWidget::reset()
{
    d->reset();
    if (m_legend)
        m_legend->clear();
}

bool AuraWidget::load(const DataFile *file, const QString &title, bool after, int colour)
{
    return d->load(file, title, after, colour);
}

void AuraWidget::correctLastAuraData(const FingerParams *fingers, double frontEnergy)
{
    d->correctLastAuraData(fingers, frontEnergy);
}

void AuraWidget::prepareAll()
{
    if (m_legend) {
        m_legend->clear();
        for (const AuraInfo &info : d->auraData())
            m_legend->addLegendItem(info.colour, info.title, info.comments);
        m_legend->setCurrentRow(0);
    }
    update();
}

void AuraWidget::setLegendWidget(LegendWidget *legend)
{
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this, &AuraWidget::currentLegendRowChanged);
}

void AuraWidget::currentLegendRowChanged(int currentrow)
{
    d->setSelectedAuraData(currentrow);
    update();
}

void AuraWidget::setImagePalette(ImagePaletteOptions palette)
{
    d->setImagePalette(palette);
    update();
}

void AuraWidget::setDrawAura(bool draw)
{
    d->setDrawAura(draw);
    update();
}

void AuraWidget::setShowTitle(bool show)
{
    d->setShowTitle(show);
    update();
}

void AuraWidget::setVisibleAura(int index, bool visible)
{
    d->setVisibleAura(index, visible);
    update();
}

void AuraWidget::hideAllAuras()
{
    d->hideAllAuras();
    update();
}

void AuraWidget::showAllAuras()
{
    d->showAllAuras();
    update();
}

void AuraWidget::unselectSectors()
{
    if (d->unselectSectors())
        update();
    emit currentSelectionChanged(FingerType::Type(0), -1);
}

void AuraWidget::clearSelection()
{
    unselectSectors();
}

QPixmap AuraWidget::getAsPicture(QSize size, bool withTexts, double scale, bool withLegend,
                                 bool legendComments, ImagePaletteOptions palette)
{
    const QPixmap chart = d->getAsPicture(size, withTexts, scale, palette);
    // The picture left the projections placed for its own size: painted again on screen at once,
    // so the next hover or click hits the sector where it is shown.
    repaint();
    if (!withLegend || !m_legend)
        return chart;
    return joinPixmaps({ chart, m_legend->getAsPicture(scale, legendComments) }, false, 10, Qt::white,
                       Qt::AlignLeft | Qt::AlignTop);
}

bool AuraWidget::saveAsPicture(const QString &fileName, QSize size, bool withTexts, bool legendComments,
                               ImagePaletteOptions palette)
{
    return getAsPicture(size, withTexts, 1.0, true, legendComments, palette).save(fileName, "PNG");
}

QPixmap AuraWidget::getAuraImage(int set, int projection, bool current, bool drawPictures, bool contours,
                                 double scale, ImagePaletteOptions palette)
{
    const QPixmap image = d->getAuraImage(set, projection, current, drawPictures, contours, scale, palette);
    // The image left that projection placed over the whole image: painted again on screen at
    // once, so the next hover or click hits the sector where it is shown.
    repaint();
    return image;
}

void AuraWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        FingerType::Type finger;
        int sector = -1;
        if (d->processClick(finger, sector))
            emit clickedOnSector(finger, sector);
    } else if (event->button() == Qt::RightButton) {
        if (m_canZoom) {
            const qreal r = devicePixelRatioF();
            const QSize area = contentsRect().size();
            QPixmap pixmap(qRound(qRound(area.width() * double(m_zoomFactor)) * r),
                           qRound(qRound(area.height() * double(m_zoomFactor)) * r));
            pixmap.setDevicePixelRatio(m_zoomFactor * r);
            pixmap.fill(palette().color(QPalette::Window));
            clearSelection();
            {
                QPainter painter(&pixmap);
                d->paintTo(painter, QRect(QPoint(0, 0), area),
                           ThemeManager::exists() && ThemeManager::instance()->dark(), true,
                           d->imagePalette());
            }
            pixmap.setDevicePixelRatio(r);
            m_lens->resize(199, 199);
            m_lens->setPixmap(pixmap);
            m_lens->show();
            m_lens->setZoomPoint(event->localPos().toPoint());
            m_zooming = true;
        } else if (d->count() > 1) {
            d->setDrawAura(!d->drawAura());
            update();
        }
    }
}

void AuraWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && m_zooming) {
        m_lens->hide();
        m_lens->setPixmap(QPixmap());
        m_zooming = false;
    }
}

void AuraWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->localPos().toPoint();
    if (m_zooming) {
        m_lens->setZoomPoint(point);
        return;
    }
    if (!m_canSelect)
        return;
    FingerType::Type finger;
    int sector = -1;
    if (d->processMoveOver(point, finger, sector)) {
        update();
        emit currentSelectionChanged(finger, sector);
    }
}

void AuraWidget::leaveEvent(QEvent *event)
{
    clearSelection();
    update();
    QWidget::leaveEvent(event);
}

void AuraWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (d->imagePalette() == PALETTE_GREY) {
        painter.fillRect(contentsRect(), Qt::black);
    } else {
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    d->paintTo(painter, contentsRect(), ThemeManager::exists() && ThemeManager::instance()->dark(), true,
               d->imagePalette());
}

AuraWidget *AuraWidget::createAuraWidget(QWidget *parent, bool withLegend, bool withDetails,
                                         AuraDetailsWidget **details)
{
    auto *container = new QWidget(parent);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *chart = new AuraWidget(parent);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (withLegend) {
        auto *splitter = new QSplitter(Qt::Horizontal, container);
        splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        splitter->addWidget(chart);
        LegendWidget *legend = nullptr;
        splitter->addWidget(LegendWidget::createLegendWidget(&legend));
        chart->setLegendWidget(legend);
        decorateSplitter(splitter);
        layout->addWidget(splitter);
        splitter->setSizes({ 1000, 200 });
    } else {
        layout->addWidget(chart);
    }
    AuraDetailsWidget *panel = withDetails ? new AuraDetailsWidget(parent) : nullptr;
    if (panel)
        layout->addWidget(panel);
    if (details)
        *details = panel;
    if (parent && parent->layout())
        parent->layout()->addWidget(container);
    return chart;
}
