#pragma once

// The body of a scan list page: the list page on the left and the scan viewer on the right. The
// current scan is opened from the local cache or downloaded first, with the progress on the
// viewer's loading page; every selected scan is queued for download; the compare action and the
// compare panel's add button follow whether the selection can be compared; the compare panel
// floats over the viewer above a clickable overlay; the splitter position is kept under the
// creator's settings key. The card of a scan of one card comes from the main window's card list
// (CardListHost).

#include "carditem.h"
#include "expitem.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QSplitter>

class CompareListWindow;
class ExpListWidgetBase;
class ExpWindow;
class OverlayWidget;
class ViewExpWidget;

class ExpListView : public QSplitter
{
    Q_OBJECT

public:
    ExpListView(ExpListWidgetBase *list, QWidget *mainWindow, const QString &settingsKey, int listWidth,
                QWidget *parent = nullptr);
    ~ExpListView() override;

    void updateLoadingExpWithString(int id, const QString &text);
    void updateCompareAction();
    void resizeCompare();
    // The compare panel's size in a view of the given size: never wider than 500 pixels.
    static QSize compareSize(const QSize &viewSize);

    ExpListWidgetBase *listPage() const { return m_list; }
    ViewExpWidget *viewer() const { return m_viewer; }
    OverlayWidget *overlay() const { return m_overlay; }
    CompareListWindow *comparePanel() const { return m_comparePanel; }

public slots:
    void showCompare(bool compare);

signals:
    void closeCompare();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onexpDataChanged(ExpWindow *sender);
    void currentExpRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void expSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void expdownloadstarted(int id);
    void expdownloading(int id, int percent);
    void expdownloadfinished(int id, bool iserror, const QString &errorstring);

private:
    // Puts the compare panel beside the list, at the top of the viewer.
    void placeCompare();
    QSharedPointer<CardItem> cardFor(const QSharedPointer<ExpItem> &item) const;
    // Gives the document of the scan shown the note its list now holds for it.
    void showCurrentNote();

    QString m_settingsKey;
    ExpListWidgetBase *m_list;
    QWidget *m_mainWindow;
    ViewExpWidget *m_viewer = nullptr;
    CompareListWindow *m_comparePanel = nullptr;
    OverlayWidget *m_overlay = nullptr;
};
