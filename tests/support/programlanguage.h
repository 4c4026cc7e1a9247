#pragma once

// The program's translation into one language, installed for as long as the object lives; English,
// the language of the program's own texts, installs nothing.

#include "lumetraresources.h"

#include <QCoreApplication>
#include <QTranslator>

class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString &code)
    {
        lumetraInitResources();
        if (code.isEmpty() || code == QLatin1String("en")) {
            m_loaded = true;
            return;
        }
        m_loaded = m_translator.load(QStringLiteral("lumetra_%1.qm").arg(code), QStringLiteral(":/lang"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~ProgramLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
