/*
 * Keeps 256 brightness counts and the figures derived from them in step. load(), setSpectrum() and
 * clear() each replace the counts, call recompute() and signal last, so a slot run by
 * spectrumChanged() reads matching values.
 */
#include "fingerhistogram.h"

#include "kvxnode.h"

Spectrum::Spectrum(QObject *parent)
    : QObject(parent)
{
}

bool Spectrum::load(const KVXNode *fingerNode, const QString &name)
{
    const KVXNode *node = fingerNode ? fingerNode->child(name) : nullptr;
    if (!node)
        return false;
    const QVector<int> values = node->intArray(QStringLiteral("filtered"), 256);
    m_counts.fill(0);
    // A shorter array leaves the remaining levels at 0, and a longer one is cut at 256.
    for (int i = 0; i < values.size() && i < 256; ++i)
        m_counts[i] = values.at(i);
    recompute();
    emit spectrumChanged();
    return true;
}

void Spectrum::setSpectrum(const TSpectrum &counts)
{
    // Equal counts return without a signal, which spares listeners a needless update.
    if (counts == m_counts)
        return;
    m_counts = counts;
    recompute();
    emit spectrumChanged();
}

QVariantList Spectrum::spectrumData() const
{
    QVariantList list;
    list.reserve(256);
    for (int count : m_counts)
        list.append(count);
    return list;
}

void Spectrum::clear()
{
    m_counts.fill(0);
    recompute();
    emit spectrumChanged();
}

// Level 0 is left out of the minimum, the mean and the peak. With 10 pixels at level 100 and 30 at
// level 200, the mean is (1000 + 6000) / 40 = 175 and the peak level is 200. An empty histogram
// gives 0 for every figure.
void Spectrum::recompute()
{
    m_max = 0;
    m_maxIntencity = 0;
    m_minIntencity = 0;
    m_peakIntencity = 0;
    // Stored counts come from files: sum in 64 bits so a large picture cannot overflow the mean.
    qint64 weighted = 0;
    qint64 total = 0;
    for (int level = 255; level >= 0; --level) {
        if (m_counts[level] > 0) {
            m_maxIntencity = level;
            break;
        }
    }
    for (int level = 1; level < 256; ++level) {
        const int count = m_counts[level];
        if (count > 0) {
            // 0 can mean "not found yet" because this scan starts at level 1.
            if (m_minIntencity == 0)
                m_minIntencity = level;
            weighted += qint64(count) * level;
            total += count;
        }
        // The strict comparison keeps the lowest level as the peak when several share the highest
        // count.
        if (count > m_max) {
            m_max = count;
            m_peakIntencity = level;
        }
    }
    m_midIntencity = total > 0 ? int(weighted / total) : 0;
}
