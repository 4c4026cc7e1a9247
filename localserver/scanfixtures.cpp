/*
 * Builds two kinds of calculated scan and writes them straight into the scans table. A meditation
 * scan is generated as text samples, which EnvironmentSeries turns into a result section; a
 * before/after scan is put together from the energy sections of two stored scans. Both paths wrap
 * their sections in a "result" node and end in insertScan, which saves it as XML and returns the
 * new row's id, or 0 when the insert fails.
 */
#include "scanfixtures.h"

#include "environmentseries.h"
#include "servercore.h"

#include <QDateTime>

#include <cmath>

namespace {

constexpr int kStateCalculated = 1;
constexpr int kFullScan = 2;
constexpr int kBeforeAfter = 5;
constexpr int kMeditation = 6;

struct StoredScan
{
    qint64 card = 0;
    qint64 dt = 0;
    int exptype = 0;
    int state = 0;
    ScanNode energy;
};

// Asks for id and account together, so another account's scan looks the same as a missing one.
// When the stored result is unusable the answer is also false, though the plain fields are filled
// by then.
bool loadScan(ServerCore &core, qint64 account, qint64 scanId, StoredScan *scan)
{
    auto st = core.db().prepare(
        "SELECT card, dt, exptype, state, result FROM scans WHERE id = ? AND account = ?");
    st->bind(1, scanId).bind(2, account);
    if (!st->next())
        return false;
    scan->card = st->integer(0);
    scan->dt = st->integer(1);
    scan->exptype = int(st->integer(2));
    scan->state = int(st->integer(3));
    ScanNode result;
    if (st->isNull(4) || !ScanNode::parse(st->text(4), &result))
        return false;
    const ScanNode *energy = result.findChild(QStringLiteral("energy"));
    if (!energy)
        return false;
    scan->energy = *energy;
    return true;
}

// Outside a full scan the reader has no fallback for the energy reserve, so each half carries it
// in its own "params/common".
void ensureEnergyReserve(ScanNode &energy)
{
    ScanNode &common = energy.child(QStringLiteral("params")).child(QStringLiteral("common"));
    if (common.hasValue(QStringLiteral("EnergyReserve")))
        return;
    QString hs;
    // Without a diagram/common/hs value the section simply stays without a reserve.
    if (energy.resolve(QStringLiteral("diagram/common/hs"), &hs))
        common.setValue(QStringLiteral("EnergyReserve"), hs);
}

// The caller holds the database lock, so that no insert from another thread comes between exec()
// and lastInsertId().
qint64 insertScan(ServerCore &core, qint64 account, qint64 card, int exptype, qint64 dt, qint64 length,
                  const QString &expdata, const ScanNode &result)
{
    auto st
        = core.db().prepare("INSERT INTO scans(account, card, exptype, dt, length, expdata, state, result, "
                            "modified) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st->bind(1, account)
        .bind(2, card)
        .bind(3, exptype)
        .bind(4, dt)
        .bind(5, length)
        .bind(6, expdata)
        .bind(7, kStateCalculated)
        .bind(8, result.toXml())
        .bind(9, ServerCore::now());
    return st->exec() ? core.db().lastInsertId() : 0;
}

} // namespace

qint64 ScanFixtures::addMeditation(ServerCore &core, qint64 account, qint64 card, int samples)
{
    if (samples < 2 || !core.ownsCard(account, card))
        return 0;
    // A calm recording, one sample a second, that ended now: the glow widens and steadies while the
    // entropy falls. Sample times are seconds since 1970, as the program records them.
    const qint64 start = ServerCore::now() - (samples - 1);
    QString data;
    for (int i = 0; i < samples; ++i) {
        // Runs from 0 to just under 1: with 180 samples the last phase is 179/180, which lifts the
        // base area from 9000 to about 11983.
        const double phase = double(i) / samples;
        const int area = int(std::lround(9000 + 3000 * phase + 250 * std::sin(i * 0.21)));
        const double intensity = 120 + 15 * phase + 4 * std::sin(i * 0.13);
        const double entropy = 6.5 - 1.5 * phase + 0.1 * std::cos(i * 0.17);
        data += QStringLiteral("!expdatasplitter!%1;%2;%3;%4")
                    .arg(start + i)
                    .arg(area)
                    .arg(intensity, 0, 'g', 6)
                    .arg(entropy, 0, 'g', 6);
    }
    data += QStringLiteral("!expdatasplitter!lbl;0;Start");
    // Integer half: 180 samples put this label at 90. At one sample a second, sample index and
    // offset in seconds are the same number.
    data += QStringLiteral("!expdatasplitter!lbl;%1;Deep breathing").arg(samples / 2);

    ScanNode section;
    qint64 first = 0, last = 0;
    if (!EnvironmentSeries::build(kMeditation, data, &section, &first, &last))
        return 0;
    ScanNode result(QStringLiteral("result"));
    result.addChild(section);
    std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
    return insertScan(core, account, card, kMeditation, start, last - first, data, result);
}

qint64 ScanFixtures::addBeforeAfter(ServerCore &core, qint64 account, qint64 firstScan, qint64 secondScan)
{
    // Held from the first read to the insert, so neither source scan can change in between through
    // another user of this mutex.
    std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
    StoredScan a, b;
    if (firstScan == secondScan || !loadScan(core, account, firstScan, &a)
        || !loadScan(core, account, secondScan, &b))
        return 0;
    if (a.exptype != kFullScan || b.exptype != kFullScan || a.state != kStateCalculated
        || b.state != kStateCalculated || a.card != b.card)
        return 0;
    // With equal times the first argument counts as before. Both names refer to the local copies,
    // so the stored scans keep their energy sections unchanged.
    StoredScan &before = a.dt <= b.dt ? a : b;
    StoredScan &after = a.dt <= b.dt ? b : a;
    ensureEnergyReserve(before.energy);
    ensureEnergyReserve(after.energy);

    ScanNode result(QStringLiteral("result"));
    // This reference points into result's child list. It must not be used once "after" is added
    // below, since growing the list may move the nodes.
    ScanNode &beforeNode = result.child(QStringLiteral("before"));
    // The "after" time is the scan's own creation time; "before" keeps its own.
    beforeNode.setValue(QStringLiteral("created"),
                        QDateTime::fromSecsSinceEpoch(before.dt, Qt::UTC).toString(Qt::ISODate));
    beforeNode.addChild(before.energy);
    result.child(QStringLiteral("after")).addChild(after.energy);
    return insertScan(core, account, before.card, kBeforeAfter, after.dt, 0, QString(), result);
}
