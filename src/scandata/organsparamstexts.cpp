// The descriptions of the twelve meridians shown by the meridian charts: element, controlled
// functions and daily activity before the "<!-- sep -->" marker, the imbalances and the
// qualities of balance after it.

#include "organsparams.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

// One row of the table below. It holds untranslated source strings as plain pointers, so the rows
// can be built once and translated whenever a description is made. Rows are filled by position and
// nearly all fields share one type, so a swapped pair would still compile and show up only in the
// displayed text.
struct MeridianText
{
    // Used only in translated form, as the key of the map; describe does not put it into the text.
    const char *name;
    // First line of the description. Like the name, the functions and the activity, it is
    // translated with no null test, so every row has to supply it.
    const char *element;
    // A vector because the number of bullets differs by row, from one for Yang of Bladder to five
    // for Yin of Heart.
    std::vector<const char *> functions;
    // Printed as one more bullet after the functions. Where a row gives a minimum, it lies twelve
    // hours from the maximum, as 11-13 h and 23-1 h do for Yin of Heart.
    const char *activity;
    // May be null, and a null paragraph is dropped together with its line break. Only Yin of Heart
    // has an intro; the other rows write nullptr in its place so that the later fields keep their
    // positions.
    const char *intro;
    // The heading words, such as "Physical Imbalances:", are part of the string and are translated
    // with it, so describe adds no headings to these paragraphs.
    const char *physical;
    // Null for Yang of Triple warmer, whose text goes straight from the physical paragraph to the
    // balanced one.
    const char *emotional;
    const char *balanced;
};

// Looks a source string up at the moment of the call and returns the source text itself when no
// translation is found. The strings arrive through variables, which Qt's lupdate tool cannot
// follow; that is why each literal is wrapped in QT_TRANSLATE_NOOP where it is written.
QString organsTr(const char *text)
{
    // The context has to match the first argument of the QT_TRANSLATE_NOOP marks exactly, or the
    // lookup misses and the English text is shown. The source text is read as UTF-8, which matters
    // for the dash in the activity of Yang of Bladder.
    return QCoreApplication::translate("OrgansParams", text);
}

// Builds one description as rich text: lines that each end in a break, then the marker, then
// paragraphs with breaks only between them. Yang of Bladder gives four lines (element, control
// heading, one function, activity), the marker, and three paragraphs separated by two breaks.
QString describe(const MeridianText &text)
{
    // QT_TRANSLATE_NOOP yields the literal unchanged and marks it for extraction, so this shared
    // heading is translated by the same path as the strings of the table.
    QString result = organsTr(text.element) + QStringLiteral("<br />")
        + organsTr(QT_TRANSLATE_NOOP("OrgansParams", "Control:")) + QStringLiteral("<br />");
    for (const char *function : text.functions)
        result += QStringLiteral("- ") + organsTr(function) + QStringLiteral("<br />");
    result += QStringLiteral("- ") + organsTr(text.activity) + QStringLiteral("<br />");
    // The text can be split here into its short and long parts. An HTML comment is not displayed,
    // so unsplit text shows no trace of it. It stays out of translation, because a changed marker
    // would no longer be found.
    result += QStringLiteral("<!-- sep -->");
    // Collected in a list first, because the paragraphs present vary by row and join puts breaks
    // only between them: three breaks for the four paragraphs of Yin of Heart, one for the two of
    // Yang of Triple warmer.
    QStringList paragraphs;
    // Without the test a null field would add an empty entry, and the join would put a stray break
    // in front of the next paragraph.
    if (text.intro)
        paragraphs.append(organsTr(text.intro));
    if (text.physical)
        paragraphs.append(organsTr(text.physical));
    if (text.emotional)
        paragraphs.append(organsTr(text.emotional));
    if (text.balanced)
        paragraphs.append(organsTr(text.balanced));
    // With no paragraphs the join is empty and the text ends at the marker, so a split would still
    // find it.
    return result + paragraphs.join(QStringLiteral("<br />"));
}

