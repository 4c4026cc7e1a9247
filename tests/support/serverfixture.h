#pragma once

#include "lumetraserver.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>

// A scan row stored straight into the stand-in's database (no pictures, no calculation).
struct StoredScan
{
    qint64 card = 0;
    int kind = 2;
    qint64 dt = 1700000000;
    int length = 60;
    QString comments = QStringLiteral("note");
    int label = 0;
    QString fromLogin;
    // The computed scan tree as XML; empty stores none.
    QString result;
    QString login = QStringLiteral("alice");
};

// A stand-in server started in-process on free ports with two accounts, and a client that
// talks to it over real HTTP the way the program does.
class ServerFixture
{
public:
    ServerFixture();
    // On a free port, or on httpPort (another server's that was stopped: the address the client
    // knows, now served from this fixture's store).
    bool start(const ServerOptions &extra = {}, int httpPort = 0);

    LumetraServer &server() { return *m_server; }
    QString dataDir() const { return m_dir.path(); }
    QString base() const;

    // The enciphered login data of an account.
    QString loginData(const QString &login, const QString &password) const;
    // Sends one JSON-RPC request; returns the whole response object (empty on a transport error).
    QJsonObject rpc(const QString &method, QJsonObject params, const QString &login = QStringLiteral("alice"),
                    const QString &password = QStringLiteral("alice-pass"), int *httpStatus = nullptr);
    // The "result" of a call.
    QJsonValue result(const QString &method, const QJsonObject &params,
                      const QString &login = QStringLiteral("alice"),
                      const QString &password = QStringLiteral("alice-pass"));
    QByteArray post(const QByteArray &body, int *httpStatus, bool *networkError = nullptr);
    QByteArray get(const QString &pathAndQuery, int *httpStatus, QByteArray *contentLength = nullptr,
                   bool *networkError = nullptr);

    qint64 addCard(const QString &name, int sex = 0, const QString &birthday = {},
                   const QString &login = QStringLiteral("alice"),
                   const QString &password = QStringLiteral("alice-pass"));

    // The JSON-RPC error code of a response; 0 when it carries none.
    static int rpcErrorCode(const QJsonObject &response);
    // The first entry of a list ("cardslist", "explist", "labellist") in a call's result; empty
    // when the list is missing or empty.
    static QJsonObject firstEntry(const QJsonValue &result, const QString &list);
    // The "id" of that entry; 0 when there is none.
    static qint64 firstId(const QJsonValue &result, const QString &list);

    // Stores a scan row of an account; its id, 0 on failure.
    qint64 insertScan(const StoredScan &scan);

    // Records a full scan of a new card (ten ring pictures posted as a device would), lets the
    // server calculate it and downloads the scan file; empty on any failure.
    QByteArray computeFullScan(const QString &cardName, int sex,
                               const QString &birthday = QStringLiteral("1981-04-12"));

    // A scan's file as the program downloads it ("/nuvo/expget.php"); empty unless the server
    // answers 200. `status` receives the HTTP status.
    QByteArray scanFile(qint64 scanId, int *status = nullptr, const QString &login = QStringLiteral("alice"),
                        const QString &password = QStringLiteral("alice-pass"));
    // scanFile of alice's scan written to `path`; false when the download is empty or failed or the
    // file cannot be written whole.
    bool saveScanFile(qint64 scanId, const QString &path);

    // computeFullScan written to a file "<folder>/<name>.kvx"; the file's path, empty on failure.
    QString saveFullScan(const QString &folder, const QString &cardName, int sex);

    // The calibration parameter set the server sends for `chip` (its "calibration-params.json");
    // false when the file cannot be written.
    bool setCalibrationParams(const QString &chip, const QJsonObject &params);

    // A synthetic 8-bit finger picture: a glowing ring around the centre.
    static QByteArray fingerPng(int seed = 0);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<LumetraServer> m_server;
    QNetworkAccessManager m_nam;
    int m_nextId = 1;
};
