#pragma once

// JSON from outside (server answers, relay frames, request bodies) passes here before Qt's parser.
// Qt 5.15's QJsonDocument::fromJson leaks the earlier value of a key that an object repeats, so a
// peer could grow our memory without bound with {"a":[...],"a":1,...}. JsonGuard scans the text
// once, without recursion, and refuses any object that repeats a key (keys compared after their
// escapes are decoded, so "a" and "\u0061" are one key) and nesting deeper than maxDepth.
// Malformed text that is not caught here is left to Qt's parser to report.

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

class JsonGuard
{
public:
    static constexpr int maxDepth = 512;

    // Empty when the text may be given to Qt's parser, otherwise why not.
    static QString check(const QByteArray &json);

    // check() and then QJsonDocument::fromJson. A refused or malformed text gives a null document
    // and, when error is given, the reason.
    static QJsonDocument parse(const QByteArray &json, QString *error = nullptr);
};
