/*
 * Turns a series of scans into an HTML text of fixed paragraphs. prepareReport() reduces each
 * DataFile to a ScanInput with inputOf(), compute() condenses the series into Figures, and
 * document() picks paragraphs by thresholds and joins them. These three steps are static and pass
 * everything by value or reference, so each can be run alone on hand-made input. One chakra index
 * from 0 to 6 runs through the scan records, the arrays in ScanInput and Figures, and the
 * paragraph table.
 */
#include "neuroreport.h"

#include "analysisparams.h"
#include "chakraparam.h"
#include "chakraparams.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// The paragraphs of one chakra as untranslated source strings. The title and one of the levels,
// chosen by neuroLevel(), go into each document; the last three are added only when their
// condition in document() holds.
struct NeuroCharacteristic
{
    const char *title;
    const char *levels[3];
    const char *tiredness;
    const char *socialNeed;
    const char *personalNeed;
};

// Indexed by chakra in the order of the scan's records, so entries cannot be moved on their own.
// QT_TRANSLATE_NOOP only marks a string for extraction and leaves it as it is. The English text is
// also the lookup key: after a change of wording the translation is no longer found until the
// translation files follow.
const NeuroCharacteristic kNeuroCharacteristics[NeuroReport::ChakraCount] = {
    { QT_TRANSLATE_NOOP("NeuroReport", "The level of self-actualization of the individual."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is confident and does not need to prove anything to anyone. He or she "
                          "is concentrated on reaching a goal."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person needs to show or to prove himself or herself to society or to close "
                          "people."),
        QT_TRANSLATE_NOOP(
            "NeuroReport",
            "The person is very insecure about how others perceive him or her, or is in a panic "
            "because of changes in life.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is depressed or so tired that he or she doesn't care who or what anyone "
                        "thinks of them/her."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need to show oneself as a specialist or a leader in the social sphere."),
      QT_TRANSLATE_NOOP("NeuroReport", "The need to prove something to oneself or to close people.") },
    { QT_TRANSLATE_NOOP("NeuroReport",
                        "Stability of social self-perception, the comfort of the social environment."),
      { QT_TRANSLATE_NOOP(
            "NeuroReport",
            "The person is relaxed, trusts life and is content with the level of comfort around "
            "him or her."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person has several equally important tasks and is not sure of success."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is under stress from a loss of security or from global changes in "
                          "life.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is tired and exhausted and has no strength to improve his or her comfort "
                        "or relations."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for an active, friendly outer atmosphere for work or creativity."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for comfort for oneself and one's loved ones, for solitude or for tactile "
                        "contact.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Situational control."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is at peace and needs no control, or controls a concrete situation."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "Too many changes happen at once; the randomness of events is high."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in a panic from an irrational fear or from adverse events beyond "
                          "control.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is tired, possibly psycho-emotionally exhausted. Situational control is "
                        "impossible."),
      QT_TRANSLATE_NOOP("NeuroReport", "The need for management and control in society."),
      QT_TRANSLATE_NOOP("NeuroReport", "The need for management and control in the family.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Emotional lability."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is satisfied with emotional contact; the attention rests on a concrete "
                          "object."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person has a mobile character, or several emotionally demanding objects at "
                          "once."),
        QT_TRANSLATE_NOOP("NeuroReport", "Severe stress, panic, an unstable psycho-emotional state.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is tired and depressed, shows no emotion and seeks no support."),
      QT_TRANSLATE_NOOP("NeuroReport", "An occupation or an idea of care and love for people in general."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "There are specific, close people to whom a person feels all feelings and from whom "
                        "he/she expects warm feelings in return.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Communication readiness."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is in harmony: there is no need for communication, but no refusal of "
                          "it either."),
        QT_TRANSLATE_NOOP(
            "NeuroReport",
            "A conflict between the need to communicate and an unreadiness for it, or a lack of "
            "communication."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "A strong conflict between the need to communicate and an unreadiness for it, "
                          "causing panic.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is very tired, possibly psycho-emotionally exhausted, and unprepared for "
                        "communication."),
      QT_TRANSLATE_NOOP("NeuroReport", "The need to communicate with society."),
      QT_TRANSLATE_NOOP("NeuroReport", "The need to communicate only with close people or on one topic.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "Conscious-subconscious balance."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is calm, has no anxieties and no life-changing decisions pending."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is anxious about an undetermined danger or about many disturbing "
                          "objects."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is prone to panic attacks; the state of anxiety is unstable.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "An irrational fear of one object, or a decision forced without the data it needs."),
      QT_TRANSLATE_NOOP("NeuroReport", "Anticipating developments under uncertainty in society or at work."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "Anticipating developments under uncertainty in personal goals, or an intuitive "
                        "sensing of a close person.") },
    { QT_TRANSLATE_NOOP("NeuroReport", "The level of intellectual concentration."),
      { QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is focused on a task that needs intellectual concentration."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is mobile by nature, or has several equal intellectual tasks at once."),
        QT_TRANSLATE_NOOP("NeuroReport",
                          "The person is deconcentrated and absent-minded from stress, illness or "
                          "substances.") },
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The person is very tired and unable to engage in intellectual activities."),
      QT_TRANSLATE_NOOP(
          "NeuroReport",
          "The need for intellectual concentration on a task for business or socially essential "
          "purposes."),
      QT_TRANSLATE_NOOP("NeuroReport",
                        "The need for intellectual concentration on a task for personal purposes or the "
                        "mission excites the person.") },
};

// Each ends with its own line break, which sets it apart from the characteristics.
const char *const kNeuroPsychodynamics[3] = {
    QT_TRANSLATE_NOOP("NeuroReport",
                      "Stable psychodynamics: a harmonious, stable state; the person is concentrated on one "
                      "goal.<br>"),
    QT_TRANSLATE_NOOP("NeuroReport",
                      "Mobile psychodynamics: the person is busy with many tasks or emotionally significant "
                      "objects at once.<br>"),
    QT_TRANSLATE_NOOP("NeuroReport",
                      "Unstable psychodynamics: high lability, a weak nervous system, motives that jump from "
                      "one to another.<br>"),
};

// Indexed by NeuroReport::State, so the order here must follow the enum.
const char *const kNeuroStates[5] = {
    QT_TRANSLATE_NOOP("NeuroReport",
                      "Hyperactivity and strong emotional excitement. Intensive physical activity is "
                      "needed."),
    QT_TRANSLATE_NOOP("NeuroReport", "The person finds it easy to rise and to act."),
    QT_TRANSLATE_NOOP("NeuroReport",
                      "The person is highly inhibited: a meditative state, deep concentration or severe "
                      "fatigue. Mild activity is needed."),
    QT_TRANSLATE_NOOP("NeuroReport", "The person is inclined to sedentary, concentrated work."),
    QT_TRANSLATE_NOOP("NeuroReport", "The processes of arousal and inhibition are balanced."),
};

// Translates at the time of the call, not when the static tables are set up, so the language
// installed at that moment applies. The context must equal the one in the QT_TRANSLATE_NOOP marks;
// otherwise the lookup falls back to the English source.
QString neuroText(const char *text)
{
    return QCoreApplication::translate("NeuroReport", text);
}

// Null for an index outside 0 to 6, which the text functions turn into an empty string.
const NeuroCharacteristic *neuroCharacteristic(int chakra)
{
    return chakra >= 0 && chakra < NeuroReport::ChakraCount ? &kNeuroCharacteristics[chakra] : nullptr;
}

int neuroLevel(double change)
{
    if (change < 31)
        return 0;
    return change < 61 ? 1 : 2;
}

} // namespace

