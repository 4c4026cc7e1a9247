/*
 * Builds a small login dialog with a welcome line and two buttons; it checks no credentials and
 * only reports the choice through the dialog's result.
 */
#include "placeholderlogindialog.h"

#include "appengine.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderLoginDialog::PlaceholderLoginDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(AppEngine::ProductName));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Welcome to %1").arg(QString::fromLatin1(AppEngine::ProductName)), this));
    auto *buttons = new QDialogButtonBox(this);
    // AcceptRole makes a click emit the box's accepted signal, connected below to accept(); Cancel
    // leads to reject() in the same way.
    m_login = buttons->addButton(tr("Log in"), QDialogButtonBox::AcceptRole);
    m_login->setObjectName(QStringLiteral("loginButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
