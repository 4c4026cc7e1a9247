/*
 * Keeps three things in step: a list of finger panels, the grid layout that places them and an
 * offline cache of their images, with a key stored on each panel linking it to its cache entry.
 * The setup functions clear all three and build panels through addPanel, while the scrolling
 * functions append one panel at a time and then scroll to it. A restore has two stages:
 * prepareRestore turns a cache entry into plain data, on pool threads or the calling thread, and
 * applyRestore then hands that data to the panel on the calling thread. The cache must not change
 * while the first stage runs.
 */
#include "fingersgridwidget.h"

#include "datafile.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "experimenttypes.h"
#include "fingerparams.h"
#include "utilsgui.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
// A release and a later acquire on the same address tell the race checker that what came before
// the first is visible after the second. They only inform the checker and synchronise nothing
// themselves.
#define LUMETRA_TSAN_RELEASE(address) __tsan_release(address)
#define LUMETRA_TSAN_ACQUIRE(address) __tsan_acquire(address)
#else
// Without the sanitizer the argument vanishes unevaluated, so it must have no side effects.
#define LUMETRA_TSAN_RELEASE(address)
#define LUMETRA_TSAN_ACQUIRE(address)
#endif
#include <QRunnable>

// What one restore task prepares for one panel, applied to the panel on the GUI thread.
struct FingersGridWidget::PanelRestore
{
    // Stays false when the entry is missing or its image is null; the other fields then mean
    // nothing and applyRestore skips them.
    bool loaded = false;
    FingerType::Type finger = FingerType::FINGER_1R;
    FingerPanelEllipse ellipse;
    FingerPanelPicture picture;
};

namespace {
using PanelRestore = FingersGridWidget::PanelRestore;
const char *const PanelKeyProperty = "pindex";

// Runs on pool threads, several at once on the same cache, so it works only on the const cache and
// its own locals and touches no widget.
PanelRestore prepareRestore(const OfflineFingerCache &cache, int key)
{
    PanelRestore result;
    Ellipse ellipse;
    QImage image;
    QString info;
    // A null image counts as a failure even if the entry was found. The info text is read because
    // getFile returns it, but it is not passed on.
    if (!cache.getFile(key, result.finger, &ellipse, image, info) || image.isNull())
        return result;
    result.ellipse = { ellipse.cx(), ellipse.cy(), ellipse.axisA(), ellipse.axisB(), ellipse.theta() };
    result.picture = FingerPanel::preparePicture(image, calcImageSpectrum(image), false);
    result.loaded = true;
    return result;
}

// The results of the restore tasks come back under a standard mutex, and the thread pool's hand-over
// of each task is announced to the race checker, so a ThreadSanitizer build sees every edge of the
// restore even though the system's Qt is not built for it.
class RestoreCountdown
{
public:
    // The number must equal the deliver calls to come: too high and wait never returns. With 0
    // tasks wait returns at once.
    explicit RestoreCountdown(int tasks)
        : m_remaining(tasks)
    {
    }

