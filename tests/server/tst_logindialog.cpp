/*
 * Drives the login dialog through real widgets against a test server started in the same program,
 * and checks what the user sees, what is stored and which addresses are opened. One server, one
 * temporary settings file and one recorder of opened addresses serve the whole run; per-test setup
 * clears the injected server faults, the recorded addresses, the stored logins and the user data.
 * A typical test prepares settings or a fault, builds the dialog, types or clicks, and waits on a
 * signal of the login manager or the dialog. Settings outside the cleared groups, fonts, themes
 * and message handlers outlive a test, so tests that change them put them back themselves.
 */
#include "appconfig.h"
#include "colorcontrast.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "fakethemechangedetector.h"
#include "formhandlers.h"
#include "informationlabel.h"
#include "languageitem.h"
#include "languagebox.h"
#include "languagemanager.h"
#include "linkopener.h"
#include "logindialog.h"
#include "loginmanager.h"
#include "lumetraresources.h"
#include "networkmanager.h"
#include "passwordkeyring.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "thememanager.h"
#include "userdata.h"

#include <QtTest>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGlyphRun>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Warnings Qt gives about URLs, collected while a test watches for them.
QStringList &urlWarnings()
{
    // A function-local static is built on first use and lives until the program ends, so the plain
    // function used as message handler can reach it without an object.
    static QStringList warnings;
    return warnings;
}

QtMessageHandler &previousHandler()
{
    // Stays null until a test installs the watcher; the watcher checks for that before it passes a
    // message on.
    static QtMessageHandler handler = nullptr;
    return handler;
}

void watchUrlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only warnings whose text begins with QUrl are kept. Other messages, and these too, still go
    // on to the handler that was active before, so the test log loses nothing.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QUrl")))
        urlWarnings().append(message);
    if (previousHandler())
        previousHandler()(type, context, message);
}

} // namespace

// Records the addresses the dialog hands to the desktop instead of opening a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order of opening; tests compare the whole list, so an extra or a repeated address
    // fails them too. Emptied before each test.
    QList<QUrl> urls;
public slots:
    // The desktop service calls this by the name "open" given at registration, so it has to stay a
    // slot of that name taking one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// Qt Test runs the private slots as tests in the order of their declaration. A slot ending in
// _data fills the table for the slot of the same name without the ending, which then runs once for
// each row.
class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAtStart();
    void failedLogin_data();
    void failedLogin();
    void failedLoginMessageGoesOnEdit_data();
    void failedLoginMessageGoesOnEdit();
    void successfulLogin();
    void returnKeyAndButtons();
    void returnAnywhereLogsIn_data();
    void returnAnywhereLogsIn();
    void rememberedLoginWithoutPassword();
    void forgottenPasswordLink();
    void accountPagesOnChosenServer_data();
    void accountPagesOnChosenServer();
    void accountPagesOfServerAfterLogin();
    void accountPagesOfLanguageServer();
    void linkWithoutBrowser();
    void droppedLoginWarnsNothingAboutUrls();
    void rememberWithoutKeyring();
    void logoPicture();
    void logoReadsOnTheTheme_data();
    void logoReadsOnTheTheme();
    void languageNamesWhole();
    void languageBoxFitsStartName_data();
    void languageBoxFitsStartName();
    void languageBoxFitsChosenName();
    void languageBoxAsksAsQComboBox_data();
    void languageBoxAsksAsQComboBox();
    void choosingLanguageRetranslates();
    void unsafeAccountLinkIgnored();
    void deviceConfigShortcut_data();
    void deviceConfigShortcut();
    void workOffline();
    void formHandlers();

private:
    // Looks through the whole widget tree by object name and type and gives null when nothing
    // matches. Callers use the result directly, so the names passed here must stay those of the
    // form's widgets.
    template<typename T> T *child(LoginDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    void enterCredentials(LoginDialog &dialog, const QString &login, const QString &password);
    // Clicks the password-recovery link, whose text is `text`, where it is drawn.
    void clickForgotPassword(LoginDialog &dialog, const QString &text = QStringLiteral("Forgot password?"));

    // The settings, the logs and whatever else is written below this folder vanish with it when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    // Created in initTestCase() and shared by the tests, so a fault set on it stays until init()
    // clears it.
    std::unique_ptr<ServerFixture> m_server;
    UrlRecorder m_urls;
};

// Runs once before the first test. A failed check here makes Qt Test skip the tests, so they can
// rely on a started server and a valid folder.
void TestLoginDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    QVERIFY(m_server->start());
    // Settings are loaded from a file in the temporary folder before anything is set, so the run
    // neither reads nor changes the settings of the user who starts it.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    // The file scheme is caught as well as the web ones. unsafeAccountLinkIgnored() needs that: a
    // file address that got as far as the desktop would show up in the list instead of passing
    // unseen.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    // No keyring service answers here, whatever session the tests were started from.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Qt Test calls this before each test and, for tests with a table, before each row. What one row
// stored therefore never decides the outcome of the next.
void TestLoginDialog::init()
{
    // Faults are set on the shared server and stay there; without this, the faulty user_getInfo
    // answer of one row would also fail the logins after it.
    m_server->server().core().faults().clear();
    m_urls.urls.clear();
    AppConfig *config = AppConfig::instance();
    for (const QString &group :
         { QStringLiteral("logins"), QStringLiteral("defl"), QStringLiteral("security") })
        config->remove(group);
    // User data is one shared object. A login before this test would leave it loaded, which would
    // break the checks that a failed login loads nothing and that account addresses follow the
    // setting before sign-in.
    UserData::instance()->reset();
}

// Sets the login in one step but types the password key by key, so the password field gets the
// same key events as from a user. An empty password types nothing and leaves the field empty.
void TestLoginDialog::enterCredentials(LoginDialog &dialog, const QString &login, const QString &password)
{
    auto *combo = child<QComboBox>(dialog, "LoginCombo");
    combo->setEditText(login);
    auto *edit = child<QLineEdit>(dialog, "PasswordEdit");
    // The dialog may have filled the field already, and typed keys would be added to that text.
    edit->clear();
    QTest::keyClicks(edit, password);
}

void TestLoginDialog::formAtStart()
{
    LoginDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lumetra 6.1.3.88"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());
    // Nothing typed and no saved logins: working offline is still offered.
    QVERIFY(child<QToolButton>(dialog, "WorkOfflineButton")->isEnabled());
    // The dialog is never shown in this test, so isVisible() would be false for its children
    // whatever their state. isHidden() tells whether the widget itself was hidden.
    QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
    auto *status = child<InformationLabel>(dialog, "StatusLabel");
    QVERIFY(status->isHidden());
    // The style is already set while the label is hidden, so a first message needs no change of
    // style to appear as an error.
    QCOMPARE(status->messageStyle(), InformationLabel::ErrorStyle);
    QVERIFY(!child<QLabel>(dialog, "TopLogoLabel")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->echoMode(), QLineEdit::Password);

    // The eye action switches the echo both ways.
    auto *eye = dialog.findChild<QAction *>(QStringLiteral("ShowPasswordAction"));
    QVERIFY(eye);
    // trigger() runs the action without a click on its icon. The first call shows the typed text,
    // the second hides it again, so the state is read back after both.
    eye->trigger();
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->echoMode(), QLineEdit::Normal);
    eye->trigger();
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->echoMode(), QLineEdit::Password);
}

