#pragma once

// Lets the operator choose how the program finds its capture device: automatically, or one
// device from the list of one transport (USB, serial port, server relay, emulator). The choice is
// the transport's name and the device's open key; two empty texts mean automatic. The dialog
// stores nothing: the caller hands an accepted choice to the device controller.

#include <QDialog>

class DeviceController;
class QAbstractButton;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDeviceDialog(DeviceController *controller, QWidget *parent = nullptr);

    void setPrefferedHardware(const QString &hardware, const QString &name);
    void prefferedHardware(QString &hardware, QString &name) const;

    QRadioButton *autoButton() const { return m_autoButton; }
    QRadioButton *fromListButton() const { return m_fromListButton; }
    QLabel *selectedDeviceLabel() const { return m_selectedDeviceLabel; }
    QFrame *deviceList() const { return m_deviceList; }
    QComboBox *typeCombo() const { return m_typeCombo; }
    QComboBox *nameCombo() const { return m_nameCombo; }
    QPlainTextEdit *descriptionText() const { return m_descriptionText; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

private:
    // The handlers of the dialog's controls.
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_TypeCombo_currentIndexChanged(const QString &text);
    void on_NameCombo_currentIndexChanged(int row);
    void on_AutoButton_clicked();
    void on_FromListButton_clicked();
    void userChangedList();
    void updateSelectedLabel();
    int selectedTypeIndex(const QString &name) const;
    void showSelected(const QString &hardware, const QString &name);

    DeviceController *m_controller;
    QRadioButton *m_autoButton;
    QRadioButton *m_fromListButton;
    QLabel *m_selectedDeviceLabel;
    QFrame *m_deviceList;
    QComboBox *m_typeCombo;
    QComboBox *m_nameCombo;
    QPlainTextEdit *m_descriptionText;
    QDialogButtonBox *m_buttonBox;
    // A stored choice that is missing from the lists, kept until the user picks something else,
    // so that OK never switches to a device the dialog did not show as selected.
    QString m_keptHardware;
    QString m_keptName;
};
