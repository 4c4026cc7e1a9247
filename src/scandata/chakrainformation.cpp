/*
 * Builds the table of seven chakra entries and turns them into HTML texts. loadItems() copies
 * static rows of untranslated texts into ChakraInfo objects, translating on the way, and the
 * constructor runs it so that the table starts filled. The text builders only read the entries.
 * Row texts and long descriptions belong to the translation context "ChakraInformation", captions
 * to "ChakraInfo". Entry texts are fixed when loadItems() runs but captions when a builder runs,
 * so after a language change the table must be rebuilt before a text is built, or two languages
 * mix.
 */
#include "chakrainformation.h"

#include "programcolors.h"
#include "resultvalue.h"
#include "serviceregistry.h"
#include "translatedtables.h"
#include "utils.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// Looks a caption up in the context of the ChakraInfo class, so the builders share the
// translations of its "...Description" getters. The lookup gets a variable, which the translation
// tools cannot extract: a new caption must also appear as a literal in a tr() of that class or in
// a QT_TRANSLATE_NOOP with this context, or it stays in its source wording.
QString label(const char *text)
{
    return QCoreApplication::translate("ChakraInfo", text);
}

// "<b>label:</b> text" with both places filled at once, so a "%" in a text stays as it is.
QString line(const char *caption, const QString &text, bool lineBreak = true)
{
    // The third place takes the break or an empty string, so a caller can end a block without a
    // trailing line break.
    return QStringLiteral("<b>%1:</b> %2%3")
        .arg(label(caption), text, lineBreak ? QStringLiteral("<br />") : QString());
}

// One source row of the table. The texts are untranslated literals that serve as lookup keys for
// tr() in loadItems(). The rows are filled by position and nearly all fields have the same type,
// so two swapped texts still compile and simply land in the wrong property: keep the field order
// and the row order in step.
struct Row
{
    const char *name;
    // Heading used in place of the name when a text is built with centers set.
    const char *nameCenter;
    const char *colorName;
    // Main colour; getChakrasDescription() prints the paragraph of the chakra in it.
    QColor color;
    // Second colour, copied into the entry for its readers; the text builders here do not use it.
    QColor altColor;
    const char *projection;
    const char *keyWords;
    const char *element;
    const char *energy;
    // A single text that ends up in one of two properties, as chosen by the flag below.
    const char *feeling;
    // True sends the text to feelingsOrgan, false to feelings. Rows 1 to 5 set it, for instance
    // "sense of smell"; rows 6 and 7 do not, for instance "intuition".
    bool feelingIsOrgan;
    const char *psychological;
    const char *physical;
    // Organ list for the view by nervous system centres, printed by getChakrasDescription(true).
    const char *physicalCenter;
    const char *functional;
    const char *effect;
};

} // namespace

ChakraInfo::ChakraInfo(QObject *parent)
    : QObject(parent)
{
}

// Each use ties a setter to its field, its parameter type and its signal. The signal has to be the
// NOTIFY signal of the same property: with another one, bindings to the property would not be
// refreshed after a change.
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setNumber, m_number, int, numberChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setName, m_name, const QString &, nameChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setNameCenter, m_nameCenter, const QString &, nameCenterChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setColorName, m_colorName, const QString &, colorNameChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setProjection, m_projection, const QString &, projectionChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setKeyWords, m_keyWords, const QString &, keyWordsChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setElement, m_element, const QString &, elementChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setEnergy, m_energy, const QString &, energyChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setFeelings, m_feelings, const QString &, feelingsChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setFeelingsOrgan, m_feelingsOrgan, const QString &, feelingsOrganChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setPsychologicalAspects, m_psychologicalAspects, const QString &,
                         psychologicalAspectsChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setPhysicalAspects, m_physicalAspects, const QString &,
                         physicalAspectsChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setPhysicalAspectsCenter, m_physicalAspectsCenter, const QString &,
                         physicalAspectsCenterChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setFunctional, m_functional, const QString &, functionalChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setEffect, m_effect, const QString &, effectChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setColor, m_color, const QColor &, colorChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setAltColor, m_altColor, const QColor &, altColorChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setValue, m_value, double, valueChanged)
LUMETRA_NOTIFYING_SETTER(ChakraInfo, setAlign, m_align, double, alignChanged)