void TestLoginDialog::failedLogin_data()
{
    // The fault column names the field of Fault that gets the number in value; an empty name
    // injects nothing. The message column need only be a part of the text shown.
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");

    // This row and the next inject no fault: the server itself refuses the login, and the two
    // refusals must give different messages.
    QTest::newRow("unknown login") << "nobody"
                                   << "x" << QString() << 0 << "Invalid login or password. Please try again.";
    QTest::newRow("wrong password") << "alice"
                                    << "wrong" << QString() << 0 << "Incorrect password, please try again.";
    QTest::newRow("no connection code") << "alice"
                                        << "alice-pass"
                                        << "result" << -1 << "Please check internet connection.";
    QTest::newRow("old version")
        << "alice"
        << "alice-pass"
        << "result" << 6 << "You are using old version of Lumetra software. Please update your Lumetra.";
    QTest::newRow("server error response")
        << "alice"
        << "alice-pass"
        << "rpcError" << -32000 << "Error connect to server. Please check internet connection.";
    // For a code the dialog has no sentence for, the message must still contain the number: with
    // result 42 the test looks for "42" in the text.
    QTest::newRow("unlisted code names it") << "alice"
                                            << "alice-pass"
                                            << "result" << 42 << "42";
}

// Runs one refused or broken login and checks the dialog twice: locked while the request is under
// way, and usable again with a message once it has ended.
void TestLoginDialog::failedLogin()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, fault);
    QFETCH(int, value);
    QFETCH(QString, message);
    // Starts with no fault chosen; at most one of its fields is set below, from the row's fault
    // name.
    Fault injected;
    if (fault == QLatin1String("result"))
        injected.result = value;
    else if (fault == QLatin1String("rpcError"))
        injected.rpcError = value;
    // Set before the click, because the server must have the fault when the request arrives. The
    // rows without a fault leave the server's normal answers alone.
    if (!fault.isEmpty())
        m_server->server().core().faults().setFault(QStringLiteral("user_getInfo"), injected);

    LoginDialog dialog;
    dialog.show();
    enterCredentials(dialog, login, password);
    // The spy has to exist before the click: it records only signals sent after it was made, and
    // wait() would then run out of time.
    QSignalSpy end(dialog.loginManager(), &LoginManager::endlogin);
    QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
    // While waiting, the login controls are locked and the spinner turns.
    QVERIFY(!child<QComboBox>(dialog, "LoginCombo")->isEnabled());
    // These checks come before end.wait(), which runs the event loop. Moved below it, they would
    // see the dialog after the answer, when the controls are free again.
    QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());
    QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isVisible());
    // Working offline does not depend on the server, so it must stay possible while the login
    // waits.
    QVERIFY(child<QToolButton>(dialog, "WorkOfflineButton")->isEnabled());
    // The 20000 milliseconds are an upper limit; wait() returns as soon as the signal comes and
    // gives false if it does not.
    QVERIFY(end.wait(20000));

    auto *status = child<InformationLabel>(dialog, "StatusLabel");
    QVERIFY(status->isVisible());
    // Looks for a part of the text only, and prints the whole text when the part is missing.
    QVERIFY2(status->text().contains(message), qPrintable(status->text()));
    // Rejected is also the result of a dialog that was never closed, so this line alone proves
    // little; the visibility check after it shows that the dialog is still open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.isVisible());
    // The password must survive the failure so that the user can correct or resend it, which is
    // also why the login button is expected to be enabled again.
    QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->text(), password);
    QVERIFY(child<QPushButton>(dialog, "LoginButton")->isEnabled());
    QVERIFY(child<QComboBox>(dialog, "LoginCombo")->isEnabled());
    QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
    QVERIFY(!UserData::instance()->loaded());
}

void TestLoginDialog::failedLoginMessageGoesOnEdit_data()
{
    // With clear set, the field is emptied with Backspace; otherwise the keys are added at its
    // end. "x" turns wrong-pass into wrong-passx, and "b" turns alice into aliceb.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("clear");
    QTest::newRow("password cleared") << QStringLiteral("PasswordEdit") << QString() << true;
    QTest::newRow("password retyped") << QStringLiteral("PasswordEdit") << QStringLiteral("x") << false;
    QTest::newRow("login cleared") << QStringLiteral("LoginCombo") << QString() << true;
    QTest::newRow("login changed") << QStringLiteral("LoginCombo") << QStringLiteral("b") << false;
}

// The message of a failed login stays while the entered texts stay, and goes as soon as the user
// edits either field, cleared or retyped.
void TestLoginDialog::failedLoginMessageGoesOnEdit()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(bool, clear);
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    enterCredentials(dialog, QStringLiteral("alice"), QStringLiteral("wrong-pass"));
    QSignalSpy end(dialog.loginManager(), &LoginManager::endlogin);
    QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
    QVERIFY(end.wait(20000));
    auto *status = child<InformationLabel>(dialog, "StatusLabel");
    QVERIFY(status->isVisible());

    // Moving between the fields changes nothing.
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    QLineEdit *login = child<QComboBox>(dialog, "LoginCombo")->lineEdit();
    // Only an editable combo box has a line edit; for another the pointer is null and the clicks
    // below would have no target.
    QVERIFY(login);
    // Two clicks move the focus to the login and back to the password. A dialog that hid its
    // message on a focus change rather than on an edit would fail the check after them.
    QTest::mouseClick(login, Qt::LeftButton);
    QTest::mouseClick(password, Qt::LeftButton);
    QVERIFY(status->isVisible());

    QLineEdit *edit = field == QLatin1String("PasswordEdit") ? password : login;
    QTest::mouseClick(edit, Qt::LeftButton);
    // The click puts the cursor wherever the mouse landed. It must stand at the end, because
    // Backspace at the start deletes nothing and the loop below would then never finish.
    QTest::keyClick(edit, Qt::Key_End);
    if (clear) {
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // For the rows with clear set the keys are empty and nothing is typed, so removing the text
    // alone must hide the message.
    QTest::keyClicks(edit, keys);
    // Checked without waiting: the message has to go while the key is handled.
    QVERIFY(status->isHidden());
}

// Signs in with remembering on and then checks three places: the loaded user data, the stored
// settings and a second dialog built from those settings.
void TestLoginDialog::successfulLogin()
{
    LoginDialog dialog;
    dialog.show();
    enterCredentials(dialog, QStringLiteral("alice"), QStringLiteral("alice-pass"));
    child<QCheckBox>(dialog, "RememberCheckBox")->setChecked(true);
    // Watches the dialog rather than the login manager, because what counts here is that the
    // dialog closes itself with success after the login.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
    QVERIFY(accepted.wait(20000));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(UserData::instance()->loaded());
    QCOMPARE(UserData::instance()->fname(), QStringLiteral("Alice"));
    QCOMPARE(ContentSourceManager::instance()->login(), QStringLiteral("alice"));
    // The fallback is false, so a missing entry fails as well as one stored as false.
    QVERIFY(AppConfig::instance()->boolValue(QStringLiteral("defl/rm"), false));

    // The next dialog offers the login that signed in and restores it.
    LoginDialog next;
    auto *combo = child<QComboBox>(next, "LoginCombo");
    // Exactly one entry can be expected because init() removed the saved logins; only the login
    // made above is there.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("alice"));
    QVERIFY(child<QCheckBox>(next, "RememberCheckBox")->isChecked());
}

