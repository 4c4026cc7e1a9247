/*
 * Builds one of three panel layouts and ties panels to records of the offline cache through the
 * panel's index, where -1 means no record. A setup call has to come before loading, because
 * loading only fills panels that exist. On a load, data runs from the string into the cache and on
 * to the panels; replaceOffline() goes the other way. Saving writes out the cache alone, so a
 * picture set only on a panel is not part of the saved string.
 */
#include "fingersgridwidget.h"

#include "ellipse.h"
#include "fingerpanel.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

FingersGridWidget::FingersGridWidget(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(4);
}

void FingersGridWidget::clearPanels()
{
    // Deleting a child widget also takes it out of the grid layout. Pointers obtained earlier from
    // panels() or panelForFinger() are dangling afterwards.
    qDeleteAll(m_panels);
    m_panels.clear();
}

FingerPanel *FingersGridWidget::addPanel(FingerType::Type finger, int index, int row, int column)
{
    auto *panel = new FingerPanel(finger, index, this);
    m_grid->addWidget(panel, row, column);
    m_panels.append(panel);
    return panel;
}

void FingersGridWidget::setupTenFingersGrid()
{
    clearPanels();
    m_layout = TenFingers;
    // The finger's numeric value gives its cell: 7 lands in row 1, column 2.
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger)
        addPanel(FingerType::Type(finger), -1, finger / 5, finger % 5);
}

void FingersGridWidget::setupTwoFingersGrid()
{
    clearPanels();
    m_layout = TwoFingers;
    addPanel(FingerType::FINGER_4L, -1, 0, 0);
    addPanel(FingerType::FINGER_4R, -1, 0, 1);
}

void FingersGridWidget::setupOneFingersGridFromOffline(const QString &offlineString)
{
    clearPanels();
    m_layout = OneFinger;
    // A failed load ends the setup only when the cache is empty too; entries it does hold still
    // get panels.
    if (!m_cache.loadFromOffline(offlineString, 0) && m_cache.count() == 0)
        return;
    const QList<int> indexes = m_cache.indexes();
    for (int i = 0; i < indexes.size(); ++i) {
        FingerType::Type finger = FingerType::FINGER_1R;
        m_cache.getFingerType(indexes.at(i), finger);
        addPanel(finger, indexes.at(i), i, 0);
    }
}

FingerPanel *FingersGridWidget::panelForFinger(FingerType::Type finger) const
{
    for (FingerPanel *panel : m_panels) {
        if (panel->finger() == finger)
            return panel;
    }
    return nullptr;
}

void FingersGridWidget::setEditing(bool editing)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setEditing(editing);
}

QScrollArea *FingersGridWidget::makeScrollable()
{
    // setWidget() makes the grid a child of the scroll area, so the area takes the grid's present
    // parent first. Later calls return the same area.
    if (!m_scroll) {
        m_scroll = new QScrollArea(parentWidget());
        m_scroll->setWidgetResizable(true);
        m_scroll->setWidget(this);
    }
    return m_scroll;
}

bool FingersGridWidget::loadFromOfflineString(const QString &offlineString, int start)
{
    if (!m_cache.loadFromOffline(offlineString, start))
        return false;
    for (FingerPanel *panel : qAsConst(m_panels)) {
        // Fixed layouts drop the links of an earlier load. One-finger panels keep theirs, as the
        // index is how a record finds its panel below.
        if (m_layout != OneFinger)
            panel->setIndex(-1);
    }
    for (int index : m_cache.indexes()) {
        FingerType::Type finger = FingerType::FINGER_1R;
        Ellipse ellipse;
        QImage image;
        QString info;
        if (!m_cache.getFile(index, finger, &ellipse, image, info))
            return false;
        FingerPanel *panel = nullptr;
        if (m_layout == OneFinger) {
            for (FingerPanel *candidate : qAsConst(m_panels)) {
                // Matching by index and not by finger lets two records of the same finger reach
                // separate panels.
                if (candidate->index() == index)
                    panel = candidate;
            }
        } else {
            panel = panelForFinger(finger);
        }
        if (!panel)
            return false;
        panel->setIndex(index);
        panel->setOriginalImage(image);
    }
    return true;
}

QString FingersGridWidget::saveToOfflineString() const
{
    return m_cache.getOfflineString();
}

bool FingersGridWidget::replaceOffline(FingerPanel *panel, FingerType::Type finger, const Ellipse *ellipse,
                                       const QImage &image)
{
    if (!panel)
        return false;
    // A panel without a record gets the index after the highest one, so 5 when the highest is 4.
    // The panel takes it over only once the cache has accepted the picture.
    const int index = panel->index() < 0 ? m_cache.maxIndex() + 1 : panel->index();
    if (!m_cache.replaceFile(index, finger, ellipse, image))
        return false;
    panel->setIndex(index);
    return true;
}

void FingersGridWidget::resizeOneFingers()
{
    if (m_layout != OneFinger)
        return;
    int width = m_scroll ? m_scroll->viewport()->width() : this->width();
    if (m_scroll && m_scroll->verticalScrollBar()->isVisible())
        width -= 2;
    // A width of 400 gives a height of 300; widths below 80 stay at 60.
    const int height = qMax(60, width * 3 / 4);
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setFixedHeight(height);
}