NeuroReport::NeuroReport(QObject *parent)
    : Report(parent)
{
    setSettingsName(QStringLiteral("neuroreport"));
}

// A null file gives a ScanInput of zeros, which still counts as a scan in compute(). Zeros are not
// neutral there: an alignment of 0 reads as a deviation of 100, and a value of 0 pulls the mean
// energy down.
NeuroReport::ScanInput NeuroReport::inputOf(const DataFile *file)
{
    ScanInput input;
    if (!file)
        return input;
    if (const ChakraParams *chakras = file->chakraParams(false)) {
        const QVector<ChakraParam *> &records = chakras->chakras();
        // Both limits are needed: fewer than seven records leave the remaining slots at zero, and
        // further records have no slot to go to.
        for (int k = 0; k < ChakraCount && k < records.size(); ++k) {
            if (const ChakraParam *record = records.at(k))
                input.chakras[size_t(k)] = { record->value(), record->asymmetry(), record->align() };
        }
    }
    // Read independently of the chakras, so a scan with only one of the two results still fills
    // its half.
    if (const AnalysisParams *analysis = file->analysisParams(false)) {
        input.leftDomination = analysis->leftBalanceEnergyDomination();
        input.rightDomination = analysis->rightBalanceEnergyDomination();
        input.leftOrgans = analysis->leftDisbalanceOrgansCount();
        input.rightOrgans = analysis->rightDisbalanceOrgansCount();
    }
    return input;
}