// Goes through the form's states in one dialog: no password, a blank one, a real one, a blank
// login, and a full form. The Return key must follow the state of the button each time it is
// pressed.
void TestLoginDialog::returnKeyAndButtons()
{
    LoginDialog dialog;
    dialog.show();
    QSignalSpy begin(dialog.loginManager(), &LoginManager::beginlogin);
    auto *combo = child<QComboBox>(dialog, "LoginCombo");
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    auto *login = child<QPushButton>(dialog, "LoginButton");
    auto *offline = child<QToolButton>(dialog, "WorkOfflineButton");

    combo->setEditText(QStringLiteral("alice"));
    QVERIFY(offline->isEnabled());
    QVERIFY(!login->isEnabled());
    // Return with the button disabled starts nothing.
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(begin.count(), 0);

    // Three blanks are typed first and "p" after them, so the field holds "   p" when the button
    // becomes enabled. A password may thus begin with blanks but not consist of them.
    QTest::keyClicks(password, QStringLiteral("   "));
    QVERIFY2(!login->isEnabled(), "blanks are not a password");
    QTest::keyClicks(password, QStringLiteral("p"));
    QVERIFY(login->isEnabled());

    // A login of one blank disables both buttons, although formAtStart() finds working offline
    // enabled for a form with nothing typed. The blank text and the empty one are different cases.
    combo->setEditText(QStringLiteral(" "));
    QVERIFY(!login->isEnabled());
    QVERIFY(!offline->isEnabled());

    // The password field still holds "   p" here, so restoring the login alone makes Return start
    // a login.
    combo->setEditText(QStringLiteral("alice"));
    QTest::keyClick(password, Qt::Key_Return);
    // The start is signalled while the key is handled, so the count is right without waiting.
    QCOMPARE(begin.count(), 1);
    // The spy can be made after the login began, since the answer comes through the event loop,
    // which runs in wait(). Waiting for the end keeps the dialog from being destroyed with the
    // request still open.
    QSignalSpy end(dialog.loginManager(), &LoginManager::endlogin);
    QVERIFY(end.wait(20000));
}

void TestLoginDialog::returnAnywhereLogsIn_data()
{
    // The sign of tabs gives the direction: 1 means one Tab forward from the password field, -1
    // one Shift+Tab back. Keys are stored as int and turned back into Qt::Key when used.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    // Tabs from the password field.
    QTest::newRow("remember check box, Return") << 1 << int(Qt::Key_Return) << "RememberCheckBox";
    // Key_Enter is the key on the number pad, which Qt reports apart from Key_Return; both must
    // log in.
    QTest::newRow("remember check box, Enter") << 1 << int(Qt::Key_Enter) << "RememberCheckBox";
    QTest::newRow("login field") << -1 << int(Qt::Key_Return) << "LoginCombo";
}

// Walks from the password field to another control with the keyboard, as a user does, and presses
// Return there. This covers the tab order as well as the key.
void TestLoginDialog::returnAnywhereLogsIn()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, focused);
    LoginDialog dialog;
    dialog.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the window
    // is made active and waited for before the focus is used.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    enterCredentials(dialog, QStringLiteral("alice"), QStringLiteral("alice-pass"));
    auto *password = child<QLineEdit>(dialog, "PasswordEdit");
    password->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), password);
    // The focus is asked for again on each round, since every key press may have moved it. With
    // tabs at -1 the loop runs once and sends Key_Backtab with Shift.
    for (int i = 0; i < qAbs(tabs); ++i)
        QTest::keyClick(QApplication::focusWidget(), tabs > 0 ? Qt::Key_Tab : Qt::Key_Backtab,
                        tabs > 0 ? Qt::NoModifier : Qt::ShiftModifier);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    auto *target = dialog.findChild<QWidget *>(focused);
    // The focus may lie on the named control or on a widget inside it, such as the edit field of a
    // combo box.
    QVERIFY2(focus == target || target->isAncestorOf(focus), qPrintable(focus->objectName()));
    auto *remember = child<QCheckBox>(dialog, "RememberCheckBox");
    // Taken before the key press; the test compares with it afterwards instead of assuming how the
    // box starts.
    const bool remembered = remember->isChecked();

    QSignalSpy begin(dialog.loginManager(), &LoginManager::beginlogin);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(begin.count(), 1);
    QVERIFY(accepted.wait(20000));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Return presses the login button; it does not toggle the check box.
    QCOMPARE(remember->isChecked(), remembered);
    // The second look at the count, after the login has finished, catches a key press that started
    // one login at once and another later.
    QCOMPARE(begin.count(), 1);
}

// Checks that a remembered login with no stored password is offered but not sent, and that the
// saved logins are used when remembering is off.
void TestLoginDialog::rememberedLoginWithoutPassword()
{
    // No keyring runs here: the dialog says so once, through the seam.
    auto seam = ScriptedDialogHandler::install();
    // The settings are written before the dialog is built, because it takes its start values from
    // them. "bob" is among the saved logins, "carol" is only the last one used.
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("logins/bob"), true);
    config->setValue(QStringLiteral("defl/rm"), true);
    config->setValue(QStringLiteral("defl/lg"), QStringLiteral("carol"));

    LoginDialog dialog;
    QSignalSpy begin(dialog.loginManager(), &LoginManager::beginlogin);
    auto *keyring = dialog.loginManager()->findChild<PasswordKeyring *>();
    QVERIFY(keyring);
    // Waiting for this answer gives the sentinel timer below its starting point; a timer started
    // earlier could fire before an automatic login was due.
    QSignalSpy keyringAnswers(keyring, &PasswordKeyring::passwordRead);
    auto *combo = child<QComboBox>(dialog, "LoginCombo");
    // A remembered login that is not among the saved ones goes into the edit field.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("bob"));
    QCOMPARE(combo->currentText(), QStringLiteral("carol"));
    QVERIFY(child<QCheckBox>(dialog, "RememberCheckBox")->isChecked());
    QVERIFY(child<QLineEdit>(dialog, "PasswordEdit")->text().isEmpty());
    // No password: no automatic login, and the button waits for one. An automatic login would
    // be scheduled when the keyring answers and start AutoLoginDelayMs later; a timer of that
    // length started after the answer fires after it.
    QTRY_COMPARE_WITH_TIMEOUT(keyringAnswers.count(), 1, 30000);
    bool sentinel = false;
    // The dialog is the timer's context object, so the lambda, which refers to a local variable,
    // is dropped if the dialog goes first.
    QTimer::singleShot(LoginDialog::AutoLoginDelayMs, &dialog, [&sentinel] { sentinel = true; });
    QTRY_VERIFY_WITH_TIMEOUT(sentinel, 30000);
    // Only meaningful after the sentinel has fired: an earlier zero would also be seen when an
    // automatic login was still to come.
    QCOMPARE(begin.count(), 0);
    QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());

    // With remember off, the first saved login is offered and no password.
    config->setValue(QStringLiteral("defl/rm"), false);
    // Built while the first dialog still exists; it reads the changed setting, so "carol" is no
    // longer offered although defl/lg still holds it.
    LoginDialog plain;
    QCOMPARE(child<QComboBox>(plain, "LoginCombo")->currentText(), QStringLiteral("bob"));
    QVERIFY(!child<QCheckBox>(plain, "RememberCheckBox")->isChecked());
}

