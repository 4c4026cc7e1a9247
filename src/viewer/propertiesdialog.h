#pragma once

// The properties of an opened scan file: file name, creation and modification time, and the
// person data and note stored in it. Read-only at first; Edit makes the person data and the note
// writable and turns Close into Save and Cancel. The opener fills and reads the public form and
// writes accepted values into the document; the dialog itself changes no document.

#include <QDialog>

#include <memory>

class QAbstractButton;

namespace Ui {
class PropertiesDialog;
}

class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(QWidget *parent = nullptr);
    ~PropertiesDialog() override;

    // Enables the Edit button when the opener allows editing.
    void setEditable(bool editable);

    Ui::PropertiesDialog *form() const { return m_ui.get(); }

private slots:
    void on_EditButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    std::unique_ptr<Ui::PropertiesDialog> m_ui;
};
