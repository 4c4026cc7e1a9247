/*
 * Builds the login form, fills it from the stored settings and passes the input to the login
 * manager's doLogin(), whose signals then lock, unlock or close the dialog. An automatic login
 * takes the same way: a remembered pair complete at construction waits for showEvent(), a password
 * the keyring delivers later comes through rememberedPasswordArrived(), and both meet in
 * scheduleAutoLogin(). m_awaitingRemembered ends that wait as soon as a login starts. A language
 * change goes through onLangCurrentIndexChanged(), which redoes the texts, the layout direction,
 * the login country and the account link.
 */
#include "logindialog.h"

#include "ui_logindialog.h"

#include "appconfig.h"
#include "appengine.h"
#include "deferredicon.h"
#include "dialogseam.h"
#include "drawingutils.h"
#include "languageitem.h"
#include "languagemanager.h"
#include "linkopener.h"
#include "loginmanager.h"
#include "loginnetwork.h"
#include "lumetraresources.h"
#include "thememanager.h"
#include "userdata.h"
#include "utilsgui.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputDialog>
#include <QLayout>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

// Q_INIT_RESOURCE registers resources that a linker may otherwise leave out of a static library.
// The macro declares a function, so it has to be used outside any namespace; keep this helper at
// global scope.
static void initLoginWidgetResources()
{
    Q_INIT_RESOURCE(loginwidgets);
    // The logo pictures are rendered into the program's resources.
    lumetraInitResources();
}

LoginDialog::LoginDialog(QWidget *parent, LanguageManager *languages)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_LoginDialog>())
    , m_languages(languages)
{
    initLoginWidgetResources();
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->setupUi(this);
    // The pictures are read when first drawn, once the dialog shows.
    m_ui->LoginButton->setIcon(deferredIcon(QStringLiteral(":/images/icons/login_white.svg")));
    setWindowTitle(QStringLiteral("%1 %2").arg(QString::fromLatin1(AppEngine::ProductName),
                                               QString::fromLatin1(AppEngine::Version)));
    showLogo();
    if (ThemeManager::exists())
        connect(ThemeManager::instance(), &ThemeManager::changed, this, &LoginDialog::showLogo);

    // Created before initTranslations() and restoreRemembered(), which both use it at once, and
    // connected before readConfig() can emit anything.
    m_manager = new LoginManager(this);
    connect(m_manager, &LoginManager::beginlogin, this, &LoginDialog::beginlogin);
    connect(m_manager, &LoginManager::endlogin, this, &LoginDialog::endlogin);
    connect(m_manager, &LoginManager::passwordChanged, this, &LoginDialog::rememberedPasswordArrived);
    connect(m_manager, &LoginManager::keyringAvailability, this, &LoginDialog::keyringAnswered);

    initTranslations();

    m_ui->LoginCombo->setFocus();
    m_ui->LoadingIndicator->hide();
    m_ui->StatusLabel->setStyle(InformationLabel::ErrorStyle);
    m_ui->StatusLabel->hide();
    // Stays disabled until loginPassTextChanged() finds both fields filled. The connections below
    // are made before restoreRemembered(), so a remembered login put into the box already updates
    // the buttons.
    m_ui->LoginButton->setEnabled(false);

    connect(m_ui->LoginCombo, &QComboBox::editTextChanged, this, &LoginDialog::loginPassTextChanged);
    // textEdited reports typing but not setText(), so code that fills the password field has to
    // refresh the buttons itself.
    connect(m_ui->PasswordEdit, &QLineEdit::textEdited, this, &LoginDialog::loginPassTextChanged);
    // A failed login's message speaks of what was entered; it goes once the user changes that.
    connect(m_ui->PasswordEdit, &QLineEdit::textEdited, m_ui->StatusLabel, &QWidget::hide);
    // activated is sent for a choice made by the user, not for setCurrentIndex(), so filling the
    // box from code leaves the message alone.
    connect(m_ui->LoginCombo, qOverload<int>(&QComboBox::activated), m_ui->StatusLabel, &QWidget::hide);
    if (QLineEdit *loginEdit = m_ui->LoginCombo->lineEdit())
        connect(loginEdit, &QLineEdit::textEdited, m_ui->StatusLabel, &QWidget::hide);
    connect(m_ui->ForgotPasswordLabel, &QLabel::linkActivated, this,
            [this](const QString &link) { LinkOpener::openForUser(this, QUrl(link)); });
    // Whether the password can be kept is asked when the user wants it kept.
    connect(m_ui->RememberCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        // Connected to clicked, which setChecked() does not emit, so restoring the box in
        // restoreRemembered() asks nothing. The answer arrives in keyringAnswered().
        if (checked)
            m_manager->checkKeyring(m_ui->LoginCombo->currentText());
    });

    m_showPassword = m_ui->PasswordEdit->addAction(deferredIcon(QStringLiteral(":/images/icons/eye.svg")),
                                                   QLineEdit::TrailingPosition);
    m_showPassword->setObjectName(QStringLiteral("ShowPasswordAction"));
    m_showPassword->setCheckable(true);
    // A checkable action flips its state before it sends triggered, so isChecked() already gives
    // the new state here.
    connect(m_showPassword, &QAction::triggered, this, [this] {
        m_ui->PasswordEdit->setEchoMode(m_showPassword->isChecked() ? QLineEdit::Normal
                                                                    : QLineEdit::Password);
    });
    m_ui->PasswordEdit->installEventFilter(this);

    restoreRemembered();
    // The password is in the field at this point only if the keyring answered within readConfig();
    // a later answer is handled by rememberedPasswordArrived(). The login waits for showEvent()
    // because the dialog is not visible yet.
    if (m_ui->RememberCheckBox->isChecked() && !m_ui->LoginCombo->currentText().trimmed().isEmpty()
        && !m_ui->PasswordEdit->text().trimmed().isEmpty())
        m_autoLoginOnShow = true;

    m_deviceShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    m_deviceShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_deviceShortcut, &QShortcut::activated, this, &LoginDialog::showDeviceConfig);

    // The size has to be settled first, since centering depends on it.
    adjustSize();
    centerWindowOnDesktop(this);
}