// Checks the account links before anyone has signed in, when the address comes from the defaults
// of the user data. The label's signal is sent directly, without a mouse click.
void TestLoginDialog::forgottenPasswordLink()
{
    LoginDialog dialog;
    auto *label = child<QLabel>(dialog, "ForgotPasswordLabel");
    const QString account
        = UserData::instance()->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("account"));
    QVERIFY(!account.isEmpty());
    // The page name is added with nothing between, so the account address has to end with a slash.
    const QString expected = account + QStringLiteral("forgotpassword.html");
    QVERIFY2(label->text().contains(QStringLiteral("href=\"%1\"").arg(expected)), qPrintable(label->text()));
    QVERIFY(label->text().contains(QStringLiteral("Forgot password?")));
    // With external links on, QLabel would open the address itself and send no linkActivated, and
    // the dialog would have no say in it.
    QVERIFY(!label->openExternalLinks());
    emit label->linkActivated(expected);
    QCOMPARE(m_urls.urls, QList<QUrl>({ QUrl(expected) }));

    child<QToolButton>(dialog, "DeleteAccountButton")->click();
    // The list grows from one to two: the button must open one page more and not repeat the first.
    QCOMPARE(m_urls.urls.size(), 2);
    QCOMPARE(m_urls.urls.last(), QUrl(account + QStringLiteral("delete.html")));
}

// Clicks the drawn link with the mouse, so the label's own link handling takes part, unlike where
// tests send linkActivated themselves.
void TestLoginDialog::clickForgotPassword(LoginDialog &dialog, const QString &text)
{
    auto *label = child<QLabel>(dialog, "ForgotPasswordLabel");
    // The text is looked for between ">" and "<", that is, as the whole content of the link
    // element and not merely somewhere in the label.
    QVERIFY2(label->text().contains(QLatin1Char('>') + text + QLatin1Char('<')), qPrintable(label->text()));
    // The link is the label's whole text, drawn at its right end.
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(text);
    // A new text lays the dialog out again once the event loop runs.
    QTRY_VERIFY2(width <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 %2").arg(width).arg(label->contentsRect().width())));
    // Read only after the wait, because the layout may have moved the right edge.
    const QRect area = label->contentsRect();
    // Aims at the middle of the text, counted from the right. With the area's right edge at 299
    // and a text 100 wide, the click lands at 299 - 50 = 249.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier,
                      QPoint(area.right() - width / 2, area.center().y()));
}

void TestLoginDialog::accountPagesOnChosenServer_data()
{
    // Nothing has to answer at these addresses: the test only compares the addresses handed to the
    // recorder.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("pages");

    QTest::newRow("a stand-in on another port") << "http://127.0.0.1:9123"
                                                << "http://127.0.0.1:9123/account/";
    QTest::newRow("a server on another computer") << "https://accounts.example.org:8443"
                                                  << "https://accounts.example.org:8443/account/";
}

void TestLoginDialog::accountPagesOnChosenServer()
{
    QFETCH(QString, address);
    QFETCH(QString, pages);

    // Before anyone signs in, the account pages are those of the server the program is set to use.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), address);
    {
        // The dialog is built after the address was changed and goes away before it is put back,
        // so it sees only the row's server.
        LoginDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickForgotPassword(dialog);
        QTest::mouseClick(child<QToolButton>(dialog, "DeleteAccountButton"), Qt::LeftButton);
    }
    // Put back before the comparison, since a failed comparison leaves the function at once.
    // init() does not reset this setting, and later tests log in through it.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    QCOMPARE(m_urls.urls,
             QList<QUrl>({ QUrl(pages + QStringLiteral("forgotpassword.html")),
                           QUrl(pages + QStringLiteral("delete.html")) }));
}

// After a login the account pages must come from the data the server sent, not from the setting.
// The setting is therefore pointed elsewhere before the second dialog is built, and must have no
// effect.
void TestLoginDialog::accountPagesOfServerAfterLogin()
{
    LoginDialog dialog;
    dialog.show();
    enterCredentials(dialog, QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
    QVERIFY(accepted.wait(20000));

    // Signed in, the addresses the server sent hold, whatever the setting says meanwhile.
    AppConfig::instance()->setValue(QStringLiteral("server/address"),
                                    QStringLiteral("https://accounts.example.org"));
    {
        LoginDialog next;
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        clickForgotPassword(next);
    }
    // Restored before the comparison for the tests that follow, as a failed comparison would skip
    // it.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    QCOMPARE(m_urls.urls,
             QList<QUrl>({ QUrl(m_server->server().core().baseUrl()
                                + QStringLiteral("/account/forgotpassword.html")) }));
}

// Replaces the function that opens addresses with one that reports failure for every address, and
// reads the warnings from the scripted handler instead of from message boxes on the screen.
void TestLoginDialog::linkWithoutBrowser()
{
    auto seam = ScriptedDialogHandler::install();
    // setOpener() gives back the opener that was in place, which is kept so that it can be set
    // again below.
    const LinkOpener::Opener previous = LinkOpener::setOpener([](const QUrl &) { return false; });
    LoginDialog dialog;
    const QString account
        = UserData::instance()->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("account"));

    child<QToolButton>(dialog, "DeleteAccountButton")->click();
    emit child<QLabel>(dialog, "ForgotPasswordLabel")
        ->linkActivated(account + QStringLiteral("forgotpassword.html"));
    // Set back before the first check: a failing check returns from the function and would leave
    // later tests with an opener that opens nothing.
    LinkOpener::setOpener(previous);

    // Each failed open tells the user the address to open by hand.
    QCOMPARE(seam->handler->messageRequests.size(), 2);
    // The requests are in the order of the actions: the delete page first, the password page last.
    const MessageRequest &deletion = seam->handler->messageRequests.first();
    QCOMPARE(deletion.kind, MessageRequest::Warning);
    // The warning has to belong to the login dialog, so that it appears over it.
    QCOMPARE(deletion.parent.data(), &dialog);
    QVERIFY2(deletion.text.contains(account + QStringLiteral("delete.html")), qPrintable(deletion.text));
    QVERIFY2(deletion.text.contains(QStringLiteral("open the address yourself")), qPrintable(deletion.text));
    QVERIFY(
        seam->handler->messageRequests.last().text.contains(account + QStringLiteral("forgotpassword.html")));

    // An address is shown as text, never as markup.
    const QString shown
        = LinkOpener::notOpenedMessage(QUrl(QStringLiteral("https://example.org/a?b=<i>x</i>&c=1")));
    // The sample address has a tag in its query; finding "<i>" unchanged in the message would mean
    // a label could draw it as italics.
    QVERIFY2(!shown.contains(QStringLiteral("<i>")), qPrintable(shown));
}

// Breaks the connection during a login and checks both the message for the user and that Qt had
// nothing to complain about in any URL handled on the way.
void TestLoginDialog::droppedLoginWarnsNothingAboutUrls()
{
    // A transport failure makes the client strip the address out of the network error text.
    Fault drop;
    drop.drop = true;
    m_server->server().core().faults().setFault(QStringLiteral("user_getInfo"), drop);
    urlWarnings().clear();
    // qInstallMessageHandler() returns the handler it replaces. That is kept for two uses: the
    // watcher passes messages on to it, and it is installed again after the wait.
    previousHandler() = qInstallMessageHandler(watchUrlWarnings);
    LoginDialog dialog;
    dialog.show();
    enterCredentials(dialog, QStringLiteral("alice"), QStringLiteral("alice-pass"));
    QSignalSpy end(dialog.loginManager(), &LoginManager::endlogin);
    QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
    // The result is kept rather than checked on the spot, because a failed check would return
    // before the message handler is put back.
    const bool ended = end.wait(30000);
    qInstallMessageHandler(previousHandler());
    QVERIFY(ended);
    // The first recorded signal's first argument is the message, compared whole here and not in
    // part as in failedLogin().
    QCOMPARE(end.first().first().toString(),
             QStringLiteral("Error connect to server. Please check internet connection."));
    QVERIFY2(urlWarnings().isEmpty(), qPrintable(urlWarnings().join(QLatin1Char('\n'))));
}

