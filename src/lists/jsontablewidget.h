/*
 * Offers the paging widget together with its inner parts, so that a page can adjust the actions,
 * the navigation or the bar directly. The model and view are passed in and must not be null, since
 * the constructor uses both at once.
 */
#pragma once

// A list table with its paging bar below: Previous, the page numbers, Next and Refresh.

#include "jsontableview.h"

#include <QWidget>

class PagedNavigationWidget;
class QAction;
class QToolBar;
class QVBoxLayout;

class JSONTableWidget : public QWidget
{
    Q_OBJECT

public:
    JSONTableWidget(JSONModel *model, JSONTableView *view, QWidget *parent = nullptr);

    void updateNav();
    void showToolbar(bool on);
    void showRefresh(bool on);

    JSONTableView *view() const { return m_view; }
    QAction *previousAction() const { return m_previous; }
    QAction *nextAction() const { return m_next; }
    QAction *refreshAction() const { return m_refresh; }
    PagedNavigationWidget *navigation() const { return m_navigation; }
    QToolBar *toolBar() const { return m_toolBar; }

signals:
    // Emitted at the end of updateNav, when the buttons already match the model.
    void onUpdateList();

private:
    JSONModel *m_model;
    JSONTableView *m_view;
    QVBoxLayout *m_layout = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_refresh = nullptr;
    PagedNavigationWidget *m_navigation = nullptr;
};
