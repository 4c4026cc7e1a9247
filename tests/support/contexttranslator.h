#pragma once

// A translator that answers every text with its context in front ("Context|text"), so a test sees
// in which translation context a window looks its texts up.

#include <QString>
#include <QTranslator>

class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QStringLiteral("%1|%2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};
