#pragma once

// Base of the device drivers of every generation and of the emulator: identity, the parameter
// list, capture with the per-chip image post-processing.
// A driver is created, used and deleted in the device thread; it holds its transport but does not
// own it. The parameters are its QObject children and may be rebuilt at any read, so other threads
// never touch them (the worker hands out copies).

#include "deviceparameter.h"
#include "devicetype.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class VorxHardware;

class VorxDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(bool processImage READ processImage WRITE setProcessImage NOTIFY processImageChanged)
    Q_PROPERTY(int processImageBrightness READ processImageBrightness WRITE setProcessImageBrightness NOTIFY
                   processImageBrightnessChanged)
    Q_PROPERTY(int processImageContrast READ processImageContrast WRITE setProcessImageContrast NOTIFY
                   processImageContrastChanged)
    Q_PROPERTY(int processImageLowIntencity READ processImageLowIntencity WRITE setProcessImageLowIntencity
                   NOTIFY processImageLowIntencityChanged)

public:
    explicit VorxDevice(QObject *parent = nullptr);
    ~VorxDevice() override;

    DeviceType::Type type() const { return static_cast<DeviceType::Type>(m_type.type()); }
    QString typeName() const { return QString::fromLatin1(m_type.typeString()); }
    // The third generation, its models and the emulator.
    static bool isZf3DeviceFamily(int type) { return type > DeviceType::LUMETRA2; }
    QString chipId() const { return m_chipId; }
    QString serialNumber() const { return m_serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    bool processImage() const { return m_processImage; }
    int processImageBrightness() const { return m_brightness; }
    int processImageContrast() const { return m_contrast; }
    int processImageLowIntencity() const { return m_lowIntencity; }

    void setChipId(const QString &chipId);
    void setSerialNumber(const QString &serialNumber);
    void setImageSize(const QSize &size);
    // The four post-processing setters keep their values within the ranges that the formula can
    // take (a contrast of 259 would divide by zero).
    void setProcessImage(bool on);
    void setProcessImageBrightness(int brightness);
    void setProcessImageContrast(int contrast);
    void setProcessImageLowIntencity(int lowIntencity);

    virtual bool readParams() = 0;
    virtual bool writeParams(const QVariantMap &values);
    virtual bool calibrated() const;
    virtual bool haveFan() const = 0;
    virtual int fanTimeout() const = 0;
    virtual bool setFan(bool on) = 0;
    virtual QVariantMap imageProcessParameters() const;
    virtual void setImageProcessParameters(const QVariantMap &map);

    bool open(VorxHardware *transport);
    bool getImage(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly);
    DeviceParameter *findParam(const QString &name) const;
    void setParameter(const QString &name, const QVariant &value);
    const QVector<DeviceParameter *> &parameters() const { return m_parameters; }
    VorxHardware *hardware() const { return m_hardware; }
    void setBrightnessAndContrast(int brightness, int contrast);
    void save() const;
    void processImages(QList<QByteArray> &images) const;

    static QString dumpBuffer(const uchar *data, size_t length);
    static QString dumpBuffer(const QByteArray &bytes);

public slots:
    virtual void processTicker(int counter) = 0;

signals:
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void processImageChanged();
    void processImageBrightnessChanged();
    void processImageContrastChanged();
    void processImageLowIntencityChanged();
    void parametersChanged();

protected:
    virtual bool internalOpen() = 0;
    virtual bool makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly) = 0;
    virtual bool internalWriteParams(const QStringList &names) = 0;

    void setDeviceType(DeviceType::Type type) { m_type.setType(type); }
    void addParameter(DeviceParameter *parameter) { m_parameters.append(parameter); }
    // An integer parameter of the program's own whose description is a source text of the
    // translation context (a class's tr() context), translated whenever it is shown.
    void addOwnParameter(const char *name, const char *context, const char *description, int min, int max,
                         bool readOnly)
    {
        auto *p = new DeviceParameter(DeviceParameter::Integer, QString::fromLatin1(name), QString(), min,
                                      max, readOnly, this);
        p->setDescription(QString::fromUtf8(description), context);
        addParameter(p);
    }
    void deleteParameters();
    void loadImageSettings();
    QString settingsGroup() const;

    VorxHardware *m_hardware = nullptr;

private:
    DeviceType m_type;
    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize { -1, -1 };
    bool m_processImage = true;
    int m_brightness = 0;
    int m_contrast = 0;
    int m_lowIntencity = 0;
    bool m_opened = false;
    QVector<DeviceParameter *> m_parameters;
};
