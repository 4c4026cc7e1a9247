/*
 * Holds the samples of one series together with two things derived from them: running statistics
 * and bars that each summarise PointsPerBar consecutive samples. Appending updates both in place,
 * while cutting, undoing and loading change m_points first and then rebuild everything through
 * recalcValues. The ranges removed by the last deletion are kept for one undo. Samples are saved
 * as a big-endian binary block, either raw in a stream or as Base64 text.
 */
#include "linedataset.h"

#include "offlinefingercache.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>
#include <cstring>

LineDataSet::LineDataSet(const QString &name, const QColor &color, const QString &comments)
    : m_name(name)
    , m_color(color)
    , m_comments(comments)
{
}

void LineDataSet::reset()
{
    m_undo.clear();
    m_points.clear();
    m_bars.clear();
    resetStatistics();
}

void LineDataSet::resetStatistics()
{
    m_minValue = EmptyMin;
    m_maxValue = EmptyMax;
    m_sum = 0;
    m_validCount = 0;
}

// Gaps are skipped here, so they affect neither the extremes nor the mean.
void LineDataSet::addToStatistics(double value)
{
    if (!LinePlotValue::isValid(value))
        return;
    if (value > m_maxValue)
        m_maxValue = value;
    if (value < m_minValue)
        m_minValue = value;
    m_sum += value;
    ++m_validCount;
}

void LineDataSet::addValue(double value, quint32 time)
{
    LinePlotValue point;
    point.value = value;
    point.time = time;
    addPoint(point);
}

void LineDataSet::addPoint(const LinePlotValue &point)
{
    addToStatistics(point.value);
    const int index = m_points.size();
    m_points.append(point);
    // A new bar starts at each multiple of PointsPerBar, which keeps index / PointsPerBar valid as
    // the bar number. The last bar may be partly filled and is recalculated with each sample.
    if (index % PointsPerBar == 0) {
        LinePlotBarValue bar;
        bar.firstIndex = index;
        bar.firstTime = point.time;
        m_bars.append(bar);
    }
    recalcBarValue(index / PointsPerBar);
}

// Times continue one by one after the last sample: after time 41, three values get 42, 43 and 44.
// An empty series starts at 1.
void LineDataSet::addValues(double value, int count)
{
    quint32 time = m_points.isEmpty() ? 0 : m_points.constLast().time;
    for (int i = 0; i < count; ++i)
        addValue(value, ++time);
}

const LinePlotValue *LineDataSet::getLastValue() const
{
    return m_points.isEmpty() ? nullptr : &m_points.constLast();
}

QString LineDataSet::cleanLabel(const QString &label)
{
    return OfflineFingerCache::cleanInfo(label);
}

// An index of -1 means the newest sample; other indexes outside the series are ignored.
void LineDataSet::addLabel(const QString &label, int index)
{
    if (m_points.isEmpty() || m_bars.isEmpty())
        return;
    const QString text = cleanLabel(label);
    if (index == -1) {
        m_points.last().label = text;
        m_bars.last().labels.append(text);
        return;
    }
    if (index < 0 || index >= m_points.size())
        return;
    m_points[index].label = text;
    // The bar's list is rebuilt from its samples, so a replaced text does not linger in it.
    relabelBar(index / PointsPerBar);
}

void LineDataSet::relabelBar(int bar)
{
    if (bar < 0 || bar >= m_bars.size())
        return;
    LinePlotBarValue &b = m_bars[bar];
    b.labels.clear();
    const int end = std::min<int>(m_points.size(), b.firstIndex + PointsPerBar);
    for (int i = b.firstIndex; i < end; ++i)
        if (m_points[i].hasLabel())
            b.labels.append(m_points[i].label);
}

QString LineDataSet::getLabel(int index) const
{
    return index >= 0 && index < m_points.size() ? m_points[index].label : QString();
}

int LineDataSet::getNumLabels() const
{
    return int(std::count_if(m_points.cbegin(), m_points.cend(),
                             [](const LinePlotValue &p) { return p.hasLabel(); }));
}

QVector<double> LineDataSet::getPoints() const
{
    QVector<double> values;
    values.reserve(m_points.size());
    for (const LinePlotValue &p : m_points)
        values.append(p.value);
    return values;
}

double LineDataSet::getMiddle() const
{
    return m_validCount > 0 ? m_sum / m_validCount : 0.0;
}

