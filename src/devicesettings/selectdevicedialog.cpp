/*
 * Lets the user pick automatic selection or a device from two dependent lists, where the type
 * chosen in TypeCombo decides the contents of NameCombo. The handlers named on_... are connected
 * by setupUi() through their names, so renaming one breaks its connection. A stored choice that
 * the lists don't hold is kept in m_keptHardware and m_keptName; while set, it goes before the
 * combo boxes in the label, in the result and in the check on OK. The caller passes the stored
 * pair to setPrefferedHardware() and reads the result with prefferedHardware().
 */
#include "selectdevicedialog.h"
#include "ui_selectdevicedialog.h"

#include "devicecontroller.h"
#include "dialogseam.h"
#include "utilsgui.h"
#include "vorxhardware.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

SelectDeviceDialog::SelectDeviceDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_SelectDeviceDialog)
    , m_controller(DeviceController::instance())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Choosing in a combo box drops a stored choice that is missing from the lists.
    connect(ui->TypeCombo, qOverload<int>(&QComboBox::activated), this, &SelectDeviceDialog::userChangedList);
    // The activated signal comes from user action alone, unlike currentIndexChanged, so filling
    // the lists or selecting in code does not drop the kept pair.
    connect(ui->NameCombo, qOverload<int>(&QComboBox::activated), this, &SelectDeviceDialog::userChangedList);

    const QVector<VorxHardware *> transports = m_controller->availableHardware();
    if (!transports.isEmpty()) {
        for (VorxHardware *hardware : transports)
            ui->TypeCombo->addItem(QIcon(QStringLiteral(":/images/icons/") + hardware->icon()),
                                   hardware->getName());
        ui->TypeCombo->setCurrentIndex(0);
    } else {
        ui->FromListButton->setEnabled(false);
        // An empty pair selects the automatic mode, the one choice left without transports.
        setPrefferedHardware(QString(), QString());
    }
    updateSelectedLabel();

    // The fixed size constraint makes the dialog follow its size hint, so it grows and shrinks as
    // the device label appears and disappears.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

SelectDeviceDialog::~SelectDeviceDialog()
{
    delete ui;
}

QRadioButton *SelectDeviceDialog::autoButton() const
{
    return ui->AutoButton;
}

QRadioButton *SelectDeviceDialog::fromListButton() const
{
    return ui->FromListButton;
}

QLabel *SelectDeviceDialog::selectedDeviceLabel() const
{
    return ui->SelectedDeviceLabel;
}

QFrame *SelectDeviceDialog::deviceList() const
{
    return ui->DeviceList;
}

QComboBox *SelectDeviceDialog::typeCombo() const
{
    return ui->TypeCombo;
}

QComboBox *SelectDeviceDialog::nameCombo() const
{
    return ui->NameCombo;
}

QPlainTextEdit *SelectDeviceDialog::descriptionText() const
{
    return ui->DescriptionText;
}

QDialogButtonBox *SelectDeviceDialog::buttonBox() const
{
    return ui->buttonBox;
}

// Gives the first transport with this name, or -1 if there is none; with duplicate names the later
// ones cannot be reached.
int SelectDeviceDialog::selectedTypeIndex(const QString &name) const
{
    const QVector<VorxHardware *> transports = m_controller->availableHardware();
    for (int i = 0; i < transports.size(); ++i)
        if (transports.at(i)->getName() == name)
            return i;
    return -1;
}

void SelectDeviceDialog::on_TypeCombo_currentIndexChanged(const QString &text)
{
    {
        // Clearing would otherwise run the NameCombo handler for a list that is about to be
        // refilled.
        const QSignalBlocker blocker(ui->NameCombo);
        ui->NameCombo->clear();
    }
    ui->DescriptionText->clear();
    const int index = selectedTypeIndex(text);
    if (text.isEmpty() || index < 0) {
        updateSelectedLabel();
        return;
    }
    const QVector<VorxHardwareItem> items = m_controller->availableHardware().at(index)->items();
    {
        const QSignalBlocker blocker(ui->NameCombo);
        for (const VorxHardwareItem &item : items)
            ui->NameCombo->addItem(item.openKey);
        // Adding the first item has already made row 0 current, unseen behind the blocker. Going
        // back to -1 makes the setCurrentIndex(0) below a real change, so the NameCombo handler
        // runs and fills in the description and the label.
        ui->NameCombo->setCurrentIndex(-1);
    }
    if (ui->NameCombo->count() > 0)
        ui->NameCombo->setCurrentIndex(0);
    else
        updateSelectedLabel();
}

