/*
 * Fills the form from a label, checks the name on accept and builds a new label from the fields.
 * Callers may call setLabelItem before showing the dialog and read getLabelItem afterwards.
 * Without a label the colour starts as black.
 */
#include "editcardlabeldialog.h"

#include "ui_editcardlabeldialog.h"

#include "../app/dialogseam.h"
#include "../app/rcolorpicker.h"
#include "../app/utilsgui.h"

#include <QPushButton>

editCardLabelDialog::editCardLabelDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::editCardLabelDialog)
{
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);
    colorPicker = new RColorPicker(this);
    colorPicker->setObjectName(QStringLiteral("colorPicker"));
    colorPicker->setColor(Qt::black);
    ui->formLayout->setWidget(1, QFormLayout::FieldRole, colorPicker);
    centerWindowOnDesktop(this);
}

editCardLabelDialog::~editCardLabelDialog()
{
    delete ui;
}

void editCardLabelDialog::setLabelItem(const QSharedPointer<LabelItem> &item)
{
    if (!item)
        return;
    ui->NameEdit->setText(item->name());
    colorPicker->setColor(item->color());
}

QSharedPointer<LabelItem> editCardLabelDialog::getLabelItem() const
{
    auto item = QSharedPointer<LabelItem>::create();
    // The id of the label passed to setLabelItem is not kept; a caller that edits an existing
    // label has to carry it over.
    item->setId(-1);
    item->setName(ui->NameEdit->text());
    item->setColor(colorPicker->color());
    return item;
}

void editCardLabelDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // Trimmed for this check only: a name of blanks is refused, while " A " passes with its
    // blanks.
    if (ui->NameEdit->text().trimmed().isEmpty()) {
        DialogSeam::information(this, tr("Edit label"), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    accept();
}