LoginDialog::~LoginDialog() = default;

QString LoginDialog::deviceConfigAccessCode()
{
    return AppConfig::instance()->stringValue(QLatin1String(DeviceConfigCodeKey),
                                              QLatin1String(DefaultDeviceConfigCode));
}

void LoginDialog::restoreRemembered()
{
    m_manager->readConfig();
    m_ui->LoginCombo->addItems(m_manager->logins());
    m_ui->RememberCheckBox->setChecked(m_manager->remember());
    if (m_ui->RememberCheckBox->isChecked()) {
        // The case counts: a remembered "Ann" does not select "ann". A login missing from the list
        // gives -1 and is put in as plain text.
        const int index
            = m_ui->LoginCombo->findText(m_manager->login(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_ui->LoginCombo->setCurrentIndex(index);
        else
            m_ui->LoginCombo->setEditText(m_manager->login());
        // readConfig() clears the password before it asks the keyring, so this sets an empty text
        // unless the answer has already come.
        m_ui->PasswordEdit->setText(m_manager->password());
    }
}

// Runs on every change of the manager's password, not just on a keyring answer, so the checks sort
// out the rest: readConfig() clearing it gives an empty password, and doLogin() storing the typed
// one comes after m_awaitingRemembered was cleared. A field that already has text is left alone,
// so a late answer does not replace what the user is typing.
void LoginDialog::rememberedPasswordArrived()
{
    if (!m_awaitingRemembered || !m_ui->RememberCheckBox->isChecked() || m_manager->password().isEmpty()
        || !m_ui->PasswordEdit->text().isEmpty())
        return;
    m_ui->PasswordEdit->setText(m_manager->password());
    // setText() above does not emit textEdited, so the buttons are refreshed by hand; the argument
    // is ignored.
    loginPassTextChanged(QString());
    if (!m_ui->LoginCombo->currentText().trimmed().isEmpty()
        && !m_ui->PasswordEdit->text().trimmed().isEmpty())
        scheduleAutoLogin();
}

void LoginDialog::scheduleAutoLogin()
{
    if (m_autoLoginScheduled)
        return;
    // Never reset, so a dialog starts at most one automatic login, even if it is asked for both by
    // showEvent() and by a late keyring answer.
    m_autoLoginScheduled = true;
    // With this as the context object, the timer's call is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(AutoLoginDelayMs, this, [this] {
        // The user may have started a login by hand meanwhile.
        if (m_awaitingRemembered)
            on_LoginButton_clicked();
    });
}

void LoginDialog::showLogo()
{
    // The logo is kept as plain pixels: any image reader scans the image-format plugins and
    // decodes, which the first dialog should not wait for.
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    const QImage logo = loadPamImage(
        resolve2xFileName(dark ? QStringLiteral(":/images/logo_dark.pam") : QStringLiteral(":/images/logo.pam")));
    // The PNG is the fallback when the plain-pixel picture could not be loaded.
    if (!logo.isNull())
        m_ui->TopLogoLabel->setPixmap(QPixmap::fromImage(logo));
    else
        m_ui->TopLogoLabel->setPixmap(loadPixmapFromResource(dark ? QStringLiteral(":/images/logo_small_dark.png")
                                                                  : QStringLiteral(":/images/logo.png")));
}

