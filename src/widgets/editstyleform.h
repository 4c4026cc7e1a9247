#pragma once

// A debugging window that shows the application's whole style sheet as text; "Apply style" makes
// the edited text the application's style sheet at once.

#include <QWidget>

class Ui_EditStyleForm;

class EditStyleForm : public QWidget
{
    Q_OBJECT

public:
    explicit EditStyleForm(QWidget *parent = nullptr);
    ~EditStyleForm() override;

private slots:
    void on_ApplyButton_clicked();

private:
    Ui_EditStyleForm *m_ui = nullptr;
};
