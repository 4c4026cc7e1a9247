/*
 * Decides whether captured fingers were placed well enough to be used. checkFingers tests the tilt
 * first, then the distance from the image border, then compares sizes by innerContourLength, and
 * returns at the first rule that fails, so the message and the positions describe one problem at a
 * time. In a ten-finger set, positions 0-4 are the right hand and 5-9 the left, thumb to little
 * finger, so j and j + 5 are the same finger of both hands.
 */
#include "fingercheck.h"

#include "geometry.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// These limits are 240 and 300 degrees, 30 degrees to either side of upright at 270.
constexpr double kMinUpright = 4.1887902047863905; // 4pi/3
constexpr double kMaxUpright = 5.235987755982989; // 5pi/3

bool inBorderBand(const QPoint &p, int width, int height)
{
    // Whole-number division: a width of 320 gives a band of 10, so x below 10 or above 310 counts
    // as border.
    const int bx = width / 32;
    const int by = height / 32;
    return p.x() < bx || p.y() < by || p.x() > width - bx || p.y() > height - by;
}

QString namesOf(const FingerCheckData *data, const QVector<int> &positions)
{
    QStringList names;
    for (int position : positions)
        names << fingerTypeName(data[position].finger);
    return names.join(QStringLiteral(", "));
}

// The difference is taken relative to the mean of both sizes, so the order of the arguments does
// not matter.
double percentDiff(double a, double b)
{
    return getPercentDiff(a, b, true);
}

} // namespace

QString fingerTypeName(int finger)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup happens at each call and
    // so follows the current language.
    static const char *const names[10] = {
        QT_TRANSLATE_NOOP("FingerType", "Right thumb"),  QT_TRANSLATE_NOOP("FingerType", "Right fore"),
        QT_TRANSLATE_NOOP("FingerType", "Right middle"), QT_TRANSLATE_NOOP("FingerType", "Right ring"),
        QT_TRANSLATE_NOOP("FingerType", "Right little"), QT_TRANSLATE_NOOP("FingerType", "Left thumb"),
        QT_TRANSLATE_NOOP("FingerType", "Left fore"),    QT_TRANSLATE_NOOP("FingerType", "Left middle"),
        QT_TRANSLATE_NOOP("FingerType", "Left ring"),    QT_TRANSLATE_NOOP("FingerType", "Left little"),
    };
    if (finger < 0 || finger > 9)
        return QString();
    return QCoreApplication::translate("FingerType", names[finger]);
}

QString getLRText(bool left, bool right)
{
    if (left && right)
        return QCoreApplication::translate("fingercheck", "left and right");
    if (left)
        return QCoreApplication::translate("fingercheck", "left");
    if (right)
        return QCoreApplication::translate("fingercheck", "right");
    return QString();
}

bool checkContour(const QVector<QPoint> &points, int width, int height)
{
    int inBand = 0;
    for (const QPoint &p : points) {
        // The counter advances only for points in the band, and the second one settles the result,
        // so a single stray point is tolerated.
        if (inBorderBand(p, width, height) && ++inBand >= 2)
            return false;
    }
    return true;
}

bool checkVertical(const FingerCheckData *data, bool twoFingers, QVector<int> &bad, QString &message)
{
    const int count = twoFingers ? 2 : 10;
    QVector<int> out;
    for (int i = 0; i < count; ++i) {
        const double theta = data[i].theta;
        if (theta < kMinUpright || theta > kMaxUpright)
            out << i;
    }
    // One tilted finger is accepted, even in a stress test; with two entries the check therefore
    // fails only when both are tilted.
    if (out.size() >= 2) {
        bad << out;
        message = QCoreApplication::translate(
                      "fingercheck", "Please check the vertical position of the blue line of %1 finger(s).")
                      .arg(namesOf(data, out));
        return false;
    }
    // A single tilted finger is dropped here too, so the caller does not see it in the list.
    bad.clear();
    return true;
}

bool checkCountours(const FingerCheckData *data, bool twoFingers, QVector<int> &bad, QString &message)
{
    const int count = twoFingers ? 2 : 10;
    QVector<int> out;
    for (int i = 0; i < count; ++i) {
        if (!checkContour(data[i].contour, data[i].width, data[i].height))
            out << i;
    }
    // Unlike the tilt check, one cut finger is enough to fail.
    if (!out.isEmpty()) {
        bad << out;
        message = QCoreApplication::translate("fingercheck",
                                              "Part of the finger glow is cut! Please move the %1 finger(s) "
                                              "closer to the center of the image frame.")
                      .arg(namesOf(data, out));
        return false;
    }
    bad.clear();
    return true;
}

