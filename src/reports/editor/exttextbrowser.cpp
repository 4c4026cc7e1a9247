#include "exttextbrowser.h"

#include "debuglogger.h"
#include "drawingutils.h"
#include "informationlabel.h"
#include "linkopener.h"
#include "networkmanager.h"
#include "reporteditorresources.h"
#include "serveraddress.h"

#include <QAbstractNetworkCache>
#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QMovie>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QSslSocket>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>

#include <memory>

namespace {

// The address as it may be logged or shown: no query, no user name or password.
QString browserLoggedUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// An error text of the network layer with every form of the address in it made loggable.
QString browserLoggedError(const QNetworkReply *reply)
{
    QString text = reply->errorString();
    const QUrl url = reply->url();
    for (const QString &form : { url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString() })
        if (!form.isEmpty())
            text.replace(form, browserLoggedUrl(url));
    return text;
}

const char *const PictureNameProperty = "pictureName";

QUrl pictureName(const QNetworkReply *reply)
{
    const QVariant name = reply->property(PictureNameProperty);
    return name.isValid() ? name.toUrl() : reply->url();
}

bool browserSameHost(const QUrl &a, const QUrl &b)
{
    // The URL parser writes address literals in one canonical form; names differ only in case.
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0;
}

bool browserIsBuiltIn(const QUrl &url)
{
    return url.scheme() == QLatin1String("qrc")
        || (url.scheme().isEmpty() && url.path().startsWith(QLatin1String(":/")));
}

} // namespace

ExtTextBrowser::ExtTextBrowser(QNetworkAccessManager *manager, QWidget *parent)
    : QTextBrowser(parent)
    , m_manager(manager)
    , m_loadingLabel(new InformationLabel(this))
{
    initReportEditorResources();
    m_waitingPicture = QImageReader(QStringLiteral(":/images/loader@2x.gif")).read();

    m_loadingLabel->setText(tr("Loading images..."));
    m_loadingLabel->setStyle(InformationLabel::PlainStyle);
    m_loadingLabel->setWordWrap(false);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->setMargins(10);
    m_loadingLabel->setTextColor(Qt::white);
    // White text needs a box of its own colour to stay readable over a white page.
    m_loadingLabel->setBgColors(QColor(80, 171, 194, 230), QColor(80, 171, 194, 128));
    m_loadingLabel->adjustSize();
    m_loadingLabel->move(0, 0);
    m_loadingLabel->hide();

    connect(this, &QTextBrowser::anchorClicked, this, &ExtTextBrowser::linkClicked, Qt::DirectConnection);
}

ExtTextBrowser::~ExtTextBrowser() = default;

void ExtTextBrowser::setOpenLinksInBrowser(bool on)
{
    m_openLinksInBrowser = on;
    setOpenLinks(!on);
}

void ExtTextBrowser::setHtml(const QString &html)
{
    QTextBrowser::setHtml(html);
}

void ExtTextBrowser::linkClicked(const QUrl &url)
{
    if (m_openLinksInBrowser)
        LinkOpener::open(url);
}

bool ExtTextBrowser::isRemotePictureAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return QSslSocket::supportsSsl();
    if (url.scheme() == QLatin1String("http")) {
        // Plain http only to the account server itself (its address is http only on this
        // machine or where the settings allow it), never to another port or host.
        const QString country = NetworkManager::exists() ? NetworkManager::instance()->country() : QString();
        const QUrl server = ServerAddress::forCountry(country);
        return server.scheme() == QLatin1String("http") && browserSameHost(url, server)
            && url.port(80) == server.port(80);
    }
    return false;
}

bool ExtTextBrowser::canFetchHttps() const
{
    // The owner's manager knows whether it speaks https (only where the platform has SSL).
    if (m_manager)
        return m_manager->supportedSchemes().contains(QStringLiteral("https"));
    return QSslSocket::supportsSsl();
}

int ExtTextBrowser::pendingCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_pendingCount;
}

QImage ExtTextBrowser::errorPicture()
{
    initReportEditorResources();
    return QIcon(QStringLiteral(":/images/icons/alert-circle-outline_red.svg")).pixmap(24, 24).toImage();
}

QImage ExtTextBrowser::decodePicture(const QByteArray &bytes, QString *problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) {
        *problem = QStringLiteral("picture too large (%1 x %2)").arg(size.width()).arg(size.height());
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull())
        *problem = QStringLiteral("not a picture: ") + reader.errorString();
    return image;
}