// Follows the notice about a missing keyring through its life: shown at the first check of the
// box, not at the second, and not by the next dialog either.
void TestLoginDialog::rememberWithoutKeyring()
{
    auto seam = ScriptedDialogHandler::install();
    // The marker that the notice was given is stored in the settings, where an earlier test may
    // have left it; with it present no notice would come.
    AppConfig::instance()->remove(QString::fromLatin1(LoginDialog::KeyringMissingToldKey));
    {
        LoginDialog dialog;
        dialog.show();
        enterCredentials(dialog, QStringLiteral("alice"), QStringLiteral("alice-pass"));
        // Made before the click so that the answer to the first check of the box is the first one
        // recorded.
        QSignalSpy answers(dialog.loginManager(), &LoginManager::keyringAvailability);
        auto *remember = child<QCheckBox>(dialog, "RememberCheckBox");
        QTest::mouseClick(remember, Qt::LeftButton);
        QVERIFY(remember->isChecked());
        QVERIFY(answers.wait(30000));
        QCOMPARE(answers.first().first().toBool(), false);
        QCOMPARE(seam->handler->messageRequests.size(), 1);
        const MessageRequest &told = seam->handler->messageRequests.first();
        QCOMPARE(told.kind, MessageRequest::Information);
        QVERIFY2(told.text.contains(QStringLiteral("password cannot be remembered")), qPrintable(told.text));
        QVERIFY(
            AppConfig::instance()->boolValue(QString::fromLatin1(LoginDialog::KeyringMissingToldKey), false));

        // Once is enough: checking the box again says nothing more.
        QTest::mouseClick(remember, Qt::LeftButton);
        // The first click unchecks the box and the second checks it again, yet only one more
        // answer is expected: the count goes from 1 to 2.
        QTest::mouseClick(remember, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 30000);
        // Checked only after the second answer has arrived, because a repeated notice could not be
        // expected before it.
        QCOMPARE(seam->handler->messageRequests.size(), 1);

        // Signing in still works and remembers the login.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
        QVERIFY(accepted.wait(30000));
    }
    // The next start restores the login, finds no password and does not repeat the notice.
    LoginDialog next;
    // The spy is made after the dialog, so the answer has to arrive later through the event loop
    // and not while the dialog is being built.
    QSignalSpy answers(next.loginManager(), &LoginManager::keyringAvailability);
    QCOMPARE(child<QComboBox>(next, "LoginCombo")->currentText(), QStringLiteral("alice"));
    QVERIFY(answers.wait(30000));
    QCOMPARE(seam->handler->messageRequests.size(), 1);
    QVERIFY(child<QLineEdit>(next, "PasswordEdit")->text().isEmpty());
}

// Checks the logo at its source, in the dialog and in the resources. The source check needs the
// xmllint program and the LUMETRA_SOURCE_DIR variable in the environment.
void TestLoginDialog::logoPicture()
{
    // The source is well-formed XML.
    QProcess lint;
    lint.start(
        QStringLiteral("xmllint"),
        { QStringLiteral("--noout"),
          qEnvironmentVariable("LUMETRA_SOURCE_DIR") + QStringLiteral("/src/resources/artwork/logo.svg") });
    // False both when the program could not be started and when it ran longer than 30 seconds.
    // Checked first, since the exit status and code mean something only after a run.
    QVERIFY2(lint.waitForFinished(30000), "xmllint did not run (scripts/deps installs it)");
    QCOMPARE(lint.exitStatus(), QProcess::NormalExit);
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());

    LoginDialog dialog;
    const QImage logo = child<QLabel>(dialog, "TopLogoLabel")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(logo.size(), QSize(250, 75));
    // Transparent round the picture, the dark fingertip at the centre of the mark, the wordmark
    // to its right.
    QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(logo.pixel(249, 74)), 0);
    // The test asks for a kind of colour, not an exact one: opaque, more blue than red, and dark.
    // Small changes in drawing the picture thus do not fail it.
    const QColor tip = logo.pixelColor(37, 38);
    QVERIFY2(tip.alpha() == 255 && tip.blue() > tip.red() && tip.value() < 160, qPrintable(tip.name()));
    // Counts nearly opaque pixels in columns 85 to 244 and rows 20 to 59, that is 160 by 40 or
    // 6400 pixels, of which more than 1000 must be covered.
    int inked = 0;
    for (int x = 85; x < 245; ++x) {
        for (int y = 20; y < 60; ++y)
            inked += qAlpha(logo.pixel(x, y)) > 200 ? 1 : 0;
    }
    QVERIFY2(inked > 1000, qPrintable(QString::number(inked)));

    // Every size the program and its reports ask for is there, with the same proportions.
    for (const auto &[name, size] : { std::pair { "logo.png", QSize(250, 75) },
                                      { "logo@2x.png", QSize(500, 150) },
                                      { "logo_small.png", QSize(103, 32) },
                                      { "logo_small@2x.png", QSize(206, 64) } }) {
        QImageReader reader(QStringLiteral(":/images/") + QLatin1String(name), "png");
        QCOMPARE(reader.size(), size);
    }
}

void TestLoginDialog::logoReadsOnTheTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Measures the logo as it appears on the screen in both themes, because a picture that is right by
// itself can still vanish against the dialog's background.
void TestLoginDialog::logoReadsOnTheTheme()
{
    QFETCH(bool, dark);
    lumetraInitResources();
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    // The dialog follows a theme switched while it is open, too.
    theme->setDarkTheme(!dark);
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    theme->setDarkTheme(dark);
    QApplication::processEvents();

    // The logo as the dialog shows it, on the dialog's background.
    auto *label = child<QLabel>(dialog, "TopLogoLabel");
    const QPixmap logo = label->pixmap(Qt::ReturnByValue);
    // A picture for a dense screen has more pixels than it takes up: 500 by 150 at a ratio of 2
    // gives 250 by 75. The division makes the comparison independent of the screen.
    const QSize logoSize = logo.size() / logo.devicePixelRatio();
    QCOMPARE(logoSize, QSize(250, 75));
    // Works out where the label places its picture, from its alignment and contents area, and
    // moves that rectangle into the dialog's coordinates, which the grabbed picture uses.
    const QRect logoRect
        = QStyle::alignedRect(label->layoutDirection(), label->alignment(), logoSize, label->contentsRect())
              .translated(label->mapTo(&dialog, QPoint(0, 0)));
    const QImage shown = dialog.grab().toImage();
    // With LUMETRA_TEST_SHOTS naming a folder, the dialog's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        shown.save(QDir(shots).filePath(QStringLiteral("login-logo-%1.png").arg(dark ? "dark" : "light")));
    // The logo's top left corner is transparent, as logoPicture() checks, so this pixel shows the
    // background behind it.
    const QColor background = shown.pixelColor(logoRect.topLeft());
    QCOMPARE(background.lightness() < 80, dark);
    // The wordmark right of the fingertip stands out from the background.
    int readable = 0;
    for (int x = 85; x < 245; ++x) {
        for (int y = 20; y < 60; ++y)
            readable += contrastRatio(shown.pixelColor(logoRect.topLeft() + QPoint(x, y)), background) >= 4.5
                ? 1
                : 0;
    }
    QVERIFY2(readable > 1000, qPrintable(QString::number(readable)));
    // The theme manager is shared, so the light theme is set again for the tests after this one.
    theme->setDarkTheme(false);
}

