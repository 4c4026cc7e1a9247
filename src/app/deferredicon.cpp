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

// Our own SVG pictures, drawn by the SVG renderer the program links anyway: an icon made from an
// SVG file name would first look for an icon-engine plugin and load it. The pictures are the same
// as that engine's: the picture fitted into the asked size keeping its proportions, on a
// transparent ground, and the other modes made from it by the application style.
class SvgFileIconEngine : public QIconEngine
{
public:
    explicit SvgFileIconEngine(const QString &fileName)
        : m_fileName(fileName)
        , m_renderer(std::make_shared<QSvgRenderer>(fileName))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (!m_renderer->isValid())
            return QPixmap();
        const QString key = QStringLiteral("lumetra_svgicon/%1/%2x%3/%4/%5")
                                .arg(m_fileName)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        QSize fitted = m_renderer->defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return QPixmap();
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        m_renderer->render(&painter);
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
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = !m_renderer->isValid();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    QString m_fileName;
    // Shared by the copies of an icon: the picture is read once.
    std::shared_ptr<QSvgRenderer> m_renderer;
};

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is already fitted to actualSize(): the picture fills it, as the engine
        // behind the icon draws it (fitting it a second time could lose a pixel).
        painter->drawPixmap(rect, icon().pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() const override { return icon().name(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override
    {
        auto *copy = new DeferredIconEngine(m_fileName);
        copy->m_icon = m_icon;
        copy->m_read = m_read;
        return copy;
    }
    void virtual_hook(int id, void *data) override
    {
        // Asking whether the icon is null must not read it.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = m_read ? m_icon.isNull() : m_fileName.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon &icon() const
    {
        if (!m_read) {
            m_icon = m_fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
                ? QIcon(new SvgFileIconEngine(m_fileName))
                : QIcon(m_fileName);
            m_read = true;
        }
        return m_icon;
    }

    QString m_fileName;
    mutable QIcon m_icon;
    mutable bool m_read = false;
};

} // namespace

QIcon deferredIcon(const QString &fileName)
{
    return QIcon(new DeferredIconEngine(fileName));
}
