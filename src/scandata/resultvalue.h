#pragma once

// Compare-then-assign for the notifying properties of result objects: a setter emits its signal
// only when assignValue() reports a change. Doubles use Qt's fuzzy comparison
// (|a - b| * 1e12 <= min(|a|, |b|), so 0 only equals 0); every other type plain inequality.

#include <QtGlobal>

inline bool assignValue(double &target, double value)
{
    if (qFuzzyCompare(target, value))
        return false;
    target = value;
    return true;
}

template<typename T> bool assignValue(T &target, const T &value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}

// Defines Class::Setter(Type value): assigns the member through assignValue() and emits signal()
// when it changed.
#define LUMETRA_NOTIFYING_SETTER(Class, Setter, member, Type, signal)                                        \
    void Class::Setter(Type value)                                                                           \
    {                                                                                                        \
        if (assignValue(member, value))                                                                      \
            emit signal();                                                                                   \
    }
