#pragma once

// A 256-bin brightness histogram of a finger picture with the intensities derived from it. The
// derived values are recomputed on every change of the counts, so readers never see them stale.

#include <QMetaType>
#include <QObject>
#include <QVariantList>

#include <array>

class KVXNode;

using TSpectrum = std::array<int, 256>;
Q_DECLARE_METATYPE(TSpectrum)

class Spectrum : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TSpectrum spectrum READ spectrum WRITE setSpectrum NOTIFY spectrumChanged)
    Q_PROPERTY(QVariantList spectrumData READ spectrumData NOTIFY spectrumChanged)
    Q_PROPERTY(int max READ max NOTIFY spectrumChanged)
    Q_PROPERTY(int maxIntencity READ maxIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int minIntencity READ minIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int midIntencity READ midIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int peakIntencity READ peakIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int width READ width NOTIFY spectrumChanged)
public:
    explicit Spectrum(QObject *parent = nullptr);

    // Reads the int array "filtered" of the named child of the finger node; false, unchanged, when
    // the child is missing.
    bool load(const KVXNode *fingerNode, const QString &name);
    void setSpectrum(const TSpectrum &counts);
    TSpectrum spectrum() const { return m_counts; }
    QVariantList spectrumData() const;
    Q_INVOKABLE void clear();

    int max() const { return m_max; }
    int maxIntencity() const { return m_maxIntencity; }
    int minIntencity() const { return m_minIntencity; }
    int midIntencity() const { return m_midIntencity; }
    int peakIntencity() const { return m_peakIntencity; }
    int width() const { return m_maxIntencity - m_minIntencity; }

signals:
    void spectrumChanged();

private:
    void recompute();

    TSpectrum m_counts {};
    int m_max = 0;
    int m_maxIntencity = 0;
    int m_minIntencity = 0;
    int m_midIntencity = 0;
    int m_peakIntencity = 0;
};