void LoginDialog::initTranslations()
{
    m_ui->LangBox->blockSignals(true);
    m_ui->LangBox->clear();
    if (m_languages) {
        // The flags are read when first drawn.
        for (const LanguageItem *item : m_languages->getLanguagesVector())
            m_ui->LangBox->addItem(languageFlag(item->locale()), item->name(), item->locale());
    }
    m_ui->LangBox->blockSignals(false);
    if (m_languages) {
        // Connected after the list is filled, because adding the first item makes it current and
        // would otherwise switch the language to row 0. The rows follow the order of
        // getLanguagesVector(), and the row number is used as the language index in both
        // directions, so sorting or filtering the box would select wrong languages.
        connect(m_ui->LangBox, qOverload<int>(&QComboBox::currentIndexChanged), m_languages,
                &LanguageManager::setCurrentLangIndex);
        connect(m_languages, &LanguageManager::currentLangIndexChanged, this,
                &LoginDialog::onLangCurrentIndexChanged);
        m_ui->LangBox->setCurrentIndex(m_languages->getCurrentLangIndex());
    }
    // Called directly because setCurrentIndex() signals nothing when the box already stands on
    // that row, as with language 0, and because without a language manager nothing is connected.
    // The texts and links still need their first setup.
    onLangCurrentIndexChanged();
}

void LoginDialog::onLangCurrentIndexChanged()
{
    setRTL(this);
    retranslate();
    const QString locale = m_languages ? m_languages->getCurrentLanguageLocale() : QString();
    // The language may have been changed elsewhere, so the box follows the manager. Its signals
    // are blocked to keep this correction from going back to the manager as a new choice.
    if (m_languages && m_ui->LangBox->currentIndex() != m_languages->getCurrentLangIndex()) {
        m_ui->LangBox->blockSignals(true);
        m_ui->LangBox->setCurrentIndex(m_languages->getCurrentLangIndex());
        m_ui->LangBox->blockSignals(false);
    }
    m_manager->setLanguage(locale);
    if (!locale.isEmpty()) {
        LoginNetwork::setCountry(locale);
        // The country may name another server, which the built-in account pages lie on.
        showForgotPasswordLink();
    }
    centerWindowOnDesktop(this);
}

QIcon LoginDialog::languageFlag(const QString &locale)
{
    return deferredIcon(QStringLiteral(":/lang/images/%1.svg").arg(locale));
}

void LoginDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A remembered login starts once the dialog is on screen, so the user sees it begin.
    if (m_autoLoginOnShow) {
        // Cleared so that hiding the dialog and showing it again does not ask for the login a
        // second time.
        m_autoLoginOnShow = false;
        scheduleAutoLogin();
    }
}

// The two parts are joined as they stand, so a slash between them has to come from the option.
QString LoginDialog::accountPage(const QString &page) const
{
    return UserData::instance()->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("account"))
        + page;
}

void LoginDialog::retranslate()
{
    // Puts back the texts of the form, so the title and the link, which are composed in code, have
    // to be set after it.
    m_ui->retranslateUi(this);
    setWindowTitle(QStringLiteral("%1 %2").arg(QString::fromLatin1(AppEngine::ProductName),
                                               QString::fromLatin1(AppEngine::Version)));
    showForgotPasswordLink();
}

void LoginDialog::showForgotPasswordLink()
{
    // The address comes from the account options: escaped so that it cannot add markup.
    m_ui->ForgotPasswordLabel->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(accountPage(QStringLiteral("forgotpassword.html")).toHtmlEscaped(), tr("Forgot password?")));
}

// Serves both fields, so the passed text is ignored and both are read again. Blanks alone count as
// empty; working offline needs a login but no password.
void LoginDialog::loginPassTextChanged(const QString &)
{
    const bool hasLogin = !m_ui->LoginCombo->currentText().trimmed().isEmpty();
    m_ui->LoginButton->setEnabled(hasLogin && !m_ui->PasswordEdit->text().trimmed().isEmpty());
    m_ui->WorkOfflineButton->setEnabled(hasLogin);
}

void LoginDialog::on_LoginButton_clicked()
{
    // Cleared before doLogin(), which emits passwordChanged while it runs:
    // rememberedPasswordArrived() must no longer take that for a keyring answer. It also stops an
    // automatic login whose timer is still running.
    m_awaitingRemembered = false;
    // beginlogin() runs inside this call, and endlogin() may too, when the data source cannot be
    // set up, so the form may already be unlocked again on return.
    m_manager->doLogin(m_ui->LoginCombo->currentText(), m_ui->PasswordEdit->text(),
                       m_ui->RememberCheckBox->isChecked());
}

