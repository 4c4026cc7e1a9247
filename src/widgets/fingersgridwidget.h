#pragma once

// Finger panels in a grid: the ten-finger layout (right hand on top, thumbs at the left), the
// two-finger layout of a stress test, one row for one-finger and image scans, and a scrolling
// layout that grows panel by panel. Each panel carries the dynamic property "pindex", its key in
// the grid's own offline finger cache: a new panel gets the largest key plus 1 (0 in an empty
// grid), and keys are never renumbered.
//
// Threads: a GUI object. Restoring from an offline data string reads, decodes and prepares the
// images of all panels on the global thread pool while the GUI thread waits; the prepared
// pictures are then handed to the panels on the GUI thread, so no widget is touched elsewhere.

#include "fingerpanel.h"
#include "fingertype.h"
#include "offlinefingercache.h"

#include <QImage>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class DataFile;
class Ellipse;
class QGridLayout;
class QScrollArea;

class FingersGridWidget : public QWidget
{
    Q_OBJECT

public:
    enum class RestoreMode
    {
        Parallel,
        Serial
    };

    explicit FingersGridWidget(QWidget *parent = nullptr);
    ~FingersGridWidget() override;

    // Layouts. Every setup starts with clear(); the receiver is connected to every panel made.
    void setupFingersGrid(int columns, const QVector<FingerType::Type> &fingers,
                          const FingerPanelReceiver &receiver = {});
    void setupKestoGrid(const FingerPanelReceiver &receiver = {});
    void setupTwoFingersGrid(const FingerPanelReceiver &receiver = {});
    // One row with one panel per finger result; false (grid untouched) without results.
    bool setupOneFingersGrid(const DataFile *file, const FingerPanelReceiver &receiver = {});
    // One row with one empty panel per record of the text; an empty text or one made only of
    // separators leaves the grid as it was.
    void setupOneFingersGridFromOffline(const QString &offlineData, const FingerPanelReceiver &receiver = {});
    // Makes and lists a panel with the next key, without placing it in the layout.
    FingerPanel *addPanel(FingerType::Type finger, const FingerPanelReceiver &receiver = {});

    // The scrolling layout.
    QScrollArea *makeScrollable();
    QWidget *addToRow(int row, FingerType::Type finger, const FingerPanelReceiver &receiver = {});
    QWidget *addToCol(int column, FingerType::Type finger, const FingerPanelReceiver &receiver = {});
    QWidget *addScrollPanel(int row, int column, FingerType::Type finger,
                            const FingerPanelReceiver &receiver = {});
    void animateScroll(bool vertical);
    // 1000 ms by default; 0 jumps to the end at once.
    void setScrollAnimationDuration(int milliseconds) { m_scrollDuration = milliseconds; }
    void resizeOneFingers();
    int unitSize() const { return m_unitSize; }

    // Panels and state. The layout is replaced by every clear() (and so every setup).
    QGridLayout *getLayout() const { return m_grid; }
    QScrollArea *getScroll() const { return m_scroll; }
    int count() const { return m_panels.size(); }
    FingerPanel *getPanel(int i) const { return i >= 0 && i < m_panels.size() ? m_panels.at(i) : nullptr; }
    QVector<FingerPanel *> getPanels() const { return m_panels; }
    FingerPanel *panelForFinger(FingerType::Type finger) const;
    int indexOf(FingerPanel *panel) const;
    // Gives a panel of this grid the key of the record it shows.
    void setIndexOf(FingerPanel *panel, int key);
    int lastIndex() const;
    FingerPanel *findPanelByIndex(int key) const;
    void removePanel(FingerPanel *panel);
    void clear();
    void setOffline(bool offline);
    bool isOffline() const { return m_offline; }
    void setNoImage();
    bool allNotEmpty() const;
    void setCurrentFinger(int i);
    void setCurrentFinger(FingerPanel *panel);
    void setEditing(bool editing);
    void setCanRemove(bool canRemove);
    void setShowFingerName(bool show);

    // The offline finger cache. The writers return false when the picture cannot be stored.
    [[nodiscard]] bool addToOffline(int key, FingerType::Type finger, const Ellipse *ellipse,
                                    const QImage &image, const QString &info);
    [[nodiscard]] bool addToOffline(FingerPanel *panel, FingerType::Type finger, const Ellipse *ellipse,
                                    const QImage &image, const QString &info);
    [[nodiscard]] bool replaceOffline(FingerPanel *panel, FingerType::Type finger, const Ellipse *ellipse,
                                      const QImage &image);
    QString saveToOfflineString() const;
    // Rebuilds the cache from the text from record `firstRecord` on and fills every panel from the
    // entry of its key. False when the text cannot be read (no panel touched) or when any panel
    // has no loadable entry (the others are filled).
    bool loadFromOfflineString(const QString &offlineData, int firstRecord,
                               RestoreMode mode = RestoreMode::Parallel);
    bool loadPanelFromOffline(FingerPanel *panel);
    const OfflineFingerCache &cache() const { return m_cache; }

    // Scan documents: fills the panels from the finger results of one half of the scan.
    bool load(const DataFile *file, bool after);

    // Pictures: the panels' pictures in rows as the layout has columns, 10 pixels apart on white.
    QPixmap renderToPixmap(bool namesOnFirstOnly) const;
    bool saveAsPicture(const QString &fileName, bool namesOnFirstOnly) const;

    struct PanelRestore;

private:
    QGridLayout *makeGridLayout();
    void restoreInParallel(QVector<PanelRestore> &prepared) const;

    QGridLayout *m_grid;
    QVector<FingerPanel *> m_panels;
    QScrollArea *m_scroll = nullptr;
    int m_unitSize = -1;
    bool m_offline = false;
    int m_scrollDuration = 1000;
    OfflineFingerCache m_cache;
};
