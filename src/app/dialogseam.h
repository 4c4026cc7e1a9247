#pragma once

// The one place where the program shows file dialogs, message boxes, questions and other modal
// dialogs. Code calls DialogSeam's static functions instead of QFileDialog/QMessageBox/exec();
// the installed DialogHandler decides how to answer. The default handler shows the real dialogs;
// tests install a ScriptedDialogHandler (scripteddialoghandler.h) so nothing ever blocks.
// GUI thread only.

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <memory>

class QDialog;
class QWidget;

struct FileDialogRequest
{
    enum Kind
    {
        Open,
        Save,
        Directory
    };
    Kind kind = Open;
    QPointer<QWidget> parent;
    QString caption;
    QString startPath;
    QString filter;
};

struct MessageRequest
{
    enum Kind
    {
        Information,
        Warning,
        Critical,
        Question
    };
    Kind kind = Information;
    QPointer<QWidget> parent;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class DialogHandler
{
public:
    virtual ~DialogHandler() = default;
    // The chosen path, or empty when cancelled.
    virtual QString fileName(const FileDialogRequest &request) = 0;
    virtual QMessageBox::StandardButton message(const MessageRequest &request) = 0;
    // Runs a modal dialog and gives its result code (QDialog::Accepted / Rejected or custom).
    virtual int exec(QDialog *dialog) = 0;
};

// Shows the real dialogs.
class InteractiveDialogHandler : public DialogHandler
{
public:
    QString fileName(const FileDialogRequest &request) override;
    QMessageBox::StandardButton message(const MessageRequest &request) override;
    int exec(QDialog *dialog) override;
};

class DialogSeam
{
public:
    // Replaces the handler; null restores the interactive one. Returns the previous handler.
    static std::shared_ptr<DialogHandler> setHandler(std::shared_ptr<DialogHandler> handler);
    static DialogHandler &handler();

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                   const QString &filter);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &startPath);

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int exec(QDialog *dialog);
};
