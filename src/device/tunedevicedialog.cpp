/*
 * Ties the lifetime of a RemoteDeviceTuner to a dialog and appends its text events to a list.
 */
#include "tunedevicedialog.h"

#include "remotedevicetuner.h"
#include "ui_tunedevicedialog.h"

TuneDeviceDialog::TuneDeviceDialog(DeviceController *controller, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TuneDeviceDialog>())
    , m_tuner(new RemoteDeviceTuner(controller))
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_tuner, &RemoteDeviceTuner::textEvent, this, &TuneDeviceDialog::textEvent);
}

TuneDeviceDialog::~TuneDeviceDialog()
{
    // The tuner has no parent, so it is deleted here, while m_ui still exists for an event emitted
    // on the way out.
    delete m_tuner;
}

QStringList TuneDeviceDialog::lines() const
{
    QStringList out;
    for (int i = 0; i < m_ui->EventsList->count(); ++i)
        out.append(m_ui->EventsList->item(i)->text());
    return out;
}

void TuneDeviceDialog::textEvent(const QString &text)
{
    // The test comes before the append: at 100 lines nothing is removed and the list reaches 101,
    // where it stays.
    if (m_ui->EventsList->count() > MaxLines)
        delete m_ui->EventsList->takeItem(0);
    m_ui->EventsList->addItem(text);
    m_ui->EventsList->scrollToBottom();
}
