#include "selectdevicedialog.h"

#include "devicecontroller.h"
#include "dialogseam.h"
#include "utilsgui.h"
#include "vorxhardware.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SelectDeviceDialog::SelectDeviceDialog(DeviceController *controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("SelectDeviceDialog"));
    setWindowTitle(tr("Select device"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(312, 295);

    auto *verticalLayout = new QVBoxLayout(this);
    auto *horizontalLayout = new QHBoxLayout;
    auto *radioColumn = new QVBoxLayout;
    m_autoButton = new QRadioButton(tr("Auto"), this);
    m_autoButton->setObjectName(QStringLiteral("AutoButton"));
    m_autoButton->setChecked(true);
    m_fromListButton = new QRadioButton(tr("Select from list:"), this);
    m_fromListButton->setObjectName(QStringLiteral("FromListButton"));
    radioColumn->addWidget(m_autoButton);
    radioColumn->addWidget(m_fromListButton);
    horizontalLayout->addLayout(radioColumn);
    m_selectedDeviceLabel = new QLabel(this);
    m_selectedDeviceLabel->setObjectName(QStringLiteral("SelectedDeviceLabel"));
    m_selectedDeviceLabel->setTextFormat(Qt::PlainText);
    horizontalLayout->addWidget(m_selectedDeviceLabel, 1, Qt::AlignTop | Qt::AlignLeft);
    verticalLayout->addLayout(horizontalLayout);

    m_deviceList = new QFrame(this);
    m_deviceList->setObjectName(QStringLiteral("DeviceList"));
    auto *form = new QFormLayout(m_deviceList);
    m_typeCombo = new QComboBox(m_deviceList);
    m_typeCombo->setObjectName(QStringLiteral("TypeCombo"));
    m_nameCombo = new QComboBox(m_deviceList);
    m_nameCombo->setObjectName(QStringLiteral("NameCombo"));
    m_descriptionText = new QPlainTextEdit(m_deviceList);
    m_descriptionText->setObjectName(QStringLiteral("DescriptionText"));
    m_descriptionText->setReadOnly(true);
    form->addRow(tr("Device type"), m_typeCombo);
    form->addRow(tr("Device name"), m_nameCombo);
    form->addRow(tr("Description"), m_descriptionText);
    verticalLayout->addWidget(m_deviceList);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &SelectDeviceDialog::on_buttonBox_clicked);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_typeCombo, &QComboBox::currentTextChanged, this,
            &SelectDeviceDialog::on_TypeCombo_currentIndexChanged);
    connect(m_nameCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SelectDeviceDialog::on_NameCombo_currentIndexChanged);
    connect(m_typeCombo, qOverload<int>(&QComboBox::activated), this, &SelectDeviceDialog::userChangedList);
    connect(m_nameCombo, qOverload<int>(&QComboBox::activated), this, &SelectDeviceDialog::userChangedList);
    connect(m_autoButton, &QRadioButton::clicked, this, &SelectDeviceDialog::on_AutoButton_clicked);
    connect(m_fromListButton, &QRadioButton::clicked, this, &SelectDeviceDialog::on_FromListButton_clicked);

    const QVector<VorxHardware *> transports = m_controller->availableHardware();
    if (!transports.isEmpty()) {
        for (VorxHardware *hardware : transports)
            m_typeCombo->addItem(QIcon(QStringLiteral(":/images/icons/") + hardware->icon()),
                                 hardware->getName());
        m_typeCombo->setCurrentIndex(0);
    } else {
        m_fromListButton->setEnabled(false);
        setPrefferedHardware(QString(), QString());
    }
    updateSelectedLabel();

    verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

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
        const QSignalBlocker blocker(m_nameCombo);
        m_nameCombo->clear();
    }
    m_descriptionText->clear();
    const int index = selectedTypeIndex(text);
    if (text.isEmpty() || index < 0) {
        updateSelectedLabel();
        return;
    }
    const QVector<VorxHardwareItem> items = m_controller->availableHardware().at(index)->items();
    {
        const QSignalBlocker blocker(m_nameCombo);
        for (const VorxHardwareItem &item : items)
            m_nameCombo->addItem(item.openKey);
        m_nameCombo->setCurrentIndex(-1);
    }
    if (m_nameCombo->count() > 0)
        m_nameCombo->setCurrentIndex(0);
    else
        updateSelectedLabel();
}

void SelectDeviceDialog::on_NameCombo_currentIndexChanged(int row)
{
    m_descriptionText->clear();
    const int index = selectedTypeIndex(m_typeCombo->currentText());
    if (index >= 0) {
        const QVector<VorxHardwareItem> items = m_controller->availableHardware().at(index)->items();
        if (row >= 0 && row < items.size())
            m_descriptionText->setPlainText(items.at(row).details);
    }
    updateSelectedLabel();
}

void SelectDeviceDialog::showSelected(const QString &hardware, const QString &name)
{
    m_selectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)").arg(hardware, name));
    m_selectedDeviceLabel->setVisible(true);
}

void SelectDeviceDialog::updateSelectedLabel()
{
    if (m_fromListButton->isChecked() && !m_keptHardware.isEmpty())
        showSelected(m_keptHardware, m_keptName);
    else if (m_fromListButton->isChecked() && !m_typeCombo->currentText().isEmpty()
             && !m_nameCombo->currentText().isEmpty())
        showSelected(m_typeCombo->currentText(), m_nameCombo->currentText());
    else
        m_selectedDeviceLabel->setVisible(false);
}

void SelectDeviceDialog::on_AutoButton_clicked()
{
    m_deviceList->setEnabled(m_fromListButton->isChecked());
    updateSelectedLabel();
}

void SelectDeviceDialog::on_FromListButton_clicked()
{
    m_deviceList->setEnabled(m_fromListButton->isChecked());
    updateSelectedLabel();
}

void SelectDeviceDialog::userChangedList()
{
    m_keptHardware.clear();
    m_keptName.clear();
    updateSelectedLabel();
}

void SelectDeviceDialog::setPrefferedHardware(const QString &hardware, const QString &name)
{
    m_keptHardware.clear();
    m_keptName.clear();
    if (hardware.isEmpty() || name.isEmpty()) {
        m_autoButton->setChecked(true);
        m_selectedDeviceLabel->setVisible(false);
        return;
    }
    m_fromListButton->setChecked(true);
    const int type = m_typeCombo->findText(hardware, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type >= 0)
        m_typeCombo->setCurrentIndex(type);
    const int row = type >= 0 ? m_nameCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (row >= 0) {
        m_nameCombo->setCurrentIndex(row);
    } else {
        m_keptHardware = hardware;
        m_keptName = name;
    }
    showSelected(hardware, name);
}

void SelectDeviceDialog::prefferedHardware(QString &hardware, QString &name) const
{
    if (m_autoButton->isChecked()) {
        hardware.clear();
        name.clear();
    } else if (!m_keptHardware.isEmpty()) {
        hardware = m_keptHardware;
        name = m_keptName;
    } else {
        hardware = m_typeCombo->currentText();
        name = m_nameCombo->currentText();
    }
}

void SelectDeviceDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = m_buttonBox->standardButton(button);
    if (which == QDialogButtonBox::Ok) {
        if (m_fromListButton->isChecked() && m_keptHardware.isEmpty()
            && (m_typeCombo->currentText().isEmpty() || m_nameCombo->currentText().isEmpty())) {
            DialogSeam::warning(this, windowTitle(), tr("Please select suitable device"));
            return;
        }
        accept();
    } else if (which == QDialogButtonBox::Cancel) {
        reject();
    }
}