    // The slot is filled under the same mutex that guards the counter, so a waiter that sees zero
    // also sees every result. Notifying with the mutex still held keeps the waiter from returning,
    // and destroying the countdown on its stack, before notify_all has been called.
    void deliver(PanelRestore &slot, PanelRestore &&result)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        slot = std::move(result);
        if (--m_remaining == 0)
            m_finished.notify_all();
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested before sleeping and after each wake-up, which covers tasks that
        // finished before the wait began as well as spurious wake-ups.
        m_finished.wait(lock, [this] { return m_remaining == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    int m_remaining;
};

// Holds references to the cache, the slot and the countdown, so all three must outlive the task;
// restoreInParallel ensures this by waiting. The pool deletes the task after run, the QRunnable
// default.
class PanelRestoreTask : public QRunnable
{
public:
    PanelRestoreTask(const OfflineFingerCache &cache, int key, PanelRestore &slot,
                     RestoreCountdown &countdown)
        : m_cache(cache)
        , m_key(key)
        , m_slot(slot)
        , m_countdown(countdown)
    {
    }

    void run() override
    {
        // Pairs with the release on the same task address in restoreInParallel.
        LUMETRA_TSAN_ACQUIRE(this);
        // The argument is evaluated before deliver takes the mutex, so decoding runs in parallel
        // and only the move into the slot is serialised.
        m_countdown.deliver(m_slot, prepareRestore(m_cache, m_key));
    }

private:
    const OfflineFingerCache &m_cache;
    const int m_key;
    PanelRestore &m_slot;
    RestoreCountdown &m_countdown;
};

// Must run on the thread that owns the panel. A failed restore leaves the panel as it was.
void applyRestore(FingerPanel *panel, const PanelRestore &restore)
{
    if (!restore.loaded)
        return;
    panel->setFinger(restore.finger);
    panel->setEllipse(restore.ellipse);
    panel->applyPicture(restore.picture, true);
}
} // namespace

FingersGridWidget::FingersGridWidget(QWidget *parent)
    : QWidget(parent)
    , m_grid(makeGridLayout())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

FingersGridWidget::~FingersGridWidget() = default;

// Passing this installs the layout on the widget, which can hold only one, so clear() deletes the
// old grid before calling here.
QGridLayout *FingersGridWidget::makeGridLayout()
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

// Fills the grid row by row: with 5 columns, entry 7 goes to row 7 / 5 = 1 and column 7 % 5 = 2.
void FingersGridWidget::setupFingersGrid(int columns, const QVector<FingerType::Type> &fingers,
                                         const FingerPanelReceiver &receiver)
{
    // Starting from an empty list makes addPanel count keys from 0, so panel k gets key k.
    clear();
    // A column count of 0 or less would break the division below; it becomes 1.
    columns = qMax(1, columns);
    for (int k = 0; k < fingers.size(); ++k)
        m_grid->addWidget(addPanel(fingers.at(k), receiver), k / columns, k % columns);
}

void FingersGridWidget::setupKestoGrid(const FingerPanelReceiver &receiver)
{
    QVector<FingerType::Type> fingers;
    // Depends on the enum values running without gaps from FINGER_1R to FINGER_5L; their order
    // decides the layout, the first five filling the top row.
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger)
        fingers.append(FingerType::Type(finger));
    setupFingersGrid(5, fingers, receiver);
}

void FingersGridWidget::setupTwoFingersGrid(const FingerPanelReceiver &receiver)
{
    setupFingersGrid(2, { FingerType::FINGER_4L, FingerType::FINGER_4R }, receiver);
}

bool FingersGridWidget::setupOneFingersGrid(const DataFile *file, const FingerPanelReceiver &receiver)
{
    // All checks come before the setup, because the setup clears the present grid and cache.
    const FingerParams *params = file ? file->fingerParams(false) : nullptr;
    if (!params || !params->loaded() || params->fingers().isEmpty())
        return false;
    const FingerType::Type finger = params->fingers().first()->finger();
    // As many columns as results gives a single row. Since all panels share one finger, load has
    // to match them to results by position, as it does for a ONEFINGER_SCAN.
    setupFingersGrid(params->fingers().size(), QVector<FingerType::Type>(params->fingers().size(), finger),
                     receiver);
    return load(file, false);
}

void FingersGridWidget::setupOneFingersGridFromOffline(const QString &offlineData,
                                                       const FingerPanelReceiver &receiver)
{
    if (offlineData.isEmpty())
        return;
    // Empty parts are skipped, so three records with a trailing separator still count as 3.
    const int records = offlineData.split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts).size();
    if (records == 0)
        return;
    // FINGER_1R only holds the place until a restore sets the recorded finger. The cache stays
    // empty here; loadFromOfflineString fills it in a separate call.
    setupFingersGrid(records, QVector<FingerType::Type>(records, FingerType::FINGER_1R), receiver);
}

FingerPanel *FingersGridWidget::addPanel(FingerType::Type finger, const FingerPanelReceiver &receiver)
{
    FingerPanel *panel = FingerPanel::create(this, finger, receiver);
    // Keys 0, 1 and 4 give 5 next. If the panel with key 4 is removed first, the next key is 2, so
    // gaps stay open but the top key can come back.
    panel->setProperty(PanelKeyProperty, lastIndex() + 1);
    m_panels.append(panel);
    return panel;
}

// The scroll area takes ownership of this widget, so deleting it deletes the grid too. It has no
// parent itself; the caller must place it.
QScrollArea *FingersGridWidget::makeScrollable()
{
    m_scroll = new QScrollArea();
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(this);
    return m_scroll;
}

QWidget *FingersGridWidget::addToRow(int row, FingerType::Type finger, const FingerPanelReceiver &receiver)
{
    return addScrollPanel(row, -1, finger, receiver);
}