bool checkFingers(const FingerCheckData *data, int fingerCount, QVector<int> &bad, QString &message)
{
    // Without data there is nothing to object to; bad and message keep their contents.
    if (!data)
        return true;
    const bool two = fingerCount == 2;
    // Both checks empty bad when they pass, so the size rules below start from an empty list.
    if (!checkVertical(data, two, bad, message))
        return false;
    if (!checkCountours(data, two, bad, message))
        return false;

    if (two) {
        // Sizes 100 and 116 differ by 14.8 % and pass; 100 and 117 differ by 15.7 % and fail.
        if (percentDiff(data[0].innerContourLength, data[1].innerContourLength) < 15)
            return true;
        message = QCoreApplication::translate("fingercheck",
                                              "Please verify that both fingers are positioned correctly - "
                                              "sizes of the images are too different.");
        bad << 0 << 1;
        return false;
    }

    double s[10];
    for (int j = 0; j < 10; ++j)
        s[j] = data[j].innerContourLength;

    // Left and right of each finger alike.
    QVector<int> list;
    for (int j = 0; j < 5; ++j) {
        // Both positions go in as a pair, which lets the message name list[0] and list[1] as the
        // same finger of the two hands. Further pairs are reported through bad only.
        if (percentDiff(s[j], s[j + 5]) > 15)
            list << j << j + 5;
    }
    if (!list.isEmpty()) {
        bad << list;
        message
            = QCoreApplication::translate("fingercheck",
                                          "Please verify that %1 and %2 fingers are pressed with equal force "
                                          "and in correct position - sizes of the images are too different.")
                  .arg(fingerTypeName(data[list[0]].finger), fingerTypeName(data[list[1]].finger));
        return false;
    }

    // Thumbs not smaller than the other fingers.
    bool left = false;
    bool right = false;
    for (int j = 1; j <= 4; ++j) {
        // The thumb may be up to 2 % smaller: with a thumb of 100, a finger of 102 passes and one
        // of 103 fails.
        if (s[j] > s[0] * 1.02) {
            list << j;
            right = true;
        }
        if (s[j + 5] > s[5] * 1.02) {
            list << j + 5;
            left = true;
        }
    }
    if (!list.isEmpty()) {
        message = QCoreApplication::translate(
                      "fingercheck",
                      "Please check the pressure and correct positioning of the %1 fingers "
                      "on the electrode. Inscribed ellipse size of the thumb should not be "
                      "smaller than of the other fingers.")
                      .arg(getLRText(left, right));
        // The thumb is added after the loop so that it appears once, however many fingers exceed
        // it.
        if (left)
            list << 5;
        if (right)
            list << 0;
        bad << list;
        return false;
    }

    // Fore, middle and ring fingers alike.
    const double meanRight = (s[1] + s[2] + s[3]) / 3;
    // Each mean includes the finger being tested, which softens the comparison: for 100, 100 and
    // 130 the mean is 110, and only the 130 fails, at 16.7 %.
    const double meanLeft = (s[6] + s[7] + s[8]) / 3;
    // list, left and right can be reused without a reset: the flags are set only together with a
    // list entry, and a filled list has already returned.
    for (int j = 1; j <= 3; ++j) {
        if (percentDiff(s[j], meanRight) > 15) {
            list << j;
            right = true;
        }
        if (percentDiff(s[j + 5], meanLeft) > 15) {
            list << j + 5;
            left = true;
        }
    }
    if (!list.isEmpty()) {
        bad << list;
        message
            = QCoreApplication::translate("fingercheck",
                                          "Please check the pressure and correct positioning of the %1 fore, "
                                          "middle and ring fingers on the electrode. Sizes of the inscribed "
                                          "ellipse should be almost equal.")
                  .arg(getLRText(left, right));
        return false;
    }

    // Little fingers not bigger than the others.
    for (int j = 0; j <= 3; ++j) {
        // Compares the little finger with the thumb, fore, middle and ring finger of its hand; the
        // larger little finger itself is appended once after the loop.
        if (s[4] > s[j] * 1.02) {
            list << j;
            right = true;
        }
        if (s[9] > s[j + 5] * 1.02) {
            list << j + 5;
            left = true;
        }
    }
    // bad is already empty at this point, cleared by checkCountours.
    if (list.isEmpty())
        return true;
    message = QCoreApplication::translate(
                  "fingercheck",
                  "Please check the pressure and correct positioning of the %1 fingers on "
                  "the electrode. Inscribed ellipse size of the little finger should not be "
                  "bigger than of the other fingers.")
                  .arg(getLRText(left, right));
    if (left)
        list << 9;
    if (right)
        list << 4;
    bad << list;
    return false;
}
