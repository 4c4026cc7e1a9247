/*
 * Keeps the capture timings, derives the number of warm-up captures from them and exchanges them
 * with a settings group. Construction and loading write most members directly, while later changes
 * go through setters that signal only a real change. The warm-up count is the warm-up time divided
 * by the current interval, so a change of either ends in calcTimes. Per-generation intervals and
 * pauses are only stored values until applyDefaults copies one pair into the current interval and
 * pause.
 */
#include "capturetimes.h"

#include "appconfig.h"
#include "userdata.h"

namespace {

int accountSkipTime()
{
    return UserData::instance()->getFunctionOptionInt(
        QStringLiteral("scan"), QStringLiteral("environment_skip_time"), CaptureTimes::DefaultSkipTime);
}

int accountOneFingerMinImages()
{
    return UserData::instance()->getFunctionOptionInt(QStringLiteral("scan"),
                                                      QStringLiteral("one_finger_min_images"),
                                                      CaptureTimes::DefaultOneFingerMinImages);
}

} // namespace

CaptureTimes::CaptureTimes(QObject *parent)
    : QObject(parent)
    , m_numSkipTime(accountSkipTime())
    , m_oneFingerMinImages(accountOneFingerMinImages())
{
    // The account may send a delay-free warm-up but never a zero interval: the interval is at
    // least 1 by construction, so the division is always defined.
    m_numSkipPoints = m_numSkipTime / m_captureDelayTime;
}

// The member is stored before the signal goes out, so a directly connected slot already reads the
// new value. No range is checked here, unlike in setCaptureDelayTime.
#define LUMETRA_CAPTIMES_SETTER(setter, member, signal)                                                      \
    void CaptureTimes::setter(int value)                                                                     \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
    }

// Changes the stored value only: the current interval follows at the next applyDefaults for a
// later generation.
LUMETRA_CAPTIMES_SETTER(setCaptureDelayTimeZf2, m_captureDelayTimeZf2, captureDelayTimeZf2Changed)
LUMETRA_CAPTIMES_SETTER(setEnergyWaitTime, m_energyWaitTime, energyWaitTimeChanged)
LUMETRA_CAPTIMES_SETTER(setNumSkipPoints, m_numSkipPoints, numSkipPointsChanged)
LUMETRA_CAPTIMES_SETTER(setNumSkipPreviewPointsEnvironment, m_numSkipPreviewPointsEnvironment,
                        numSkipPreviewPointsEnvironmentChanged)
LUMETRA_CAPTIMES_SETTER(setOneFingerMinImages, m_oneFingerMinImages, oneFingerMinImagesChanged)

#undef LUMETRA_CAPTIMES_SETTER

void CaptureTimes::setCaptureDelayTime(int delay)
{
    // Callers only set entries of the interval list; a value below 1 would make the warm-up
    // count undefined, so it is refused rather than divided by.
    if (m_captureDelayTime == delay || delay < 1)
        return;
    m_captureDelayTime = delay;
    // The count is renewed before the interval is announced. Going from 5000 to 1000 with a
    // warm-up of 180000 raises it from 36 to 180.
    calcTimes();
    emit captureDelayTimeChanged();
}

void CaptureTimes::setNumSkipTime(int time)
{
    if (m_numSkipTime == time)
        return;
    m_numSkipTime = time;
    calcTimes();
    emit numSkipTimeChanged();
}

void CaptureTimes::calcTimes()
{
    // Integer division drops the remainder, and a warm-up shorter than one interval gives 0. A
    // count set directly through setNumSkipPoints lasts only until this runs again.
    setNumSkipPoints(m_numSkipTime / m_captureDelayTime);
}

int CaptureTimes::readInt(const QString &key, int defaultValue, int minimum) const
{
    const int value = AppConfig::instance()->intValue(key, defaultValue);
    // The default is returned without a check against minimum, so an account default of 0 can
    // still come through.
    return value < minimum ? defaultValue : value;
}

void CaptureTimes::loadFromConfig(const QString &section)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    m_numSkipTime = readInt(QStringLiteral("numSkipTime"), accountSkipTime(), 1);
    m_captureDelayTimeZf1 = readInt(QStringLiteral("captureDelayTimeZf1"), DefaultDelayZf1, 1);
    m_energyWaitTimeZf1 = readInt(QStringLiteral("energyWaitTimeZf1"), DefaultWaitZf1, 1);
    // The default 0 lies below the minimum 1, yet a saved 0 survives: it is refused and replaced
    // by that same 0.
    m_energyWaitTimeZf2 = readInt(QStringLiteral("energyWaitTimeZf2"), DefaultWaitZf2, 1);
    m_captureDelayTimeZf2 = readInt(QStringLiteral("captureDelayTimeZf2"), DefaultDelayZf2, 1);
    m_numSkipPreviewPointsEnvironment
        = readInt(QStringLiteral("numSkipPreviewPointsEnvironment"), DefaultPreviewPoints, 1);
    m_oneFingerMinImages = readInt(QStringLiteral("oneFingerMinImages"), accountOneFingerMinImages(), 1);
    // Runs after the stored pairs are read, because it copies from them. The first-generation pair
    // stays current until applyDefaults is called with another generation.
    applyDefaults(FirstGeneration);
    // The warm-up time may have changed while the interval did not.
    calcTimes();
    config->endGroup();
}

void CaptureTimes::saveToConfig(const QString &section) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(section);
    // The current interval, current pause and warm-up count are not written, since loading derives
    // them again from these values.
    config->setValue(QStringLiteral("numSkipTime"), m_numSkipTime);
    config->setValue(QStringLiteral("captureDelayTimeZf1"), m_captureDelayTimeZf1);
    config->setValue(QStringLiteral("energyWaitTimeZf1"), m_energyWaitTimeZf1);
    config->setValue(QStringLiteral("energyWaitTimeZf2"), m_energyWaitTimeZf2);
    config->setValue(QStringLiteral("captureDelayTimeZf2"), m_captureDelayTimeZf2);
    config->setValue(QStringLiteral("numSkipPreviewPointsEnvironment"), m_numSkipPreviewPointsEnvironment);
    config->setValue(QStringLiteral("oneFingerMinImages"), m_oneFingerMinImages);
    config->endGroup();
}

void CaptureTimes::applyDefaults(int deviceVersion)
{
    if (deviceVersion == FirstGeneration) {
        setCaptureDelayTime(m_captureDelayTimeZf1);
        setEnergyWaitTime(m_energyWaitTimeZf1);
    } else {
        setCaptureDelayTime(m_captureDelayTimeZf2);
        setEnergyWaitTime(m_energyWaitTimeZf2);
    }
}
