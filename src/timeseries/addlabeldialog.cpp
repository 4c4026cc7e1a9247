/*
 * Keeps the time set in three spin boxes within the recording's length: setMaxTime narrows the
 * boxes, timeChanged pulls back a total that is still too large, and OK requires a name that
 * survives cleaning.
 */
#include "addlabeldialog.h"

#include "dialogseam.h"
#include "linedataset.h"
#include "ui_addlabeldialog.h"
#include "utilsgui.h"

#include <QPushButton>

AddLabelDialog::AddLabelDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_AddLabelDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QSpinBox *spin : { m_ui->HourSpin, m_ui->MinuteSpin, m_ui->SecondSpin })
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &AddLabelDialog::timeChanged);
    centerWindowOnDesktop(this);
}

AddLabelDialog::~AddLabelDialog() = default;

// Hides the units the recording does not reach. For 125 seconds the hours are hidden, minutes stop
// at 2 and seconds at 60. The limits alone would still allow 2 min 30 s, so timeChanged checks the
// sum.
void AddLabelDialog::setMaxTime(int seconds)
{
    m_maxTime = seconds;
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    m_ui->HourSpin->setVisible(h > 0);
    m_ui->HourSpin->setMaximum(h);
    m_ui->MinuteSpin->setVisible(h > 0 || m > 0);
    m_ui->MinuteSpin->setMaximum(h > 0 ? 60 : m);
    m_ui->SecondSpin->setMaximum(h > 0 || m > 0 ? 60 : s);
}

int AddLabelDialog::currentTime() const
{
    return m_ui->HourSpin->value() * 3600 + m_ui->MinuteSpin->value() * 60 + m_ui->SecondSpin->value();
}

QString AddLabelDialog::label() const
{
    return LineDataSet::cleanLabel(m_ui->NameEdit->text().trimmed());
}

void AddLabelDialog::timeChanged(int)
{
    if (currentTime() <= m_maxTime)
        return;
    // Without the blockers each setValue would re-enter this slot while the boxes hold a mix of
    // old and new values.
    const QSignalBlocker hours(m_ui->HourSpin);
    const QSignalBlocker minutes(m_ui->MinuteSpin);
    const QSignalBlocker seconds(m_ui->SecondSpin);
    m_ui->HourSpin->setValue(m_maxTime / 3600);
    m_ui->MinuteSpin->setValue((m_maxTime % 3600) / 60);
    m_ui->SecondSpin->setValue(m_maxTime % 60);
}

void AddLabelDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = m_ui->buttonBox->standardButton(button);
    if (which == QDialogButtonBox::Ok) {
        // Tested after trimming and cleaning, so a name of blanks is refused.
        if (label().isEmpty()) {
            DialogSeam::information(this, tr("Edit label"), tr("Please enter name"));
            m_ui->NameEdit->setFocus();
            return;
        }
        accept();
    } else if (which == QDialogButtonBox::Cancel) {
        reject();
    }
}