namespace {

// Count callback of the QML list. The cast holds because chakras() passes the table itself as the
// list's object. The size is read from the live vector at each call, so the callback keeps no copy
// that a rebuild could outdate.
int chakraInfoCount(QQmlListProperty<ChakraInfo> *list)
{
    return static_cast<const ChakraInformation *>(list->object)->items().size();
}

// Element callback of the QML list. An index outside the vector, such as 7 in the full table or
// -1, gives null instead of reading past the end.
ChakraInfo *chakraInfoAt(QQmlListProperty<ChakraInfo> *list, int index)
{
    const QVector<ChakraInfo *> &items = static_cast<const ChakraInformation *>(list->object)->items();
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

} // namespace

// Registers the table for release and for reloading, then fills it, so items() and the builders
// have their seven entries as soon as the constructor is done.
ChakraInformation::ChakraInformation(QObject *parent)
    : Singleton<ChakraInformation>(parent)
{
    registerRelease(ServiceRegistry::ChakraInformation);
    // The callback captures nothing and asks for the instance when it runs, so it holds no pointer
    // to this object.
    TranslatedTables::add(TranslatedTables::ChakraInformation,
                          [] { ChakraInformation::instance()->loadItems(); });
    // Called directly on this object, whereas the callback above goes through instance().
    loadItems();
}

// Works in three steps whose order matters: delete the old entries, create and fill the new ones,
// then announce the change. A slot on chakrasChanged() that runs directly therefore sees the
// complete new table.
void ChakraInformation::loadItems()
{
    using namespace ProgramColors;
    // The array is static and is built on the first call only, which is why it holds source texts
    // and not translated ones: each later call translates the same literals into the language then
    // in force. QT_TRANSLATE_NOOP returns its text unchanged and only marks it for extraction. Row
    // order is chakra order, since the number is taken from the position.
    static const Row rows[7] = {
        { QT_TRANSLATE_NOOP("ChakraInformation", "Muladhara"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 1"),
          QT_TRANSLATE_NOOP("ChakraInformation", "red"), PRed, QColor(249, 11, 11),
          QT_TRANSLATE_NOOP("ChakraInformation", "Spine ending between anus and genitals, perineum area"),
          QT_TRANSLATE_NOOP("ChakraInformation", "vital force, power, stamina"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Earth"),
          QT_TRANSLATE_NOOP("ChakraInformation", "energy of Earth"),
          QT_TRANSLATE_NOOP("ChakraInformation", "sense of smell"), true,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "safety, prudence, patience, vigilance, selfishness, self-defense, struggle"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "adrenal gland, skeleton, backbone, spinal cord, kidney, rectum"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "reproductive systems, pelvis area, sex organs, potency, and fluid functions"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "movement functions, endurance, vital capacity, inner strength, "
                            "love of living via body fitness"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "strengthening of the immunity, cheerfulness, endurance, "
                            "decisiveness, optimism, regaining the zest for life") },
        { QT_TRANSLATE_NOOP("ChakraInformation", "Svadhisthana"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 2"),
          QT_TRANSLATE_NOOP("ChakraInformation", "orange"), POrange, QColor(255, 141, 11),
          QT_TRANSLATE_NOOP("ChakraInformation", "4-6 cm below the navel, at pubic bone level"),
          QT_TRANSLATE_NOOP("ChakraInformation", "attractiveness, material creativity"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Water"),
          QT_TRANSLATE_NOOP("ChakraInformation", "energy of life"),
          QT_TRANSLATE_NOOP("ChakraInformation", "taste"), true,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "passion, self-appraisal, fear, authority, aggressiveness, "
                            "contempt, egoism, thrift"),
          QT_TRANSLATE_NOOP("ChakraInformation", "digestive apparatus, bowels, urogenital system"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "sexual power, sense of taste, enjoyment of food and of bodily "
                            "pleasure"),
          QT_TRANSLATE_NOOP("ChakraInformation", "spiritual growth, success in material and creative work") },
        { QT_TRANSLATE_NOOP("ChakraInformation", "Manipura"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 3"),
          QT_TRANSLATE_NOOP("ChakraInformation", "yellow"), PYellow, QColor(255, 235, 33),
          QT_TRANSLATE_NOOP("ChakraInformation", "5-7 cm above the navel, solar plexus"),
          QT_TRANSLATE_NOOP("ChakraInformation", "will, persistence, power, resolution"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Fire"), QT_TRANSLATE_NOOP("ChakraInformation", "morality"),
          QT_TRANSLATE_NOOP("ChakraInformation", "vision"), true,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "self-expression, self-affirmation, courage, emotionality, "
                            "enthusiasm, guile, fear"),
          QT_TRANSLATE_NOOP("ChakraInformation", "stomach, pancreas, excretory glands, liver, solar plexus"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "pancreas, liver, digestive system, spleen, gull bladder, and lower back"),
          QT_TRANSLATE_NOOP("ChakraInformation", "coordination of movements, perception of one's own body"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "viability, longevity, health, organising ability, clear speech") },
        { QT_TRANSLATE_NOOP("ChakraInformation", "Anahata"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 4"),
          QT_TRANSLATE_NOOP("ChakraInformation", "green"), PDarkGreen, QColor(68, 222, 0),
          QT_TRANSLATE_NOOP("ChakraInformation", "thorax centre"),
          QT_TRANSLATE_NOOP("ChakraInformation", "love, kindness, compassion, harmony"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Air"), QT_TRANSLATE_NOOP("ChakraInformation", "love"),
          QT_TRANSLATE_NOOP("ChakraInformation", "tactile organs"), true,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "obligation, responsibility, empathy, love for one's neighbour, indecision"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "cardiovascular system, circulation of the blood, lungs, thyroid "
                            "gland, mammary glands"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "cardiovascular system, circulation of the blood, lungs, thyroid "
                            "gland, mammary glands"),
          QT_TRANSLATE_NOOP("ChakraInformation", "love, tenderness, tactile sensitivity"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "control of feelings, confidence, harmony of Yang and Yin") },
        { QT_TRANSLATE_NOOP("ChakraInformation", "Vishuddha"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 5"),
          QT_TRANSLATE_NOOP("ChakraInformation", "azure"), PLightBlue, QColor(20, 147, 227),
          QT_TRANSLATE_NOOP("ChakraInformation", "base of neck, thymus"),
          QT_TRANSLATE_NOOP("ChakraInformation", "creativity, harmony, composure, self-actualization"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Ether"),
          QT_TRANSLATE_NOOP("ChakraInformation", "creativity"),
          QT_TRANSLATE_NOOP("ChakraInformation", "hearing"), true,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "emotion, inspiration, creation, sociability, "
                            "emotional-spiritual activity"),
          QT_TRANSLATE_NOOP("ChakraInformation", "spinal cord, throat, neck, oesophagus, heart, lungs"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "thyroid,  neck, throat, voice, airways, upper lungs, mood and energy"),
          QT_TRANSLATE_NOOP("ChakraInformation", "breathing, voice, swallowing, creative expression"),
          QT_TRANSLATE_NOOP("ChakraInformation", "calmness, clear voice, poetic and prophetic gifts") },
        { QT_TRANSLATE_NOOP("ChakraInformation", "Ajna"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 6"),
          QT_TRANSLATE_NOOP("ChakraInformation", "blue"), PDarkBlue, QColor(50, 91, 229),
          QT_TRANSLATE_NOOP("ChakraInformation", "the centre of brain, epiphysis"),
          QT_TRANSLATE_NOOP("ChakraInformation", "wisdom, will"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Light"),
          QT_TRANSLATE_NOOP("ChakraInformation", "mind, intuition"),
          QT_TRANSLATE_NOOP("ChakraInformation", "intuition"), false,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "reason, will, intellect, logic, empathy, inspiration, "
                            "directivity, analysis, imagination"),
          QT_TRANSLATE_NOOP("ChakraInformation", "brain, hypophysis, hypothalamus, head, nervous system"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "pituitary and Pineal glands, endocrine system, left brain "
                            "hemisphere, nose, eyers, sinuses, nervous system"),
          QT_TRANSLATE_NOOP("ChakraInformation", "visions, imagination, clairvoyance"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "insight into the essence of things, of past, present and future") },
        { QT_TRANSLATE_NOOP("ChakraInformation", "Sahasrara"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Nervous system center 7"),
          QT_TRANSLATE_NOOP("ChakraInformation", "violet"), PIndigo, QColor(138, 18, 232),
          QT_TRANSLATE_NOOP("ChakraInformation", "top of the head, vertex"),
          QT_TRANSLATE_NOOP("ChakraInformation", "cosmic perception, super consciousness, unity"),
          QT_TRANSLATE_NOOP("ChakraInformation", "Light"),
          QT_TRANSLATE_NOOP("ChakraInformation", "will, consciousness, creativity"),
          QT_TRANSLATE_NOOP("ChakraInformation", "collective mind"), false,
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "spirituality, wisdom, enlightenment, self-actualization, "
                            "unselfishness, integrity"),
          QT_TRANSLATE_NOOP("ChakraInformation", "brain, pineal gland, skin, reproduction, hormone balance"),
          QT_TRANSLATE_NOOP("ChakraInformation",
                            "hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  "
                            "central nervous system, subconscious functioning"),
          QT_TRANSLATE_NOOP("ChakraInformation", "abstract thinking, super-consciousness"),
          QT_TRANSLATE_NOOP("ChakraInformation", "super-consciousness, universal consciousness, calm") },
    };

    // qDeleteAll() destroys the objects but leaves their pointers in the vector, so clear() has to
    // follow before anything reads it. Deleting a child also takes it off its parent's list, so
    // the table does not delete it a second time. On the first call the vector is empty and both
    // lines do nothing.
    qDeleteAll(m_items);
    m_items.clear();
    // The bound repeats the size of the rows array; change both together, along with the limits of
    // 7 and 6 in the description builders below.
    for (int i = 0; i < 7; ++i) {
        const Row &row = rows[i];
        // The table becomes the parent and deletes the entry with itself if no rebuild does so
        // first. Nothing can be connected to the new object yet, so the signals of the setters
        // below reach no listener.
        auto *info = new ChakraInfo(this);
        // Numbers start at 1 and indexes at 0: i = 3 makes chakra 4, Anahata.
        info->setNumber(i + 1);
        // This tr() belongs to ChakraInformation, so its context matches the one in the
        // QT_TRANSLATE_NOOP marks of the rows. Under another context the lookup would miss and the
        // English source text would show.
        info->setName(tr(row.name));
        info->setNameCenter(tr(row.nameCenter));
        info->setColorName(tr(row.colorName));
        info->setColor(row.color);
        info->setAltColor(row.altColor);
        info->setProjection(tr(row.projection));
        info->setKeyWords(tr(row.keyWords));
        info->setElement(tr(row.element));
        info->setEnergy(tr(row.energy));
        // Only one of the two properties is set; the other keeps the empty string of a new entry.
        // getChakraDescriptionStr() tests for that emptiness to print a single line about the
        // feeling.
        if (row.feelingIsOrgan)
            info->setFeelingsOrgan(tr(row.feeling));
        else
            info->setFeelings(tr(row.feeling));
        info->setPsychologicalAspects(tr(row.psychological));
        info->setPhysicalAspects(tr(row.physical));
        info->setPhysicalAspectsCenter(tr(row.physicalCenter));
        info->setFunctional(tr(row.functional));
        info->setEffect(tr(row.effect));
        // Appending in loop order keeps the rule that index equals number minus 1, on which the
        // lookups by index rely.
        m_items.append(info);
    }
    // The old entries are deleted: whoever holds the list must read it again.
    emit chakrasChanged();
}

// Wraps the live table for QML. Only the count and element callbacks are given, so QML can read
// the list but not add to it or clear it. The null is the list's data pointer, which neither
// callback uses.
QQmlListProperty<ChakraInfo> ChakraInformation::chakras()
{
    return QQmlListProperty<ChakraInfo>(this, nullptr, &chakraInfoCount, &chakraInfoAt);
}

// Builds the general text on all chakras, without any measured figures. With centers set it lists
// the nervous system centres and returns early; otherwise it gives an introduction followed by one
// coloured paragraph for each chakra.
QString ChakraInformation::getChakrasDescription(bool centers) const
{
    QString text;
    if (centers) {
        text += tr("<h3>Autonomic Nervous System Centers ANS Centers</h3>");
        for (const ChakraInfo *c : m_items) {
            // Centre 4 is the exception: its paragraph closes with the physical aspects, while the
            // other six close with the psychological ones. The flag picks both the caption and the
            // text, so the two must be switched together.
            const bool physical = c->number() == 4;
            // All six places are filled by one arg() call, so a percent sign followed by a digit
            // in a translated text is not taken for a place. Entry 1 in English gives "1. Nervous
            // system center 1", then the organs caption with "reproductive systems, pelvis area"
            // and so on, then the psychological aspects.
            text += QStringLiteral("<p><b>%1. %2</b><br /><b>%3</b> %4<br /><b>%5</b> %6</p>")
                        .arg(QString::number(c->number()), c->nameCenter(),
                             tr("Organs and Systems under control:"), c->physicalAspectsCenter(),
                             physical ? tr("Physical aspects:") : tr("Psychological aspects:"),
                             physical ? c->physicalAspects() : c->psychologicalAspects());
        }
        return text;
    }
    // The adjacent literals form one string, which is a single translation key with its HTML
    // included. Changing any character of it detaches the existing translations until they are
    // updated.
    text += tr(
        "<h3>Psychosomatic approach</h3><p>Chakras connect the energetic state of the organs with "
        "psychological states. The chakra sectors follow Ayurvedic medicine and differ from the finger "
        "sectors of the fingers view. The size of a centre is the energy of its sectors; its left or right "
        "orientation is the difference between the energies of the two hands.</p><p>The grey/green "
        "corridor is normal, the yellow corridors show an average and the red corridors a high deviation. "
        "The left side of the chart stands for social life and extroversion, the right side for private "
        "life and introversion.</p>");
    // Each chakra's theme and what its extreme introversion and extraversion mean.
    static const char *const meanings[] = {
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: survival, security and physical vitality. Extreme introversion: withdrawal "
                          "into worries about safety, distrust and little drive to act. Extreme extraversion: "
                          "restless activity, greed and aggressiveness in defending one's own."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: desire, pleasure and material creativity. Extreme introversion: suppressed "
                          "desires, shyness and guilt about pleasure. Extreme extraversion: dependence on "
                          "pleasure and on the approval of others, excess in food and relationships."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: will, self-esteem and personal power. Extreme introversion: low self-esteem, "
                          "indecision and avoiding conflicts. Extreme extraversion: the need to dominate and "
                          "control, ambition at any price and anger."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: love, compassion and relationships. Extreme introversion: emotional distance, "
                          "loneliness and fear of being hurt. Extreme extraversion: self-sacrifice, jealousy "
                          "and losing oneself in the needs of others."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: communication, self-expression and creativity. Extreme introversion: "
                          "difficulty in expressing oneself and holding back one's ideas. Extreme "
                          "extraversion: talking too much, not listening and the need to be heard."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: intellect, intuition and insight. Extreme introversion: living in one's "
                          "thoughts, brooding and detachment from reality. Extreme extraversion: imposing one's "
                          "views, suspicion of the motives of others and intellectual arrogance."),
        QT_TRANSLATE_NOOP("ChakraInformation",
                          "Theme: spirituality, meaning and unity. Extreme introversion: isolation from the "
                          "world and a sense of meaninglessness. Extreme extraversion: a mission to save others, "
                          "spiritual pride and losing touch with everyday life."),
    };
    // Texts and entries are paired by index alone, so the meanings must stay in the order of the
    // rows in loadItems(). The second condition keeps the index inside the seven meanings, the
    // first inside the table.
    for (int i = 0; i < m_items.size() && i < 7; ++i) {
        const ChakraInfo *c = m_items.at(i);
        // QColor::name() gives the colour as "#rrggbb", the form the font element takes. The
        // meaning is translated here, at call time, while name and colour name were translated by
        // loadItems(). For i = 0 the English heading reads "1. Muladhara (red)".
        text += QStringLiteral("<p><font color=\"%1\"><b>%2. %3 (%4)</b> %5</font></p>")
                    .arg(c->color().name(), QString::number(c->number()), c->name(), c->colorName(),
                         tr(meanings[i]));
    }
    return text;
}

// Builds the full text for one chakra as lines with bold captions. The index counts from 0, and
// the figures printed are the arguments, not the value and align properties of the entry. With
// centers set the text is shorter: the centre name replaces number and name, and the lines from
// colour to feeling and the last two are left out.
QString ChakraInformation::getChakraDescriptionStr(int index, double value, double align, bool centers) const
{
    // An index outside 0 to 6 gives an empty string, so a caller can pass "nothing selected" as
    // -1.
    if (index < 0 || index >= m_items.size() || index > 6)
        return QString();
    const ChakraInfo &c = *m_items.at(index);
    QString text;
    if (centers) {
        text += QStringLiteral("<b>%1</b><br />").arg(c.nameCenter());
    } else {
        text += line("Number of chakra", QString::number(c.number()));
        text += line("Name of chakra", c.name());
    }
    // One decimal place is kept: 7.46 prints as 7.5, followed by the text from
    // createEnergySuffix().
    text += QStringLiteral("<b>%1: </b>%2 %3<br />")
                .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Energy")), QString::number(value, 'f', 1),
                     createEnergySuffix(true));
    // The percent sign after the second place has no digit behind it, so arg() leaves it in the
    // text as a literal sign. The cast drops the fraction and does not round: 12.9 shows as 12%
    // and -12.9 as -12%.
    text += QStringLiteral("<b>%1: </b>%2%<br />")
                .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Alignment")), QString::number(int(align)));
    // The non-breaking space gives the line some content, so it stands as a blank line between the
    // figures and the descriptions.
    text += QStringLiteral("<span>&nbsp;</span><br />");
    if (!centers) {
        text += line("Color", c.colorName());
        text += line("Projection onto physical level", c.projection());
        text += line("Key words", c.keyWords());
        text += line("Element", c.element());
        text += line("Energy", c.energy());
        // loadItems() fills one of these two properties for each entry, so the two tests print one
        // line, under the same caption either way.
        if (!c.feelings().isEmpty())
            text += line("Controlled feeling", c.feelings());
        if (!c.feelingsOrgan().isEmpty())
            text += line("Controlled feeling", c.feelingsOrgan());
    }
    text += line("Physical aspects", c.physicalAspects());
    text += line("Psychological aspects", c.psychologicalAspects());
    if (!centers) {
        text += line("Functional manifestations", c.functional());
        // Closes the text, so it is the one line built without a trailing break.
        text += line("An effect from working with chakra", c.effect(), false);
    }
    return text;
}

// Picks the picture variant for the small table. The larger limit is tested first because a ratio
// of 2 also passes the second test. Both comparisons are strict: 1.0 gives no suffix, 1.25 and
// exactly 1.5 give "@15x", and 2.0 gives "@2x".
QString ChakraInformation::pictureSuffix(qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.5)
        return QStringLiteral("@2x");
    if (devicePixelRatio > 1.0)
        return QStringLiteral("@15x");
    return QString();
}

// Builds a one-row HTML table with the main figures of one chakra. With centers set the row has a
// single cell holding centre name, energy and alignment; otherwise it has three: the picture,
// number with name, and the figures. Both branches leave the last cell and its paragraph open, and
// the shared alignment line closes them.
QString ChakraInformation::getChakraSmallDescriptionTableStr(int index, double value, double align,
                                                             bool centers) const
{
    // An index with no entry gives an empty string, not an empty table.
    if (index < 0 || index >= m_items.size())
        return QString();
    const ChakraInfo &c = *m_items.at(index);
    // The pixel ratio exists only in a GUI application. If the application object is a plain
    // QCoreApplication, or there is none, the cast gives null and the ratio falls back to 1.0,
    // which selects the picture without a suffix.
    const qreal ratio = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? static_cast<QGuiApplication *>(QCoreApplication::instance())->devicePixelRatio()
        : 1.0;
    // Built once ahead of the branches because both place the same energy line in their last cell.
    const QString energy = QStringLiteral("<b>%1: </b>%2 %3<br />")
                               .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Energy")),
                                    QString::number(value, 'f', 1), createEnergySuffix(true));
    QString text = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>");
    if (centers) {
        text += QStringLiteral("<td><p style=\"font-size:12px\"><b>%1</b><br />").arg(c.nameCenter());
        text += energy;
    } else {
        text += QStringLiteral(
                    "<td width=\"70\"><img src=\":/images/chakra_%1%2.png\" align=\"left\" width=\"64\" "
                    "height=\"64\"></td>")
                    .arg(QString::number(c.number()), pictureSuffix(ratio));
        text += QStringLiteral("<td><p style=\"font-size:12px\">")
            + line("Number of chakra", QString::number(c.number()));
        // Written out instead of using line(), because this text has to end the paragraph and the
        // cell.
        text += QStringLiteral("<b>%1:</b> %2</p></td>")
                    .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Name of chakra")), c.name());
        text += QStringLiteral("<td><p style=\"font-size:12px\">") + energy;
    }
    // Ends the cell that either branch left open, so a change to the tags here must suit both. The
    // fraction of the alignment is cut off as in the full description.
    text += QStringLiteral("<b>%1: </b>%2%</p></td>")
                .arg(label(QT_TRANSLATE_NOOP("ChakraInfo", "Alignment")), QString::number(int(align)));
    text += QStringLiteral("</tr></table>");
    return text;
}
