#pragma once

// Asks for the name of one event label and its position in a recording (hours, minutes and
// seconds, never beyond the recording's length). The caller turns the answer into a label.

#include <QDialog>

#include <memory>

class QAbstractButton;
class Ui_AddLabelDialog;

class AddLabelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddLabelDialog(QWidget *parent = nullptr);
    ~AddLabelDialog() override;

    void setMaxTime(int seconds);
    int maxTime() const { return m_maxTime; }
    int currentTime() const;
    // The name without surrounding blanks and without the record separators of the data text.
    QString label() const;
    Ui_AddLabelDialog *form() const { return m_ui.get(); }

public slots:
    void timeChanged(int value);

private slots:
    // OK accepts only with a name; Cancel rejects. Connected by name by the form.
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    std::unique_ptr<Ui_AddLabelDialog> m_ui;
    int m_maxTime = 0;
};
