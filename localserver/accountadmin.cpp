/*
 * Carries out adding an account, changing a password and deleting an account on the account store
 * of the server core. Each command first looks the login up, then picks a password where one is
 * needed, then writes to the store, and returns at the first step that fails with a message for
 * the user. The demo account needs one more step after the store has accepted a change, because a
 * file in the data folder speaks about its password. That step comes last, so a refused change
 * leaves the file as it was.
 */
#include "accountadmin.h"

#include "demoaccount.h"
#include "servercore.h"

#include <QFile>
#include <QFileInfo>

AccountAdmin::AccountAdmin(ServerCore &core)
    : m_core(core)
{
}

// On a blank password the message is just the bare reason; addAccount and setPassword wrap it in
// their own sentence. The given password is passed on untrimmed, since
// AccountStore::passwordDigest trims it before hashing.
bool AccountAdmin::choosePassword(const QString &given, QString *password, Outcome *outcome)
{
    if (given.isEmpty()) {
        *password = AccountStore::generatePassword();
        outcome->generatedPassword = *password;
        return true;
    }
    // The program trims what the user types before it signs in.
    if (given.trimmed().isEmpty()) {
        outcome->message = QStringLiteral("the password is blank");
        return false;
    }
    *password = given;
    return true;
}

QString AccountAdmin::forgetDemoPassword(const QString &login, bool passwordSet)
{
    if (login != QLatin1String(DemoAccount::Login))
        return QString();
    // A password set here is known to whoever set it and kept nowhere in the clear: the file says
    // so, and a start takes its lack of a password for no loss.
    const QString dataDir = m_core.options().dataDir;
    QString unwritten;
    // The note is tried only for a new password. When it succeeds the file must stay, so the
    // removal below is skipped.
    if (passwordSet && DemoAccount::notePasswordSetByHand(dataDir, &unwritten))
        return QString();
    const QString file = DemoAccount::passwordFile(dataDir);
    // Reached after a deletion or when the note failed; either way the file's old content no
    // longer holds. QFile::remove does not remove a folder, so one standing at this path is still
    // there for the isDir test below.
    QFile::remove(file);
    if (!passwordSet)
        return QString();
    // Without the note every start warns about the demo account's password as if it were lost.
    const QString remedy = QFileInfo(file).isDir()
        ? QStringLiteral("remove the folder %1 and set the password again").arg(file)
        : QStringLiteral("make sure %1 can be written and set the password again").arg(file);
    return QStringLiteral("%1 could not be written, and every start will warn about the demo account's "
                          "password: %2")
        .arg(unwritten, remedy);
}

AccountAdmin::Outcome AccountAdmin::addAccount(const QString &login, const QString &password)
{
    Outcome outcome;
    const QString problem = AccountStore::loginProblem(login);
    if (!problem.isEmpty()) {
        outcome.message = QStringLiteral("cannot add \"%1\": %2").arg(login, problem);
        return outcome;
    }
    // An id of 0 can also mean that the store could not be read; createAccount then has the last
    // word.
    if (m_core.accounts().accountId(login) != 0) {
        outcome.message = QStringLiteral("cannot add \"%1\": an account with this login exists").arg(login);
        return outcome;
    }
    QString chosen;
    if (!choosePassword(password, &chosen, &outcome)) {
        outcome.message = QStringLiteral("cannot add \"%1\": %2").arg(login, outcome.message);
        return outcome;
    }
    if (m_core.accounts().createAccount(login, chosen, { { QStringLiteral("fname"), login } }) == 0) {
        // The generated password was never stored, so it must not be shown as if it opened an
        // account.
        outcome.generatedPassword.clear();
        outcome.message = QStringLiteral("cannot add \"%1\": the store refused it").arg(login);
        return outcome;
    }
    outcome.ok = true;
    outcome.message = QStringLiteral("account \"%1\" added").arg(login);
    return outcome;
}

AccountAdmin::Outcome AccountAdmin::setPassword(const QString &login, const QString &password)
{
    Outcome outcome;
    const qint64 id = m_core.accounts().accountId(login);
    if (id == 0) {
        outcome.message
            = QStringLiteral("cannot set the password of \"%1\": no account has this login").arg(login);
        return outcome;
    }
    QString chosen;
    if (!choosePassword(password, &chosen, &outcome)) {
        outcome.message = QStringLiteral("cannot set the password of \"%1\": %2").arg(login, outcome.message);
        return outcome;
    }
    if (!m_core.accounts().setPassword(id, chosen)) {
        outcome.generatedPassword.clear();
        outcome.message
            = QStringLiteral("cannot set the password of \"%1\": the store refused it").arg(login);
        return outcome;
    }
    // The new password is already in force here. A failed note makes the outcome not ok, yet
    // generatedPassword stays filled, or nobody would learn the password that now applies.
    const QString unnoted = forgetDemoPassword(login, true);
    outcome.ok = unnoted.isEmpty();
    outcome.message = outcome.ok ? QStringLiteral("password of \"%1\" set").arg(login)
                                 : QStringLiteral("password of \"%1\" set, but %2").arg(login, unnoted);
    return outcome;
}

AccountAdmin::Outcome AccountAdmin::deleteAccount(const QString &login)
{
    Outcome outcome;
    const qint64 id = m_core.accounts().accountId(login);
    if (id == 0) {
        outcome.message = QStringLiteral("cannot delete \"%1\": no account has this login").arg(login);
        return outcome;
    }
    if (!m_core.accounts().removeAccount(id)) {
        outcome.message = QStringLiteral("cannot delete \"%1\": the store refused it").arg(login);
        return outcome;
    }
    // The result can be dropped: with passwordSet false the method returns an empty string on each
    // path.
    forgetDemoPassword(login, false);
    outcome.ok = true;
    outcome.message = QStringLiteral("account \"%1\" deleted with its cards and scans").arg(login);
    return outcome;
}
