#pragma once

// The main window's side of the update check: starts the check with the account's update
// address and, when a newer version is reported, asks the user whether to install it now; Yes
// hands over to the updater. Lives as a child of the main window, so a check whose window is
// gone asks nobody.

#include <QObject>
#include <QPointer>

class QWidget;
class Updater;

class UpdatePrompt : public QObject
{
    Q_OBJECT

public:
    UpdatePrompt(QWidget *window, Updater *updater);

    // `updateOption` is the account's update-list address prefix (empty when the account has
    // none); the platform word is appended by the updater.
    void start(const QString &updateOption);

    // The question box; true when the user answered Yes.
    static bool ask(QWidget *parent, const QString &version);

public slots:
    void updateAvailable(const QString &version);

private:
    QPointer<QWidget> m_window;
    QPointer<Updater> m_updater;
};