// clang-format off
const std::vector<MeridianText> &meridianTexts()
{
    // Built on the first call, with the thread-safe initialisation of a local static, and kept
    // until the program ends, so the returned reference stays valid. Row order has no effect on
    // the result, since the rows end up in a map sorted by key. Literals written in several pieces
    // are joined by the compiler, so the whole sentence is the translation key, and changing any
    // letter of it detaches its existing translations.
    static const std::vector<MeridianText> texts = {
        { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Heart"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Fire"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Cardiovascular system"),
            QT_TRANSLATE_NOOP("OrgansParams", "Cerebral cortex"),
            QT_TRANSLATE_NOOP("OrgansParams", "Hypothalamus and hypophysis"),
            QT_TRANSLATE_NOOP("OrgansParams", "Vegetative organs"),
            QT_TRANSLATE_NOOP("OrgansParams", "Perspiration, smell perception") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 11-13 h, minimum activity 23-1 h"),
          QT_TRANSLATE_NOOP("OrgansParams", "The heart rules the blood and its vessels and houses the mind."),
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: palpitations, chest pain, poor circulation, "
                                            "restless sleep, excessive sweating."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: anxiety, agitation, lack of joy, "
                                            "difficulty expressing feelings."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: joy, warmth, clear thinking, openness to others.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Lungs"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Metal"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Circulation of liquids and energy"),
            QT_TRANSLATE_NOOP("OrgansParams", "Remove endogenous toxins and excess of mucus via lungs and skin"),
            QT_TRANSLATE_NOOP("OrgansParams", "Control of skin and hair state"),
            QT_TRANSLATE_NOOP("OrgansParams", "Partial control of parasympathetic nervous system") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 3-5 h, minimum activity 15-17 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: cough, shortness of breath, frequent colds, "
                                            "dry skin, weak voice."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: grief, sadness, holding on to the past."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: openness, acceptance, the ability to let go.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Liver"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Wood"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Metabolism and regeneration"),
            QT_TRANSLATE_NOOP("OrgansParams", "Keep body energy in balance"),
            QT_TRANSLATE_NOOP("OrgansParams", "Regulate blood flow in compliance with physiological activity"),
            QT_TRANSLATE_NOOP("OrgansParams", "State of tendon and ligaments of joint"),
            QT_TRANSLATE_NOOP("OrgansParams", "Partial control of eyes and subcortical parts of brain") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 1-3 h, minimum activity 13-15 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: headaches, tense muscles and tendons, "
                                            "tired eyes, digestive upset."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: anger, irritability, frustration."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: patience, planning, kindness, flexibility.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Spleen"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Earth"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Digestion and intestinal uptake of nutrients"),
            QT_TRANSLATE_NOOP("OrgansParams", "Distribution of energy (taken from food)"),
            QT_TRANSLATE_NOOP("OrgansParams", "Transportation of liquids"),
            QT_TRANSLATE_NOOP("OrgansParams", "Blood and muscles state"),
            QT_TRANSLATE_NOOP("OrgansParams", "Anabolic hormones") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 9-11 h, minimum activity 21-23 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: poor appetite, bloating, fatigue, "
                                            "weak muscles, easy bruising."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: worry, overthinking, self-doubt."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: groundedness, care for others, clear focus.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Kidneys"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Water"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Urogenital functions"),
            QT_TRANSLATE_NOOP("OrgansParams", "State of bones and nerve tissue"),
            QT_TRANSLATE_NOOP("OrgansParams", "Reproductive functions"),
            QT_TRANSLATE_NOOP("OrgansParams", "The left meridian corresponds mainly to the urogenital system, "
                                              "the right one to the genital and hormone systems") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 17-19 h, minimum activity 5-7 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: lower back pain, cold limbs, "
                                            "frequent urination, low stamina."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: fear, insecurity, lack of willpower."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: courage, determination, calm strength.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yin of Pericardium"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Fire"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Regulatory influence to cardiovascular system"),
            QT_TRANSLATE_NOOP("OrgansParams", "Anabolic processes"),
            QT_TRANSLATE_NOOP("OrgansParams", "State of vessels") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 19-21 h, minimum activity 7-9 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: chest tightness, irregular pulse, "
                                            "circulation problems."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: vulnerability, difficulty trusting, "
                                            "guardedness in relationships."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: warm relationships, healthy boundaries, "
                                            "emotional security.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Small intestine"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Fire"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Digestion in duodenum and thin bowel"),
            QT_TRANSLATE_NOOP("OrgansParams", "Intestinal absorption of water in bowel"),
            QT_TRANSLATE_NOOP("OrgansParams", "Functions of sympathetic system") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 13-15 h, minimum activity 1-3 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: abdominal pain, poor absorption, "
                                            "shoulder and neck tension."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: confusion, difficulty telling what "
                                            "matters from what does not."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: clear judgement, good discernment.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Large intestine"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Metal"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Ensure elimination of food wastes, endotoxins and excess of mucus "
                                              "via thick bowel"),
            QT_TRANSLATE_NOOP("OrgansParams", "Take part in urogenital system work") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 5-7 h, minimum activity 17-19 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: constipation or loose stools, skin "
                                            "problems, sinus congestion."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: rigidity, holding on, "
                                            "difficulty letting go."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: release, renewal, a sense of order.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Gallbladder"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Wood"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Functions of cholecyst"),
            QT_TRANSLATE_NOOP("OrgansParams", "Partial control of subcortical parts of brain") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 23-1 h, minimum activity 11-13 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: side headaches, poor digestion of fats, "
                                            "stiff hips and joints."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: indecision, resentment, timidity."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: decisiveness, initiative, good judgement.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Stomach"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Earth"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Functions of stomach"),
            QT_TRANSLATE_NOOP("OrgansParams", "Metabolism of connective tissue") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 7-9 h, minimum activity 19-21 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: heartburn, nausea, irregular appetite, "
                                            "heaviness after meals."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: worry, feeling unsupported, "
                                            "restlessness."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: contentment, reliability, a nourishing "
                                            "attitude.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Triple warmer"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Fire"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Retrieve energy"),
            QT_TRANSLATE_NOOP("OrgansParams", "Catabolism"),
            QT_TRANSLATE_NOOP("OrgansParams", "Related to hormonal system") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 21-23 h, minimum activity 9-11 h"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: swings of body temperature, swelling, "
                                            "hormonal irregularities."),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: even warmth, good adaptation, harmony between "
                                            "the parts of the body.") },
        { QT_TRANSLATE_NOOP("OrgansParams", "Yang of Bladder"),
          QT_TRANSLATE_NOOP("OrgansParams", "Element: Water"),
          { QT_TRANSLATE_NOOP("OrgansParams", "Kidneys") },
          QT_TRANSLATE_NOOP("OrgansParams", "Maximum activity 3pm – 5pm"),
          nullptr,
          QT_TRANSLATE_NOOP("OrgansParams", "Physical Imbalances: back and neck stiffness, urinary "
                                            "problems, headaches at the back of the head."),
          QT_TRANSLATE_NOOP("OrgansParams", "Emotional Imbalances: fear, impatience, jealousy."),
          QT_TRANSLATE_NOOP("OrgansParams", "When Balanced: endurance, calm, steady energy.") },
    };
    return texts;
}
// clang-format on

} // namespace

// Translates the whole table into the language installed at the time of the call. The map holds
// finished strings, so after a language change it has to be built again, and lookups must use
// names translated into the same language as the keys.
QMap<QString, QString> OrgansParams::buildMeridianDescriptions()
{
    QMap<QString, QString> descriptions;
    // Insert replaces the value of an equal key, so the translated names must differ from each
    // other; if two rows came out with the same name, the later one would win and the map would
    // hold eleven entries.
    for (const MeridianText &text : meridianTexts())
        descriptions.insert(organsTr(text.name), describe(text));
    return descriptions;
}