QVariant ExtTextBrowser::loadResource(int type, const QUrl &name)
{
    if (name.isEmpty())
        return QVariant();
    // An animation plays under its name: its frame, never a refusal of the name.
    for (auto it = m_movies.cbegin(); it != m_movies.cend(); ++it)
        if (it.value() == name) {
            const QImage frame = it.key()->currentImage();
            if (!frame.isNull())
                return frame;
        }
    const QString scheme = name.scheme();
    // Without SSL an https picture cannot be had at all: it is not asked for and not reported,
    // the text browser's own loading leaves it missing (it reads no files for such an address).
    if (scheme == QLatin1String("https") && !canFetchHttps())
        return QTextBrowser::loadResource(type, name);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (type != QTextDocument::ImageResource)
            return QVariant(QByteArray("")); // only pictures are fetched
        if (!isRemotePictureAllowed(name)) {
            DebugLogger::instance()->write(QStringLiteral("Picture refused: ") + browserLoggedUrl(name));
            return errorPicture();
        }
        if (QAbstractNetworkCache *cache = m_manager ? m_manager->cache() : nullptr) {
            std::unique_ptr<QIODevice> cached(cache->data(name));
            if (cached) {
                QString problem;
                const QImage image = decodePicture(cached->read(MaxPictureBytes + 1), &problem);
                if (!image.isNull())
                    return image;
            }
        }
        downloadFile(name);
        return m_waitingPicture;
    }
    if (browserIsBuiltIn(name)) {
        QFile file(scheme.isEmpty() ? name.path() : QLatin1Char(':') + name.path());
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
        return QVariant();
    }
    if (scheme == QLatin1String("data"))
        return QVariant(); // decoded by the document itself
    // Local files, relative names and other schemes are not loaded. A value must be returned:
    // with none, the document would read a local file on its own.
    DebugLogger::instance()->write(QStringLiteral("Picture refused: ") + browserLoggedUrl(name));
    return type == QTextDocument::ImageResource ? QVariant(errorPicture()) : QVariant(QByteArray(""));
}

void ExtTextBrowser::downloadFile(const QUrl &url)
{
    const QString text = url.toString();
    {
        QMutexLocker locker(&m_mutex);
        if (m_pendingUrls.contains(text))
            return;
        DebugLogger::instance()->write(QStringLiteral("Start download image: ") + browserLoggedUrl(url));
        if (m_pendingCount++ == 0)
            m_loadingLabel->show();
        m_pendingUrls.append(text);
    }
    if (!m_manager) {
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(TransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    reply->setParent(this);
    // The picture's name in the document; the reply's own address follows a redirect.
    reply->setProperty(PictureNameProperty, url);
    connect(reply, &QNetworkReply::finished, this, &ExtTextBrowser::downloadFinished);
    // A body beyond the limit is not read to its end.
    QPointer<QNetworkReply> guard(reply);
    // A redirect goes only where a picture could be fetched from in the first place: the
    // server's plain http must not lead on to plain http elsewhere.
    connect(reply, &QNetworkReply::redirected, this, [guard](const QUrl &target) {
        if (!guard)
            return;
        if (isRemotePictureAllowed(target)) {
            emit guard->redirectAllowed();
        } else {
            DebugLogger::instance()->write(QStringLiteral("Redirect refused: ") + browserLoggedUrl(target));
            guard->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [guard](qint64 received, qint64 total) {
        if (guard && (received > MaxPictureBytes || total > MaxPictureBytes))
            guard->abort();
    });
}

void ExtTextBrowser::downloadFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    {
        QMutexLocker locker(&m_mutex);
        // Every finish counts off one download; the count stays at zero at least, or the badge
        // would not come back with the next download.
        if (m_pendingCount-- <= 1) {
            m_pendingCount = 0;
            m_loadingLabel->hide();
        }
        if (reply)
            m_pendingUrls.removeAll(pictureName(reply).toString());
    }
    if (!reply) {
        DebugLogger::instance()->write(QStringLiteral("Invalid reply in finished."));
        return;
    }
    const QUrl url = pictureName(reply);
    if (reply->error() != QNetworkReply::NoError) {
        DebugLogger::instance()->write(browserLoggedError(reply));
        showPicture(url, errorPicture());
    } else {
        QString problem;
        const QByteArray bytes = reply->read(MaxPictureBytes + 1);
        const QImage image = bytes.size() > MaxPictureBytes ? QImage() : decodePicture(bytes, &problem);
        if (image.isNull()) {
            if (problem.isEmpty())
                problem = QStringLiteral("picture too large");
            DebugLogger::instance()->write(browserLoggedUrl(url) + QStringLiteral(": ") + problem);
            showPicture(url, errorPicture());
        } else {
            showPicture(url, image);
        }
    }
    reply->deleteLater();
}

void ExtTextBrowser::showPicture(const QUrl &url, const QImage &image)
{
    document()->addResource(QTextDocument::ImageResource, url, image);
    // Pictures without sizes in the HTML take their own size: lay the text out again.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

void ExtTextBrowser::addAnimation(const QUrl &url, const QString &fileName)
{
    auto *movie = new QMovie(fileName, QByteArray(), this);
    if (!movie->isValid())
        DebugLogger::instance()->write(
            QStringLiteral("Cannot play the animation %1: %2").arg(fileName, movie->lastErrorString()));
    m_movies.insert(movie, url);
    connect(movie, &QMovie::frameChanged, this, &ExtTextBrowser::animationFrameChanged);
    movie->start();
}

void ExtTextBrowser::animationFrameChanged()
{
    auto *movie = qobject_cast<QMovie *>(sender());
    if (!movie)
        return;
    document()->addResource(QTextDocument::ImageResource, m_movies.value(movie), movie->currentImage());
    viewport()->update();
}

void ExtTextBrowser::forEachPictureUrl(const std::function<void(const QUrl &)> &visit) const
{
    forEachDocumentPicture(document(), 0, INT_MAX, [&visit](const QTextFragment &fragment) {
        visit(QUrl(fragment.charFormat().toImageFormat().name()));
    });
}

QMap<QUrl, QVariant> ExtTextBrowser::getImageResources() const
{
    QMap<QUrl, QVariant> resources;
    forEachPictureUrl([&](const QUrl &url) {
        if (!resources.contains(url))
            resources.insert(url, document()->resource(QTextDocument::ImageResource, url));
    });
    return resources;
}