void LoginDialog::on_PasswordEdit_returnPressed()
{
    // Enter follows the button's rule: it does nothing while a field is empty or a login is
    // running.
    if (m_ui->LoginButton->isEnabled())
        on_LoginButton_clicked();
}

// Locks the inputs while the answer is awaited, so the fields still show what was sent and no
// second request can start from the button.
void LoginDialog::beginlogin()
{
    m_ui->LoadingIndicator->show();
    m_ui->StatusLabel->hide();
    m_ui->LoginCombo->setEnabled(false);
    m_ui->PasswordEdit->setEnabled(false);
    m_ui->RememberCheckBox->setEnabled(false);
    m_ui->LoginButton->setEnabled(false);
}

void LoginDialog::endlogin(const QString &error)
{
    m_ui->LoadingIndicator->hide();
    m_ui->LoginCombo->setEnabled(true);
    m_ui->PasswordEdit->setEnabled(true);
    m_ui->RememberCheckBox->setEnabled(true);
    m_ui->LoginButton->setEnabled(true);
    // An empty error means success and closes the dialog. Otherwise it stays open with the
    // message, which disappears once the user edits a field or a new attempt begins.
    if (error.isEmpty()) {
        accept();
        return;
    }
    m_ui->StatusLabel->setText(error);
    m_ui->StatusLabel->show();
}

// Swaps the eye picture with the focus of the password field. The event is not consumed; the base
// class gets it in every case, so the field still handles its own focus.
bool LoginDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->PasswordEdit && m_showPassword) {
        if (event->type() == QEvent::FocusIn)
            m_showPassword->setIcon(deferredIcon(QStringLiteral(":/images/icons/eye_hover.svg")));
        else if (event->type() == QEvent::FocusOut)
            m_showPassword->setIcon(deferredIcon(QStringLiteral(":/images/icons/eye.svg")));
    }
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::on_WorkOfflineButton_clicked()
{
    if (!m_makeOfflineWindow) {
        DialogSeam::information(this, tr("Work offline"),
                                tr("Offline scans are not available in this version."));
        return;
    }
    // The window is deleted as soon as exec() returns instead of living on as a child of this
    // dialog. A factory may return null, and then nothing opens.
    std::unique_ptr<QDialog> window(m_makeOfflineWindow(this));
    if (window)
        DialogSeam::exec(window.get());
}

void LoginDialog::on_DeleteAccountButton_clicked()
{
    LinkOpener::openForUser(this, QUrl(accountPage(QStringLiteral("delete.html"))));
}

void LoginDialog::keyringAnswered(bool available)
{
    AppConfig *config = AppConfig::instance();
    const QString told = QLatin1String(KeyringMissingToldKey);
    if (available) {
        // Forgetting the note lets the user be told again if the keyring is missing at a later
        // time.
        config->remove(told);
        return;
    }
    // Said once: the login is still remembered, and every later start would say it again.
    if (!m_ui->RememberCheckBox->isChecked() || config->boolValue(told, false))
        return;
    // Stored before the message appears, so another answer arriving while it is open finds the
    // note and opens no second one.
    config->setValue(told, true);
    DialogSeam::information(this, tr("Remember me"),
                            tr("Your password cannot be remembered on this computer: no keyring service "
                               "is available to keep it safely. Only your login will be remembered."));
}

// Asks for the code first and reports a missing factory after it, so the form is mentioned only to
// someone who entered the code. Cancelling or entering another text ends without a message.
void LoginDialog::showDeviceConfig()
{
    QInputDialog input(this);
    input.setWindowTitle(windowTitle());
    input.setLabelText(tr("Please enter password"));
    input.setTextEchoMode(QLineEdit::Password);
    input.setTextValue(QString());
    if (DialogSeam::exec(&input) != QDialog::Accepted)
        return;
    // A convenience guard for the factory form, not an access control.
    if (input.textValue().trimmed() != deviceConfigAccessCode())
        return;
    if (!m_makeDeviceConfig) {
        DialogSeam::information(this, windowTitle(),
                                tr("The device configuration is not available in this version."));
        return;
    }
    // The factory gets no parent and the pointer is not kept, so WA_DeleteOnClose makes the form
    // delete itself when it is closed. It is shown without waiting, and it can outlive this
    // dialog.
    if (QWidget *form = m_makeDeviceConfig()) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
}
