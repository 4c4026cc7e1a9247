#pragma once

// The main window's two debug-information actions: viewing the program log behind the access
// code, and choosing where the support archive goes. The main window holds one of these, so the
// code is asked for once per main window: after a correct entry the viewer opens without asking
// again. Modal input goes through the DialogSeam. GUI thread only.

#include <QCoreApplication>
#include <QString>

class QWidget;
class ViewLogsWindow;

class DebugInfoActions
{
    Q_DECLARE_TR_FUNCTIONS(DebugInfoActions)

public:
    // The setting that holds the access code, and the code used while it is unset or empty.
    static QString accessCodeKey() { return QStringLiteral("security/logviewercode"); }
    static QString defaultAccessCode() { return QStringLiteral("qk7351"); }
    static QString accessCode();

    // Opens a new maximised, application-modal log viewer (no parent) when the code is known or
    // now entered correctly; null otherwise.
    ViewLogsWindow *viewDebugInfo(QWidget *window);
    // Asks for the name of the support archive, proposing one by the time of day; empty when
    // cancelled. The window writes the archive with DebugLogger::saveLogArchive.
    static QString askArchiveName(QWidget *window);

    bool isUnlocked() const { return m_unlocked; }

private:
    bool m_unlocked = false;
};
