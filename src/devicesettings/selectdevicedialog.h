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
class Ui_SelectDeviceDialog;

class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    // Lists the transports and devices of the program's device controller,
    // DeviceController::instance().
    explicit SelectDeviceDialog(QWidget *parent);
    ~SelectDeviceDialog() override;

    void setPrefferedHardware(const QString &hardware, const QString &name);
    void prefferedHardware(QString &hardware, QString &name) const;

    QRadioButton *autoButton() const;
    QRadioButton *fromListButton() const;
    QLabel *selectedDeviceLabel() const;
    QFrame *deviceList() const;
    QComboBox *typeCombo() const;
    QComboBox *nameCombo() const;
    QPlainTextEdit *descriptionText() const;
    QDialogButtonBox *buttonBox() const;

private slots:
    // The handlers of the dialog's controls, connected by name.
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_TypeCombo_currentIndexChanged(const QString &text);
    void on_NameCombo_currentIndexChanged(int row);
    void on_AutoButton_clicked();
    void on_FromListButton_clicked();

private:
    void userChangedList();
    void updateSelectedLabel();
    int selectedTypeIndex(const QString &name) const;
    void showSelected(const QString &hardware, const QString &name);

    Ui_SelectDeviceDialog *ui;
    DeviceController *m_controller;
    // A stored choice that is missing from the lists, kept until the user picks something else,
    // so that OK never switches to a device the dialog did not show as selected.
    QString m_keptHardware;
    QString m_keptName;
};
