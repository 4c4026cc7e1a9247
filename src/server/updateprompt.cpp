/*
 * Connects the updater's report of a new version to a question for the user. start() triggers the
 * check, updateAvailable() receives the answer and, on Yes, calls the updater again.
 */
#include "updateprompt.h"

#include "appengine.h"
#include "dialogseam.h"
#include "updater.h"
#include "utils.h"

#include <QMessageBox>
#include <QWidget>

UpdatePrompt::UpdatePrompt(QWidget *window, Updater *updater)
    : QObject(window)
    , m_window(window)
    , m_updater(updater)
{
    if (updater)
        connect(updater, &Updater::updateAvailable, this, &UpdatePrompt::updateAvailable);
}

void UpdatePrompt::start(const QString &updateOption)
{
    // The "%1" added here is the placeholder that Updater::check() replaces by the platform word.
    if (m_updater)
        m_updater->check(updateOption + QStringLiteral("%1"), QString::fromLatin1(AppEngine::Version));
}

bool UpdatePrompt::ask(QWidget *parent, const QString &version)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    box.setText(tr("Software Update"));
    // The version comes from the server's list: escaped before it goes into rich text.
    box.setInformativeText(
        tr("New version of %1 is available (<b>%2</b>). Would you like to download and install now?")
            .arg(QString::fromLatin1(AppEngine::ProductName), htmlSpecialChars(version)));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without an answer counts as No.
    return DialogSeam::exec(&box) == QMessageBox::Yes;
}

void UpdatePrompt::updateAvailable(const QString &version)
{
    // The updater is tested after the question, since it may be gone by the time the user has
    // answered.
    if (ask(m_window, version) && m_updater)
        m_updater->startUpdate();
}