// An alignment of 80 gives 20 with a positive asymmetry and -20 with a negative one, so a chakra
// that changes sides between two scans counts as a change of 40 although its alignment stayed the
// same. Zero asymmetry goes with the positive side.
double NeuroReport::deviation(const ChakraInput &chakra)
{
    const double d = 100 - chakra.align;
    return chakra.asymmetry < 0 ? -d : d;
}

// An empty series gives all-zero figures, which also avoids the call of last() and the division by
// n. The order of the scans affects the changes but not the means, the signs or the two process
// figures.
NeuroReport::Figures NeuroReport::compute(const QVector<ScanInput> &scans)
{
    Figures figures;
    const int n = scans.size();
    if (n == 0)
        return figures;
    double changeSum = 0;
    for (size_t k = 0; k < size_t(ChakraCount); ++k) {
        // The scans as a ring: the last one against the first, then each against the one before.
        double previous = deviation(scans.last().chakras[k]);
        double change = 0;
        double sum = 0;
        int sign = 0;
        for (const ScanInput &scan : scans) {
            const ChakraInput &chakra = scan.chakras[k];
            const double d = deviation(chakra);
            // Deviations of 10, -20 and 15 start with 15 as the previous value; the steps are 5,
            // 30 and 35, so the change is 35. A single scan is compared with itself and gives 0.
            change = std::max(change, std::fabs(d - previous));
            previous = d;
            sum += chakra.value;
            // The sum lies between -n and n and reaches either end only when the asymmetry has the
            // same sign in each scan. A zero asymmetry adds nothing.
            sign += chakra.asymmetry > 0 ? 1 : chakra.asymmetry < 0 ? -1 : 0;
        }
        figures.change[k] = change;
        figures.mean[k] = sum / n;
        figures.sign[k] = sign;
        changeSum += change;
    }
    // Rounds halves up: changes that add up to 213.5 have the mean 30.5 and give 31, which
    // document() already places in the middle band.
    figures.psychodynamics = int(std::floor(changeSum / ChakraCount + 0.5));
    // The product is formed per scan and averaged afterwards. Dominations of 2 and 1 with 3 and 4
    // organs give (6 + 4) / 2 = 5, whereas multiplying the means would give 5.25. A scan without
    // disbalanced organs on a side adds 0 there, whatever its domination.
    double a = 0;
    double b = 0;
    for (const ScanInput &scan : scans) {
        a += scan.leftDomination * scan.leftOrgans;
        b += scan.rightDomination * scan.rightOrgans;
    }
    figures.arousal = a / n;
    figures.inhibition = b / n;
    return figures;
}

QString NeuroReport::characteristicTitle(int chakra)
{
    const NeuroCharacteristic *c = neuroCharacteristic(chakra);
    return c ? neuroText(c->title) : QString();
}

// An unknown chakra or a level outside 0 to 2 gives an empty string. The chakra is tested first,
// as the pointer may be null.
QString NeuroReport::levelText(int chakra, int level)
{
    const NeuroCharacteristic *c = neuroCharacteristic(chakra);
    return c && level >= 0 && level < 3 ? neuroText(c->levels[level]) : QString();
}

