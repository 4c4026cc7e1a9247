#pragma once

// A DialogHandler for tests: answers come from queues filled beforehand, every request is
// recorded, and an empty queue answers "cancelled" (empty name, Cancel/NoButton, Rejected)
// instead of blocking. Install it with ScriptedDialogHandler::install(), which also restores
// the previous handler when the returned guard goes away.

#include "dialogseam.h"

#include <QDialog>
#include <QList>
#include <QQueue>

#include <functional>

class ScriptedDialogHandler : public DialogHandler
{
public:
    // Answers a file dialog; "" means cancelled.
    void answerFile(const QString &path) { m_files.enqueue(path); }
    void answerMessage(QMessageBox::StandardButton button) { m_buttons.enqueue(button); }
    // Answers exec(): the function may fill the dialog's fields before its result is returned.
    void answerDialog(int result, std::function<void(QDialog *)> fill = {})
    {
        m_dialogs.enqueue(qMakePair(result, std::move(fill)));
    }
    // Answers exec() by use: the dialog is shown, the function works it as a user would (clicks,
    // keys, its close button) and the result is whatever the dialog itself ended with. A dialog
    // the function left open is rejected, as by its close button.
    void useDialog(std::function<void(QDialog *)> use)
    {
        m_dialogs.enqueue(qMakePair(UseDialog, std::move(use)));
    }

    QString fileName(const FileDialogRequest &request) override
    {
        fileRequests.append(request);
        return m_files.isEmpty() ? QString() : m_files.dequeue();
    }
    QMessageBox::StandardButton message(const MessageRequest &request) override
    {
        messageRequests.append(request);
        if (!m_buttons.isEmpty())
            return m_buttons.dequeue();
        if (request.buttons & QMessageBox::Cancel)
            return QMessageBox::Cancel;
        if (request.buttons & QMessageBox::No)
            return QMessageBox::No;
        return QMessageBox::NoButton;
    }
    int exec(QDialog *dialog) override
    {
        dialogs.append(dialog);
        if (m_dialogs.isEmpty())
            return QDialog::Rejected;
        auto answer = m_dialogs.dequeue();
        if (answer.first == UseDialog && dialog) {
            dialog->setResult(QDialog::Rejected);
            dialog->show();
            if (answer.second)
                answer.second(dialog);
            if (dialog->isVisible())
                dialog->reject();
            return dialog->result();
        }
        if (answer.second)
            answer.second(dialog);
        if (dialog)
            dialog->setResult(answer.first);
        return answer.first;
    }

    // Installs a fresh handler for the lifetime of the returned guard.
    struct Guard
    {
        std::shared_ptr<ScriptedDialogHandler> handler;
        std::shared_ptr<DialogHandler> previous;
        ~Guard() { DialogSeam::setHandler(previous); }
        ScriptedDialogHandler *operator->() const { return handler.get(); }
    };
    static std::unique_ptr<Guard> install()
    {
        auto guard = std::make_unique<Guard>();
        guard->handler = std::make_shared<ScriptedDialogHandler>();
        guard->previous = DialogSeam::setHandler(guard->handler);
        return guard;
    }

    QList<FileDialogRequest> fileRequests;
    QList<MessageRequest> messageRequests;
    QList<QDialog *> dialogs;

private:
    static constexpr int UseDialog = -0x5eed;

    QQueue<QString> m_files;
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<QPair<int, std::function<void(QDialog *)>>> m_dialogs;
};
