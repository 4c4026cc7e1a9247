/*
 * Decodes three embedded map pictures into packed byte arrays once per process and hands out raw
 * pointers to them. The constructor sends each resource through fromImage, which answers an empty
 * vector for anything but a canvas-sized picture; one such answer makes the whole object invalid.
 * The pointers refer to the object's own vectors, so those must not be resized after construction.
 */
#include "projectionmaps.h"

#include "energyprojection.h"

#include <QFile>
#include <QImage>
#include <cstring>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a free function.
static void initProjectionMapResources()
{
    Q_INIT_RESOURCE(projectionmaps);
}

ProjectionMaps::ProjectionMaps()
{
    initProjectionMapResources();
    static const char *const names[3]
        = { ":/projectionmaps/map_r.png", ":/projectionmaps/map_f.png", ":/projectionmaps/map_l.png" };
    m_valid = true;
    for (int view = 0; view < 3; ++view) {
        m_data[view] = fromImage(QImage(QString::fromLatin1(names[view])));
        if (m_data[view].size() != std::size_t(kProjectionMapSize)) {
            m_valid = false;
            continue;
        }
        m_pointers[view] = m_data[view].data();
    }
}

const ProjectionMaps &ProjectionMaps::builtIn()
{
    static const ProjectionMaps maps;
    return maps;
}

std::vector<unsigned char> ProjectionMaps::fromImage(const QImage &source)
{
    if (source.width() != kCanvasWidth || source.height() != kCanvasHeight)
        return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> out(static_cast<std::size_t>(kProjectionMapSize));
    // Copied row by row, because QImage may pad a scan line beyond its picture bytes.
    for (int y = 0; y < kCanvasHeight; ++y)
        std::memcpy(out.data() + std::size_t(y) * 3 * kCanvasWidth, image.constScanLine(y), 3 * kCanvasWidth);
    return out;
}

bool ProjectionMaps::writeFiles(const QString &pathTemplate) const
{
    if (!m_valid)
        return false;
    static const char *const letters[3] = { "r", "f", "l" };
    for (int view = 0; view < 3; ++view) {
        QString path = pathTemplate;
        path.replace(QStringLiteral("%s"), QLatin1String(letters[view]));
        QFile file(path);
        // A short write counts as a failure; files already written for earlier views stay.
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char *>(m_pointers[view]), kProjectionMapSize)
                != kProjectionMapSize)
            return false;
    }
    return true;
}
