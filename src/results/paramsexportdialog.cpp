/*
 * Collects the user's ticks for an export and stays open until at least one box is ticked. The
 * caller first hides or renames boxes by object name, then shows the dialog, and after acceptance
 * asks checked() about each one. An unknown name changes nothing and reads as unticked.
 */
#include "paramsexportdialog.h"

#include "dialogplacement.h"
#include "ui_paramsexportdialog.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

ParamsExportDialog::ParamsExportDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ParamsExportDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The dialog follows its size hint, so it shrinks when removeCheck() hides a box.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    DialogPlacement::centerOnScreen(this);
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
ParamsExportDialog::~ParamsExportDialog() = default;

QCheckBox *ParamsExportDialog::check(const QString &name) const
{
    return findChild<QCheckBox *>(name);
}

void ParamsExportDialog::removeCheck(const QString &name)
{
    if (QCheckBox *box = check(name)) {
        box->setVisible(false);
        // findChildren() still finds a hidden box, so a tick left on it would count as a choice.
        box->setChecked(false);
    }
}

void ParamsExportDialog::setCheckText(const QString &name, const QString &text)
{
    if (QCheckBox *box = check(name))
        box->setText(text);
}

bool ParamsExportDialog::checked(const QString &name) const
{
    const QCheckBox *box = check(name);
    return box && box->isChecked();
}

void ParamsExportDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::ButtonRole role = m_ui->buttonBox->buttonRole(button);
    if (role == QDialogButtonBox::RejectRole) {
        reject();
        return;
    }
    if (role != QDialogButtonBox::AcceptRole)
        return;
    const QList<QCheckBox *> boxes = findChildren<QCheckBox *>();
    for (const QCheckBox *box : boxes) {
        if (box->isChecked()) {
            accept();
            return;
        }
    }
    // Shown window-modal without a nested event loop; the dialog stays open.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Options"),
                                tr("Please check at least one option"), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
