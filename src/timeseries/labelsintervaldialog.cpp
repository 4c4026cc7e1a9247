/*
 * Wires the form's buttons to accept and reject, and hands out the chosen interval and the cleaned
 * label text.
 */
#include "labelsintervaldialog.h"

#include "linedataset.h"
#include "ui_labelsintervaldialog.h"
#include "utilsgui.h"

LabelsIntervalDialog::LabelsIntervalDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_LabelsIntervalDialog>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    centerWindowOnDesktop(this);
}

LabelsIntervalDialog::~LabelsIntervalDialog() = default;

int LabelsIntervalDialog::interval() const
{
    return ui->IntervalSpinBox->value();
}

// Surrounding blanks are kept, unlike in AddLabelDialog::label, which trims the name first.
QString LabelsIntervalDialog::suffix() const
{
    return LineDataSet::cleanLabel(ui->SuffixEdit->text());
}