QString NeuroReport::tirednessText(int chakra)
{
    const NeuroCharacteristic *c = neuroCharacteristic(chakra);
    return c ? neuroText(c->tiredness) : QString();
}

QString NeuroReport::socialNeedText(int chakra)
{
    const NeuroCharacteristic *c = neuroCharacteristic(chakra);
    return c ? neuroText(c->socialNeed) : QString();
}

QString NeuroReport::personalNeedText(int chakra)
{
    const NeuroCharacteristic *c = neuroCharacteristic(chakra);
    return c ? neuroText(c->personalNeed) : QString();
}

QString NeuroReport::psychodynamicsText(int level)
{
    return level >= 0 && level < 3 ? neuroText(kNeuroPsychodynamics[level]) : QString();
}

// The range test relies on Hyperactive being the first and Balanced the last value of the enum. A
// state added after Balanced would give an empty text until the test and the table are extended.
QString NeuroReport::stateText(State state)
{
    return state >= Hyperactive && state <= Balanced ? neuroText(kNeuroStates[state]) : QString();
}

// Works from the figures alone and reads no scan, so equal figures give the same text in the same
// language. The psychodynamics come first, then a block for each chakra in index order, then the
// neurodynamic state.
QString NeuroReport::document(const Figures &figures)
{
    const QString br = QStringLiteral("<br>");
    const QString heading = QStringLiteral("<b>%1</b><br><br>");
    QString text = heading.arg(neuroText(QT_TRANSLATE_NOOP("NeuroReport", "The level of psychodynamics")));
    const int p = figures.psychodynamics;
    // The figure is a whole number here, so the bands are up to 30, 31 to 60, and from 61.
    text += psychodynamicsText(p <= 30 ? 0 : p <= 60 ? 1 : 2);
    text += br;
    for (int k = 0; k < ChakraCount; ++k) {
        const size_t i = size_t(k);
        text += characteristicTitle(k) + br;
        text += levelText(k, neuroLevel(figures.change[i])) + br;
        // The comparison is strict: energies of 3, 3.5 and 4 have the mean 3.5 and add no
        // paragraph. This test is independent of the level, so the tiredness text can follow any
        // of the three level texts.
        if (figures.mean[i] < 3.5)
            text += tirednessText(k) + br;
        if (figures.sign[i] == -3)
            text += socialNeedText(k) + br;
        if (figures.sign[i] == 3)
            text += personalNeedText(k) + br;
        text += br;
    }
    text += heading.arg(neuroText(QT_TRANSLATE_NOOP("NeuroReport", "Neurodynamic characteristics")));
    const double a = figures.arousal;
    const double b = figures.inhibition;
    // Equal figures, such as 0 and 0, take the else branch.
    if (a > b) {
        text += neuroText(QT_TRANSLATE_NOOP("NeuroReport", "Dominance of arousal processes")) + br + br;
        // Only the larger figure chooses the state, and the distance to the other plays no part: 6
        // against 5.5 is Hyperactive just as 6 against 0 is. The limits are exclusive, so exactly
        // 5.1 is still EasyToRise and exactly 2.0 still Balanced.
        text += stateText(a > 5.1 ? Hyperactive : a > 2.0 ? EasyToRise : Balanced);
    } else {
        text += neuroText(QT_TRANSLATE_NOOP("NeuroReport", "Dominance of inhibition processes")) + br + br;
        text += stateText(b > 5.1 ? Inhibited : b > 2.0 ? Sedentary : Balanced);
    }
    return text;
}

void NeuroReport::prepareReport()
{
    m_timeStamp = QDateTime::currentDateTime();
    Report::prepareReport();
    // Cleared before the count is tested, so that a run with too few scans does not keep the text
    // of an earlier run.
    setTemplateText(QString());
    const DataFileList scans = dataFileList();
    if (scans.size() < MinimumScans)
        return;
    QVector<ScanInput> inputs;
    inputs.reserve(scans.size());
    // Keeps the order of the list, since compute() compares neighbours, and adds an entry for a
    // null scan too, so the number of inputs equals the number of scans.
    for (const DataFile *scan : scans)
        inputs.append(inputOf(scan));
    setTemplateText(document(compute(inputs)));
}
