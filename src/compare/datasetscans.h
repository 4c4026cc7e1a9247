#pragma once

// A view over several scans (energy field, chakras, diagrams) holds a data set only for the scans
// that have its results, so a data set's number is not the number of its scan once a scan lacks
// them. The view's sets are the scans it took, in the order it took them; this is the one record
// of which scan each set shows, for every reader of a selected set, click or picture.

#include <QVector>

class DataSetScans
{
public:
    void clear() { m_scans.clear(); }
    // The view has just taken `scan` as its next data set.
    void added(int scan) { m_scans.append(scan); }
    // The scan shown by data set `set`; -1 for a number that is none of the view's sets.
    int scan(int set) const { return set >= 0 && set < m_scans.size() ? m_scans.at(set) : -1; }
    int count() const { return m_scans.size(); }

private:
    QVector<int> m_scans;
};
