#include "deferredicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

// One SVG file's picture, read when it is first drawn or measured and shared by the copies of an
// icon, so that it is read once.
class SvgPicture
{
public:
    explicit SvgPicture(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    const QString &fileName() const { return m_fileName; }
    bool isRead() const { return m_renderer != nullptr; }
    QSvgRenderer &renderer()
    {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_fileName);
        return *m_renderer;
    }

private:
    QString m_fileName;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

// Our own SVG pictures, drawn by the SVG renderer the program links anyway: an icon made from an
// SVG file name would first look for an icon-engine plugin and load it. The pictures are the same
// as that engine's: the picture fitted into the asked size keeping its proportions, on a
// transparent ground, drawn at the painter's pixel ratio, and the other modes made from it by the
// application style.
class SvgFileIconEngine : public QIconEngine
{
public:
    explicit SvgFileIconEngine(const QString &fileName)
        : m_picture(std::make_shared<SvgPicture>(fileName))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    // The size is in device pixels: QIcon has already multiplied it by the screen's pixel ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QSvgRenderer &renderer = m_picture->renderer();
        if (!renderer.isValid())
            return QPixmap();
        const QString key = QStringLiteral("lumetra_svgicon/%1/%2x%3/%4/%5")
                                .arg(m_picture->fileName())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        QSize fitted = renderer.defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return QPixmap();
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
                QStyleOption option(0);
                option.palette = QGuiApplication::palette();
                const QPixmap generated = app->style()->generatedIconPixmap(mode, pixmap, &option);
                if (!generated.isNull())
                    pixmap = generated;
            }
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(size, mode, state);
        return picture.isNull() ? QSize() : picture.size();
    }
    QString key() const override { return QStringLiteral("SvgFileIconEngine"); }
    QIconEngine *clone() const override { return new SvgFileIconEngine(*this); }
    void virtual_hook(int id, void *data) override
    {
        // Asking whether the icon is null does not read the picture: until it is read, an icon
        // with a file name counts as not null.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data)
                = m_picture->isRead() ? !m_picture->renderer().isValid() : m_picture->fileName().isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    std::shared_ptr<SvgPicture> m_picture;
};

} // namespace

QIcon deferredIcon(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QIcon(new SvgFileIconEngine(fileName));
    return QIcon(fileName);
}
