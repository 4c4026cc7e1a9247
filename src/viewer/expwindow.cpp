#include "expwindow.h"

#include "appenginewidgets.h"
#include "datafile.h"
#include "toolbarlook.h"

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

ExpWindow::ExpWindow(QWidget *parent, QWidget *viewWidget)
    : QWidget(parent)
    , m_viewWidget(viewWidget)
{
}

bool ExpWindow::loadFile(DataFile *document)
{
    m_document = document;
    return document != nullptr;
}

bool ExpWindow::saveFile()
{
    if (!m_document)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_document->saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

QString ExpWindow::getUpdatedDataToServer() const
{
    return {};
}

void ExpWindow::initTopPanel(QLayout *toolBarContainer)
{
    auto *toolBar = qobject_cast<QToolBar *>(getToolbarWidget());
    QWidget *panel = toolBar ? toolBar : getToolbarWidget();
    if (!panel)
        return;
    if (toolBar)
        toolBar->setIconSize(AppEngineWidgets::instance()->iconSize());
    m_placedToolBar = panel;
    if (toolBarContainer)
        toolBarContainer->addWidget(panel);
    // The tool bar's overflow button appears when not every action fits: it must be seen.
    if (toolBar)
        markToolBarOverflow(toolBar);
}

QWidget *ExpWindow::getToolbarWidget() const
{
    if (m_placedToolBar)
        return m_placedToolBar;
    const QList<QToolBar *> toolBars = findChildren<QToolBar *>();
    for (QToolBar *toolBar : toolBars)
        if (toolBar->objectName() == QLatin1String("mainToolBar"))
            return toolBar;
    return nullptr;
}

QString ExpWindow::getDefaultSaveFileName(const QString &extension, const QString &suffix) const
{
    return m_document ? m_document->defaultSaveFileName(extension, suffix) : QString();
}