QWidget *FingersGridWidget::addToCol(int column, FingerType::Type finger, const FingerPanelReceiver &receiver)
{
    return addScrollPanel(-1, column, finger, receiver);
}

// The axis that grows is passed as -1: a valid row puts the panel in a new column, otherwise it
// goes into a new row of the given column. Without a scroll area the panel is created and listed
// but not placed in the layout.
QWidget *FingersGridWidget::addScrollPanel(int row, int column, FingerType::Type finger,
                                           const FingerPanelReceiver &receiver)
{
    FingerPanel *panel = addPanel(finger, receiver);
    if (!m_scroll)
        return panel;
    // Measured once and kept until clear(), so later panels match even if the scroll area is
    // resized. A width of 620 and spacing of 4 give (620 - 20) / 3 = 200, and a height limit of
    // 150.
    if (m_unitSize < 0)
        m_unitSize = (m_scroll->width() - 5 * m_grid->horizontalSpacing()) / 3;
    if (row >= 0) {
        panel->setMinimumWidth(m_unitSize);
        panel->setMaximumHeight(m_unitSize * 3 / 4);
        // An empty QGridLayout already reports one column, so the first panel needs the explicit
        // 0. After that columnCount() is the first free column, counted over all rows.
        m_grid->addWidget(panel, row, m_grid->count() == 0 ? 0 : m_grid->columnCount());
    } else {
        panel->setMinimumHeight(m_unitSize * 3 / 4);
        panel->setMaximumWidth(m_unitSize);
        m_grid->addWidget(panel, m_grid->count() == 0 ? 0 : m_grid->rowCount(), column);
    }
    // A layout shows a new child only at the next turn of the event loop; the scroll range below
    // needs it counted now.
    panel->show();
    animateScroll(row == -1);
    return panel;
}

void FingersGridWidget::animateScroll(bool vertical)
{
    if (!m_scroll)
        return;
    // The order matters: the layout must count the new panel before sizeHint is read, and the
    // widget must have its new size before the scroll area works out its range. Otherwise the bar
    // would stop at the old maximum.
    m_grid->activate();
    resize(sizeHint());
    // The scroll bars take the new range now rather than at the next turn of the event loop.
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scroll, &layoutRequest);
    QScrollBar *bar = vertical ? m_scroll->verticalScrollBar() : m_scroll->horizontalScrollBar();
    if (m_scrollDuration <= 0) {
        bar->setSliderPosition(bar->maximum());
        return;
    }
    // The bar owns the animation, which deletes itself when it ends. Its end value is fixed here,
    // so each added panel starts an animation of its own.
    auto *animation = new QPropertyAnimation(bar, "sliderPosition", bar);
    animation->setDuration(m_scrollDuration);
    animation->setStartValue(bar->sliderPosition());
    animation->setEndValue(bar->maximum());
    animation->setEasingCurve(QEasingCurve::OutSine);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FingersGridWidget::resizeOneFingers()
{
    if (!m_scroll)
        return;
    const QMargins margins = m_grid->contentsMargins();
    const int spacing = m_grid->horizontalSpacing();
    // Makes four panels, with the three gaps between them, fit the visible width. With a scroll
    // width of 814, no margins and spacing 4, that is (814 - 2 - 12) / 4 = 200, and a height of
    // 150.
    const int width = (m_scroll->width() - 2 - margins.left() - margins.right() - 3 * spacing) / 4;
    const int height = width * 3 / 4;
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setFixedSize(width, height);
    m_scroll->setFixedHeight(height + margins.top() + margins.bottom()
                             + m_scroll->verticalScrollBar()->height() + 2);
}

// Returns the first match in creation order, which matters in one-finger grids where several
// panels share a finger.
FingerPanel *FingersGridWidget::panelForFinger(FingerType::Type finger) const
{
    for (FingerPanel *panel : m_panels) {
        if (panel->finger() == finger)
            return panel;
    }
    return nullptr;
}

// Null gives 0, which is also a real key, so callers must test the pointer themselves before using
// the result.
int FingersGridWidget::indexOf(FingerPanel *panel) const
{
    return panel ? panel->property(PanelKeyProperty).toInt() : 0;
}

// Changes only the property: no cache entry moves, and keeping keys unique is up to the caller.
// With a duplicate, findPanelByIndex returns the earlier panel.
void FingersGridWidget::setIndexOf(FingerPanel *panel, int key)
{
    if (panel && m_panels.contains(panel))
        panel->setProperty(PanelKeyProperty, key);
}

