#pragma once

// The parameter tables of the scans being compared: parameters, chakras, doshas, yin-yang
// meridians, organs and systems (cells coloured by energy and balance bands), fingers and sectors,
// one column group per scan, under a title made of the scans' labels.

#include "report.h"

class ParamsReport : public Report
{
    Q_OBJECT

public:
    explicit ParamsReport(bool centres, QObject *parent = nullptr);

    // Colouring state of one organ table: in the single-scan form column 2 holds the energy and
    // column 3 the balance; with several scans the energy block ends at the separator row, the
    // one row with neither a system nor an organ name (cells arrive row by row, left to right).
    struct OrganColouring
    {
        bool singleScan = false;
        bool onEnergyCells = true;
        int row = -1;
        bool rowLabelled = false;
    };
    static void energyBalanceCellProcessFunction(OrganColouring &state, int row, int column,
                                                 QString &attributes, QVariant &value);

protected:
    void prepareReport() override;

private:
    bool m_centres = false;
};
