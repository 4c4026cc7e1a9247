#pragma once

// Asks for an interval in minutes and a text for placing labels at regular intervals; the caller
// reads the answers through the form.

#include <QDialog>

#include <memory>

class Ui_LabelsIntervalDialog;

class LabelsIntervalDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LabelsIntervalDialog(QWidget *parent = nullptr);
    ~LabelsIntervalDialog() override;

    int interval() const;
    // The text without the record separators of the data text.
    QString suffix() const;

    std::unique_ptr<Ui_LabelsIntervalDialog> ui;
};
