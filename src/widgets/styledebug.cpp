/*
 * attach puts a filter on the application object, which owns it; key presses then pass eventFilter
 * before their widget, and a matching one is consumed there.
 */
#include "styledebug.h"

#include "editstyleform.h"

#include <QApplication>
#include <QKeyEvent>

StyleDebug::StyleDebug(QObject *parent, const QKeySequence &sequence)
    : QObject(parent)
    , m_sequence(sequence)
{
}

StyleDebug::~StyleDebug() = default;

StyleDebug *StyleDebug::attach(const QKeySequence &sequence)
{
    auto *filter = new StyleDebug(qApp, sequence);
    qApp->installEventFilter(filter);
    return filter;
}

bool StyleDebug::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // key() carries no modifiers, so only a sequence of one bare key can match.
        if (QKeySequence(key->key()) == m_sequence) {
            auto *editor = new EditStyleForm(nullptr);
            editor->show();
            emit editorOpened(editor);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
