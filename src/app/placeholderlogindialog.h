#pragma once

// Stand-in login dialog until the account client's exists: "Log in" accepts, closing rejects.

#include <QDialog>

class QPushButton;

class PlaceholderLoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlaceholderLoginDialog(QWidget *parent = nullptr);

    QPushButton *loginButton() const { return m_login; }

private:
    QPushButton *m_login = nullptr;
};
