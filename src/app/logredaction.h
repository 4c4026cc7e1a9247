#pragma once

// Keeps secrets out of the program log. Apply before a JSON-RPC message, relay frame, URL or
// form body is written: the values of "logindata", "pass" and "password" become "***" (JSON
// members and URL query / form items alike, keys matched without regard to case), and JSON
// strings longer than maxBase64 characters that look like Base64 are shortened to their first 32
// characters plus a note of their length. The shape of the text (first line "{", quoting)
// stays as it was, so the log viewer still recognises it.

#include <QJsonObject>
#include <QString>
#include <QUrl>

QString redactSecrets(const QString &text, int maxBase64 = 256);
QString redactUrl(const QUrl &url);
QJsonObject redactJson(const QJsonObject &object, int maxBase64 = 256);
