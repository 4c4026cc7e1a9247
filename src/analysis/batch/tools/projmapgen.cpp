// Makes the three projection maps of the energy-field pictures and writes them as RGB PNG files
// (map_r.png, map_f.png, map_l.png) into the folder given on the command line.
//
// A map assigns every pixel of the 600 x 950 view canvas either to the background (byte 0 = 255) or to one
// beam of one finger's glow: byte 0 = finger * 16 + beam code / 256, byte 1 = beam code % 256, byte 2 = the
// radial offset in pixels beyond that finger's inner contour. How it is built:
//  1. The body silhouette is the ellipse centred at (300, 475) with semi-axes 100 and 275; pixels inside it
//     are background.
//  2. For a pixel outside, the nearest silhouette point (distancePointEllipse) gives the body angle psi
//     (picture radians, atan2 of that point) and the distance d from the silhouette.
//  3. The view's energy-field sector table (initEFields) names the finger and finger sector that feed psi;
//     angles in the gaps of the table (below the feet) are background.
//  4. The position of psi within the table row is carried over linearly onto that finger sector's angular
//     range (TSectorSet of the finger, degrees relative to the finger axis), and the finger angle is turned
//     into a picture beam of an upright finger (axis at 3 pi / 2): beam code = tenths of a degree, 0-3599.
//  5. The radial offset is d in pixels, at most 254.
// The result is deterministic; run it again after changing any of these tables.

#include "efieldtables.h"
#include "energyprojection.h"
#include "geometry.h"
#include "imagelimits.h"
#include "tsectorset.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void makeMap(int view, unsigned char *out)
{
    const eField *table = initEFields()[view];
    const int count = infoEfieldsSectorsCount[view];
    TSectorSet sectors[10];
    for (int f = 0; f < 10; ++f)
        sectors[f].setFinger(f);

    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            unsigned char *m = out + 3 * (y * kCanvasWidth + x);
            m[0] = 255;
            m[1] = 0;
            m[2] = 0;
            const double u = x - 300;
            const double v = y - 475;
            if ((u / 100) * (u / 100) + (v / 275) * (v / 275) <= 1)
                continue;
            int iterations = 0;
            double ex = 0, ey = 0;
            const double d
                = distancePointEllipse(u, v, 100, 275, 2.220446049250313e-16, 1000, iterations, ex, ey);
            if (!(d >= 0))
                continue;
            const double psi = normalizeAngle(std::atan2(ey, ex));
            const eField *row = getEFieldByAngle(table, count, psi);
            if (!row)
                continue;
            const double span = getAngularSize(row->angle1, row->angle2);
            const double t = span > 0 ? getAngularSize(row->angle1, psi) / span : 0;
            const TSectorSet &set = sectors[row->finger];
            if (row->fingerSector >= set.count())
                continue;
            const Sector &s = set[std::size_t(row->fingerSector)];
            const double fingerAngle
                = s.StartAngle + std::min(t, 1.0) * getAngularSize(s.StartAngle, s.EndAngle);
            const double beam = normalizeAngle(fingerAngle + kUprightTheta);
            const int code = std::clamp(int(beam * 1800 / M_PI), 0, kAuraSlots - 1);
            m[0] = static_cast<unsigned char>(row->finger * 16 + code / 256);
            m[1] = static_cast<unsigned char>(code % 256);
            m[2] = static_cast<unsigned char>(std::min(254, int(std::lround(d))));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    static const char *const letters[3] = { "r", "f", "l" };
    std::vector<unsigned char> buffer(kProjectionMapSize);
    for (int view = 0; view < 3; ++view) {
        makeMap(view, buffer.data());
        QImage image(buffer.data(), kCanvasWidth, kCanvasHeight, 3 * kCanvasWidth, QImage::Format_RGB888);
        const QString path = dir.filePath(QStringLiteral("map_%1.png").arg(QLatin1String(letters[view])));
        if (!image.save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