void SelectDeviceDialog::on_NameCombo_currentIndexChanged(int row)
{
    ui->DescriptionText->clear();
    const int index = selectedTypeIndex(ui->TypeCombo->currentText());
    if (index >= 0) {
        const QVector<VorxHardwareItem> items = m_controller->availableHardware().at(index)->items();
        // The row was chosen in a list filled earlier, while the items are fetched anew here and
        // may be fewer.
        if (row >= 0 && row < items.size())
            ui->DescriptionText->setPlainText(items.at(row).details);
    }
    updateSelectedLabel();
}

void SelectDeviceDialog::showSelected(const QString &hardware, const QString &name)
{
    ui->SelectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)").arg(hardware, name));
    ui->SelectedDeviceLabel->setVisible(true);
}

void SelectDeviceDialog::updateSelectedLabel()
{
    if (ui->FromListButton->isChecked() && !m_keptHardware.isEmpty())
        showSelected(m_keptHardware, m_keptName);
    else if (ui->FromListButton->isChecked() && !ui->TypeCombo->currentText().isEmpty()
             && !ui->NameCombo->currentText().isEmpty())
        showSelected(ui->TypeCombo->currentText(), ui->NameCombo->currentText());
    else
        ui->SelectedDeviceLabel->setVisible(false);
}

void SelectDeviceDialog::on_AutoButton_clicked()
{
    ui->DeviceList->setEnabled(ui->FromListButton->isChecked());
    updateSelectedLabel();
}

void SelectDeviceDialog::on_FromListButton_clicked()
{
    ui->DeviceList->setEnabled(ui->FromListButton->isChecked());
    updateSelectedLabel();
}

void SelectDeviceDialog::userChangedList()
{
    m_keptHardware.clear();
    m_keptName.clear();
    updateSelectedLabel();
}

// Selects the stored pair in the lists, or keeps it aside if either part is not found. If the type
// is listed but the name is not, the type is still selected, yet the kept pair remains the result
// until the user picks from a list.
void SelectDeviceDialog::setPrefferedHardware(const QString &hardware, const QString &name)
{
    m_keptHardware.clear();
    m_keptName.clear();
    if (hardware.isEmpty() || name.isEmpty()) {
        ui->AutoButton->setChecked(true);
        ui->SelectedDeviceLabel->setVisible(false);
        return;
    }
    ui->FromListButton->setChecked(true);
    const int type = ui->TypeCombo->findText(hardware, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Changing the type refills NameCombo before this call returns, so the search for the name
    // below must come after it.
    if (type >= 0)
        ui->TypeCombo->setCurrentIndex(type);
    const int row = type >= 0 ? ui->NameCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (row >= 0) {
        ui->NameCombo->setCurrentIndex(row);
    } else {
        m_keptHardware = hardware;
        m_keptName = name;
    }
    // Comes last, because the combo handlers may have written their own selection into the label
    // meanwhile.
    showSelected(hardware, name);
}

// Two empty strings mean automatic, matching what setPrefferedHardware() takes. A kept pair is
// ignored in that mode but not cleared, so it counts again once the list mode is chosen.
void SelectDeviceDialog::prefferedHardware(QString &hardware, QString &name) const
{
    if (ui->AutoButton->isChecked()) {
        hardware.clear();
        name.clear();
    } else if (!m_keptHardware.isEmpty()) {
        hardware = m_keptHardware;
        name = m_keptName;
    } else {
        hardware = ui->TypeCombo->currentText();
        name = ui->NameCombo->currentText();
    }
}

void SelectDeviceDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = ui->buttonBox->standardButton(button);
    if (which == QDialogButtonBox::Ok) {
        // A kept pair is a valid choice even with both lists empty, so only a list choice without
        // it needs a type and a name. The early return leaves the dialog open for another try.
        if (ui->FromListButton->isChecked() && m_keptHardware.isEmpty()
            && (ui->TypeCombo->currentText().isEmpty() || ui->NameCombo->currentText().isEmpty())) {
            DialogSeam::warning(this, windowTitle(), tr("Please select suitable device"));
            return;
        }
        accept();
    }
    // Cancel closes the dialog through the button box's rejected(), which the form connects to
    // reject(): closing it here as well would report the rejection twice.
}
