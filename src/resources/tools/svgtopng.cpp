// Renders an SVG picture of ours to PNG files at build time:
//   lumetra-svgtopng SOURCE.svg OUT.png:WIDTHxHEIGHT [OUT.png:WIDTHxHEIGHT ...]
// The picture keeps its proportions and is centred on a transparent canvas of each size; a target
// named "*.jpg" is written as JPEG on white instead, one named "*.pam" as uncompressed RGBA pixels
// (a Netpbm PAM file), for pictures that must be on screen without decoding.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// The part of `target` that a picture of `size` fills when scaled to fit and centred.
QRectF fittedRect(const QSizeF &size, const QRectF &target)
{
    const QSizeF scaled = size.scaled(target.size(), Qt::KeepAspectRatio);
    return QRectF(target.left() + (target.width() - scaled.width()) / 2,
                  target.top() + (target.height() - scaled.height()) / 2, scaled.width(), scaled.height());
}

// Writes `image` as a PAM file of tuple type RGB_ALPHA: straight (not premultiplied) RGBA bytes.
bool writePam(const QImage &image, const QString &fileName)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray header = QByteArrayLiteral("P7\nWIDTH ") + QByteArray::number(rgba.width())
        + QByteArrayLiteral("\nHEIGHT ") + QByteArray::number(rgba.height())
        + QByteArrayLiteral("\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n");
    if (file.write(header) != header.size())
        return false;
    const qint64 rowBytes = qint64(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y) {
        if (file.write(reinterpret_cast<const char *>(rgba.constScanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    return file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs during the build, where no display may exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        err << "usage: lumetra-svgtopng SOURCE.svg OUT.png:WIDTHxHEIGHT...\n";
        return 2;
    }
    QSvgRenderer renderer(args.first());
    if (!renderer.isValid()) {
        err << "lumetra-svgtopng: cannot read " << args.first() << "\n";
        return 1;
    }
    static const QRegularExpression target(QStringLiteral("^(.+):(\\d+)x(\\d+)$"));
    for (const QString &arg : args.mid(1)) {
        const QRegularExpressionMatch m = target.match(arg);
        if (!m.hasMatch()) {
            err << "lumetra-svgtopng: bad target " << arg << " (OUT.png:WIDTHxHEIGHT)\n";
            return 2;
        }
        QImage image(m.captured(2).toInt(), m.captured(3).toInt(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, fittedRect(renderer.viewBoxF().size(), QRectF(image.rect())));
        painter.end();
        const bool jpeg = m.captured(1).endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
        if (jpeg) {
            QImage flat(image.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, image);
            image = flat;
        }
        const bool pam = m.captured(1).endsWith(QLatin1String(".pam"), Qt::CaseInsensitive);
        const bool written = pam ? writePam(image, m.captured(1))
                                 : image.save(m.captured(1), jpeg ? "JPG" : "PNG", jpeg ? 90 : -1);
        if (!written) {
            err << "lumetra-svgtopng: cannot write " << m.captured(1) << "\n";
            return 1;
        }
    }
    return 0;
}
