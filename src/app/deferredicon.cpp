#include "deferredicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {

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
            m_icon = QIcon(m_fileName);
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
