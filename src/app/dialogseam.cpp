/*
 * Sends message boxes, file choosers and modal dialogs through one replaceable handler, so that a
 * program part asking the user something does not depend on a real window appearing. The static
 * functions of DialogSeam pack their arguments into a request, and the installed handler answers
 * it. Unless another handler is installed, the interactive one shows the usual Qt dialogs. The
 * installed handler is shared by all callers, so replacing it changes the answers for the whole
 * program.
 */
#include "dialogseam.h"

#include "installedvalue.h"

#include <QDialog>
#include <QFileDialog>

namespace {
using InstalledDialogHandler = InstalledValue<DialogSeam, std::shared_ptr<DialogHandler>>;

// The installed handler, the interactive one until another is installed.
std::shared_ptr<DialogHandler> currentDialogHandler()
{
    std::shared_ptr<DialogHandler> current;
    // The default handler is made on first use, inside update(), so the result is never null. The
    // pointer is copied out, and the handler is used only after update() has returned; a dialog
    // may stay open for a long time.
    InstalledDialogHandler::update([&current](std::shared_ptr<DialogHandler> &handler) {
        if (!handler)
            handler = std::make_shared<InteractiveDialogHandler>();
        current = handler;
    });
    return current;
}

// Common path of the four message functions; they differ only in the kind and in whether the
// caller picks the default button.
QMessageBox::StandardButton ask(MessageRequest::Kind kind, QWidget *parent, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    MessageRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return DialogSeam::handler().message(request);
}

// Common path of the three file functions. The answer is whatever the handler returns; with the
// interactive one, a cancelled dialog gives an empty name.
QString askFile(FileDialogRequest::Kind kind, QWidget *parent, const QString &caption,
                const QString &startPath, const QString &filter)
{
    FileDialogRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.startPath = startPath;
    request.filter = filter;
    return DialogSeam::handler().fileName(request);
}
} // namespace

QString InteractiveDialogHandler::fileName(const FileDialogRequest &request)
{
    // There is no default label, so a compiler can warn when a new kind is not handled. Open
    // leaves the switch and is served by the last line, which gives the function a return on every
    // path.
    switch (request.kind) {
    case FileDialogRequest::Save:
        return QFileDialog::getSaveFileName(request.parent, request.caption, request.startPath,
                                            request.filter);
    case FileDialogRequest::Directory:
        // The filter of the request is not used here: Qt's directory chooser takes none.
        return QFileDialog::getExistingDirectory(request.parent, request.caption, request.startPath);
    case FileDialogRequest::Open:
        break;
    }
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.startPath, request.filter);
}

// Built like fileName(): Information leaves the switch and is served by the final return.
QMessageBox::StandardButton InteractiveDialogHandler::message(const MessageRequest &request)
{
    switch (request.kind) {
    case MessageRequest::Warning:
        return QMessageBox::warning(request.parent, request.title, request.text, request.buttons,
                                    request.defaultButton);
    case MessageRequest::Critical:
        return QMessageBox::critical(request.parent, request.title, request.text, request.buttons,
                                     request.defaultButton);
    case MessageRequest::Question:
        return QMessageBox::question(request.parent, request.title, request.text, request.buttons,
                                     request.defaultButton);
    case MessageRequest::Information:
        break;
    }
    return QMessageBox::information(request.parent, request.title, request.text, request.buttons,
                                    request.defaultButton);
}

// A null dialog counts as cancelled, so callers that compare with Accepted take their usual way
// out.
int InteractiveDialogHandler::exec(QDialog *dialog)
{
    return dialog ? dialog->exec() : QDialog::Rejected;
}

// Returns the handler that was in place, which is never null: before any installation it is a
// newly made interactive one. A caller can therefore install its own handler and later pass the
// returned one back to restore the former state. Passing null installs a fresh interactive
// handler.
std::shared_ptr<DialogHandler> DialogSeam::setHandler(std::shared_ptr<DialogHandler> handler)
{
    std::shared_ptr<DialogHandler> previous = currentDialogHandler();
    InstalledDialogHandler::set(handler ? std::move(handler) : std::make_shared<InteractiveDialogHandler>());
    return previous;
}

// Use the reference at once and do not store it: it does not share ownership, and replacing the
// handler may destroy the object behind it.
DialogHandler &DialogSeam::handler()
{
    // The holder keeps the handler alive until it is replaced, as the reference requires.
    return *currentDialogHandler();
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                    const QString &filter)
{
    return askFile(FileDialogRequest::Open, parent, caption, startPath, filter);
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                    const QString &filter)
{
    return askFile(FileDialogRequest::Save, parent, caption, startPath, filter);
}

// A directory request carries no filter, as there are no file types to choose from.
QString DialogSeam::getExistingDirectory(QWidget *parent, const QString &caption, const QString &startPath)
{
    return askFile(FileDialogRequest::Directory, parent, caption, startPath, QString());
}

// NoButton names no default, so in the interactive handler QMessageBox picks one itself. The same
// holds for warning() and critical().
QMessageBox::StandardButton DialogSeam::information(QWidget *parent, const QString &title,
                                                    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(MessageRequest::Information, parent, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton DialogSeam::warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons)
{
    return ask(MessageRequest::Warning, parent, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton DialogSeam::critical(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons)
{
    return ask(MessageRequest::Critical, parent, title, text, buttons, QMessageBox::NoButton);
}

// The one message function that lets the caller say which button is the default.
QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return ask(MessageRequest::Question, parent, title, text, buttons, defaultButton);
}

// The handler receives the dialog itself and may fill it in instead of showing it. The dialog
// stays the caller's: DebugInfoActions::viewDebugInfo() passes one from its stack and reads the
// typed text after this returns.
int DialogSeam::exec(QDialog *dialog)
{
    return handler().exec(dialog);
}
