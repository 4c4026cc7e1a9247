#pragma once

// Checks for form handlers that Qt connects by name: a slot on_<objectName>_<signal>(<args>) of a
// form is connected to that signal of its child of that object name, by setupUi for .ui forms and
// by QMetaObject::connectSlotsByName for forms built in code. A handler left as a plain function
// is never connected that way; one connected by name and again with connect() runs twice a click;
// a child named otherwise leaves the handler unconnected and only a warning says so.

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records Qt's warnings about connecting slots by name ("No matching signal for on_...") while it
// lives; other messages go on to the handler that was installed before.
class ByNameWarnings
{
public:
    ByNameWarnings()
    {
        seen().clear();
        previous() = qInstallMessageHandler(&ByNameWarnings::handle);
    }
    ~ByNameWarnings() { qInstallMessageHandler(previous()); }
    ByNameWarnings(const ByNameWarnings &) = delete;
    ByNameWarnings &operator=(const ByNameWarnings &) = delete;

    QStringList messages() const { return seen(); }

private:
    static QStringList &seen()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("connectSlotsByName")))
            seen().append(message);
        if (previous())
            previous()(type, context, message);
    }
};

// How many connections lead from `signal` of `sender` to `slot` of `receiver`, as Qt's own dump of
// the sender's connections lists them. (A disconnect() with the slot removes every such connection
// at once, so it cannot tell one from two.)
inline int connectionCount(QObject *sender, const QMetaMethod &signal, QObject *receiver, const QMetaMethod &slot)
{
    static QStringList *lines = nullptr;
    QStringList captured;
    lines = &captured;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { lines->append(message.split(QLatin1Char('\n'))); });
    sender->dumpObjectInfo();
    qInstallMessageHandler(previous);
    lines = nullptr;

    // A signal with a default argument (QAction::triggered) is listed under its full signature,
    // whichever form it was connected with: match it by name.
    const QString signalLine = QStringLiteral("signal: ") + QString::fromLatin1(signal.name()) + QLatin1Char('(');
    const QString target = QStringLiteral("--> %1::%2 %3")
                               .arg(QLatin1String(receiver->metaObject()->className()),
                                    receiver->objectName().isEmpty() ? QStringLiteral("unnamed") : receiver->objectName(),
                                    QString::fromLatin1(slot.methodSignature()));
    int count = 0;
    bool inSignal = false;
    for (const QString &raw : qAsConst(captured)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("signal: ")) || line == QLatin1String("SIGNALS IN"))
            inSignal = line.startsWith(signalLine);
        else if (inSignal && line == target)
            ++count;
    }
    return count;
}

// The handlers of a form class that Qt connects by name, normalized: `named` (those the form must
// have, slots or not) first, then every other slot of the class and its bases named
// on_<object>_<signal>, read from the meta-object.
inline QList<QByteArray> byNameHandlerSignatures(const QMetaObject &meta, const QList<QByteArray> &named = {})
{
    QList<QByteArray> handlers;
    for (const QByteArray &handler : named) {
        const QByteArray normalized = QMetaObject::normalizedSignature(handler.constData());
        if (!handlers.contains(normalized))
            handlers << normalized;
    }
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // A slot with default arguments is listed again, cloned, for each shorter signature.
        if (method.methodType() == QMetaMethod::Slot && method.name().startsWith("on_")
            && !(method.attributes() & QMetaMethod::Cloned) && !handlers.contains(method.methodSignature()))
            handlers << method.methodSignature();
    }
    return handlers;
}

// What is wrong with the handlers that `form` has connected by name, the faults joined by "; ", or
// an empty text when nothing is. The handlers are read from the form's meta-object: every slot named
// on_<object>_<signal>, so that a handler added later is checked without being listed. Each must be
// private (or public when `publicHandlers` names it), an object of the name it gives (the form or
// one of its children) must have the signal, and that signal must reach the handler exactly once,
// from one object of that name, and reach the form no other way. `named` are the handlers the form
// must have: one that is no slot (a plain function connected by hand, say) is a fault, as is a
// form without any handler. The check disconnects the handlers: give it a form made for the check.
inline QString byNameHandlerFaults(QObject *form, const QList<QByteArray> &named = {},
                                       const QList<QByteArray> &publicHandlers = {})
{
    const QMetaObject *meta = form->metaObject();
    QStringList faults;
    QList<QByteArray> publics;
    for (const QByteArray &handler : publicHandlers)
        publics << QMetaObject::normalizedSignature(handler.constData());

    QList<QMetaMethod> handlers;
    for (const QByteArray &handler : byNameHandlerSignatures(*meta, named)) {
        const int index = meta->indexOfSlot(handler.constData());
        if (index < 0)
            faults << QStringLiteral("%1 is not a slot").arg(QLatin1String(handler));
        else
            handlers << meta->method(index);
    }
    if (handlers.isEmpty() && named.isEmpty())
        faults << QStringLiteral("%1 has no handler connected by name").arg(QLatin1String(meta->className()));

    // The objects in the order Qt connects by name: the children, then the form itself.
    QObjectList objects = form->findChildren<QObject *>();
    objects << form;
    for (const QMetaMethod &slot : qAsConst(handlers)) {
        const QByteArray signature = slot.methodSignature();
        const QString name = QLatin1String(signature);
        const QMetaMethod::Access access
            = publics.contains(signature) ? QMetaMethod::Public : QMetaMethod::Private;
        if (slot.access() != access)
            faults << QStringLiteral("%1 has access %2, not %3").arg(name).arg(slot.access()).arg(access);

        int sources = 0;
        int connections = 0;
        QObject *connected = nullptr;
        QMetaMethod connectedSignal;
        for (QObject *object : qAsConst(objects)) {
            const QByteArray objectName = object->objectName().toLatin1();
            const QByteArray prefix = "on_" + objectName + '_';
            if (objectName.isEmpty() || !signature.startsWith(prefix))
                continue;
            const int signalIndex
                = object->metaObject()->indexOfSignal(signature.mid(prefix.size()).constData());
            if (signalIndex < 0)
                continue;
            ++sources;
            const QMetaMethod signal = object->metaObject()->method(signalIndex);
            const int count = connectionCount(object, signal, form, slot);
            if (count > 0) {
                connections += count;
                connected = object;
                connectedSignal = signal;
            }
        }
        if (sources == 0) {
            faults << QStringLiteral("no object has the signal of %1").arg(name);
        } else if (connections == 0) {
            faults << QStringLiteral("%1 is not connected by name").arg(name);
        } else if (connections > 1) {
            faults << QStringLiteral("%1 is connected more than once").arg(name);
        } else {
            QObject::disconnect(connected, connectedSignal, form, slot);
            // Whatever else still leads from this signal to the form (a connect() to the same
            // handler, a lambda calling it) would run next to it.
            if (QObject::disconnect(connected, connectedSignal, form, QMetaMethod()))
                faults << QStringLiteral("%1 is connected more than once").arg(name);
        }
    }
    return faults.join(QStringLiteral("; "));
}

