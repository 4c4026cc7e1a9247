/*
 * Keeps the identity, the parameters and the post-processing settings of one device, and leaves
 * the talking to it to the internalOpen, makeScan and internalWriteParams hooks. The
 * post-processing settings are stored per chip id: open loads them once the chip is known, and the
 * setters change them in memory until save writes them. An image passes from makeScan through
 * processImages, which rewrites its bytes in place through a lookup table. Setters bound a value
 * before comparing it and emit their signal only on a real change.
 */
#include "vorxdevice.h"

#include "deviceservices.h"
#include "vorxhardware.h"

#include <cmath>

VorxDevice::VorxDevice(QObject *parent)
    : QObject(parent)
{
}

VorxDevice::~VorxDevice()
{
    // Keeps changes made through the single setters, which do not save by themselves.
    save();
}

void VorxDevice::setChipId(const QString &chipId)
{
    // An unchanged id returns early, so repeating it does not reload the settings over values
    // changed since.
    if (m_chipId == chipId)
        return;
    m_chipId = chipId;
    emit chipIdChanged();
    // A chip id learned after open (first generation) brings that chip's settings with it.
    if (m_opened && !m_chipId.isEmpty())
        loadImageSettings();
}

void VorxDevice::setSerialNumber(const QString &serialNumber)
{
    if (m_serialNumber == serialNumber)
        return;
    m_serialNumber = serialNumber;
    emit serialNumberChanged();
}

void VorxDevice::setImageSize(const QSize &size)
{
    if (m_imageSize == size)
        return;
    m_imageSize = size;
    emit imageSizeChanged();
}

void VorxDevice::setProcessImage(bool on)
{
    if (m_processImage == on)
        return;
    m_processImage = on;
    emit processImageChanged();
}

void VorxDevice::setProcessImageBrightness(int brightness)
{
    // Bounding comes before the comparison: a request for 150 while the value is 100 is no change
    // and emits nothing.
    brightness = qBound(-100, brightness, 100);
    if (m_brightness == brightness)
        return;
    m_brightness = brightness;
    emit processImageBrightnessChanged();
}

void VorxDevice::setProcessImageContrast(int contrast)
{
    contrast = qBound(-255, contrast, 255);
    if (m_contrast == contrast)
        return;
    m_contrast = contrast;
    emit processImageContrastChanged();
}

void VorxDevice::setProcessImageLowIntencity(int lowIntencity)
{
    lowIntencity = qBound(0, lowIntencity, 255);
    if (m_lowIntencity == lowIntencity)
        return;
    m_lowIntencity = lowIntencity;
    emit processImageLowIntencityChanged();
}

// Unknown and read-only names are skipped without an error, and true is also returned when nothing
// differs. The comparison uses the bounded value, so an out-of-range request that lands on the
// current value causes no write. New values are stored in the parameters before
// internalWriteParams gets the list of their names.
bool VorxDevice::writeParams(const QVariantMap &values)
{
    QStringList changed;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        DeviceParameter *p = findParam(it.key());
        if (!p || p->readOnly())
            continue;
        const QVariant v = p->bound(it.value());
        if (p->notEqual(v)) {
            p->setValue(v);
            changed.append(p->name());
        }
    }
    if (changed.isEmpty())
        return true;
    return internalWriteParams(changed);
}

bool VorxDevice::calibrated() const
{
    // Tells whether the device type is known; no calibration data is looked at here.
    return type() != DeviceType::UNKNOWN;
}

QVariantMap VorxDevice::imageProcessParameters() const
{
    return { { QStringLiteral("processImage"), m_processImage },
             { QStringLiteral("processImageBrightness"), m_brightness },
             { QStringLiteral("processImageContrast"), m_contrast },
             { QStringLiteral("processImageLowIntencity"), m_lowIntencity } };
}

void VorxDevice::setImageProcessParameters(const QVariantMap &map)
{
    // Each key is tested first because a missing one would read as false or 0 and overwrite the
    // current setting.
    if (map.contains(QStringLiteral("processImage")))
        setProcessImage(map.value(QStringLiteral("processImage")).toBool());
    if (map.contains(QStringLiteral("processImageBrightness")))
        setProcessImageBrightness(map.value(QStringLiteral("processImageBrightness")).toInt());
    if (map.contains(QStringLiteral("processImageContrast")))
        setProcessImageContrast(map.value(QStringLiteral("processImageContrast")).toInt());
    if (map.contains(QStringLiteral("processImageLowIntencity")))
        setProcessImageLowIntencity(map.value(QStringLiteral("processImageLowIntencity")).toInt());
    save();
}

bool VorxDevice::open(VorxHardware *transport)
{
    // Must be cleared before internalOpen: while it is false, a chip id set during opening does
    // not load settings, and the load below happens once, after success. On failure it stays
    // false.
    m_opened = false;
    m_hardware = transport;
    setChipId(QString());
    setSerialNumber(QString());
    setImageSize(QSize(-1, -1));
    if (!internalOpen())
        return false;
    m_opened = true;
    loadImageSettings();
    return true;
}