int FingersGridWidget::lastIndex() const
{
    // Starting at -1 gives the first panel of an empty grid key 0.
    int last = -1;
    for (FingerPanel *panel : m_panels) {
        const QVariant key = panel->property(PanelKeyProperty);
        if (key.isValid())
            last = qMax(last, key.toInt());
    }
    return last;
}

FingerPanel *FingersGridWidget::findPanelByIndex(int key) const
{
    for (FingerPanel *panel : m_panels) {
        const QVariant value = panel->property(PanelKeyProperty);
        // The validity test keeps a panel without the property from matching key 0.
        if (value.isValid() && value.toInt() == key)
            return panel;
    }
    return nullptr;
}

void FingersGridWidget::removePanel(FingerPanel *panel)
{
    if (!panel || !m_panels.contains(panel))
        return;
    // The key lives on the panel, so the cache entry has to go before the panel is deleted.
    if (m_offline)
        m_cache.removeFile(indexOf(panel));
    m_grid->removeWidget(panel);
    m_panels.removeAll(panel);
    delete panel;
}

void FingersGridWidget::clear()
{
    for (FingerPanel *panel : qAsConst(m_panels)) {
        m_grid->removeWidget(panel);
        delete panel;
    }
    m_panels.clear();
    clearLayout(m_grid, true);
    // A grid layout never forgets its row and column counts: a new one starts the next layout.
    delete m_grid;
    m_grid = makeGridLayout();
    // Makes the next addScrollPanel measure the scroll area again.
    m_unitSize = -1;
    // New panels count from 0 again and would otherwise pick up entries of the old ones. The
    // offline flag and the scroll area are kept.
    m_cache.clear();
}

// Empties the cache even when the flag does not change, so call it before adding entries.
void FingersGridWidget::setOffline(bool offline)
{
    m_offline = offline;
    m_cache.clear();
}

void FingersGridWidget::setNoImage()
{
    for (FingerPanel *panel : qAsConst(m_panels)) {
        panel->setText(tr("No image"));
        panel->setPanelState(NO_STATE);
        panel->setShowEditButton(false);
    }
}

// An empty grid counts as having no empty panel and gives true.
bool FingersGridWidget::allNotEmpty() const
{
    for (FingerPanel *panel : m_panels) {
        if (panel->isEmptyImage())
            return false;
    }
    return true;
}

// Takes a position in the list, not a key. A position out of range leaves the active panel
// unchanged.
void FingersGridWidget::setCurrentFinger(int i)
{
    if (i < 0 || i >= m_panels.size())
        return;
    for (int j = 0; j < m_panels.size(); ++j)
        m_panels.at(j)->setActive(j == i);
}

void FingersGridWidget::setCurrentFinger(FingerPanel *panel)
{
    // A null or foreign panel gives position -1, which the range check above ignores.
    setCurrentFinger(int(m_panels.indexOf(panel)));
}

// Reaches only the panels that exist now, as do the two setters below; call them again after
// adding panels.
void FingersGridWidget::setEditing(bool editing)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setShowEditButton(editing);
}

void FingersGridWidget::setCanRemove(bool canRemove)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setShowRemoveButton(canRemove);
}

void FingersGridWidget::setShowFingerName(bool show)
{
    for (FingerPanel *panel : qAsConst(m_panels))
        panel->setShowFingerName(show);
}

bool FingersGridWidget::addToOffline(int key, FingerType::Type finger, const Ellipse *ellipse,
                                     const QImage &image, const QString &info)
{
    return m_cache.addFile(key, finger, ellipse, image, info);
}

bool FingersGridWidget::addToOffline(FingerPanel *panel, FingerType::Type finger, const Ellipse *ellipse,
                                     const QImage &image, const QString &info)
{
    // Null is refused first, since indexOf would turn it into key 0 and the write would hit
    // another panel's entry.
    return panel && addToOffline(indexOf(panel), finger, ellipse, image, info);
}

bool FingersGridWidget::replaceOffline(FingerPanel *panel, FingerType::Type finger, const Ellipse *ellipse,
                                       const QImage &image)
{
    return panel && m_cache.replaceFile(indexOf(panel), finger, ellipse, image);
}

QString FingersGridWidget::saveToOfflineString() const
{
    return m_cache.getOfflineString();
}

