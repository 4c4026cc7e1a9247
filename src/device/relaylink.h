#pragma once

// The relay transport's WebSocket, on a thread of its own so that a request can wait for its
// answer without processing events on the device thread. Everything of the socket (connecting,
// sending, the periodic list request, reading frames) happens on that thread; the device thread
// sends a frame and waits on a condition that the answer, the time-out or a stop ends.
// The owner moves the link into its thread and deletes it there (deleteLater when the thread ends).

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class QWebSocket;

class RelayLink : public QObject
{
    Q_OBJECT

public:
    using ListHandler = std::function<void(const QJsonObject &list)>;

    // onList runs on the link's thread with the value of every "list" frame.
    RelayLink(int maxTransfer, ListHandler onList);
    ~RelayLink() override;

    // Any thread.
    bool isConnected() const { return m_connected.load(); }
    // Counts the connections made: a new number each time the socket connects.
    int connectionNumber() const { return m_connectionNumber.load(); }
    // Connects to url for account (who the login data in its query names). Keeps a connection
    // that is up or on its way to the same server for the same account: the query itself is not
    // compared, as its login data is enciphered anew for every address built. A connection to
    // another server or for another account is closed first, and the device list it brought is
    // dropped.
    void open(const QUrl &url, const QString &account);
    // Closes the connection (nobody is signed in), drops the device list it brought and forgets
    // the account: the next open() connects afresh, whatever account it names.
    void close();
    void setListing(bool on);
    // Sends the frame and waits, without processing events, for the next "answer" or "getparams"
    // frame: true with its value (an empty text for none) and the bytes the far side still holds.
    // False after msecs without one, as soon as the connection closes, or as soon as stop is set
    // and wake() called.
    bool request(const QString &frame, int msecs, const std::atomic_bool &stop, QJsonValue *answer,
                 int *pendingBytes);
    void wake();

signals:
    void connected();
    void disconnected();

private:
    void openUrl(const QUrl &url, const QString &account);
    void closeConnection();
    void sendListCommand();
    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(const QString &message);
    void connectError();

    const int m_maxTransfer;
    ListHandler m_onList;
    QWebSocket *m_socket;
    QTimer m_listTimer;
    std::atomic_bool m_connected { false };
    std::atomic_int m_connectionNumber { 0 };
    QString m_account; // the account the socket was last opened for; the link's thread only

    QMutex m_mutex;
    QWaitCondition m_answered;
    bool m_hasAnswer = false;
    QJsonValue m_answer;
    int m_pendingBytes = 0;
    quint64 m_closings = 0; // connections closed so far: a waiting request ends with its own
};
