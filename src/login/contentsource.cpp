/*
 * Builds the request envelope with its enciphered login and reduces an answer to a JSON value, an
 * object or a number; a subclass does the sending. The object and number forms of the blocking
 * call both go through the QJsonValue form, which hands the answer to responseResult. Until
 * setLoginPassword has run, createMessage sends an empty "logindata".
 */
#include "contentsource.h"

#include "cipherkey.h"
#include "jsoninteger.h"
#include "serverlog.h"
#include "simplecrypt.h"

#include <limits>

ContentSource::ContentSource(QObject *parent)
    : QObject(parent)
{
    // Queued connections copy signal arguments by meta type, so the argument type of ready() has
    // to be registered before one delivers it.
    qRegisterMetaType<QJsonRpcMessage>();
}

QString ContentSource::loginDataPlainText(const QString &login, const QString &password)
{
    return login + QStringLiteral("|||") + password + QStringLiteral("|||") + QStringLiteral("lumetra");
}

QString ContentSource::encipher(const QString &plain)
{
    SimpleCrypt crypt(programCipherKey());
    crypt.setCompressionMode(SimpleCrypt::CompressionOff);
    return crypt.encryptToString(plain);
}

QString ContentSource::decipher(const QString &cipherText)
{
    SimpleCrypt crypt(programCipherKey());
    crypt.setCompressionMode(SimpleCrypt::CompressionOff);
    return crypt.decryptToString(cipherText);
}

void ContentSource::setLoginPassword(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
    // A snapshot for loginData() alone; createMessage enciphers again from m_login and m_password.
    m_loginData = encipher(loginDataPlainText(login, password));
    m_hasLogin = true;
}

QJsonRpcMessage ContentSource::createMessage(const QString &method, const QJsonObject &params) const
{
    QJsonObject named = params;
    // Enciphered afresh for every request: its random byte makes each envelope different.
    named.insert(QStringLiteral("logindata"),
                 m_hasLogin ? encipher(loginDataPlainText(m_login, m_password)) : QString());
    return QJsonRpcMessage::createRequest(method, named);
}

bool ContentSource::responseResult(const QJsonRpcMessage &response, QJsonValue &result)
{
    // Every type but Response counts as a failure, an invalid message too, and leaves result
    // untouched.
    if (response.type() != QJsonRpcMessage::Response) {
        serverLog(QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
        return false;
    }
    result = response.result();
    return true;
}

std::optional<int> ContentSource::resultCode(const QJsonValue &value)
{
    return jsonIntValue(value);
}

int ContentSource::numberResult(const QString &method, const QJsonValue &value)
{
    // 7 gives 7 and {"errorcode": 3} gives 3, while {} or true is logged and gives -1.
    if (const auto code = resultCode(value))
        return *code;
    // A number method that answers something else has not succeeded; an object speaks through its
    // "errorcode".
    if (value.isObject()) {
        if (const auto code = resultCode(value.toObject().value(QStringLiteral("errorcode"))))
            return *code;
    }
    serverLog(QStringLiteral("Err: %1 answered no number").arg(method));
    return -1;
}

bool ContentSource::sendSimpleBlockingRequest(const QString &method, const QJsonObject &params,
                                              QJsonValue &result)
{
    return responseResult(sendBlockingRequest(method, params), result);
}

bool ContentSource::sendSimpleBlockingRequest(const QString &method, const QJsonObject &params,
                                              QJsonObject &result)
{
    QJsonValue value;
    if (!sendSimpleBlockingRequest(method, params, value))
        return false;
    // A result that is no object still returns true, so callers must check for the fields they
    // need.
    result = value.toObject();
    return true;
}

int ContentSource::sendSimpleBlockingRequest(const QString &method, const QJsonObject &params)
{
    QJsonValue value;
    // A -1 from here looks the same as a -1 sent by the server; only the log tells them apart.
    if (!sendSimpleBlockingRequest(method, params, value))
        return -1;
    return numberResult(method, value);
}
