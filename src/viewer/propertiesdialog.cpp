#include "propertiesdialog.h"

#include "datetexts.h"
#include "dialogseam.h"
#include "languagemanager.h"
#include "ui_propertiesdialog.h"
#include "utilsgui.h"

#include <QAbstractButton>
#include <QDialogButtonBox>

PropertiesDialog::PropertiesDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PropertiesDialog>())
{
    m_ui->setupUi(this);
    // The birthday in the date order of the program's language (not the system's), but always
    // with the whole year: in a two-digit year field "05" typed over 1950 gives 1905, and a shown
    // "05" names either century.
    m_ui->BirthdayEdit->setLocale(LanguageManager::chosenLocale());
    m_ui->BirthdayEdit->setDisplayFormat(DateTexts::fullYearDateFormat(m_ui->BirthdayEdit->locale()));
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    centerWindowOnDesktop(this);
}

PropertiesDialog::~PropertiesDialog() = default;

void PropertiesDialog::setEditable(bool editable)
{
    m_ui->EditButton->setEnabled(editable);
}

void PropertiesDialog::on_EditButton_clicked()
{
    m_ui->NameEdit->setReadOnly(false);
    m_ui->BirthdayEdit->setReadOnly(false);
    m_ui->CommentsEdit->setReadOnly(false);
    m_ui->MaleButton->setCheckable(true);
    m_ui->FemaleButton->setCheckable(true);
    m_ui->buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    m_ui->EditButton->setEnabled(false);
}

void PropertiesDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::ButtonRole role = m_ui->buttonBox->buttonRole(button);
    if (role == QDialogButtonBox::RejectRole)
        return; // Close and Cancel reject through the box's rejected()
    if (role != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    if (m_ui->NameEdit->text().trimmed().isEmpty()) {
        DialogSeam::information(this, tr("Properties"), tr("Please enter name"));
        m_ui->NameEdit->setFocus();
        return;
    }
    accept();
}
