#pragma once

// Common base of the full-scan and comparison reports: keeps the centres mode (chakras shown as
// numbered nervous-system centres instead of named chakras).

#include "report.h"

class EnergyBaseReport : public Report
{
    Q_OBJECT

public:
    EnergyBaseReport(bool centres, bool lifestyle, bool doshas, bool vertebrae, bool teeth,
                     QObject *parent = nullptr);

    bool centres() const { return m_centres; }

    // The generated-table attributes every report table uses.
    static QString tableAttributes(bool withWidth = true);

private:
    bool m_centres = false;
};
