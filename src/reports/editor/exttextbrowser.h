#pragma once

// A read-only HTML view for report and description pages whose pictures live on web servers. It
// fetches every remote picture in the background through the owner's network access manager
// (answering from its cache when it can), shows a waiting picture until the picture arrives and a
// red alert icon when it cannot be had, and a "Loading images..." badge while downloads run.
//
// What it loads: pictures over https, and over plain http only from the account server's own
// host and port (where the server is reached over http at all); redirects only to such addresses;
// built-in resources; data: URLs. Where there is no SSL, an https picture is simply missing (not
// requested, not logged). Anything else (local files, relative names, other schemes) is refused,
// so a page cannot pull local files into a report that is later printed or shared. Downloads are
// bounded in bytes, pixels and time. Links open outside only for http, https and mailto. URLs are
// logged without query and user info.
//
// GUI thread only; the mutex guards the bookkeeping of running downloads as its own invariant.

#include <QMap>
#include <QMutex>
#include <QHash>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <functional>

class InformationLabel;
class QMovie;
class QNetworkAccessManager;
class QNetworkReply;

class ExtTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent = nullptr);
    ~ExtTextBrowser() override;

    void setOpenLinksInBrowser(bool on);
    bool openLinksInBrowser() const { return m_openLinksInBrowser; }
    void setHtml(const QString &html);
    // Plays the animated picture file wherever the HTML names `url`, started at once.
    void addAnimation(const QUrl &url, const QString &fileName);
    // Each animation and the picture address it plays under.
    const QHash<QMovie *, QUrl> &animations() const { return m_movies; }
    // Every picture the shown document uses, keyed by its URL as written in the HTML.
    QMap<QUrl, QVariant> getImageResources() const;

    QVariant loadResource(int type, const QUrl &name) override;
    void downloadFile(const QUrl &url);

    InformationLabel *loadingLabel() const { return m_loadingLabel; }
    int pendingCount() const;
    QImage waitingPicture() const { return m_waitingPicture; }
    // What stands for a picture that cannot be had: the 24 x 24 alert icon; where the HTML gives
    // the picture a size, the document draws the icon at that size.
    static QImage errorPicture();

    // Whether a remote picture at this address may be fetched at all.
    static bool isRemotePictureAllowed(const QUrl &url);
    // Limits of one picture download.
    static constexpr qint64 MaxPictureBytes = 20 * 1024 * 1024;
    static constexpr qint64 MaxPicturePixels = 50 * 1000 * 1000;
    static constexpr int TransferTimeoutMs = 30000;

private slots:
    void downloadFinished();
    // A new frame of an animation replaces its picture.
    void animationFrameChanged();

private:
    // Every picture the document shows, in document order (a picture shown twice comes twice).
    void forEachPictureUrl(const std::function<void(const QUrl &)> &visit) const;

    void linkClicked(const QUrl &url);
    bool canFetchHttps() const;
    // The picture in the bytes, or a null picture when they hold none or one beyond the limits.
    static QImage decodePicture(const QByteArray &bytes, QString *problem);
    void showPicture(const QUrl &url, const QImage &image);

    QHash<QMovie *, QUrl> m_movies;
    mutable QMutex m_mutex;
    QNetworkAccessManager *m_manager;
    QStringList m_pendingUrls;
    int m_pendingCount = 0;
    InformationLabel *m_loadingLabel;
    bool m_openLinksInBrowser = false;
    QImage m_waitingPicture;
};
