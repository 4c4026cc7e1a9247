#pragma once

// The body of a scan list page: the list on the left and the scan viewer on the right. The
// current scan is opened from the local cache or downloaded first, with the progress on the
// viewer's loading page; every selected scan is queued for download; the splitter position is
// kept under the creator's settings key.

#include "carditem.h"
#include "expitem.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QSplitter>

#include <functional>

class ExpListContainer;
class ExpWindow;
class OverlayWidget;
class ViewExpWidget;

class ExpListView : public QSplitter
{
    Q_OBJECT

public:
    // The card whose scans a card's scan list shows (the card list's current card), or null.
    using CurrentCard = std::function<QSharedPointer<CardItem>()>;
    // Whether a selection can be added to the comparison.
    using CompareCheck = std::function<bool(const QVector<QSharedPointer<ExpItem>> &)>;

    ExpListView(QWidget *listPage, ExpListContainer *container, CurrentCard currentCard,
                const QString &settingsKey, int listWidth, QWidget *parent = nullptr);
    ~ExpListView() override;

    void setCompareCheck(CompareCheck check);
    // The compare panel floats over the viewer, above the overlay, while compare mode is shown. A
    // CompareListWindow also gets its add button enabled whenever the compare action is.
    void setComparePanel(QWidget *panel);

    void updateLoadingExpWithString(int id, const QString &text);
    void updateCompareAction();
    void resizeCompare();
    // The compare panel's size in a view of the given size: never wider than 500 pixels.
    static QSize compareSize(const QSize &viewSize);

    ViewExpWidget *viewer() const { return m_viewer; }
    OverlayWidget *overlay() const { return m_overlay; }
    QWidget *comparePanel() const { return m_comparePanel; }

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

    QString m_settingsKey;
    QWidget *m_listPage;
    ExpListContainer *m_container;
    CurrentCard m_currentCard;
    CompareCheck m_compareCheck;
    ViewExpWidget *m_viewer = nullptr;
    QWidget *m_comparePanel = nullptr;
    OverlayWidget *m_overlay = nullptr;
};
