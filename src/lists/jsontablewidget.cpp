/*
 * Stacks a table view over a toolbar and ties the toolbar to the model's paging. A click goes
 * straight to the model, which loads the data; when a list load ends, its endLoading signal leads
 * to updateNav, which brings the buttons and page numbers in line with the model. The widget keeps
 * no page number of its own, so the model stays the one source for it.
 */
#include "jsontablewidget.h"

#include "appenginewidgets.h"
#include "pagednavigationwidget.h"
#include "toolbarlook.h"
#include "utilsgui.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

JSONTableWidget::JSONTableWidget(JSONModel *model, JSONTableView *view, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_view(view)
{
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Edits and deletions also end a loading, but they are filtered out here, so the bar follows
    // list loads alone. Passing this widget as context ends the connection when the widget is
    // destroyed.
    connect(m_model, &JSONModel::endLoading, this,
            [this](bool, const QString &, JSONRequest::JSONRequestType type) {
                if (type == JSONRequest::List || type == JSONRequest::ListAppend)
                    updateNav();
            });
    m_layout->addWidget(m_view);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(AppEngineWidgets::exists() ? AppEngineWidgets::instance()->iconSize()
                                                      : QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setProperty("class", QStringLiteral("notop_border"));
    m_layout->addWidget(m_toolBar);

    m_previous = new QAction(QIcon(QStringLiteral(":/images/icons/skip-previous.svg")), QString(), this);
    m_previous->setToolTip(tr("Previous"));
    connect(m_previous, &QAction::triggered, m_model, &JSONModel::decPage);
    addActionToToolBar(m_toolBar, m_previous, QStringLiteral("right_border"), Qt::ToolButtonIconOnly);

    m_navigation = new PagedNavigationWidget(m_toolBar);
    m_navigation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The signal carries just the page number, so the lambda supplies the second argument of
    // setPageNum.
    connect(m_navigation, &PagedNavigationWidget::pageSelected, m_model,
            [this](int num) { m_model->setPageNum(num, true); });
    m_toolBar->addWidget(m_navigation);

    m_next = new QAction(QIcon(QStringLiteral(":/images/icons/skip-next.svg")), QString(), this);
    m_next->setToolTip(tr("Next"));
    connect(m_next, &QAction::triggered, m_model, &JSONModel::incPage);
    addActionToToolBar(m_toolBar, m_next, QStringLiteral("left_border"), Qt::ToolButtonIconOnly);

    m_refresh = new QAction(QIcon(QStringLiteral(":/images/icons/refresh.svg")), QString(), this);
    m_refresh->setToolTip(tr("Refresh"));
    connect(m_refresh, &QAction::triggered, m_model, &JSONModel::refreshData);
    addActionToToolBar(m_toolBar, m_refresh, QStringLiteral("left_border"), Qt::ToolButtonIconOnly);

    // Beside a narrow list the page numbers leave no room for the last buttons: they lie behind
    // the extension button, which must be seen.
    markToolBarOverflow(m_toolBar);

    // The layout was created without a parent; installing it here makes the view a child of this
    // widget, which then owns it.
    setLayout(m_layout);
    updateNav();
}

// On page 1 of 3 Previous is off and Next is on; with no pages at all both are off. onUpdateList
// is emitted on every call, whether or not the page changed.
void JSONTableWidget::updateNav()
{
    m_previous->setEnabled(m_model->getPageNum() > 1);
    m_next->setEnabled(m_model->getPageNum() < m_model->getTotalPages());
    m_refresh->setEnabled(true);
    m_navigation->setNavigation(m_model->getTotalPages(), m_model->getPageNum());
    emit onUpdateList();
}

void JSONTableWidget::showToolbar(bool on)
{
    m_toolBar->setVisible(on);
}

void JSONTableWidget::showRefresh(bool on)
{
    m_refresh->setVisible(on);
}
