#pragma once

// The neurodynamic characteristics of one person from a series of at least three full scans: how
// stable the psychodynamics are, seven psychological characteristics tied to the seven chakras,
// and whether arousal or inhibition processes dominate. The figures come from the chakra and
// summary results of the scans; the whole text is written here (no template, no markers) from
// fixed, translatable paragraphs. Fewer than three scans give an empty document.

#include "report.h"

#include <QString>
#include <QVector>

#include <array>

class NeuroReport : public Report
{
    Q_OBJECT

public:
    static constexpr int ChakraCount = 7;
    static constexpr int MinimumScans = 3;

    explicit NeuroReport(QObject *parent = nullptr);

    // What the report reads from one scan.
    struct ChakraInput
    {
        double value = 0;
        double asymmetry = 0;
        double align = 0;
    };
    struct ScanInput
    {
        std::array<ChakraInput, ChakraCount> chakras {};
        double leftDomination = 0;
        double rightDomination = 0;
        int leftOrgans = 0;
        int rightOrgans = 0;
    };
    // The working figures of a series.
    struct Figures
    {
        std::array<double, ChakraCount> change {}; // largest change of the signed deviation, scans as a ring
        std::array<double, ChakraCount> mean {}; // mean energy
        std::array<int, ChakraCount> sign {}; // +1 / -1 / 0 per scan by the sign of the asymmetry
        int psychodynamics = 0; // P: mean of the changes, rounded
        double arousal = 0; // A: mean of left domination x left disbalanced organs
        double inhibition = 0; // B: the same on the right
    };

    // A scan without chakra or summary results gives the default values of its records.
    static ScanInput inputOf(const DataFile *file);
    // The signed deviation of a chakra: 100 - alignment, negative for a negative asymmetry.
    static double deviation(const ChakraInput &chakra);
    // Needs at least one scan.
    static Figures compute(const QVector<ScanInput> &scans);
    // The document for the figures.
    static QString document(const Figures &figures);

    // The paragraphs, translated. level: 0 calm, 1 middle, 2 high.
    static QString characteristicTitle(int chakra);
    static QString levelText(int chakra, int level);
    static QString tirednessText(int chakra);
    static QString socialNeedText(int chakra);
    static QString personalNeedText(int chakra);
    // 0 stable, 1 mobile, 2 unstable.
    static QString psychodynamicsText(int level);
    enum State
    {
        Hyperactive,
        EasyToRise,
        Inhibited,
        Sedentary,
        Balanced
    };
    static QString stateText(State state);

protected:
    void prepareReport() override;
};
