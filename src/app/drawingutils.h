#pragma once

// Painting and picture helpers shared by charts, finger panels and reports: polar points, line
// and rectangle crossings, centred/fitted/rendered text, gradient fills, value-zone colours,
// swatches, thumbnails, joined pictures, high-resolution resource names, grey histograms and the
// noise used for empty preview images. GUI thread, except calcImageSpectrum and
// createGrayscalePalette, which keep no state and may run anywhere.

#include <QColor>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <array>
#include <climits>
#include <functional>

class QPainter;
class QTextFragment;
class QTextImageFormat;
class QTextDocument;

// Geometry
QPoint calcPolarPoint(const QPoint &center, double angleDegrees, double distance);
QPoint calcPolarPointN(const QPoint &center, double angleDegrees, double distance);
QPoint calcPolarPointRad(const QPoint &center, double angle, double distance);
QPointF calcPolarPointRadF(const QPointF &center, double angle, double distance);
QPoint intersectLineAndRect(const QPoint &p1, const QPoint &p2, const QRect &rect);

// Text and fonts
QSize getFontSize(const QFontMetrics &metrics, const QString &text);
QFont setupFont(QPainter &painter, int pixelSize);
// The font with its generic family ("Sans Serif") replaced by the family it stands for. With a
// generic family every script looks up its own first font, and the digits and signs after a
// Japanese kana word come in the Japanese font, smaller and narrower than in the rest of the
// text ("生活リズム: 88%" beside "心理: 86%"); with the family itself they keep it everywhere and
// only the letters it lacks come from other fonts.
QFont withConcreteFamily(const QFont &font);
void drawCenteredText(QPainter &painter, int x, int y, int width, const QString &text, bool vertical = false);
void drawFitText(QPainter &painter, const QRect &rect, int flags, const QString &text);
QPixmap renderText(const QString &text, int minWidth, int pixelSize, int margin, const QColor &color,
                   qreal devicePixelRatio);

// Fills and colours
void drawGradientCircle(QPainter &painter, const QPoint &center, int radius, const QColor &color1,
                        const QColor &color2);
void drawGradientRect(QPainter &painter, const QRect &rect, const QColor &color1, const QColor &color2,
                      const QColor &frameColor = Qt::transparent);
QColor ligherColor(const QColor &color, int percentage);
QColor getEnergyColor(double energy);
QColor getBalanceColor(double percentage);
QColor getHSColor(double deviation);
QColor getAreaCColor(double deviation);
QPixmap pixmapFromColor(const QColor &color, int size, bool circle = false);
// A square swatch of the colour; it keeps that colour in both themes and every mode but disabled.
QIcon iconFromColor(const QColor &color, int size);

// Pictures
QPixmap makeThumb(const QPixmap &pixmap, int size);
QPixmap createThumb(const QPixmap &pixmap, int size, qreal devicePixelRatio);
QPixmap joinPixmaps(const QVector<QPixmap> &pixmaps, bool vertical, int spacing, const QColor &background,
                    Qt::Alignment alignment);
QPixmap opaquePixmap(const QPixmap &pixmap, qreal opacity);
QString resolve2xFileName(const QString &fileName);
QString resolve2xFileName(const QString &fileName, qreal devicePixelRatio);
QPixmap loadPixmapFromResource(const QString &path);
// A Netpbm PAM picture of tuple type RGB_ALPHA (straight RGBA bytes, MAXVAL 255); null when the
// bytes are anything else or too few.
QImage readPamImage(const QByteArray &bytes);
// The PAM picture at `path` (a resource or a file); an "@Nx" name gives its device pixel ratio.
QImage loadPamImage(const QString &path);
QByteArray imageToByteArray(const QImage &image);
std::array<int, 256> calcImageSpectrum(const QImage &image);
void createGrayscalePalette(QImage &image);
// Any picture as an 8-bit indexed image whose index is its grey level (grey colour table).
QImage toGreyIndexedImage(const QImage &image);
void eraseCircleOnQImage(QImage &image, int cx, int cy, unsigned radius, bool toBlack);
void fillImageWithNoise(QImage &image);
void correctDocumentElementSizes(QTextDocument *document, int dpiX, int dpiY, bool fitToPage);
// The picture the document holds or loads under `name` (a QImage, QPixmap or encoded bytes);
// null when it has none.
QImage documentPicture(const QTextDocument *document, const QString &name);
// Calls `visit` with every picture of the document whose character stands from `from` up to
// (without) `to`, in the document's order.
void forEachDocumentPicture(const QTextDocument *document, int from, int to,
                            const std::function<void(const QTextFragment &)> &visit);
// Every picture of the document (or of its characters `from` to `to`) whose format `change` changes
// (returning true) gets the changed format, in one edit block.
void changeDocumentPictures(QTextDocument *document, const std::function<bool(QTextImageFormat &)> &change,
                            int from = 0, int to = INT_MAX);

// The shared noise table: 1000 values 0..20 centred on 10, read cyclically.
class GaussNoise
{
public:
    GaussNoise();
    quint8 next();
    quint8 at(int index) const { return m_data[size_t(index)]; }
    int size() const { return int(m_data.size()); }
    int cursor() const { return m_cursor; }

private:
    std::array<quint8, 1000> m_data {};
    int m_cursor = 0;
};
GaussNoise &gaussNoise();
