#pragma once

// The partner's comparison report over several scans (template "vantra_compare.html"): a cover
// with one label per scan (person name, escaped, and scan time) and the time the report was made,
// the energy-field and chakra pictures of every scan two to a row ("aura<i>.png", 180 x 360, and
// "chakras<i>.png", 240 x 160, i counted from 0), the summary picture "params.png" and a
// biorhythm page when the first scan's person has a birthday. The creator supplies the pictures
// and "PARAMSHEIGHT".

#include "report.h"

class VantraCompareReport : public Report
{
    Q_OBJECT

public:
    explicit VantraCompareReport(QObject *parent = nullptr);

protected:
    void prepareReport() override;
};