// One task per panel on the global pool; the GUI thread waits for the last one.
void FingersGridWidget::restoreInParallel(QVector<PanelRestore> &prepared) const
{
    // One count per task started below; an empty grid gives 0 and does not block.
    RestoreCountdown countdown(m_panels.size());
    for (int i = 0; i < m_panels.size(); ++i) {
        // The key is read here because panel properties belong to the GUI thread. Each task writes
        // only its own slot, and the vector must not be resized or copied while tasks hold
        // references into it.
        auto *task = new PanelRestoreTask(m_cache, indexOf(m_panels.at(i)), prepared[i], countdown);
        // Has to come before start, after which the pool may already have run and deleted the
        // task.
        LUMETRA_TSAN_RELEASE(task);
        QThreadPool::globalInstance()->start(task);
    }
    // The tasks refer to this function's countdown and the caller's vector, so returning earlier
    // would leave them with dangling references.
    countdown.wait();
}

bool FingersGridWidget::loadFromOfflineString(const QString &offlineData, int firstRecord, RestoreMode mode)
{
    if (!m_cache.loadFromOffline(offlineData, firstRecord))
        return false;
    // One slot per panel, in list order, so both modes give the same result whatever order the
    // tasks finish in.
    QVector<PanelRestore> prepared(m_panels.size());
    if (mode == RestoreMode::Parallel) {
        restoreInParallel(prepared);
    } else {
        for (int i = 0; i < m_panels.size(); ++i)
            prepared[i] = prepareRestore(m_cache, indexOf(m_panels.at(i)));
    }
    bool allLoaded = true;
    for (int i = 0; i < m_panels.size(); ++i) {
        applyRestore(m_panels.at(i), prepared.at(i));
        // The panel is filled before the flag is updated, so one failure does not stop the rest:
        // if the second of three entries is missing, panels one and three are filled and the
        // result is false.
        allLoaded = allLoaded && prepared.at(i).loaded;
    }
    return allLoaded;
}

// Reads the cache as it stands, without rebuilding it, and does the decoding on the calling
// thread.
bool FingersGridWidget::loadPanelFromOffline(FingerPanel *panel)
{
    if (!panel)
        return false;
    const PanelRestore restore = prepareRestore(m_cache, indexOf(panel));
    applyRestore(panel, restore);
    return restore.loaded;
}

// Matches a ONEFINGER_SCAN by position and other scans by finger. When a result is missing it
// stops at that panel, and the panels before it keep what they were just given.
bool FingersGridWidget::load(const DataFile *file, bool after)
{
    const FingerParams *params = file ? file->fingerParams(after) : nullptr;
    if (!params || !params->loaded() || params->fingers().isEmpty())
        return false;
    if (file->expType() == ExperimentTypes::ONEFINGER_SCAN) {
        for (int i = 0; i < m_panels.size(); ++i) {
            if (i >= params->fingers().size())
                return false;
            m_panels.at(i)->load(params->fingers().at(i));
        }
        return true;
    }
    for (FingerPanel *panel : qAsConst(m_panels)) {
        const FingerParam *param = params->get(panel->finger());
        if (!param)
            return false;
        panel->load(param);
    }
    return true;
}

// Goes by list order and not by layout cell, so panels after a removed one close up. Seven panels
// in 5 columns give rows of 5 and 2.
QPixmap FingersGridWidget::renderToPixmap(bool namesOnFirstOnly) const
{
    if (m_panels.isEmpty())
        return QPixmap();
    const int columns = qMax(1, m_grid->columnCount());
    QVector<QPixmap> rows;
    QVector<QPixmap> row;
    for (int i = 0; i < m_panels.size(); ++i) {
        row.append(m_panels.at(i)->renderToPixmap(!namesOnFirstOnly || i == 0));
        // The last panel closes its row even when the row is short.
        if (row.size() == columns || i == m_panels.size() - 1) {
            rows.append(joinPixmaps(row, false, 10, Qt::white, Qt::AlignTop | Qt::AlignLeft));
            row.clear();
        }
    }
    return joinPixmaps(rows, true, 10, Qt::white, Qt::AlignTop | Qt::AlignLeft);
}

bool FingersGridWidget::saveAsPicture(const QString &fileName, bool namesOnFirstOnly) const
{
    if (fileName.isEmpty())
        return false;
    const QPixmap pixmap = renderToPixmap(namesOnFirstOnly);
    // An empty grid gives a null pixmap, so no file is written. The format is PNG whatever the
    // file name ends in.
    return !pixmap.isNull() && pixmap.save(fileName, "PNG");
}
