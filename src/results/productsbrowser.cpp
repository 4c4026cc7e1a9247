/*
 * Shows HTML whose pictures arrive later than its text. loadResource() answers from the
 * animations, then from the fetched pictures, and otherwise starts a request and returns nothing;
 * pictureFinished() stores the result and has the page laid out again. m_pending holds the
 * addresses in flight and m_pictures the decoded images, so an address moves from one to the other
 * or, on failure, drops out of both.
 */
#include "productsbrowser.h"

#include "documentanimation.h"
#include "linkopener.h"
#include "reporteditorresources.h"

#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextDocument>

namespace {
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
}

ProductsBrowser::ProductsBrowser(QNetworkAccessManager *network, QWidget *parent)
    : QTextBrowser(parent)
    , m_network(network)
{
    initReportEditorResources();
    connect(this, &QTextBrowser::anchorClicked, this, &ProductsBrowser::linkClicked);
}

void ProductsBrowser::addAnimation(const QString &imageName, const QString &resourcePath)
{
    m_animations.insert(imageName, resourcePath);
    // Adding a name again replaces its player; for a new name take() gives null, which delete
    // ignores.
    delete m_players.take(imageName);
    m_players.insert(imageName, new DocumentAnimation(this, QUrl(imageName), resourcePath));
}

void ProductsBrowser::setOpenLinksInBrowser(bool on)
{
    m_openInBrowser = on;
    // Off for both values of the flag, so QTextBrowser does not navigate by itself; anchorClicked
    // still reaches linkClicked(), which decides.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

bool ProductsBrowser::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QVariant ProductsBrowser::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return {};
    const auto animation = m_animations.constFind(name.toString());
    if (animation != m_animations.constEnd()) {
        const DocumentAnimation *player = m_players.value(animation.key());
        const QImage frame = player ? player->currentFrame() : QImage();
        // While the player has no frame, the picture is read straight from its resource.
        return frame.isNull() ? QImageReader(*animation).read() : frame;
    }
    if (m_pictures.contains(name))
        return m_pictures.value(name);
    if (!isWebUrl(name) || !m_network || m_pending.contains(name))
        return {};
    // Layout may ask for an address repeatedly; this mark keeps it to one request at a time.
    m_pending.insert(name);
    QNetworkRequest request(name);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, name] { pictureFinished(reply, name); });
    return {};
}

void ProductsBrowser::pictureFinished(QNetworkReply *reply, const QUrl &url)
{
    reply->deleteLater();
    m_pending.remove(url);
    // Checked again because a redirect may have led to another address.
    if (reply->error() != QNetworkReply::NoError || !isWebUrl(reply->url()))
        return;
    QImage image;
    // Reads at most 8 * 1024 * 1024 = 8388608 bytes; data that does not decode is dropped.
    if (!image.loadFromData(reply->read(kMaxPictureBytes)))
        return;
    // Keyed by the address in the HTML, not the redirected one, because loadResource() looks it up
    // by the former.
    m_pictures.insert(url, image);
    document()->addResource(QTextDocument::ImageResource, url, image);
    // Lay the text out again so the picture takes its place.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
    emit pictureLoaded(url);
}

QTextDocument *ProductsBrowser::printableDocument(QObject *parent) const
{
    QTextDocument *copy = document()->clone(parent);
    for (auto it = m_pictures.constBegin(); it != m_pictures.constEnd(); ++it)
        copy->addResource(QTextDocument::ImageResource, it.key(), it.value());
    // An animation becomes a still image in the copy.
    for (auto it = m_animations.constBegin(); it != m_animations.constEnd(); ++it)
        copy->addResource(QTextDocument::ImageResource, QUrl(it.key()), QImage(it.value()));
    return copy;
}

QMap<QUrl, QVariant> ProductsBrowser::getImageResources() const
{
    QMap<QUrl, QVariant> resources;
    for (auto it = m_pictures.constBegin(); it != m_pictures.constEnd(); ++it)
        resources.insert(it.key(), it.value());
    return resources;
}

void ProductsBrowser::linkClicked(const QUrl &url)
{
    if (!m_openInBrowser)
        return;
    if (!isWebUrl(url)) {
        emit linkRefused(url);
        return;
    }
    LinkOpener::open(url);
}
