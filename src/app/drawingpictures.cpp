// Picture helpers of drawingutils.h.
#include "drawingutils.h"

#include "geometry.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVariant>

#include <climits>
#include <cmath>
#include <cstring>

namespace {
// Gives 1.0 when there is no application object or only a QCoreApplication, which has no screens
// to ask.
qreal applicationRatio()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
}
} // namespace

// size is in logical pixels: at ratio 2 a size of 32 gives 64 by 64 pixels. The scaled picture
// becomes a brush whose texture starts at the origin, so a picture that is not square loses its
// right or bottom part, unlike in createThumb(), which keeps the middle.
QPixmap makeThumb(const QPixmap &pixmap, int size)
{
    const qreal ratio = applicationRatio();
    const int side = int(size * ratio);
    if (side <= 0 || pixmap.isNull())
        return QPixmap();
    QPixmap thumb(side, side);
    thumb.fill(Qt::transparent);
    QPainter painter(&thumb);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        QBrush(pixmap.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
    painter.drawRoundedRect(QRectF(0, 0, side, side), 2 * ratio, 2 * ratio);
    painter.end();
    // Set only after painting, so that the coordinates above are device pixels.
    thumb.setDevicePixelRatio(ratio);
    return thumb;
}

QPixmap createThumb(const QPixmap &pixmap, int size, qreal devicePixelRatio)
{
    const int side = int(size * devicePixelRatio);
    if (side <= 0 || pixmap.isNull())
        return QPixmap();
    QPixmap thumb(side, side);
    thumb.fill(Qt::transparent);
    const int w = pixmap.width();
    const int h = pixmap.height();
    const int square = qMin(w, h);
    // Takes the largest centred square: a 200 by 100 picture gives a square of 100 starting at x
    // 50.
    const QRect source
        = w > h ? QRect((w - h) / 2, 0, square, square) : QRect(0, (h - w) / 2, square, square);
    QPainter painter(&thumb);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, side, side), pixmap, source);
    painter.end();
    thumb.setDevicePixelRatio(devicePixelRatio);
    return thumb;
}

QPixmap joinPixmaps(const QVector<QPixmap> &pixmaps, bool vertical, int spacing, const QColor &background,
                    Qt::Alignment alignment)
{
    if (pixmaps.isEmpty())
        return QPixmap();
    int width = 0;
    int height = 0;
    for (const QPixmap &p : pixmaps) {
        if (vertical) {
            width = qMax(width, p.width());
            height += p.height();
        } else {
            width += p.width();
            height = qMax(height, p.height());
        }
    }
    // Gaps stand only between pictures: heights 10, 20 and 30 with spacing 5 give 60 + 10 = 70. A
    // null pixmap adds no length but still takes its gap.
    const int gaps = (pixmaps.size() - 1) * spacing;
    (vertical ? height : width) += gaps;
    // At least 1 by 1, because a painter cannot open on a null pixmap.
    QPixmap result(qMax(1, width), qMax(1, height));
    result.fill(background);
    QPainter painter(&result);
    int offset = 0;
    for (const QPixmap &p : pixmaps) {
        if (vertical) {
            int x = 0;
            if (alignment & Qt::AlignRight)
                x = width - p.width();
            else if (alignment & Qt::AlignHCenter)
                x = (width - p.width()) / 2;
            painter.drawPixmap(x, offset, p);
            offset += p.height() + spacing;
        } else {
            int y = 0;
            if (alignment & Qt::AlignBottom)
                y = height - p.height();
            else if (alignment & Qt::AlignVCenter)
                y = (height - p.height()) / 2;
            painter.drawPixmap(offset, y, p);
            offset += p.width() + spacing;
        }
    }
    return result;
}

QPixmap opaquePixmap(const QPixmap &pixmap, qreal opacity)
{
    QImage image(pixmap.size(), QImage::Format_ARGB32);
    // Source mode with an opacity mixes with what is already there, so the target must start
    // transparent. A solid pixel at opacity 0.5 then ends with about half alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, pixmap);
    painter.end();
    return QPixmap::fromImage(image);
}

QString resolve2xFileName(const QString &fileName)
{
    return resolve2xFileName(fileName, applicationRatio());
}

QString resolve2xFileName(const QString &fileName, qreal ratio)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (ratio <= 1 || dot < 0)
        return fileName;
    const int s = qRound(ratio * 10);
    auto candidate = [&](int k) {
        // k is the ratio in tenths. Whole ratios are written as one digit, 20 as 2, and others in
        // tenths, 25 as 25; loadPamImage() reads the same scheme back.
        const QString n = k % 10 == 0 ? QString::number(k / 10) : QString::number(k);
        return fileName.left(dot) + QLatin1Char('@') + n + QLatin1Char('x') + fileName.mid(dot);
    };
    if (s < 90) {
        for (int k = s; k <= 89; k += 5) {
            if (QFileInfo::exists(candidate(k)))
                return candidate(k);
        }
    }
    if (s >= 16) {
        for (int k = qMin(s, 90) - 5;; k -= 5) {
            if (QFileInfo::exists(candidate(k)))
                return candidate(k);
            // Tested after the lookup, so that 15 is still tried before the loop ends.
            if (k < 16)
                break;
        }
    }
    return fileName;
}

