/*
 * Shows the application style sheet in an editor and applies the edited text to the whole
 * application.
 */
#include "editstyleform.h"

#include "ui_editstyleform.h"

#include <QApplication>

EditStyleForm::EditStyleForm(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_EditStyleForm)
{
    m_ui->setupUi(this);
    // Closing the window deletes it, so it must be created with new, and the creator's pointer
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui->StyleEdit->setPlainText(qApp->styleSheet());
}

EditStyleForm::~EditStyleForm()
{
    delete m_ui;
}

void EditStyleForm::on_ApplyButton_clicked()
{
    m_ui->ApplyButton->setEnabled(false);
    // Restyling every window takes a moment: show the disabled button first.
    QCoreApplication::processEvents();
    qApp->setStyleSheet(m_ui->StyleEdit->toPlainText());
    m_ui->ApplyButton->setEnabled(true);
}
