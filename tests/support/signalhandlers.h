#pragma once

// Checks for handlers that a window connects itself, with a pointer-to-member connect(), to a
// signal of another object rather than by name (a plot stack's signal, a button made in code). Such
// a handler must still be a slot, so that a caller finds it through the meta-object. Which function
// a pointer-to-member connection calls cannot be read back, so what the signal does is left to the
// behaviour tests of the window.

#include <QMetaMethod>
#include <QObject>
#include <QString>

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
