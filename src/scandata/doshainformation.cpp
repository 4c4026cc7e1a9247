/*
 * Holds the source texts of the three doshas, translates them into DoshaInfo records and formats
 * those records as rich text. Texts pass through two stages: QT_TRANSLATE_NOOP marks the literals
 * for lupdate, and trd() translates them when loadItems() builds the records. The description
 * builders then read the translated records, but translate their own captions at each call. A
 * language switch therefore has to run loadItems() again, and text already returned to a caller
 * keeps its old language.
 */
#include "doshainformation.h"

#include "translatedtables.h"
#include "utils.h"

#include <QCoreApplication>

namespace {
// The records, source texts in the context "DoshaInformation".
struct DoshaTexts
{
    const char *name;
    const char *association;
    const char *governs;
    const char *organs;
    const char *imbalance;
    const char *balance;
};

// The position here becomes the index accepted by at() and getDoshaDescriptionStr(), so reordering
// the rows changes which dosha callers get. The strings stay untranslated in this table; they
// serve as the lookup keys.
const DoshaTexts doshaTexts[3] = {
    { QT_TRANSLATE_NOOP("DoshaInformation", "Vata"),
      QT_TRANSLATE_NOOP("DoshaInformation", "air and ether (space)"),
      QT_TRANSLATE_NOOP("DoshaInformation", "movement, including breathing, circulation, and nerve impulses"),
      QT_TRANSLATE_NOOP("DoshaInformation", "colon, brain, thighs, bones, kidney, urinary bladder, pancreas"),
      QT_TRANSLATE_NOOP("DoshaInformation", "anxiety, insomnia, dry skin, and digestive issues"),
      QT_TRANSLATE_NOOP(
          "DoshaInformation",
          "warm and nourishing foods, routine, and practices that promote grounding and relaxation") },
    { QT_TRANSLATE_NOOP("DoshaInformation", "Pitta"), QT_TRANSLATE_NOOP("DoshaInformation", "fire and water"),
      QT_TRANSLATE_NOOP("DoshaInformation", "digestion, metabolism, and energy production"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "small intestine, liver, spleen, gallbladder, kidney, heart, pancreas"),
      QT_TRANSLATE_NOOP("DoshaInformation", "irritability, inflammation, acidity, and skin issues"),
      QT_TRANSLATE_NOOP(
          "DoshaInformation",
          "cooling and soothing foods, mindfulness, and activities that promote a calm and composed state") },
    { QT_TRANSLATE_NOOP("DoshaInformation", "Kapha"),
      QT_TRANSLATE_NOOP("DoshaInformation", "earth and water"),
      QT_TRANSLATE_NOOP("DoshaInformation", "structure and lubrication in the body"),
      QT_TRANSLATE_NOOP("DoshaInformation",
                        "stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas"),
      QT_TRANSLATE_NOOP("DoshaInformation", "lethargy, weight gain, congestion, and respiratory issues"),
      QT_TRANSLATE_NOOP(
          "DoshaInformation",
          "warm and light foods, regular exercise, and activities that promote stimulation and warmth") },
};

// lupdate cannot see a literal passed through this helper, so each text given to it has to be
// marked with QT_TRANSLATE_NOOP in the same context, or it never reaches the translation files.
QString trd(const char *text)
{
    return QCoreApplication::translate("DoshaInformation", text);
}

// The non-breaking space gives the line some content, so that it keeps its height in rich text.
const QString blankLine = QStringLiteral("<span>&nbsp;</span><br />");
} // namespace

DoshaInfo::DoshaInfo(QObject *parent)
    : QObject(parent)
{
    // The order must match the m_labels indexes used by the description getters in the header.
    // These captions use the context "DoshaInfo", while the text builders use "DoshaInformation",
    // so a caption such as "Governs" exists in both and needs a translation in each.
    static const char *const labels[8]
        = { QT_TRANSLATE_NOOP("DoshaInfo", "Name"),
            QT_TRANSLATE_NOOP("DoshaInfo", "Associated with the elements"),
            QT_TRANSLATE_NOOP("DoshaInfo", "Governs"),
            QT_TRANSLATE_NOOP("DoshaInfo", "Connected with the following organs"),
            QT_TRANSLATE_NOOP("DoshaInfo", "Characteristics of imbalance may include"),
            QT_TRANSLATE_NOOP("DoshaInfo", "To balance, Ayurveda recommends"),
            QT_TRANSLATE_NOOP("DoshaInfo", "Energy deviation"),
            QT_TRANSLATE_NOOP("DoshaInfo", "Deviation") };
    // Captions are fixed for the life of the object; a new language reaches them because
    // loadItems() creates new objects.
    for (int i = 0; i < 8; ++i)
        m_labels[i] = QCoreApplication::translate("DoshaInfo", labels[i]);
}

// Generates a setter that stores and signals only on a real change, which also stops a two-way
// binding from looping. Type is the whole parameter type, so strings can go by const reference and
// numbers by value. Doubles are compared exactly, without tolerance.
#define DOSHA_SETTER(Setter, member, Signal, Type)                                                           \
    void DoshaInfo::Setter(Type value)                                                                       \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit Signal();                                                                                       \
    }

