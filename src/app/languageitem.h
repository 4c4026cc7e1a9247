/*
 * Holds a language's name and code as notifying properties, so that bindings and generic property
 * readers can use it.
 */
#pragma once

// One offered language: its own display name and the code taken from its translation file.

#include <QObject>

class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    explicit LanguageItem(const QString &name = QString(), const QString &locale = QString(),
                          QObject *parent = nullptr)
        : QObject(parent)
        , m_name(name)
        , m_locale(locale)
    {
    }

    QString name() const { return m_name; }
    QString locale() const { return m_locale; }
    void setName(const QString &name)
    {
        // An equal value emits nothing, so two objects that set each other's name do not loop.
        if (name == m_name)
            return;
        m_name = name;
        emit nameChanged();
    }
    void setLocale(const QString &locale)
    {
        if (locale == m_locale)
            return;
        // Stored before the signal, so a slot that calls locale() reads the new code.
        m_locale = locale;
        emit localeChanged();
    }

signals:
    void nameChanged();
    void localeChanged();

private:
    QString m_name;
    QString m_locale;
};
