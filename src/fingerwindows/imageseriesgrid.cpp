/*
 * Builds the row anew at each set-up: the old panels go, new ones are added from left to right,
 * all are sized, and panelsChanged is emitted. The order in m_panels, the order in the layout and
 * "pindex" agree, and m_current is either an index into m_panels or -1. After a set-up no panel is
 * current until setCurrentFinger is called.
 */
#include "imageseriesgrid.h"

#include "ellipse.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerwindowsupport.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Panels keep the 4:3 shape of the finger pictures.
constexpr int kSeriesPanelMinHeight = 120;
} // namespace

ImageSeriesGrid::ImageSeriesGrid(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(6, 6, 6, 6);
    m_row->setSpacing(6);
    // The stretch at the end takes the spare width, so the panels stay together at the left.
    // addPanel inserts in front of it.
    m_row->addStretch(1);
}

void ImageSeriesGrid::clearPanels()
{
    // The panels are deleted at once, so pointers taken from panels() or currentPanel() end with
    // the next set-up, and a set-up must not be started from a panel's own signal.
    for (FingerPanel *panel : qAsConst(m_panels)) {
        m_row->removeWidget(panel);
        delete panel;
    }
    m_panels.clear();
    m_current = -1;
}

FingerPanel *ImageSeriesGrid::addPanel(int finger, int index)
{
    auto *panel = new FingerPanel(FingerType::Type(finger), index, this);
    // Until the append below, the size of the list is the new panel's place: the third panel gets
    // 2 as its property, in its name and in the layout.
    panel->setProperty("pindex", m_panels.size());
    panel->setObjectName(QStringLiteral("SeriesPanel_%1").arg(m_panels.size()));
    m_row->insertWidget(m_panels.size(), panel);
    m_panels.append(panel);
    return panel;
}

bool ImageSeriesGrid::setupFromRecords(const QVector<FingerParam *> &records)
{
    clearPanels();
    for (const FingerParam *record : records)
        FingerWindows::loadFingerRecord(addPanel(record->finger(), -1), record);
    resizePanels();
    emit panelsChanged();
    return !m_panels.isEmpty();
}

bool ImageSeriesGrid::setupFromOffline(const QString &offlineString)
{
    clearPanels();
    const bool loaded = m_cache.loadFromOffline(offlineString, 0);
    // An unreadable record makes the result false, but the others are still shown. With the second
    // of three unreadable, the panels get "pindex" 0 and 1 and keep their own cache indexes.
    bool ok = loaded && m_cache.count() > 0;
    for (int index : m_cache.indexes()) {
        FingerType::Type finger = FingerType::FINGER_1R;
        Ellipse ellipse;
        QImage image;
        QString info;
        if (!m_cache.getFile(index, finger, &ellipse, image, info)) {
            ok = false;
            continue;
        }
        addPanel(finger, index)->setOriginalImage(image);
    }
    resizePanels();
    emit panelsChanged();
    return ok;
}

void ImageSeriesGrid::setCurrentFinger(int index)
{
    // An index outside the row, such as 7 with five panels, becomes -1 and leaves no panel framed.
    m_current = (index >= 0 && index < m_panels.size()) ? index : -1;
    for (int i = 0; i < m_panels.size(); ++i) {
        FingerPanel *panel = m_panels.at(i);
        const bool current = i == m_current;
        panel->setFrameShape(current ? QFrame::Box : QFrame::StyledPanel);
        panel->setLineWidth(current ? 2 : 1);
        QPalette colours = panel->palette();
        // The frame is drawn in the panel's text colour. Panels that are not current take the
        // grid's own colour back, which removes an earlier highlight.
        colours.setColor(QPalette::WindowText,
                         current ? palette().color(QPalette::Highlight)
                                 : palette().color(QPalette::WindowText));
        panel->setPalette(colours);
    }
}

void ImageSeriesGrid::setShowFingerNames(bool show)
{
    // Reaches only the panels that exist now, so it has to be called again after a set-up.
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setShowFingerName(show);
}

QScrollArea *ImageSeriesGrid::makeScrollable()
{
    if (!m_scroll) {
        m_scroll = new QScrollArea(parentWidget());
        m_scroll->setObjectName(QStringLiteral("FingersScrollArea"));
        m_scroll->setWidgetResizable(true);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area takes ownership of the grid here. Later calls return the same area, and
        // the caller puts it into a layout.
        m_scroll->setWidget(this);
    }
    return m_scroll;
}

void ImageSeriesGrid::resizePanels()
{
    int height = m_scroll ? m_scroll->viewport()->height() : this->height();
    if (m_scroll && m_scroll->horizontalScrollBar()->isVisible())
        height -= 2;
    // The 12 pixels are the layout's top and bottom margins of 6. A height of 192 gives panels of
    // 240x180, and a very low one stops at 160x120.
    height = qMax(kSeriesPanelMinHeight, height - 12);
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setFixedSize(height * 4 / 3, height);
}

QPixmap ImageSeriesGrid::picture()
{
    if (m_panels.isEmpty())
        return {};
    // Renders the whole widget, including panels scrolled out of view.
    return grab();
}