QPixmap loadPixmapFromResource(const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    // The cache key is the plain path, not the resolved name, so a picture loaded at one ratio is
    // also served at another while it stays cached. A failed load is not cached and is tried again
    // at the next call.
    if (!pixmap.load(resolve2xFileName(path)))
        return QPixmap();
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

// Accepts only 8-bit RGBA data and gives a null image for anything else. Header keys may come in
// any order, unknown ones are skipped and a repeated key takes its last value. A missing key
// leaves -1 or an empty type, which the checks after the loop refuse.
QImage readPamImage(const QByteArray &bytes)
{
    // The header is lines of "KEY value" from "P7" to "ENDHDR"; comments start with '#'.
    if (!bytes.startsWith("P7\n"))
        return QImage();
    int width = -1, height = -1, depth = -1, maxval = -1;
    QByteArray tupleType;
    int pos = 3;
    for (;;) {
        const int end = bytes.indexOf('\n', pos);
        if (end < 0)
            return QImage();
        const QByteArray line = bytes.mid(pos, end - pos).trimmed();
        // Moved on before the line is judged, so that after ENDHDR pos is the first pixel byte.
        pos = end + 1;
        if (line == "ENDHDR")
            break;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
        bool ok = true;
        if (key == "WIDTH")
            width = value.toInt(&ok);
        else if (key == "HEIGHT")
            height = value.toInt(&ok);
        else if (key == "DEPTH")
            depth = value.toInt(&ok);
        else if (key == "MAXVAL")
            maxval = value.toInt(&ok);
        else if (key == "TUPLTYPE")
            tupleType = value;
        if (!ok)
            return QImage();
    }
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768 || depth != 4 || maxval != 255
        || tupleType != "RGB_ALPHA")
        return QImage();
    // Counted in 64 bits: the largest size accepted, 32768 by 32768, needs 4294967296 bytes, more
    // than an int holds. Bytes after the last row are ignored.
    const qint64 rowBytes = qint64(width) * 4;
    if (bytes.size() - pos < rowBytes * height)
        return QImage();
    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return QImage();
    const char *pixels = bytes.constData() + pos;
    // Format_RGBA8888 stores red, green, blue and alpha in the file's byte order, so rows are
    // copied without conversion.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + rowBytes * y, size_t(rowBytes));
    return image;
}

QImage loadPamImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImage image = readPamImage(file.readAll());
    // "name@2x.pam" is drawn at half its pixel size, as Qt's image reader does for such names.
    const QString base = QFileInfo(path).completeBaseName();
    const int at = base.lastIndexOf(QLatin1Char('@'));
    if (!image.isNull() && at >= 0 && base.endsWith(QLatin1Char('x'))) {
        bool ok = false;
        // Reads what stands between the @ and the final x: in "icon@2x" at is 4 and the size 7,
        // which leaves one character. 2 gives a ratio of 2, 15 gives 1.5.
        const int n = base.midRef(at + 1, base.size() - at - 2).toInt(&ok);
        if (ok && n > 0)
            image.setDevicePixelRatio(n >= 10 ? n / 10.0 : n);
    }
    return image;
}

QByteArray imageToByteArray(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    // QImage pads its rows to 4 bytes and the padding is left out here: an 8-bit image 5 wide and
    // 3 high gives 15 bytes, not 24.
    const int rowBytes = image.width() * image.depth() / 8;
    bytes.reserve(rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes);
    return bytes;
}

// Counts the stored bytes, not palette colours, so for an indexed image entry i tells how often
// index i occurs. Images of another depth give all zeros.
std::array<int, 256> calcImageSpectrum(const QImage &image)
{
    std::array<int, 256> histogram {};
    if (image.depth() != 8)
        return histogram;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ++histogram[line[x]];
    }
    return histogram;
}

void createGrayscalePalette(QImage &image)
{
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    image.setColorTable(table);
}

GaussNoise::GaussNoise()
{
    // Drawn from the program's shared normal generator (over the C library's rand()).
    for (quint8 &value : m_data) {
        // Centred on 10 and capped at 20: a draw of 1.5 gives 17.5, stored as 17.
        const quint8 v = quint8(int(std::trunc(5 * gaussian() + 10)));
        value = v >= 20 ? 20 : v;
    }
}

quint8 GaussNoise::next()
{
    // Once used up, the table is replayed from its start. Callers of gaussNoise() share the
    // cursor, so the values one gets depend on the calls made before.
    if (m_cursor >= int(m_data.size()))
        m_cursor = 0;
    return m_data[size_t(m_cursor++)];
}