// The same for a form whose handlers' object names recur inside views made after the form (an
// embedded window with actions of the same names): Qt connects by name before those views exist,
// so the form's own object `child` is the one whose signal must reach the handler, once, and no
// other object of that name may reach it. The check disconnects the handler.
inline QString byNameHandlerFault(QObject *form, QObject *child, const char *signature,
                                  QMetaMethod::Access access)
{
    const QMetaObject *meta = form->metaObject();
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int slotIndex = meta->indexOfSlot(normalized.constData());
    if (slotIndex < 0)
        return QStringLiteral("%1 is not a slot").arg(QLatin1String(normalized));
    const QMetaMethod slot = meta->method(slotIndex);
    if (slot.access() != access)
        return QStringLiteral("%1 has access %2, not %3")
            .arg(QLatin1String(normalized))
            .arg(slot.access())
            .arg(access);
    if (!child)
        return QStringLiteral("no object for %1").arg(QLatin1String(normalized));
    const QByteArray objectName = child->objectName().toLatin1();
    const QByteArray prefix = "on_" + objectName + '_';
    if (objectName.isEmpty() || !normalized.startsWith(prefix))
        return QStringLiteral("%1 does not name \"%2\"").arg(QLatin1String(normalized), child->objectName());
    const QByteArray signalSignature = normalized.mid(prefix.size());
    const int signalIndex = child->metaObject()->indexOfSignal(signalSignature.constData());
    if (signalIndex < 0)
        return QStringLiteral("\"%1\" has no signal for %2")
            .arg(child->objectName(), QLatin1String(normalized));
    const QMetaMethod signal = child->metaObject()->method(signalIndex);

    QObjectList others = form->findChildren<QObject *>(child->objectName());
    others.removeAll(child);
    for (QObject *other : qAsConst(others)) {
        const int otherIndex = other->metaObject()->indexOfSignal(signalSignature.constData());
        if (otherIndex >= 0
            && QObject::disconnect(other, other->metaObject()->method(otherIndex), form, slot))
            return QStringLiteral("%1 is connected to another \"%2\"")
                .arg(QLatin1String(normalized), child->objectName());
    }
    if (connectionCount(child, signal, form, slot) > 1)
        return QStringLiteral("%1 is connected more than once").arg(QLatin1String(normalized));
    if (!QObject::disconnect(child, signal, form, slot))
        return QStringLiteral("%1 is not connected by name").arg(QLatin1String(normalized));
    if (QObject::disconnect(child, signal, form, QMetaMethod()))
        return QStringLiteral("%1 is connected more than once").arg(QLatin1String(normalized));
    return QString();
}

// Checks for handlers that a window connects itself, with a pointer-to-member connect(), to a
// signal of another object rather than by name (a plot stack's signal, a button made in code). Such
// a handler must still be a slot, so that a caller finds it through the meta-object. Which function
// a pointer-to-member connection calls cannot be read back, so what the signal does is left to the
// behaviour tests of the window.

// What is wrong with the handler `signature` of `window`, or an empty text when nothing is: it
// must be a slot with the given access; when `sender` is given, its `signal` must be connected to
// the window. The check disconnects the signal from the window: give it a window made for the
// check.
inline QString signalHandlerFault(QObject *window, const char *signature, QMetaMethod::Access access,
                                  QObject *sender = nullptr, const char *signal = nullptr)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int slotIndex = window->metaObject()->indexOfSlot(normalized.constData());
    if (slotIndex < 0)
        return QStringLiteral("%1 is not a slot").arg(QLatin1String(normalized));
    const QMetaMethod slot = window->metaObject()->method(slotIndex);
    if (slot.access() != access)
        return QStringLiteral("%1 has access %2, not %3")
            .arg(QLatin1String(normalized))
            .arg(slot.access())
            .arg(access);
    if (!sender)
        return QString();
    const QByteArray signalSignature = QMetaObject::normalizedSignature(signal);
    const int signalIndex = sender->metaObject()->indexOfSignal(signalSignature.constData());
    if (signalIndex < 0)
        return QStringLiteral("the sender has no signal %1").arg(QLatin1String(signalSignature));
    if (!QObject::disconnect(sender, sender->metaObject()->method(signalIndex), window, QMetaMethod()))
        return QStringLiteral("%1 does not reach the window").arg(QLatin1String(signalSignature));
    return QString();
}
