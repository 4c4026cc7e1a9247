#pragma once

#include <QtGlobal>

class ServerCore;

// Scans of the kinds no client ever creates, seeded so that their windows have something to
// show: meditation recordings and before/after pairs. Each fixture is stored as a calculated
// scan of the given account and card, listed and downloadable like any other.
class ScanFixtures
{
public:
    // A meditation recording of `samples` samples (area, intensity and entropy per second) with
    // a label at the start and in the middle. The new scan's id, 0 on failure.
    static qint64 addMeditation(ServerCore &core, qint64 account, qint64 card, int samples = 180);

    // A before/after scan combining two calculated full scans of one card of the account: the
    // earlier one becomes "before", the later one "after". The new scan's id, 0 when the two do
    // not qualify.
    static qint64 addBeforeAfter(ServerCore &core, qint64 account, qint64 firstScan, qint64 secondScan);
};
