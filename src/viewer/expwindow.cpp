/*
 * Gives result windows their default behaviour around one borrowed document pointer. loadFile sets
 * it, and saving and file naming go through it, so they yield false or an empty name before that.
 */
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
    , viewWidget(viewWidget)
{
}

bool ExpWindow::loadFile(DataFile *document)
{
    // Stored before the result is known: a null argument also drops the document held so far.
    dataFile = document;
    return document != nullptr;
}

bool ExpWindow::saveFile() const
{
    if (!dataFile)
        return false;
    // Override cursors stack, so every path from here must reach the restore, or the wait cursor
    // stays on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = dataFile->saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

QString ExpWindow::getUpdatedDataToServer() const
{
    return {};
}

void ExpWindow::initTopPanel(QLayout *toolBarContainer)
{
    QToolBar *toolBar = getToolbarWidget();
    if (!toolBar)
        return;
    toolBar->setIconSize(AppEngineWidgets::instance()->iconSize());
    // Without a container the bar stays where it is but still gets its icon size and overflow
    // mark.
    if (toolBarContainer)
        toolBarContainer->addWidget(toolBar);
    // The tool bar's overflow button appears when not every action fits: it must be seen.
    markToolBarOverflow(toolBar);
}

QToolBar *ExpWindow::getToolbarWidget() const
{
    const QList<QToolBar *> toolBars = findChildren<QToolBar *>();
    for (QToolBar *toolBar : toolBars)
        if (toolBar->objectName() == QLatin1String("mainToolBar"))
            return toolBar;
    return nullptr;
}

QString ExpWindow::getDefaultSaveFileName(const QString &extension, const QString &suffix) const
{
    return dataFile ? dataFile->defaultSaveFileName(extension, suffix) : QString();
}
