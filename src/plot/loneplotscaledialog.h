#pragma once

// The small modal dialog in which the user types the minimum and maximum of a plot's Y axis. The
// opener fills the fields of the form object (ui()), runs it through DialogSeam::exec and reads the
// fields back. Editing either value ticks "Manual scale" (also when the opener fills them), so an
// opener that shows the check box sets its state after the values.

#include "ui_loneplotscaledialog.h"

#include <QDialog>

#include <memory>

class LonePlotScaleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LonePlotScaleDialog(QWidget *parent = nullptr);
    ~LonePlotScaleDialog() override;

    // The form: "ManualScaleCheck", "YMinEdit", "YMaxEdit".
    Ui_LonePlotScaleDialog *ui() const;

private slots:
    // Connected by name (setupUi) to the spin boxes' text-valued change signals.
    void on_YMinEdit_valueChanged(const QString &text);
    void on_YMaxEdit_valueChanged(const QString &text);

private:
    std::unique_ptr<Ui_LonePlotScaleDialog> m_ui;
};
