/*
 * Sets up the axis limits form, wires its button box to accept and reject, and lets a change of
 * either limit tick the manual scale box.
 */
#include "loneplotscaledialog.h"

#include "utilsgui.h"

LonePlotScaleDialog::LonePlotScaleDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui_LonePlotScaleDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    centerWindowOnDesktop(this);
}

LonePlotScaleDialog::~LonePlotScaleDialog() = default;

Ui_LonePlotScaleDialog *LonePlotScaleDialog::ui() const
{
    return m_ui.get();
}

void LonePlotScaleDialog::on_YMinEdit_valueChanged(const QString &)
{
    m_ui->ManualScaleCheck->setChecked(true);
}

void LonePlotScaleDialog::on_YMaxEdit_valueChanged(const QString &)
{
    m_ui->ManualScaleCheck->setChecked(true);
}