// Opens the language list in a narrow box and checks each row for three things: enough width,
// nothing cut off when drawn, and a glyph for every character.
void TestLoginDialog::languageNamesWhole()
{
    lumetraInitResources();
    // The desktop's font as on a plain X display, with the program's theme. The list draws its
    // items in the desktop's menu font, which may be larger than the font the box measures its
    // names with.
    const QFont appFont = QApplication::font();
    // Sets three fonts: the general one, the box's, and the list items' larger one. The case under
    // test needs the last two to differ, so the desktop's own fonts are not relied on.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9), "QComboBox");
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12), "QComboMenuItem");
    ThemeManager::instance()->init();
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    LoginDialog dialog(nullptr, &languages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = child<QComboBox>(dialog, "LangBox");
    QCOMPARE(box->count(), languages.getLanguagesVector().size());
    // The list may draw its items in a larger font than the box measures its names with (a
    // desktop's menu font); the names still show whole.
    // However narrow the box sits in the fixed-size form.
    box->setFixedWidth(box->iconSize().width() + 40);
    box->showPopup();
    QAbstractItemView *list = box->view();
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 30000);
    const QFontMetrics metrics(QApplication::font("QComboMenuItem"));
    QString longest;
    for (int row = 0; row < box->count(); ++row) {
        const QString name = box->itemText(row);
        // Measured in the list's font, not in characters, since the widest name decides whether
        // the list is wide enough.
        if (metrics.horizontalAdvance(name) > metrics.horizontalAdvance(longest))
            longest = name;
        // The item as the list draws it shows the same name as when drawn with room to spare:
        // nothing elided.
        const QModelIndex index = list->model()->index(row, 0);
        const int width = list->viewport()->width();
        const int height = list->visualRect(index).height();
        // A lower bound only: text and icon must fit side by side. The drawings compared below
        // also cover the margins the delegate adds.
        QVERIFY(width >= metrics.horizontalAdvance(name) + box->iconSize().width());
        // Draws the row into an image of the given width and returns its left part, width - 8
        // columns. For a list 200 wide, the drawings of 200 and 600 are both cut to 192 and can be
        // compared; what is drawn at the far right end is left out.
        auto drawn = [&](int room) {
            QImage image(room, height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QStyleOptionViewItem option;
            option.initFrom(list->viewport());
            // Focus and mouse-over are taken out so that the picture does not depend on where the
            // pointer or the current row happens to be.
            option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            option.decorationSize = box->iconSize();
            option.font = QApplication::font("QComboMenuItem");
            option.rect = QRect(0, 0, room, height);
            QPainter painter(&image);
            list->itemDelegate()->paint(&painter, option, index);
            return image.copy(0, 0, width - 8, height);
        };
        // A shortened name would have an ellipsis only in the narrow drawing, so the two pictures
        // would differ.
        QVERIFY2(drawn(width) == drawn(width + 400), qPrintable(name));
        // A font has a glyph for every character of the name.
        QTextLayout layout(name, QApplication::font("QComboMenuItem"));
        // Glyph runs exist only after the text has been laid out with at least one line.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // A name can be split into several runs when fallback fonts supply some of its characters,
        // so each run is checked and the message names its font.
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes())
                QVERIFY2(glyph != 0,
                         qPrintable(QStringLiteral("%1 in %2").arg(name, run.rawFont().familyName())));
        }
    }
    // Fixes which name is the widest, so the width checks above are known to have met this long
    // name and not only short ones.
    QCOMPARE(longest, QStringLiteral("Slovenščina"));
    box->hidePopup();
    QApplication::setFont(appFont, "QComboMenuItem");
    QApplication::setFont(appFont, "QComboBox");
    QApplication::setFont(appFont);
}

// Picks a language as a user does: opens the list with a click, walks to the language's row with
// the arrow keys and takes it with Return.
static void chooseLanguage(QComboBox *box, const QString &code)
{
    // The language code is stored as the item's data; findData() gives -1 for a code not in the
    // list. A failed check in this helper ends the helper only, and the calling test goes on.
    const int row = box->findData(code);
    QVERIFY(row >= 0);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // Home makes the starting row certain, whichever language was current. For row 2 the walk is
    // then Home to 0 and two steps down.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // The list closes through the event loop, so its end is waited for before the index is read.
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentIndex(), row);
}

// The width Qt gives a box that holds only the name the box shows.
static int widthForCurrentName(const QComboBox *box)
{
    // A separate box without a parent, used only for measuring. It copies the font and the icon
    // size, since both enter the wanted width.
    QComboBox one;
    one.setFont(box->font());
    one.setIconSize(box->iconSize());
    one.addItem(box->itemIcon(box->currentIndex()), box->currentText());
    // Under this policy the size hint covers the contents, and with one item these are just the
    // name wanted.
    one.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The box is never shown, and the style sheet is normally applied at showing; polishing it
    // here makes the hint include the style's padding.
    one.ensurePolished();
    return one.sizeHint().width();
}

void TestLoginDialog::languageBoxFitsStartName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    // The first language of the list is current without the box's index ever changing.
    QTest::newRow("first in the list") << QStringLiteral("en_US") << QStringLiteral("English");
    QTest::newRow("further down") << QStringLiteral("sl") << QStringLiteral("Slovenščina");
}

// At first start the box shows the remembered (or default) language's whole name, before any
// choice in the list.
void TestLoginDialog::languageBoxFitsStartName()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    lumetraInitResources();
    ThemeManager::instance()->init();
    // A language stored by an earlier test would take the place of the row's locale.
    AppConfig::instance()->remove(QStringLiteral("lang/sellang"));
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), locale);
    LoginDialog dialog(nullptr, &languages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = child<QComboBox>(dialog, "LangBox");
    QCOMPARE(box->currentText(), name);
    const int wanted = widthForCurrentName(box);
    // At least the wanted width is asked for, not exactly that, as the layout may give the box
    // more.
    QVERIFY2(box->width() >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(wanted)));
    languages.setCurrentLangIndex(0);
}

