#pragma once

// A text browser for HTML that comes from outside (product lists of the account server): it
// fetches its pictures itself, but only over http and https, plays named local animations in
// place of image names, and opens clicked links in the system browser only for http and https.
// Every other link or picture address is ignored. GUI thread only.

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class DocumentAnimation;
class QNetworkAccessManager;
class QNetworkReply;
class QTextDocument;

class ProductsBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    ProductsBrowser(QNetworkAccessManager *network, QWidget *parent = nullptr);

    // Plays the (animated) picture of `resourcePath` wherever the HTML names `imageName`.
    void addAnimation(const QString &imageName, const QString &resourcePath);
    void setOpenLinksInBrowser(bool on);
    bool openLinksInBrowser() const { return m_openInBrowser; }

    static bool isWebUrl(const QUrl &url);
    // A copy of the shown document with the pictures fetched so far, for printing without
    // touching the page on screen.
    QTextDocument *printableDocument(QObject *parent) const;
    // The pictures fetched so far, keyed by their address as the HTML writes it, for documents
    // that show the same pictures (the conclusions report).
    QMap<QUrl, QVariant> getImageResources() const;
    QVariant loadResource(int type, const QUrl &name) override;

    // Addresses of pictures asked for and not fetched (refused schemes are never asked).
    QSet<QUrl> pendingPictures() const { return m_pending; }

signals:
    void pictureLoaded(const QUrl &url);
    void linkRefused(const QUrl &url);

private:
    void pictureFinished(QNetworkReply *reply, const QUrl &url);
    void linkClicked(const QUrl &url);

    QNetworkAccessManager *m_network;
    QHash<QString, QString> m_animations;
    QHash<QString, DocumentAnimation *> m_players;
    QHash<QUrl, QImage> m_pictures;
    QSet<QUrl> m_pending;
    bool m_openInBrowser = false;
};
