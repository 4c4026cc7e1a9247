// Draws one SVG source of the report pictures to a PNG of a given pixel size, in full colour or
// with an 8-bit palette. Run at build time: reportpicture IN.svg OUT.png WIDTH HEIGHT rgb|indexed

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 6) {
        err << "usage: reportpicture IN.svg OUT.png WIDTH HEIGHT rgb|indexed\n";
        return 2;
    }
    bool okWidth = false;
    bool okHeight = false;
    const int width = args.at(3).toInt(&okWidth);
    const int height = args.at(4).toInt(&okHeight);
    if (!okWidth || !okHeight || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        err << "bad size " << args.at(3) << " x " << args.at(4) << "\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (args.at(5) == QLatin1String("indexed"))
        image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    else
        image = image.convertToFormat(QImage::Format_ARGB32);
    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    if (!image.save(args.at(2), "PNG")) {
        err << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
