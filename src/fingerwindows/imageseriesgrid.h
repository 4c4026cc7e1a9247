#pragma once

// The row of finger panels of a one-finger scan: one panel per image of the series, filled from
// the computed finger records or, for a scan made offline, from its offline data string. Each
// panel carries its place in the series as the dynamic property "pindex"; the current panel is
// framed. The owner connects the panels' clicks. GUI thread only.

#include "offlinefingercache.h"

#include <QVector>
#include <QWidget>

class FingerPanel;
class FingerParam;
class QHBoxLayout;
class QScrollArea;

class ImageSeriesGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ImageSeriesGrid(QWidget *parent = nullptr);

    // One panel per record; false (and no panels) when there are no records.
    bool setupFromRecords(const QVector<FingerParam *> &records);
    // One panel per record of the string with its picture; false when the string cannot be read.
    bool setupFromOffline(const QString &offlineString);

    const QVector<FingerPanel *> &panels() const { return m_panels; }
    FingerPanel *currentPanel() const { return m_panels.value(m_current); }
    int currentIndex() const { return m_current; }
    void setCurrentFinger(int index);
    void setShowFingerNames(bool show);

    QScrollArea *makeScrollable();
    QScrollArea *scrollArea() const { return m_scroll; }
    // Sizes the panels to the height the grid has.
    void resizePanels();
    // The whole row as one picture.
    QPixmap picture();

signals:
    void panelsChanged();

private:
    void clearPanels();
    FingerPanel *addPanel(int finger, int index);

    OfflineFingerCache m_cache;
    QHBoxLayout *m_row = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVector<FingerPanel *> m_panels;
    int m_current = -1;
};
