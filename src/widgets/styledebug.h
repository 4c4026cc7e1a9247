#pragma once

// Opens a live style-sheet editor whenever a key (without regard to modifiers) is pressed
// anywhere in the program; attached only when the program runs with debug information.

#include <QKeySequence>
#include <QObject>

class StyleDebug : public QObject
{
    Q_OBJECT

public:
    StyleDebug(QObject *parent, const QKeySequence &sequence);
    ~StyleDebug() override;

    // Creates a StyleDebug owned by the application and filters every event of every window.
    static StyleDebug *attach(const QKeySequence &sequence);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Each editor window opened, for whoever wants to follow them.
    void editorOpened(QWidget *editor);

private:
    QKeySequence m_sequence;
};
