#pragma once

// The grid of finger panels in its least form, with its own offline finger cache: the 10-finger
// layout (two rows of five), the two-finger layout of the stress test and the one-finger layout
// with one panel per stored image. It restores the panels from an offline data string and writes
// the cache back as one. Panels are children of the grid; their signals are connected by the
// owner. GUI thread only.

#include "fingertype.h"
#include "offlinefingercache.h"

#include <QImage>
#include <QVector>
#include <QWidget>

class Ellipse;
class FingerPanel;
class QGridLayout;
class QScrollArea;

class FingersGridWidget : public QWidget
{
    Q_OBJECT

public:
    enum Layout
    {
        NoLayout,
        TenFingers,
        TwoFingers,
        OneFinger
    };

    explicit FingersGridWidget(QWidget *parent = nullptr);

    void setupTenFingersGrid();
    void setupTwoFingersGrid();
    // One panel per record of the string (none when it holds no readable record).
    void setupOneFingersGridFromOffline(const QString &offlineString);

    Layout gridLayout() const { return m_layout; }
    const QVector<FingerPanel *> &panels() const { return m_panels; }
    FingerPanel *panelForFinger(FingerType::Type finger) const;

    void setEditing(bool editing);
    QScrollArea *makeScrollable();
    // Restores the panels from an offline data string; false when the string cannot be read or
    // holds a finger this layout has no panel for.
    bool loadFromOfflineString(const QString &offlineString, int start);
    QString saveToOfflineString() const;
    // False when the picture cannot be stored; the panel's earlier entry then stays as it was.
    [[nodiscard]] bool replaceOffline(FingerPanel *panel, FingerType::Type finger, const Ellipse *ellipse,
                                      const QImage &image);
    void resizeOneFingers();

    const OfflineFingerCache &cache() const { return m_cache; }

private:
    void clearPanels();
    FingerPanel *addPanel(FingerType::Type finger, int index, int row, int column);

    OfflineFingerCache m_cache;
    QGridLayout *m_grid = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVector<FingerPanel *> m_panels;
    Layout m_layout = NoLayout;
};