// The box is sized for the name it shows, not for all of them (that would load a font for every
// script as the dialog appears); a chosen name still shows whole. Its list is built when the user
// first opens it, not with the dialog (a window of its own whose widgets each meet the style sheet).
void TestLoginDialog::languageBoxFitsChosenName()
{
    lumetraInitResources();
    ThemeManager::instance()->init();
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    LoginDialog dialog(nullptr, &languages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = child<QComboBox>(dialog, "LangBox");
    // Searches the children instead of calling view(), because QComboBox::view() creates the list
    // when there is none and would spoil the very thing checked.
    QVERIFY(box->findChildren<QAbstractItemView *>().isEmpty());
    // The names go from long to short and through Latin, Chinese and Arabic writing, so the box
    // must also fit after a change of script. The last choice is English, which leaves that
    // language set.
    for (const char *code : { "sl", "cn", "ar", "nl", "en" }) {
        chooseLanguage(box, QLatin1String(code));
        // Exactly one list, the box's own: later openings must use the one built at the first and
        // not add another.
        QCOMPARE(box->findChildren<QAbstractItemView *>(), QList<QAbstractItemView *>({ box->view() }));
        QCOMPARE(box->view()->model()->rowCount(), languages.getLanguagesVector().size());
        const int wanted = widthForCurrentName(box);
        // A new name changes the size hint, but the layout gives the box its new width only when
        // the event loop runs, so the check is repeated until it holds.
        QTRY_VERIFY2(
            box->width() >= wanted,
            qPrintable(QStringLiteral("%1: %2 < %3").arg(box->currentText()).arg(box->width()).arg(wanted)));
    }
}

void TestLoginDialog::languageBoxAsksAsQComboBox_data()
{
    // Rows vary what a size hint depends on: the name's width, the font's size and an icon taller
    // than the text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("short name") << QStringLiteral("English") << 9 << QSize(16, 16);
    QTest::newRow("long name, large font") << QStringLiteral("Slovenščina") << 16 << QSize(16, 16);
    QTest::newRow("Chinese") << QStringLiteral("中文") << 9 << QSize(16, 16);
    QTest::newRow("Arabic, tall icon") << QStringLiteral("العربية") << 9 << QSize(24, 40);
}

// The box asks for the size QComboBox asks for under AdjustToMinimumContentsLengthWithIcon with
// the same contents length, with the program's style sheet as without.
void TestLoginDialog::languageBoxAsksAsQComboBox()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(QSize, iconSize);
    lumetraInitResources();
    // The round without a style sheet clears one that an earlier test may have set. The window and
    // its boxes are made anew in each round, so they are styled from the start.
    for (const bool themed : { false, true }) {
        if (themed)
            ThemeManager::instance()->init();
        else
            qApp->setStyleSheet(QString());
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QPixmap flag(iconSize);
        flag.fill(Qt::darkGreen);
        // Both boxes belong to the window, a local object that deletes them at the end of the
        // round.
        auto *box = new LanguageBox(&window);
        auto *reference = new QComboBox(&window);
        for (QComboBox *combo : { static_cast<QComboBox *>(box), reference }) {
            combo->setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
            combo->setIconSize(iconSize);
            combo->addItem(QIcon(flag), QStringLiteral("Deutsch"));
            combo->addItem(QIcon(flag), name);
            // The name under test is current, and "Deutsch" is only in the list; the box's length
            // must follow the current name.
            combo->setCurrentIndex(1);
            layout->addWidget(combo);
        }
        reference->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Set after the name was chosen, so that the reference gets the length the box has worked
        // out for that very name.
        reference->setMinimumContentsLength(box->contentsLength());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QFontMetrics metrics(box->font());
        // The length counts widths of "X" and must cover the name. If X is 7 wide and the name 50,
        // then 8 is enough with 56, while 7 would give 49 and cut it.
        QVERIFY(box->contentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) >= metrics.horizontalAdvance(name));
        QCOMPARE(box->sizeHint(), reference->sizeHint());
        QCOMPARE(box->minimumSizeHint(), reference->minimumSizeHint());
        // Equal hints should lead to equal sizes in the same layout; comparing the real sizes also
        // covers size policies and fixed sizes.
        QCOMPARE(box->size(), reference->size());
    }
}