DOSHA_SETTER(setName, m_name, nameChanged, const QString &)
DOSHA_SETTER(setAssociation, m_association, associationChanged, const QString &)
DOSHA_SETTER(setGoverns, m_governs, governsChanged, const QString &)
DOSHA_SETTER(setOrgans, m_organs, organsChanged, const QString &)
DOSHA_SETTER(setImbalance, m_imbalance, imbalanceChanged, const QString &)
DOSHA_SETTER(setBalance, m_balance, balanceChanged, const QString &)
DOSHA_SETTER(setEnergy, m_energy, energyChanged, double)
DOSHA_SETTER(setDeviation, m_deviation, deviationChanged, double)

#undef DOSHA_SETTER

DoshaInformation::DoshaInformation(QObject *parent)
    : Singleton<DoshaInformation>(parent)
{
    registerRelease(ServiceRegistry::DoshaInformation);
    // Subscribes here as well, so a table created on first use follows later language switches
    // even if nobody called the static function before.
    registerTranslatedTable();
    loadItems();
}

void DoshaInformation::registerTranslatedTable()
{
    // The callback captures no object and asks for the singleton each time it runs. If that call
    // is what creates the table, the constructor fills it and loadItems() then fills it once more.
    TranslatedTables::add(TranslatedTables::DoshaInformation,
                          [] { DoshaInformation::instance()->loadItems(); });
}

void DoshaInformation::loadItems()
{
    // The records are also children of this object, but a deleted QObject leaves its parent's
    // child list, so nothing is freed twice. The vector is cleared right after so that it never
    // keeps the dead pointers.
    qDeleteAll(m_doshas);
    m_doshas.clear();
    for (const DoshaTexts &texts : doshaTexts) {
        // Energy and deviation are not set here and start at 0, so values written to the old
        // records do not survive a rebuild.
        auto *info = new DoshaInfo(this);
        info->setName(trd(texts.name));
        info->setAssociation(trd(texts.association));
        info->setGoverns(trd(texts.governs));
        info->setOrgans(trd(texts.organs));
        info->setImbalance(trd(texts.imbalance));
        info->setBalance(trd(texts.balance));
        m_doshas.append(info);
    }
}

QList<QObject *> DoshaInformation::doshasList() const
{
    // Built anew for each call because QML needs QObject pointers. The list is a copy, but the
    // records in it still belong to the table.
    QList<QObject *> list;
    for (DoshaInfo *info : m_doshas)
        list.append(info);
    return list;
}

QString DoshaInformation::getDoshaDescriptionStr(int index, double energy, double deviation,
                                                 bool withValues) const
{
    const DoshaInfo *info = at(index);
    // An index outside the table, such as -1 or 3, yields an empty string instead of a partial
    // text.
    if (!info)
        return QString();
    QString text = QStringLiteral("<b>%1</b><br />").arg(info->name());
    if (withValues) {
        text += blankLine;
        // The three values go into one arg() call, which substitutes them in a single pass; a
        // percent sign inside a translated text is then not taken for a placeholder.
        // QString::number() uses a decimal point in every language, so 1.5 prints as 1.50.
        text += QStringLiteral("<b>%1: </b>%2 %3<br />")
                    .arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "Energy deviation")),
                         QString::number(energy, 'f', 2), createEnergySuffix(true));
        // The percent sign after %2 is literal: 12.5 prints as 12.50%.
        text += QStringLiteral("<b>%1: </b>%2%<br />")
                    .arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "Deviation")),
                         QString::number(deviation, 'f', 2));
    }
    text += blankLine;
    // arg() returns a new string and leaves the template as it is, so it can serve several rows.
    const QString line = QStringLiteral("<b>%1:</b> %2<br />");
    text += line.arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "Associated with the elements")),
                     info->association());
    text += line.arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "Governs")), info->governs());
    text += line.arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "Connected with the following organs")),
                     info->organs());
    text += line.arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "Characteristics of imbalance may include")),
                     info->imbalance());
    // The last row has no line break, so a caller that appends more has to add one, as
    // getDoshasDescription() does.
    text += QStringLiteral("<b>%1:</b> %2")
                .arg(trd(QT_TRANSLATE_NOOP("DoshaInformation", "To balance, Ayurveda recommends")),
                     info->balance());
    return text;
}

QString DoshaInformation::getDoshasDescription() const
{
    // The adjacent literals join into one message. Editing any piece, even a space at a seam,
    // changes the lookup key and loses the existing translations.
    QString text = trd(QT_TRANSLATE_NOOP(
        "DoshaInformation",
        "Ayurveda, an ancient system of medicine that originated in India, recognizes three "
        "fundamental energies or "
        "doshas that govern the physiological and psychological functions of the human body. "
        "These doshas are known "
        "as Vata, Pitta, and Kapha. According to Ayurvedic philosophy, everyone has a unique "
        "combination of these "
        "doshas, known as their Prakriti (constitution), which influences their physical, "
        "mental, and emotional "
        "characteristics. Imbalances in the doshas are believed to be the root cause of "
        "various health issues."));
    for (int i = 0; i < m_doshas.size(); ++i) {
        // The preceding text ends without a break, so the first <br /> only closes its line and
        // the second leaves one blank line before the next dosha.
        text += QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/>");
        // With false as the last argument the two zeros are never printed.
        text += getDoshaDescriptionStr(i, 0, 0, false);
    }
    return text;
}