Q_GLOBAL_STATIC(GaussNoise, globalGaussNoise)

GaussNoise &gaussNoise()
{
    return *globalGaussNoise();
}

// Keeps the disc and overwrites what lies around it, from the distance radius outwards. With
// radius 10, a pixel 6 across and 8 down from the centre has 36 + 64 = 100 and is overwritten.
void eraseCircleOnQImage(QImage &image, int cx, int cy, unsigned radius, bool toBlack)
{
    if (image.depth() != 8)
        return;
    const qint64 r2 = qint64(radius) * qint64(radius);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const qint64 dx = cx - x;
            const qint64 dy = cy - y;
            if (dx * dx + dy * dy >= r2)
                line[x] = toBlack ? 0 : gaussNoise().next();
        }
    }
}

void fillImageWithNoise(QImage &image)
{
    if (image.depth() != 8)
        return;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = gaussNoise().next();
    }
}

QImage documentPicture(const QTextDocument *document, const QString &name)
{
    if (!document)
        return QImage();
    // A resource may be held as a decoded picture or as the bytes of an image file; the bytes are
    // decoded anew at each call.
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
    switch (resource.userType()) {
    case QMetaType::QImage:
        return resource.value<QImage>();
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(resource.toByteArray());
    default:
        return QImage();
    }
}

// Visits, in document order, the fragments that start at from or later and before to; one that
// begins before from is passed over even if it reaches into the range. Neighbouring pictures of
// equal format form one fragment and give one call. visit must not change formats, since that can
// join fragments under the iterator.
void forEachDocumentPicture(const QTextDocument *document, int from, int to,
                            const std::function<void(const QTextFragment &)> &visit)
{
    if (!document)
        return;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat() && fragment.position() >= from
                && fragment.position() < to)
                visit(fragment);
        }
    }
}

void changeDocumentPictures(QTextDocument *document, const std::function<bool(QTextImageFormat &)> &change,
                            int from, int to)
{
    if (!document || from >= to)
        return;
    QTextCursor edit(document);
    edit.beginEditBlock();
    // The pictures are found first and changed afterwards: a changed picture whose format now
    // equals its neighbour's is joined with it into one fragment, and a walk over the fragments
    // that changes them as it goes would step from a fragment that no longer exists, skipping
    // pictures or changing one twice. Positions stay put when only formats change.
    struct ChangedPicture
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QVector<ChangedPicture> pictures;
    forEachDocumentPicture(document, from, to, [&](const QTextFragment &fragment) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        // change() works on a copy of the format; when it returns false the picture is left as it
        // is.
        if (change(format))
            pictures.append({ fragment.position(), fragment.length(), format });
    });
    for (const ChangedPicture &picture : qAsConst(pictures)) {
        QTextCursor cursor(document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        // Merging sets the properties the format holds, but does not clear one that change()
        // removed from it.
        cursor.mergeCharFormat(picture.format);
    }
    edit.endEditBlock();
}

// Takes the stored sizes as points, 72 to the inch, and turns them into pixels. The document keeps
// no mark of this, so a second call scales everything again.
void correctDocumentElementSizes(QTextDocument *document, int dpiX, int dpiY, bool fitToPage)
{
    if (!document || dpiX <= 0 || dpiY <= 0)
        return;
    // One edit block: a laid-out document is laid out once at its end, not once per picture and
    // again for each table's format (every frame format change lays the whole frame out).
    QTextCursor edit(document);
    edit.beginEditBlock();
    changeDocumentPictures(document, [dpiX, dpiY](QTextImageFormat &format) {
        // A width of 100 at 96 dpi becomes 133. Sizes of 0 or less stay as they are.
        if (format.width() > 0)
            format.setWidth(std::trunc(format.width() * dpiX / 72.0));
        if (format.height() > 0)
            format.setHeight(std::trunc(format.height() * dpiY / 72.0));
        return true;
    });
    QTextFrame *root = document->rootFrame();
    const QTextFrameFormat rootFormat = root->frameFormat();
    const double maxWidth = fitToPage
        ? document->pageSize().width() - rootFormat.leftMargin() - rootFormat.rightMargin()
        : double(INT_MAX);
    // Only tables directly under the root frame are resized; a table nested in another keeps its
    // width.
    const QList<QTextFrame *> children = root->childFrames();
    for (QTextFrame *frame : children) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        const QTextLength length = format.width();
        // Percentages are taken of a nominal 1000, which also stands in for a table without a set
        // width. 50% gives 500, at 96 dpi about 666.7, then limited to maxWidth.
        double width = 1000;
        if (length.type() == QTextLength::PercentageLength)
            width = length.rawValue() * 1000 / 100;
        else if (length.type() == QTextLength::FixedLength)
            width = length.rawValue();
        width = qMin(width * dpiX / 72.0, maxWidth);
        format.setWidth(QTextLength(QTextLength::FixedLength, width));
        table->setFormat(format);
    }
    edit.endEditBlock();
}
