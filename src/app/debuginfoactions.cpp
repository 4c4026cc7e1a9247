/*
 * Puts an access code in front of the log viewer and proposes a file name for the support archive.
 * The typed code is compared with the configured one or its default, and one match sets a flag
 * that skips the question on later calls.
 */
#include "debuginfoactions.h"

#include "appconfig.h"
#include "dialogseam.h"
#include "utilsgui.h"
#include "viewlogswindow.h"

#include <QInputDialog>
#include <QTime>

QString DebugInfoActions::accessCode()
{
    // exists() comes first, so instance() is reached only when there is a configuration.
    if (!AppConfig::exists() || !AppConfig::instance()->isLoaded())
        return defaultAccessCode();
    const QString code = AppConfig::instance()->stringValue(accessCodeKey());
    return code.isEmpty() ? defaultAccessCode() : code;
}

ViewLogsWindow *DebugInfoActions::viewDebugInfo(QWidget *window)
{
    if (!m_unlocked) {
        QInputDialog dialog(window);
        dialog.setWindowTitle(window ? window->windowTitle() : QString());
        dialog.setLabelText(tr("Please enter password"));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextEchoMode(QLineEdit::Password);
        if (DialogSeam::exec(&dialog) != QDialog::Accepted)
            return nullptr;
        // Blanks around the typed text do not count. A wrong entry leaves the flag unset, so the
        // next call asks again.
        if (dialog.textValue().trimmed() != accessCode())
            return nullptr;
        m_unlocked = true;
    }
    auto *viewer = new ViewLogsWindow(nullptr);
    // Modality has to be set before the window is shown to take effect.
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->showMaximized();
    return viewer;
}

QString DebugInfoActions::askArchiveName(QWidget *window)
{
    const QString proposed = QStringLiteral("Debug_information_%1.zip")
                                 .arg(QTime::currentTime().toString(QStringLiteral("hh_mm_ss_zzz")));
    return getSaveFileName(window, tr("Save debug information"), proposed, tr("Zip files (*.zip)"));
}
