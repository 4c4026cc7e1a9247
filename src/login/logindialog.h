#pragma once

// The first window after start: language, login and password, remember-me with an automatic
// login, the password-recovery and account-deletion links, working offline and the hidden
// device-configuration shortcut. Accepted only by a successful login; the attempt itself is
// done by its LoginManager child. The offline window and the device form belong to other
// subsystems, so the composition root hands them in as factories; without one the action says
// it is not available. GUI thread only; a new dialog is built for every log-in round.

#include <QDialog>

#include <functional>
#include <memory>

class LanguageManager;
class LoginManager;
class QAction;
class QIcon;
class QShortcut;
class Ui_LoginDialog;

class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    using OfflineWindowFactory = std::function<QDialog *(QWidget *parent)>;
    using DeviceConfigFactory = std::function<QWidget *()>;

    // The device-form access code is a setting; its default is the program's code.
    static constexpr const char *DeviceConfigCodeKey = "security/deviceconfigcode";
    static constexpr const char *DefaultDeviceConfigCode = "lm2718";
    static constexpr int AutoLoginDelayMs = 100;
    // Set once the user was told that no keyring can keep the password; cleared when one can.
    static constexpr const char *KeyringMissingToldKey = "defl/keyringmissingtold";

    // languages may be null: the language box then stays empty.
    explicit LoginDialog(QWidget *parent = nullptr, LanguageManager *languages = nullptr);
    ~LoginDialog() override;

    LoginManager *loginManager() const { return m_manager; }
    void setOfflineWindowFactory(OfflineWindowFactory factory) { m_makeOfflineWindow = std::move(factory); }
    void setDeviceConfigFactory(DeviceConfigFactory factory) { m_makeDeviceConfig = std::move(factory); }

    static QString deviceConfigAccessCode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void loginPassTextChanged(const QString &text);
    void onLangCurrentIndexChanged();
    void beginlogin();
    void endlogin(const QString &error);
    void showDeviceConfig();
    // Connected by name by the form.
    void on_LoginButton_clicked();
    void on_WorkOfflineButton_clicked();
    void on_PasswordEdit_returnPressed();
    void on_DeleteAccountButton_clicked();

private:
    void initTranslations();
    // The logo in the theme's variant: a light wordmark on the dark theme's window.
    void showLogo();
    void retranslate();
    void showForgotPasswordLink();
    void restoreRemembered();
    void rememberedPasswordArrived();
    void scheduleAutoLogin();
    void keyringAnswered(bool available);
    static QIcon languageFlag(const QString &locale);
    QString accountPage(const QString &page) const;

    std::unique_ptr<Ui_LoginDialog> m_ui;
    LoginManager *m_manager = nullptr;
    LanguageManager *m_languages = nullptr;
    QAction *m_showPassword = nullptr;
    QShortcut *m_deviceShortcut = nullptr;
    OfflineWindowFactory m_makeOfflineWindow;
    DeviceConfigFactory m_makeDeviceConfig;
    // True until the user or the dialog starts a login: a remembered password that the keyring
    // delivers late may still fill the field and start the automatic login.
    bool m_awaitingRemembered = true;
    bool m_autoLoginScheduled = false;
    // A remembered login and password start the login once the dialog shows.
    bool m_autoLoginOnShow = false;
};
