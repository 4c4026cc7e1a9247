#pragma once

// The printable report of one full scan: a cover and up to sixteen modules of the template
// "energy_full.html". The results window chooses the modules, supplies the chart pictures and
// the texts of its own view, then takes content(). analysisReport() writes the conclusions
// shown both in the report and in the results window.

#include "energybasereport.h"

#include <QColor>

class EnergyFullReport : public EnergyBaseReport
{
    Q_OBJECT

public:
    EnergyFullReport(bool centres, bool lifestyle, bool doshas, bool vertebrae, bool teeth,
                     QObject *parent = nullptr);

    QString analysisReport() const;

    // The size the vertebrae and teeth pictures are shown at (points); the window makes them so.
    static QSize spinePictureSize() { return QSize(220, 440); }

    // Cell functions of the organ table (system, organ, energy, balance) and of the vertebrae and
    // teeth tables. Text cells are escaped: their names come from the scan file.
    static void cellprocessfunction(int row, int column, QString &attributes, QVariant &value);
    static void energyProcessFunction(int row, int column, QString &attributes, QVariant &value);

protected:
    void prepareReport() override;

private:
    void prepareLifestyle();
    QString yinYangMeridians() const;
};
