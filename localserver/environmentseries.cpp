/*
 * Turns the recorded text of a scan into the Base64 series stored in its scan file. build() splits
 * the text into records, gathers samples into parallel lists and sets labels aside, then attaches
 * the labels and passes each list to encode(). An index means the same sample in each list. The
 * outputs are written only after all records and labels have passed, so a false result leaves them
 * untouched.
 */
#include "environmentseries.h"

#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace {

// Limits records, labels included, before any of them is parsed.
constexpr int kMaxSamples = 2000000;

void appendInt32(QByteArray *out, quint32 v)
{
    char buf[4];
    qToBigEndian(v, buf);
    out->append(buf, 4);
}

} // namespace

// Each sample takes 16 bytes plus 2 per label character, after a 4-byte count: one unlabelled
// sample makes 20 bytes, and one labelled "ab" makes 24.
QString EnvironmentSeries::encode(const QVector<Sample> &samples)
{
    QByteArray out;
    appendInt32(&out, quint32(samples.size()));
    for (const Sample &s : samples) {
        quint64 bits = 0;
        std::memcpy(&bits, &s.value, sizeof bits);
        char buf[8];
        qToBigEndian(bits, buf);
        out.append(buf, 8);
        // A null label is marked by the length 0xffffffff, while an empty but non-null one is
        // written as length 0. Lengths count bytes, not characters.
        if (s.label.isNull()) {
            appendInt32(&out, 0xffffffffu);
        } else {
            appendInt32(&out, quint32(s.label.size() * 2));
            for (const QChar c : s.label) {
                char u[2];
                qToBigEndian(c.unicode(), u);
                out.append(u, 2);
            }
        }
        appendInt32(&out, s.time);
    }
    return QString::fromLatin1(out.toBase64());
}

bool EnvironmentSeries::build(int exptype, const QString &expdata, ScanNode *section, qint64 *firstTime,
                              qint64 *lastTime)
{
    const bool meditation = exptype == 6;
    if (exptype != 1 && !meditation)
        return false;
    QVector<Sample> area, intensity, entropy;
    QVector<QPair<int, QString>> labels;
    // The splitter stands before each record, so the split yields an empty first part, which is
    // skipped.
    const QStringList records = expdata.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts);
    if (records.isEmpty() || records.size() > kMaxSamples)
        return false;
    for (const QString &record : records) {
        if (record.startsWith(QLatin1String("lbl;"))) {
            // The search starts after "lbl;". In "lbl;12;Rest; eyes closed" it finds position 6,
            // so the index is 12 and the text keeps its own semicolon.
            const int second = record.indexOf(QLatin1Char(';'), 4);
            if (second < 0)
                return false;
            bool ok = false;
            const int index = record.mid(4, second - 4).toInt(&ok);
            if (!ok || index < 0)
                return false;
            // Kept for later, since a label may come before its sample.
            labels.append({ index, record.mid(second + 1) });
            continue;
        }
        const QStringList f = record.split(QLatin1Char(';'));
        if (f.size() != (meditation ? 4 : 3))
            return false;
        // okE starts true because kind 1 has no entropy field to parse.
        bool okT = false, okA = false, okI = false, okE = true;
        const qint64 t = f.at(0).trimmed().toLongLong(&okT);
        const double a = f.at(1).trimmed().toDouble(&okA);
        const double i = f.at(2).trimmed().toDouble(&okI);
        const double e = meditation ? f.at(3).trimmed().toDouble(&okE) : 0.0;
        // The recorder keeps sample times in unsigned 32 bits; the series holds the same 32 bits.
        if (!okT || !okA || !okI || !okE || t < 0 || t > qint64(0xffffffffu))
            return false;
        area.append({ a, QString(), quint32(t) });
        intensity.append({ i, QString(), quint32(t) });
        if (meditation)
            entropy.append({ e, QString(), quint32(t) });
    }
    // Indexes count samples from 0, without label records. Of two labels on one sample the later
    // wins, and entropy gets none.
    for (const auto &label : labels) {
        if (label.first >= area.size())
            return false;
        area[label.first].label = label.second;
        intensity[label.first].label = label.second;
    }
    *section = ScanNode(meditation ? QStringLiteral("meddata") : QStringLiteral("plotdata"));
    section->setValue(QStringLiteral("plots"), encode(area));
    section->setValue(QStringLiteral("plote"), encode(intensity));
    if (meditation)
        section->setValue(QStringLiteral("plotm"), encode(entropy));
    // These are the first and last samples in recorded order, not the smallest and largest times.
    if (firstTime)
        *firstTime = area.isEmpty() ? 0 : area.first().time;
    if (lastTime)
        *lastTime = area.isEmpty() ? 0 : area.last().time;
    return true;
}
