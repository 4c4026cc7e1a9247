/*
 * Shows the debug log in a window with text search, a list for jumping to events and a button that
 * clears everything. The constructor loads the log into the viewer, which then supplies the events
 * for the list; the search slots differ only in direction.
 */
#include "viewlogswindow.h"

#include "debuglogger.h"
#include "logviewer.h"
#include "ui_viewlogswindow.h"
#include "utilsgui.h"

ViewLogsWindow::ViewLogsWindow(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ViewLogsWindow>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    DebugLogger *logger = DebugLogger::instance();
    m_ui->Logs->load(logger->getLogName(), logger->getLogPath());
    m_ui->QuickNavCombo->addItems(m_ui->Logs->getEvents());
    // Connected after the list is filled: adding the first items selects one, which would already
    // scroll the log.
    connect(m_ui->QuickNavCombo, &QComboBox::currentTextChanged, m_ui->Logs, &LogViewer::scrollToEvent);
}

ViewLogsWindow::~ViewLogsWindow() = default;

LogViewer *ViewLogsWindow::logView() const
{
    return m_ui->Logs;
}

void ViewLogsWindow::search(bool backward)
{
    m_ui->Logs->findString(m_ui->SearchEdit->text(), backward, m_ui->CaseSensitiveCheck->isChecked(),
                           m_ui->WholeWordsCheck->isChecked());
}

void ViewLogsWindow::on_SearchEdit_returnPressed()
{
    search(false);
}

void ViewLogsWindow::on_SearchDownButton_clicked()
{
    search(false);
}

void ViewLogsWindow::on_SearchUpButton_clicked()
{
    search(true);
}

void ViewLogsWindow::on_ClearAllButton_clicked()
{
    // Anything but Yes leaves both the logger's data and the view untouched.
    if (!askQuestion(this, windowTitle(), tr("Clear all") + QStringLiteral("?")))
        return;
    DebugLogger::instance()->clear();
    m_ui->Logs->clear();
    m_ui->Logs->clearEvents();
    m_ui->QuickNavCombo->clear();
}