// Averages the valid samples of one bar: 2, a gap and 4 give 3. A bar with nothing but gaps gets
// the value 0. The labels are collected again as well, including those on gap samples.
void LineDataSet::recalcBarValue(int bar)
{
    if (bar < 0 || bar >= m_bars.size())
        return;
    LinePlotBarValue &b = m_bars[bar];
    b.value = 0;
    b.labels.clear();
    double sum = 0;
    int count = 0;
    const int end = std::min<int>(m_points.size(), b.firstIndex + PointsPerBar);
    for (int i = b.firstIndex; i < end; ++i) {
        const LinePlotValue &p = m_points[i];
        if (p.isValid()) {
            sum += p.value;
            ++count;
        }
        if (p.hasLabel())
            b.labels.append(p.label);
    }
    if (count > 0)
        b.value = sum / count;
}

void LineDataSet::recalcValues()
{
    resetStatistics();
    for (const LinePlotValue &p : qAsConst(m_points))
        addToStatistics(p.value);
    m_bars.clear();
    // Rounded up, so a partly filled last bar has room too.
    m_bars.reserve((m_points.size() + PointsPerBar - 1) / PointsPerBar);
    for (int e = 0; e < m_points.size(); e += PointsPerBar) {
        LinePlotBarValue bar;
        bar.firstIndex = e;
        bar.firstTime = m_points[e].time;
        m_bars.append(bar);
        recalcBarValue(m_bars.size() - 1);
    }
}

// Removes the samples lo to hi and returns them with their position. hi is clipped to the series,
// but lo must not be negative. Statistics and bars are stale afterwards, so the caller has to run
// recalcValues.
LineDataSet::UndoRange LineDataSet::cutRange(int lo, int hi)
{
    UndoRange range;
    range.position = lo;
    const int end = std::min<int>(hi, m_points.size() - 1);
    if (lo > end)
        return range;
    range.points = m_points.mid(lo, end - lo + 1);
    m_points.remove(lo, end - lo + 1);
    return range;
}

void LineDataSet::deletePoints(int from, int to)
{
    // Only the latest deletion can be undone, and even a call that then removes nothing drops the
    // earlier one.
    m_undo.clear();
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    if (lo < 0 || lo >= m_points.size())
        return;
    m_undo.append(cutRange(lo, hi));
    recalcValues();
}

// Keeps only the samples between the two ends, given in either order. A range wholly past the end
// removes everything; one wholly before the start changes nothing.
void LineDataSet::deleteOutside(int from, int to)
{
    m_undo.clear();
    const int lo = std::max(0, std::min(from, to));
    const int hi = std::max(from, to);
    if (m_points.isEmpty() || hi < 0)
        return;
    // The tail is cut first, so the positions in front of it stay valid. Keeping 3 to 6 of ten
    // samples cuts 7 to 9 and then 0 to 2.
    UndoRange after;
    if (hi + 1 < m_points.size())
        after = cutRange(hi + 1, m_points.size() - 1);
    UndoRange before;
    if (lo > 0)
        before = cutRange(0, lo - 1);
    // The front range goes first because undo inserts in list order. In the example above, putting
    // back 0 to 2 restores seven samples, and the tail then fits at its original position 7.
    if (!before.points.isEmpty())
        m_undo.append(before);
    if (!after.points.isEmpty())
        m_undo.append(after);
    recalcValues();
}

bool LineDataSet::canUndo() const
{
    return !m_undo.isEmpty();
}

void LineDataSet::undo()
{
    if (m_undo.isEmpty())
        return;
    for (const UndoRange &range : qAsConst(m_undo)) {
        const int at = std::min<int>(range.position, m_points.size());
        // Room is opened once with default samples and then overwritten, so the samples behind it
        // move a single time.
        m_points.insert(at, range.points.size(), LinePlotValue());
        std::copy(range.points.cbegin(), range.points.cend(), m_points.begin() + at);
    }
    m_undo.clear();
    recalcValues();
}

// Describes the first stored range only. After deleteOutside has cut both sides, that is the front
// one; undoPoints follows the same rule.
int LineDataSet::undoPosition() const
{
    return m_undo.isEmpty() ? -1 : m_undo.constFirst().position;
}

QVector<LinePlotValue> LineDataSet::undoPoints() const
{
    return m_undo.isEmpty() ? QVector<LinePlotValue>() : m_undo.constFirst().points;
}

namespace {

void appendBigEndian32(char *&out, quint32 value)
{
    qToBigEndian(value, out);
    out += 4;
}

} // namespace

