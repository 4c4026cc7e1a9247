#pragma once

// The interface through which every JSON-RPC request reaches the account server. A content
// source wraps the caller's named parameters into the request envelope: it adds "logindata",
// the login, "|||", the password digest, "|||" and "lumetra", enciphered with the program's
// string cipher (compression off, CRC kept; a random byte makes every text different). A
// caller's own "logindata" is replaced. GUI thread only.

#include "qjsonrpcmessage.h"

#include <QJsonObject>
#include <QObject>

#include <optional>

class ContentSource : public QObject
{
    Q_OBJECT

public:
    explicit ContentSource(QObject *parent = nullptr);

    Q_INVOKABLE void setLoginPassword(const QString &login, const QString &password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString loginData() const { return m_loginData; }
    bool isInit() const { return m_init; }

    QJsonRpcMessage createMessage(const QString &method, const QJsonObject &params) const;

    // The answer's "result" in result; false (and "Err: ..." in the log) for an error response.
    bool sendSimpleBlockingRequest(const QString &method, const QJsonObject &params, QJsonValue &result);
    // The same with the result as an object (an empty one when the result is not an object).
    bool sendSimpleBlockingRequest(const QString &method, const QJsonObject &params, QJsonObject &result);
    // For methods whose result is a number: the number; -1 for an error response and for a result
    // that is no number. An object result stands for its numeric "errorcode".
    int sendSimpleBlockingRequest(const QString &method, const QJsonObject &params);

    // How the blocking calls read an answer, for callers that send asynchronously: the "result"
    // of a response (false, and "Err: ..." in the log, for an error response), and the number a
    // number method answered (-1 when it answered none).
    static bool responseResult(const QJsonRpcMessage &response, QJsonValue &result);
    static int numberResult(const QString &method, const QJsonValue &value);
    // A result code as the server sent it: a JSON number that is a whole number in int range.
    // Nothing for any other value (2.5 or 1e10 must not read as a truncated or default code).
    static std::optional<int> resultCode(const QJsonValue &value);

    // The plain text of the login data for the given login and digest.
    static QString loginDataPlainText(const QString &login, const QString &password);
    // Enciphers or deciphers with the program's cipher and key, compression off.
    static QString encipher(const QString &plain);
    static QString decipher(const QString &cipherText);

public slots:
    virtual void sendRequest(const QString &method, const QJsonObject &namedParameters) = 0;
    virtual QJsonRpcMessage sendBlockingRequest(const QString &method, const QJsonObject &namedParameters)
        = 0;

signals:
    void ready(const QJsonRpcMessage &response);

protected:
    bool m_init = false;

private:
    QString m_login;
    QString m_password;
    QString m_loginData;
    bool m_hasLogin = false;
};