// Switches an open dialog from English to German, to Arabic and back, using small fixture
// translations. Checks the form's texts, the stored choice and the writing direction.
void TestLoginDialog::choosingLanguageRetranslates()
{
    LanguageManager languages;
    // No folder for Qt's own translations, so the fixture files alone decide the texts compared
    // here.
    languages.setQtTranslationsFolder(QString());
    languages.initTranslations(QStringLiteral(LOGIN_FIXTURE_TRANSLATIONS), QStringLiteral("en_US"));
    QCOMPARE(languages.getLanguagesVector().size(), 3);
    LoginDialog dialog(nullptr, &languages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Collects the texts of the labels at any depth, so the test need not know the object names of
    // the form's captions.
    auto labelTexts = [](QWidget &widget) {
        QStringList texts;
        for (const QLabel *label : widget.findChildren<QLabel *>())
            texts << label->text();
        return texts;
    };
    auto *box = child<QComboBox>(dialog, "LangBox");
    QCOMPARE(child<QPushButton>(dialog, "LoginButton")->text(), QStringLiteral("Login"));
    QVERIFY(labelTexts(dialog).contains(QStringLiteral("Login")));

    chooseLanguage(box, QStringLiteral("de"));
    QCOMPARE(languages.getCurrentLanguageLocale(), QStringLiteral("de"));
    // The choice is stored at the moment it is made, without a login or a closing of the dialog.
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")), QStringLiteral("de"));
    // The dialog itself, at once: the texts of its form and those it sets itself.
    QCOMPARE(child<QPushButton>(dialog, "LoginButton")->text(), QStringLiteral("Anmelden"));
    QCOMPARE(child<QCheckBox>(dialog, "RememberCheckBox")->text(), QStringLiteral("Angemeldet bleiben"));
    QCOMPARE(child<QToolButton>(dialog, "WorkOfflineButton")->text(), QStringLiteral("Offline arbeiten"));
    const QStringList german = labelTexts(dialog);
    QVERIFY2(german.contains(QStringLiteral("Benutzername")), qPrintable(german.join('|')));
    QVERIFY(german.contains(QStringLiteral("Passwort")));
    QVERIFY(child<QLabel>(dialog, "ForgotPasswordLabel")
                ->text()
                .contains(QStringLiteral(">Passwort vergessen?<")));
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
    QCOMPARE(dialog.layoutDirection(), Qt::LeftToRight);
    // A dialog made after the choice starts in the chosen language.
    {
        // Built in its own block while the first dialog is open; it goes away before the next
        // choice, so only the first dialog has to follow that.
        LoginDialog later(nullptr, &languages);
        QCOMPARE(child<QPushButton>(later, "LoginButton")->text(), QStringLiteral("Anmelden"));
        QCOMPARE(child<QComboBox>(later, "LangBox")->currentText(), QStringLiteral("Deutsch"));
    }

    // Arabic mirrors the dialog and the whole application.
    chooseLanguage(box, QStringLiteral("ar"));
    QVERIFY(languages.getRTL());
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
    QVERIFY(labelTexts(dialog).contains(QString::fromUtf8("كلمة المرور")));
    // The button keeps its source text while the password caption is in Arabic: a text without a
    // translation in the file falls back to the English one.
    QCOMPARE(child<QPushButton>(dialog, "LoginButton")->text(), QStringLiteral("Login"));

    // Also puts the whole application's direction back to left to right, which would otherwise
    // stay mirrored for the tests that follow.
    chooseLanguage(box, QStringLiteral("en"));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(dialog.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(child<QPushButton>(dialog, "LoginButton")->text(), QStringLiteral("Login"));
    QVERIFY(labelTexts(dialog).contains(QStringLiteral("Password")));
}

// Checks that the account pages move to the server set for the chosen language and back to the
// general one, within a single open dialog.
void TestLoginDialog::accountPagesOfLanguageServer()
{
    // A translation for the code "ru", whose country has a server of its own.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The language code is taken from the file's name, so this copy offers "ru" with German texts
    // inside. That is why the link clicked below reads "Passwort vergessen?".
    QVERIFY(QFile::copy(QStringLiteral(LOGIN_FIXTURE_TRANSLATIONS "/lumetra_de.qm"),
                        folder.filePath(QStringLiteral("lumetra_ru.qm"))));
    LanguageManager languages;
    languages.setQtTranslationsFolder(QString());
    languages.initTranslations(folder.path(), QStringLiteral("en_US"));
    AppConfig *config = AppConfig::instance();
    // The language code is the ending of the setting's name. Languages without such an entry, like
    // English here, use server/address.
    config->setValue(QStringLiteral("server/address_ru"), QStringLiteral("https://ru.example.org"));
    {
        LoginDialog dialog(nullptr, &languages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        chooseLanguage(child<QComboBox>(dialog, "LangBox"), QStringLiteral("ru"));
        clickForgotPassword(dialog, QStringLiteral("Passwort vergessen?"));
        chooseLanguage(child<QComboBox>(dialog, "LangBox"), QStringLiteral("en"));
        clickForgotPassword(dialog);
    }
    // Removed before the comparison, because init() does not clear the server settings.
    config->remove(QStringLiteral("server/address_ru"));
    QCOMPARE(m_urls.urls,
             QList<QUrl>({ QUrl(QStringLiteral("https://ru.example.org/account/forgotpassword.html")),
                           QUrl(m_server->base() + QStringLiteral("/account/forgotpassword.html")) }));
}

void TestLoginDialog::unsafeAccountLinkIgnored()
{
    // The account address comes from the server; only web addresses may reach the browser.
    QJsonObject urls { { QStringLiteral("account"), QStringLiteral("file:///etc/\"><b>x</b>") } };
    // Loads the user data directly, in the shape functions, then urls, then account, so no login
    // is needed to get this address in.
    UserData::instance()->load(
        QJsonObject { { QStringLiteral("functions"), QJsonObject { { QStringLiteral("urls"), urls } } } });
    LoginDialog dialog;
    auto *label = child<QLabel>(dialog, "ForgotPasswordLabel");
    QVERIFY2(!label->text().contains(QStringLiteral("<b>")), qPrintable(label->text()));
    child<QToolButton>(dialog, "DeleteAccountButton")->click();
    // Sent by hand, so the dialog's own check of the address is tested apart from what the label's
    // text contains.
    emit label->linkActivated(QStringLiteral("file:///etc/forgotpassword.html"));
    // The recorder also receives file addresses, so an empty list shows that neither the button
    // nor the link got through.
    QVERIFY(m_urls.urls.isEmpty());
}

void TestLoginDialog::deviceConfigShortcut_data()
{
    // An empty stored value means that no code is set and the program's own applies. answer is how
    // the password box is closed, typed is its text, and opened tells whether the form must
    // appear.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opened");

    // Taken from the dialog's constant, so the rows stay right if the code is changed.
    const QString code = QString::fromLatin1(LoginDialog::DefaultDeviceConfigCode);
    QTest::newRow("program code") << QString() << int(QDialog::Accepted) << code << true;
    QTest::newRow("program code with blanks")
        << QString() << int(QDialog::Accepted) << " " + code + " " << true;
    QTest::newRow("wrong code") << QString() << int(QDialog::Accepted) << "xx0000" << false;
    // The right code is typed but the box is cancelled, so the answer must count and not the text
    // alone.
    QTest::newRow("cancelled") << QString() << int(QDialog::Rejected) << code << false;
    QTest::newRow("code from settings") << "ab1234" << int(QDialog::Accepted) << "ab1234" << true;
    // A stored code takes the place of the program's own and is not accepted beside it.
    QTest::newRow("program code replaced") << "ab1234" << int(QDialog::Accepted) << code << false;
}

// Answers the password box from a script and counts how often the device form is made. The
// shortcut's signal is sent directly, so no window has to be active.
void TestLoginDialog::deviceConfigShortcut()
{
    QFETCH(QString, stored);
    QFETCH(int, answer);
    QFETCH(QString, typed);
    QFETCH(bool, opened);
    if (!stored.isEmpty())
        AppConfig::instance()->setValue(QString::fromLatin1(LoginDialog::DeviceConfigCodeKey), stored);

    auto seam = ScriptedDialogHandler::install();
    QString label;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // Runs when the dialog under test opens its password box: it notes the label and the echo mode
    // for later checks and fills in the row's text before the box is closed with the row's answer.
    seam->handler->answerDialog(answer, [&](QDialog *d) {
        auto *input = qobject_cast<QInputDialog *>(d);
        QVERIFY(input);
        label = input->labelText();
        echo = input->textEchoMode();
        input->setTextValue(typed);
    });
    LoginDialog dialog;
    int made = 0;
    // A QPointer becomes null by itself when the form is deleted, which is how the end of the form
    // is noticed below.
    QPointer<QWidget> form;
    dialog.setDeviceConfigFactory([&] {
        ++made;
        form = new QWidget();
        return form.data();
    });
    auto *shortcut = dialog.findChild<QShortcut *>();
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_J));
    // With this context the keys work while any window of the program is active, not only this
    // dialog.
    QCOMPARE(shortcut->context(), Qt::ApplicationShortcut);
    emit shortcut->activated();
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QCOMPARE(label, QStringLiteral("Please enter password"));
    QCOMPARE(echo, QLineEdit::Password);
    // Both directions matter: the right code makes exactly one form, and a wrong or cancelled one
    // makes none.
    QCOMPARE(made, opened ? 1 : 0);
    if (opened) {
        // The form is a window of its own without a parent, so the login dialog does not delete
        // it.
        QVERIFY(form && form->isVisible() && !form->parent());
        form->close();
        // Closing must delete the form. The deletion may wait for the event loop, so the pointer
        // is checked repeatedly.
        QTRY_VERIFY_WITH_TIMEOUT(!form, 30000);
    }
    // A wrong code says nothing.
    QVERIFY(seam->handler->messageRequests.isEmpty());
}

// Presses the offline button twice: first with no window set, which gives a message, then with a
// factory that supplies one.
void TestLoginDialog::workOffline()
{
    auto seam = ScriptedDialogHandler::install();
    LoginDialog dialog;
    dialog.show();
    // Without an offline window the user is told, nothing else happens.
    child<QToolButton>(dialog, "WorkOfflineButton")->click();
    QCOMPARE(seam->handler->messageRequests.size(), 1);

    QPointer<QDialog> window;
    // The factory gets the parent for its window and returns the window; the QPointer keeps track
    // of it without owning it.
    dialog.setOfflineWindowFactory([&](QWidget *parent) {
        window = new QDialog(parent);
        return window.data();
    });
    seam->handler->answerDialog(QDialog::Accepted);
    child<QToolButton>(dialog, "WorkOfflineButton")->click();
    QCOMPARE(seam->handler->dialogs.size(), 1);
    // The offline window must already be deleted when the click returns, not merely closed, or
    // each use would leave one behind.
    QVERIFY(!window);
    QVERIFY(dialog.isVisible());
    // The offline window was accepted, but that answer must not carry over: the login dialog stays
    // open and counts as not signed in.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The login, offline, delete and Return handlers are private slots that the form connects by name,
// once each.
void TestLoginDialog::formHandlers()
{
    // Made before the dialog, because Qt connects such slots by name while the form is set up and
    // gives its warnings then.
    ByNameWarnings warnings;
    LoginDialog dialog;
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // An empty string means no fault found for the listed slots; otherwise the comparison prints
    // the description. A renamed slot or widget has to be changed in this list too.
    QCOMPARE(byNameHandlerFaults(&dialog,
                                 { "on_LoginButton_clicked()", "on_WorkOfflineButton_clicked()",
                                   "on_PasswordEdit_returnPressed()", "on_DeleteAccountButton_clicked()" }),
             QString());
}

// Creates the application object and runs the tests. The moc file is included after it because the
// classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