// Layout: a 4-byte count, then for each sample 8 bytes of value, a 4-byte label length in bytes,
// the label in UTF-16 and a 4-byte time. A null label is marked by the length 0xFFFFFFFF, which
// keeps it distinct from an empty one with length 0. One sample labelled "ab" takes 4 + 16 + 4 =
// 24 bytes.
QByteArray LineDataSet::encodeBlock(const LinePlotValue *points, int count)
{
    qsizetype size = 4;
    for (int i = 0; i < count; ++i)
        size += 16 + (points[i].label.isNull() ? 0 : 2 * qsizetype(points[i].label.size()));
    // The buffer is uninitialised and filled through a raw pointer, so the size computed above
    // must match the bytes written below exactly. A change to the layout has to touch both loops
    // and decodeBlock.
    QByteArray block(int(size), Qt::Uninitialized);
    char *out = block.data();
    appendBigEndian32(out, quint32(count));
    for (int i = 0; i < count; ++i) {
        const LinePlotValue &p = points[i];
        quint64 bits;
        std::memcpy(&bits, &p.value, sizeof bits);
        qToBigEndian(bits, out);
        out += 8;
        if (p.label.isNull()) {
            appendBigEndian32(out, 0xFFFFFFFFu);
        } else {
            const int n = p.label.size();
            appendBigEndian32(out, quint32(2 * n));
            qToBigEndian<quint16>(p.label.utf16(), n, out);
            out += 2 * n;
        }
        appendBigEndian32(out, quint32(p.time));
    }
    return block;
}

QString LineDataSet::encodeText(const QVector<LinePlotValue> &points)
{
    return QString::fromLatin1(encodeBlock(points.constData(), points.size()).toBase64());
}

// Reads one block from offset on. The offset moves past the block only on success, so several
// blocks can be read in a row; on failure it stays and points is left empty.
bool LineDataSet::decodeBlock(const QByteArray &data, int &offset, QVector<LinePlotValue> &points)
{
    points.clear();
    const int size = data.size();
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData());
    int pos = offset;
    auto fail = [&points]() {
        points.clear();
        return false;
    };
    if (pos < 0 || size - pos < 4)
        return fail();
    const quint32 count = qFromBigEndian<quint32>(bytes + pos);
    pos += 4;
    // A damaged count may announce far more samples than the bytes hold: room is reserved only
    // for the samples that could be there (16 bytes each at least).
    points.reserve(int(std::min<quint64>(count, quint64(size - pos) / 16)));
    for (quint32 i = 0; i < count; ++i) {
        // Covers the value and the label length together; the time is checked after the label,
        // whose size is not known until then.
        if (size - pos < 12)
            return fail();
        LinePlotValue p;
        const quint64 bits = qFromBigEndian<quint64>(bytes + pos);
        std::memcpy(&p.value, &bits, sizeof bits);
        pos += 8;
        const quint32 length = qFromBigEndian<quint32>(bytes + pos);
        pos += 4;
        if (length != 0xFFFFFFFFu) {
            // UTF-16 units take two bytes, so an odd length is damage. The 64-bit comparison comes
            // before the conversions to int, which the remaining size then keeps in range.
            if ((length & 1u) || quint64(length) > quint64(size - pos))
                return fail();
            const int n = int(length / 2);
            p.label.resize(n);
            qFromBigEndian<quint16>(bytes + pos, n, reinterpret_cast<quint16 *>(p.label.data()));
            pos += int(length);
        }
        if (size - pos < 4)
            return fail();
        p.time = qFromBigEndian<quint32>(bytes + pos);
        pos += 4;
        points.append(std::move(p));
    }
    offset = pos;
    return true;
}

bool LineDataSet::decodeText(const QString &text, QVector<LinePlotValue> &points)
{
    const QByteArray data = QByteArray::fromBase64(text.toLatin1());
    int offset = 0;
    return decodeBlock(data, offset, points);
}

void LineDataSet::saveToString(QString &text) const
{
    text = encodeText(m_points);
}

// Empty text leaves the series and its undo untouched. Text that cannot be decoded empties the
// series, because decodeText clears its output on failure.
void LineDataSet::loadFromString(const QString &text)
{
    if (text.isEmpty())
        return;
    m_undo.clear();
    QVector<LinePlotValue> points;
    decodeText(text, points);
    m_points = std::move(points);
    recalcValues();
}

void LineDataSet::saveSelectedToStream(QDataStream &stream, int from, int to) const
{
    // A range running past the end of this series writes the samples that exist, so the count
    // always matches what follows it.
    const int lo = std::max(0, std::min(from, to));
    const int hi = std::min(std::max(from, to), m_points.size() - 1);
    // With five samples, a request for 8 to 9 gives lo 8 and hi 4, hence a count of 0 and a block
    // of just the 4-byte count. The pointer offset is dropped in that case, as lo may lie past the
    // data.
    const int count = hi >= lo ? hi - lo + 1 : 0;
    const QByteArray block = encodeBlock(m_points.constData() + (count > 0 ? lo : 0), count);
    // Written raw, without the length prefix that streaming a QByteArray would add, so the block
    // starts directly with its count.
    stream.writeRawData(block.constData(), block.size());
}
