// Arbitrary image sizes, bytes and live settings through the whole analysis chain, the helpers a
// caller can reach with outside numbers, and the placement check on what came out.

#include "analysisworkspace.h"
#include "calcparams.h"
#include "contourrange.h"
#include "ellipsefit.h"
#include "fingercheck.h"
#include "geometry.h"
#include "imagelimits.h"
#include "liveanalysis.h"
#include "statistics.h"
#include "tcalibrationdata.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Hands out the fuzzer's bytes from front to back as typed values. Input that runs out is no
// error: the missing bytes read as zero.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    template<class T> T take()
    {
        T value {};
        // With 3 bytes left, a double gets those 3 and keeps 5 zero bytes. m_pos never passes
        // m_size, so the subtraction cannot wrap.
        const size_t n = std::min(sizeof(T), m_size - m_pos);
        std::memcpy(&value, m_data + m_pos, n);
        m_pos += n;
        return value;
    }
    const uint8_t *rest() const { return m_data + m_pos; }
    size_t restSize() const { return m_size - m_pos; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace

// The order of the take() calls is the input format: moving one changes what every saved input
// means.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    // sizes from -8 to 247 (kept small so the fuzzer stays fast), settings, then the pixels
    const int width = int(in.take<uint8_t>()) - 8;
    const int height = int(in.take<uint8_t>()) - 8;
    const uint8_t flags = in.take<uint8_t>();
    LiveAnalysisSettings settings;
    // The remainder keeps its sign, so finger runs from -11 to 11.
    settings.finger = int(in.take<int8_t>()) % 12;
    settings.noise = in.take<uint8_t>();
    // The low three bits are switches; bits 8, 16 and 32 decide whether optional fields are read
    // at all, so they also shift where the pixels begin.
    settings.autoPosition = flags & 1;
    settings.hasCaptureEllipse = flags & 2;
    settings.cleanOuter = flags & 4;
    settings.eraseRadius = (flags & 8) ? in.take<int16_t>() : 1000;
    if (flags & 16) {
        // Raw bytes become doubles here, so NaN, infinities and negative axes can occur.
        LiveEllipse &e = (flags & 2) ? settings.captureEllipse : settings.configuredEllipse;
        e.cx = in.take<double>();
        e.cy = in.take<double>();
        e.axisA = in.take<double>();
        e.axisB = in.take<double>();
        e.theta = in.take<double>();
    }
    if (flags & 32)
        settings.energyMultiplier = in.take<double>();

    std::vector<unsigned char> image;
    // A zero or negative side leaves the image empty, and the analysis then gets a null pointer
    // with the sizes unchanged.
    if (width > 0 && height > 0) {
        image.resize(size_t(width) * size_t(height));
        // The remaining bytes repeat over the image: with 10 left, pixel 10 takes byte 0 again.
        const size_t n = in.restSize();
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = n ? in.rest()[i % n] : 0;
    }
    // Kept from one input to the next, unlike the record, so each run meets a workspace already
    // used at other sizes.
    static AnalysisWorkspace workspace;
    CalcParams record(0);
    runLiveAnalysis(image.empty() ? nullptr : image.data(), width, height, settings, record, workspace);

    // batch-side figures on the same record
    TCalibrationData calibration;
    // The top three bits give types 0 to 7 and overlap the switches 32 and 64: flags of 96 gives
    // type 3.
    calibration.DeviceType.setType(flags >> 5);
    calcStatisticsOnCalibration(record, calibration);
    if (!image.empty())
        calcFingerStress(image.data(), width, height, record, calibration);
    CalcParams *records[1] = { &record };
    calcStress(records, 1, calibration);

    // outside numbers straight into the helpers
    Input raw(data, size);
    double conic[6];
    for (double &c : conic)
        c = raw.take<double>();
    setEllipseFromConic(record, conic);
    int first, last;
    contourSectorIndexes(record.contour, record.CountourSize, conic[0], conic[1], first, last);
    calcContourArea(record.contour, record.CountourSize, first, last, 0, 0, true, true);
    computeEllipseSectorArea(conic[2], conic[3], conic[4], conic[5], 0.008726646259971648);
    pointInContour(record.contour, record.CountourSize, truncToInt(record.CX), truncToInt(record.CY),
                   raw.take<int16_t>(), raw.take<int16_t>(), flags & 1);

    // the placement check on fingers made from this record
    FingerCheckData fingers[10];
    for (int i = 0; i < 10; ++i) {
        FingerCheckData &f = fingers[i];
        // Ten consecutive values modulo 11 never repeat: flags of 5 gives 5 to 10, then 0 to 3.
        f.finger = (i + flags) % 11;
        f.cx = record.CX;
        f.cy = record.CY;
        f.axisA = record.AxisA;
        f.axisB = record.AxisB;
        // Fingers 0, 3, 6 and 9 take an outside angle and the even ones an outside length, so
        // plausible and arbitrary values mix.
        f.theta = i % 3 ? record.Theta : conic[i % 6];
        f.innerContourLength = i % 2 ? record.InnerContourLength : conic[(i + 1) % 6];
        f.width = width;
        f.height = height;
        // Every seventh point is enough for a coarse outline and keeps the check quick.
        for (int j = 0; j < record.CountourSize; j += 7)
            f.contour.append(QPoint(record.contour[j].outerX, record.contour[j].outerY));
    }
    QVector<int> bad;
    QString message;
    checkFingers(fingers, (flags & 64) ? 2 : 10, bad, message);
    return 0;
}