bool VorxDevice::getImage(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly)
{
    if (!makeScan(images, compressed, finger, receiveOnly))
        return false;
    // Runs only after a successful scan and changes the caller's list in place.
    processImages(images);
    return true;
}

DeviceParameter *VorxDevice::findParam(const QString &name) const
{
    for (DeviceParameter *p : m_parameters) {
        if (p->name() == name)
            return p;
    }
    return nullptr;
}

void VorxDevice::setParameter(const QString &name, const QVariant &value)
{
    // Stores the bounded value without writing to the device, and unlike writeParams it does not
    // check readOnly. An unknown name is ignored.
    if (DeviceParameter *p = findParam(name))
        p->setValue(p->bound(value));
}

void VorxDevice::setBrightnessAndContrast(int brightness, int contrast)
{
    setProcessImage(true);
    setProcessImageBrightness(brightness);
    setProcessImageContrast(contrast);
    save();
}

QString VorxDevice::settingsGroup() const
{
    return QStringLiteral("device_") + DeviceServices::keySafe(m_chipId);
}

void VorxDevice::save() const
{
    // Without a chip id there is no group of its own to write to, so nothing is stored.
    if (m_chipId.isEmpty())
        return;
    const QString g = settingsGroup() + QLatin1Char('/');
    DeviceServices::setValue(g + QStringLiteral("processImage"), m_processImage);
    DeviceServices::setValue(g + QStringLiteral("processImageBrightness"), m_brightness);
    DeviceServices::setValue(g + QStringLiteral("processImageContrast"), m_contrast);
    DeviceServices::setValue(g + QStringLiteral("processImageLowIntencity"), m_lowIntencity);
}

void VorxDevice::loadImageSettings()
{
    if (m_chipId.isEmpty())
        return;
    const QString g = settingsGroup() + QLatin1Char('/');
    // Holds back this object's signals until the function returns; the members are assigned
    // directly, so listeners are not told of the loaded values.
    QSignalBlocker block(this);
    // A key that was never stored leaves the current value in place. Stored numbers are bounded
    // again below, as they bypass the setters.
    m_processImage = DeviceServices::value(g + QStringLiteral("processImage"), m_processImage).toBool();
    m_brightness = qBound(
        -100, DeviceServices::value(g + QStringLiteral("processImageBrightness"), m_brightness).toInt(), 100);
    m_contrast = qBound(
        -255, DeviceServices::value(g + QStringLiteral("processImageContrast"), m_contrast).toInt(), 255);
    m_lowIntencity = qBound(
        0, DeviceServices::value(g + QStringLiteral("processImageLowIntencity"), m_lowIntencity).toInt(),
        255);
}

void VorxDevice::processImages(QList<QByteArray> &images) const
{
    if (!m_processImage)
        return;
    const int c = qBound(-255, m_contrast, 255);
    const int b = m_brightness;
    const int low = m_lowIntencity;
    // These settings would map each byte to itself, so the pass over the images is skipped.
    if (c == 0 && b == 0 && low <= 0)
        return;
    uchar table[256];
    // Contrast 0 gives a factor of 1, -255 gives 0 (all greys fall to 128 plus brightness) and 255
    // gives 129.5. The bound on c keeps the divisor above zero. With contrast 128 and brightness
    // 10 the factor is about 2.97, and grey 100 becomes -83 + 10 + 128 = 55.
    const double f = (c + 255.0) * 259.0 / ((259.0 - c) * 255.0);
    for (int p = 0; p < 256; ++p) {
        int v = p;
        if (c != 0 || b != 0)
            v = qBound(0, static_cast<int>((p - 128) * f) + b + 128, 255);
        // Applied to the adjusted grey, not the original: with a limit of 20, 19 turns to 0 and 20
        // stays.
        if (low > 0 && v < low)
            v = 0;
        table[p] = static_cast<uchar>(v);
    }
    for (QByteArray &image : images) {
        // The non-const data() detaches a shared array, so other copies of the image keep their
        // unprocessed bytes.
        uchar *d = reinterpret_cast<uchar *>(image.data());
        for (int i = 0, n = image.size(); i < n; ++i)
            d[i] = table[d[i]];
    }
}

void VorxDevice::deleteParameters()
{
    qDeleteAll(m_parameters);
    // Clearing must follow the deletion, or findParam would walk over dangling pointers.
    m_parameters.clear();
}

QString VorxDevice::dumpBuffer(const uchar *data, size_t length)
{
    // Bytes 1 and 255 give "[0x01, 0xff]"; a length of 0 gives "[]" without touching data.
    QString out = QStringLiteral("[");
    for (size_t i = 0; i < length; ++i) {
        if (i)
            out += QStringLiteral(", ");
        out += QStringLiteral("0x%1").arg(data[i], 2, 16, QLatin1Char('0'));
    }
    out += QLatin1Char(']');
    return out;
}

QString VorxDevice::dumpBuffer(const QByteArray &bytes)
{
    return dumpBuffer(reinterpret_cast<const uchar *>(bytes.constData()), static_cast<size_t>(bytes.size()));
}
