// The written conclusions of a full scan: four sections (energy and stress, autonomic balance,
// resilience, energy reserve), each with the one block of advice chosen by the zone its figures
// fall in. Every text goes through the translation of the report class at the time of the call.

#include "analysisparams.h"
#include "energyfullreport.h"

#include <QCoreApplication>

namespace {

// Collects the conclusions as one growing HTML fragment. Each call appends a finished piece to the
// end, so the order of calls is the order on the page. Texts go in as markup without escaping: the
// wording itself carries tags such as <b> and entities such as &laquo;, and these must reach the
// document intact. For the same reason, text typed by a user must not be passed in here unescaped.
class ConclusionWriter
{
public:
    // The lookup context is fixed here and has to stay equal to the first argument of every
    // QT_TRANSLATE_NOOP below. With a different name the lookup finds nothing and translate()
    // returns the English source text, with no error to notice. The blocks are free functions
    // without a tr() of their own, so they need this one.
    QString tr(const char *text) const { return QCoreApplication::translate("EnergyFullReport", text); }

    // Takes text that is already translated, for titles put together from several parts. The text
    // is inserted as it stands.
    void title(const QString &text)
    {
        // Only the template is searched for %1, so a percent sign in the inserted title does no
        // harm.
        m_html += QStringLiteral("<p style=\"font-size: 15pt\"><b>%1</b></p>").arg(text);
    }
    // Chosen for string literals, because const char * matches them better than QString does. tr()
    // returns a QString, so the inner call goes to the other overload and not back into this one.
    // A title passed as a QString skips the translation.
    void title(const char *text) { title(tr(text)); }
    // Headings are bold paragraphs of normal size and not HTML heading elements. They rank below
    // title(), which differs only by its larger font.
    void heading(const char *text)
    {
        // The translated text is joined with + and not through a %1 template, so percent signs in
        // it need no care.
        m_html += QStringLiteral("<p><b>") + tr(text) + QStringLiteral("</b></p>");
    }
    // One call makes one paragraph. Inline tags within the text are kept, block tags would break
    // the surrounding <p>.
    void paragraph(const char *text) { m_html += QStringLiteral("<p>") + tr(text) + QStringLiteral("</p>"); }
    // Writes a complete list, opening and closing tags included, so it can stand alone or inside
    // an open item, as group() uses it. The items are untranslated source texts and are translated
    // here one at a time. An empty list would still leave an empty <ul> pair.
    void list(std::initializer_list<const char *> items)
    {
        m_html += QStringLiteral("<ul>");
        for (const char *item : items)
            m_html += QStringLiteral("<li>") + tr(item) + QStringLiteral("</li>");
        m_html += QStringLiteral("</ul>");
    }
    // For lists that mix plain items with groups, which list() cannot express. Every openList()
    // needs its closeList(); nothing checks this, and a forgotten one would pull the following
    // headings and paragraphs into the list.
    void openList() { m_html += QStringLiteral("<ul>"); }
    void closeList() { m_html += QStringLiteral("</ul>"); }
    // Valid only between openList() and closeList(), since it writes a bare <li> without a list
    // around it.
    void item(const char *text) { m_html += QStringLiteral("<li>") + tr(text) + QStringLiteral("</li>"); }
    // An item with its own sublist, for use between openList() and closeList(). The parameter
    // hides the title() methods inside this function, so the name here means the text.
    void group(const char *title, std::initializer_list<const char *> items)
    {
        // The item stays open on purpose: the sublist has to lie inside the <li>, because a <ul>
        // may not be a direct child of another <ul>.
        m_html += QStringLiteral("<li>") + tr(title);
        // Appends the whole inner <ul>, and the line after it then closes the outer item.
        list(items);
        m_html += QStringLiteral("</li>");
    }

    // Returns what has been collected so far, without closing anything. It is a fragment with no
    // html or body element, so the caller places it in a document of its own.
    QString html() const { return m_html; }

private:
    // Starts empty and is only ever appended to. One writer therefore serves one report; a second
    // report needs a new object.
    QString m_html;
};

// Advice for energy above 40 with stress from 4 to 6, both ends included, for example energy 55
// and stress 5. Like the other blocks, it writes only the body of a section: analysisReport() has
// to write the title first. It keeps no state, so the writer passed in is the only thing it
// changes.
void elevatedStressBlock(ConclusionWriter &w)
{
    // The adjacent literals are joined by the compiler into one text, and that whole text is the
    // key of the translation. Moving a line break between literals changes nothing, but changing a
    // word or a space at a seam makes a new key, and the English text appears until the
    // translation files are updated. This holds for every text in the blocks.
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Elevated stress is a meaningful health signal, not merely a sign that you need to "
        "&laquo;relax&raquo;. "
        "The most effective approach is usually <b>multimodal</b>: identify the main stressors, "
        "restore sleep "
        "and daily rhythms, add regular moderate movement, use brief techniques that calm the "
        "nervous system, "
        "and get professional support when symptoms persist or impair daily functioning. Self-help "
        "approaches "
        "endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on "
        "personal values, "
        "being kind to yourself and making room for difficult emotions."));
    // Two headings follow each other: this one covers the rest of the block, the next one only the
    // first list. Both look the same, because the writer knows a single heading level.
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Recommendations"));
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Immediate measures"));
    // The macro only marks the texts for lupdate and leaves plain literals in the list; the lookup
    // happens in list(). Each entry is a key of its own, so entries can be moved without touching
    // the translations.
    w.list(
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, "
              "without "
              "forcing deep breaths."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Take a short walk, stretch, or change environment when tension escalates."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Reduce simultaneous demands: choose one controllable next action instead of trying to solve "
              "everything "
              "at once."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Limit repeated exposure to distressing news, work messages and social media, particularly "
              "before sleep."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Do not keep your phone near the bed at night.") });
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Daily foundations"));
    // The sleep range in the first item is part of the translated text. A changed figure has to be
    // changed in each translation too, since no number is filled in at run time.
    w.list({ QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Good sleep is the main issue: keep a consistent sleep and wake schedule of "
                               "about 7-9 hours for "
                               "most adults."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Build toward regular moderate physical activity; when you feel depleted, start with 10-20 "
                 "minutes of "
                 "walking and increase gradually."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or "
                               "other substances as "
                               "your main "
                               "way of coping."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Plan genuine recovery time with enjoyable activities that are not about performance."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Keep in contact with at least one supportive person: social connection protects you during "
                 "prolonged "
                 "stress.") });
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Psychological strategies"));
    w.list({ QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, "
                               "sleep, caffeine and "
                               "alcohol, "
                               "and what helped."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Separate the problems you can control from those you cannot: take a small "
                               "action on the first, "
                               "and "
                               "practise acceptance and redirected attention for the second."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Consider cognitive-behavioural therapy, mindfulness-based therapy or a "
                               "structured WHO self-help "
                               "programme; guided self-help is useful when therapy is hard to reach."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "When work is a major contributor, discuss realistic priorities, boundaries, "
                               "workload and recovery "
                               "periods rather than relying on individual coping alone.") });
    // The heading ends in a colon and leads into the list below, so the two have to stay together.
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport",
                                "For the next two weeks, prioritize consistency over intensity:"));
    w.list(
        { QT_TRANSLATE_NOOP("EnergyFullReport", "Fixed sleep and wake times."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Twenty minutes of gentle-to-moderate movement most days."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Five minutes of slow breathing or grounding twice daily."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "One meaningful social contact daily or several times per week."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "One clearly defined, manageable action on the main stressor."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping "
              "behaviours.") });
}

// Advice for energy above 40 with stress above 6: a stress of 6.1 comes here, while exactly 6
// still gets the elevated block. Unlike that block, it has a section of urgent warning signs.
void highStressBlock(ConclusionWriter &w)
{
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "High stress is not simply a matter of &laquo;trying to relax.&raquo; It reflects sustained "
        "activation "
        "of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, "
        "immunity, "
        "and daily functioning. The most effective approach combines immediate calming strategies with "
        "longer-term changes and, when necessary, professional support."));
    // What to do at once comes before the daily routine, and the warning signs and the short
    // starting plan come last. The order on the page is simply the order of these calls.
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Immediate priorities"));
    w.list(
        { QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale "
                            "for about 6; stop "
                            "if you "
                            "feel dizzy or uncomfortable."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Reduce stimulation for a while: screens, notifications, caffeine and stressful "
                            "conversations."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of "
              "intense "
              "exercise."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Use a grounding technique: name five things you see, four you feel, three you hear, two you "
              "smell and "
              "one you taste."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Avoid using alcohol, nicotine, or sedatives as the main method of coping.") });
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Daily recommendations"));
    w.list(
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Get daylight exposure and gentle physical activity during the day."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Eat regular meals with protein, vegetables, whole grains and enough fluid, "
                            "rather than relying on "
                            "sugar "
                            "or excessive caffeine for energy."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Divide demanding tasks into smaller steps and schedule brief pauses before "
                            "exhaustion develops."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Protect boundaries around work and communication, especially outside working hours."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Do one restorative activity a day that is not about performance: nature, music, social "
              "connection, "
              "mindfulness or a hobby."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and "
                            "recovery, without "
                            "letting "
                            "the notes become another source of stress.") });
    // A heading of its own keeps the warning signs from being lost among the everyday advice. When
    // this text changes, compare it with the urgent section of lowEnergyAndStressBlock(), which is
    // a separate text with its own translation key.
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Urgent warning signs"));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological "
        "symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services "
        "or a crisis service."));
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Practical conclusion"));
    // This sentence ends in a colon and is completed by the list after it. It is a key separate
    // from the list entries, so a translation has to work as a lead-in for all of them.
    w.paragraph(QT_TRANSLATE_NOOP("EnergyFullReport", "A reasonable starting plan is:"));
    w.list({ QT_TRANSLATE_NOOP("EnergyFullReport", "Stabilize sleep and meal timing."),
             QT_TRANSLATE_NOOP("EnergyFullReport", "Add daily light movement and brief breathing practice."),
             QT_TRANSLATE_NOOP("EnergyFullReport", "Reduce caffeine and unnecessary stimulation."),
             QT_TRANSLATE_NOOP("EnergyFullReport", "Identify and modify the main stressors."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Arrange professional assessment if symptoms are persistent, severe, or worsening.") });
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "The goal is not to eliminate all stress, but to restore the ability to recover between stressful "
        "periods."));
}

// Advice for energy of 40 or less with stress above 4, for example energy 35 and stress 7. There
// is no further split at stress 6 here, so 4.5 and 9 give the same text. It is the one block built
// as a nested list, with openList(), several group() calls and closeList().
void lowEnergyAndStressBlock(ConclusionWriter &w)
{
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and "
        "recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or "
        "unexplained fatigue is not automatically &laquo;burnout&raquo;: common medical contributors include "
        "anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, "
        "nutritional "
        "deficiencies and a recent infection."));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "The most appropriate approach is a medically informed, gradual restoration of sleep, activity, "
        "nutrition and psychological recovery, rather than pushing harder or relying on stimulants."));
    // The list stays open across the groups and the single item below, up to closeList(). Between
    // the two, only group() and item() may be called: heading() or paragraph() would put a <p>
    // directly into the <ul>.
    w.openList();
    // The first argument becomes the text of the outer item, the braces its sublist. Both are
    // marked for translation separately.
    w.group(QT_TRANSLATE_NOOP("EnergyFullReport", "Treat sleep as the first recovery target"),
            { QT_TRANSLATE_NOOP("EnergyFullReport", "Keep a consistent wake time, including weekends."),
              QT_TRANSLATE_NOOP(
                  "EnergyFullReport",
                  "Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed."),
              QT_TRANSLATE_NOOP("EnergyFullReport",
                                "Avoid late heavy meals, alcohol, and caffeine close to bedtime."),
              QT_TRANSLATE_NOOP("EnergyFullReport",
                                "Ask specifically about sleep apnoea if you snore loudly, choke or gasp "
                                "during sleep, wake with "
                                "headaches or are markedly sleepy during the day.") });
    w.group(QT_TRANSLATE_NOOP("EnergyFullReport", "Use gentle, paced activity"),
            { QT_TRANSLATE_NOOP("EnergyFullReport",
                                "Begin with manageable movement, such as a 10-20-minute walk, mobility work "
                                "or gentle cycling, and "
                                "increase it gradually if your symptoms do not worsen."),
              QT_TRANSLATE_NOOP("EnergyFullReport",
                                "Avoid the &laquo;boom-and-bust&raquo; pattern of overexertion followed by "
                                "prolonged recovery."),
              QT_TRANSLATE_NOOP("EnergyFullReport",
                                "Regular activity supports sleep, mood, concentration and quality of life; "
                                "match its intensity to "
                                "your "
                                "current capacity.") });
    w.group(
        QT_TRANSLATE_NOOP("EnergyFullReport", "Stabilize nutrition and hydration"),
        { QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates "
                            "and healthy fats."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Do not use repeated caffeine or high-sugar foods as your main energy strategy."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly "
              "after "
              "weight loss or a reduced appetite.") });
    w.group(
        QT_TRANSLATE_NOOP("EnergyFullReport", "Reduce the stress load, not only the stress response"),
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Make one concrete change to each of your two or three largest stressors: fewer nonessential "
              "commitments, boundaries in communication, delegation or protected recovery time."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, "
              "mindfulness, time "
              "in nature or a quiet walk."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low "
              "mood, "
              "irritability, hopelessness or loss of interest persists.") });
    // A group with a single entry is still written as a sublist, so that it is indented like its
    // neighbours.
    w.group(
        QT_TRANSLATE_NOOP("EnergyFullReport", "Start writing down your daily activity"),
        { QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, "
            "menstrual "
            "or "
            "hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers.") });
    // A plain item on the level of the group titles, with no sublist. It has to come before
    // closeList().
    w.item(QT_TRANSLATE_NOOP("EnergyFullReport", "Consult with professional"));
    // Must come before the urgent heading, which would otherwise be shown as part of the list.
    w.closeList();
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Seek urgent help"));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new "
        "neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, "
        "black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of "
        "mood or gasping during sleep also calls for a medical evaluation rather than self-management "
        "alone."));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake "
        "times, "
        "regular nourishing meals, brief daily movement, one structured period of stress reduction and a "
        "timely assessment of possible medical causes."));
}

// Advice for energy of 40 or less with stress of 4 or less, for example energy 30 and stress 2.
// This is the last branch of the first section, reached when the other four conditions have
// failed.
void lowEnergyBlock(ConclusionWriter &w)
{
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, "
        "dehydration, lack of exercise and stress, and it can be linked to medical conditions such as "
        "anaemia, "
        "vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent "
        "fatigue should prompt a medical evaluation."));
    // A flat list is enough here, so list() writes it whole and no open or close call is needed.
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Recommendations"));
    w.list(
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Drink enough water throughout the day: even mild dehydration impairs energy."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Stay physically active on a regular basis for your cardiovascular health and mood."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Manage stress through relaxation techniques and adjustments to your lifestyle."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Use Restiva device every night before going to sleep."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Avoid heavy meals and added sugars that cause energy crashes."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Drink 1-2 litters of water per day."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Break up long periods of sitting with movement or stretches.") });
}

// Advice for the case where the left and the right figure are both above 2.3, for example 2.8 and
// 2.5. It begins with a heading and not with a paragraph, and that heading stands directly under
// the section title from analysisReport().
void unstableAnsBlock(ConclusionWriter &w)
{
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Unstable Autonomic Nervous System (ANS)"));
    w.list({ QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Dysfunction or instability of the ANS is often linked to underlying conditions such as "
                 "neurological "
                 "diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood "
                 "pressure, "
                 "breathing and other vital processes."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and "
                 "digestive "
                 "issues, and the risks rise when it is left untreated."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "It often shows as sympathetic hyperactivity relative to parasympathetic tone.") });
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Recommendations for Managing Unstable ANS"));
    // The advice on urgent attention is the last entry of this list and has no heading of its own,
    // so it needs care when entries are moved or cut.
    w.list(
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and "
              "sudden "
              "changes of posture; smaller meals may be better tolerated."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Exercise carefully: start with recumbent cycling, swimming or other exercise that is not "
              "upright, move "
              "gradually to upright exercise, and never push through significant symptoms."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or "
              "blood-pressure "
              "problems."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Consult professionals."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Get urgent medical attention for fainting with chest pain, severe shortness of breath, a "
              "sustained or "
              "very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms.") });
}

// Advice for a left figure above 2.3 while the right one is not, for example 3.1 and 1.2. The
// longest of the three balance texts: it describes the state first and then gives recommendations
// under several headings.
void sympatheticBlock(ConclusionWriter &w)
{
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "A dominance of the sympathetic nervous system (SNS) refers to a state where the &laquo;fight or "
        "flight&raquo; response is overactive, creating an imbalance with the calming parasympathetic "
        "nervous "
        "system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal "
        "disruptions."));
    // Each entry opens with its own label, such as a word for symptoms or causes, in place of a
    // heading. The label belongs to the translated text, so a translation has to carry it too.
    w.list(
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, "
              "shoulders "
              "and jaw, "
              "digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, "
              "restlessness, "
              "irritability, difficulty concentrating, sleep problems and hypervigilance."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, "
              "inflammation and "
              "stressors of the environment."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, "
                            "tissue damage, chronic "
                            "inflammation and neuropathic pain."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps "
              "heart rate, "
              "blood pressure, sweating and arousal up, so that falling and staying asleep is difficult.") });
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Recommendations"));
    w.list({ QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the "
                 "overactive SNS."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle "
                 "tension and "
                 "for your cardiovascular health."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Prioritize good sleep hygiene to support parasympathetic recovery."),
             QT_TRANSLATE_NOOP(
                 "EnergyFullReport",
                 "Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Practice pacing and avoid overexertion to prevent sympathetic overload."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Incorporate hobbies and enjoyable activities to foster relaxation and "
                               "emotional well-being.") });
    // From here on the advice is grouped by area of life. Each heading applies up to the next one,
    // so a new entry has to go under the right heading.
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport",
                                "Lifestyle changes to shift toward parasympathetic nightly tone"));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour "
        "before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in "
        "the evening to support melatonin."));
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Breathing and Relaxation Techniques"));
    w.list(
        { QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system "
              "(PNS)."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Use mindfulness meditation or guided relaxation exercises before bedtime."),
          QT_TRANSLATE_NOOP("EnergyFullReport", "Use <b>Restiva</b> device every night in bad before sleep."),
          QT_TRANSLATE_NOOP("EnergyFullReport",
                            "Try grounding practices such as walking barefoot on natural surfaces or using "
                            "grounding systems."),
          QT_TRANSLATE_NOOP(
              "EnergyFullReport",
              "Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation.") });
    w.heading(QT_TRANSLATE_NOOP("EnergyFullReport", "Physical Activity"));
    w.list({ QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Do gentle exercises such as yoga, tai chi or meditation during the day or "
                               "early evening to reduce "
                               "sympathetic overactivity."),
             QT_TRANSLATE_NOOP("EnergyFullReport",
                               "Take at least 20 minutes’ to walk every evening after dinner.") });
}

// Advice for a right figure above 2.3 while the left one is not, for example 1.2 and 3.1. It
// explains the state in three paragraphs and has no heading or list of recommendations.
void parasympatheticBlock(ConclusionWriter &w)
{
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Parasympathetic dominance means that the body's &laquo;rest and digest&raquo; state prevails. It "
        "supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed "
        "mental activity."));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, "
        "the conservation of energy, healing and immune resilience; an excessive dominance may cause low "
        "blood "
        "pressure, fatigue or slowed digestion."));
    w.paragraph(QT_TRANSLATE_NOOP(
        "EnergyFullReport",
        "Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal "
        "health and resilience."));
}

} // namespace

// Builds the text anew on every call and stores nothing, so changed results or another language
// show up in the next call. Each section writes its title first and then runs one if/else chain
// that ends in a plain else, so no section is left without text. The comparisons run from top to
// bottom, and the later ones rely on the earlier ones having failed.
QString EnergyFullReport::analysisReport() const
{
    ConclusionWriter w;
    // Without a data file the pointer stays null, and the test below then handles both cases
    // together. The object is only read here and is not deleted.
    const AnalysisParams *params = dataFile() ? dataFile()->analysisParams(false) : nullptr;
    // The null test has to come first, because loaded() is called through the pointer.
    if (!params || !params->loaded()) {
        // Defaults of a missing summary would select advice for figures nobody measured.
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport", "This scan holds no summary results, so there is no data for conclusions."));
        // Leaves before any section title is written, so the result is this one sentence and not
        // four empty sections. The returned string is therefore not empty even without data.
        return w.html();
    }

    // Both figures are used together: energy is split at 40 and stress at 4 and 6, which gives
    // five cases for the first section.
    const double e = params->energy();
    const double s = params->stress();
    // The marks stand apart: lupdate does not look for a mark inside a tr() call.
    const char *const energyWord = QT_TRANSLATE_NOOP("EnergyFullReport", "Energy");
    // Two single words are looked up separately and joined in the title, so each has to be
    // translated as a word that can stand alone.
    const char *const stressWord = QT_TRANSLATE_NOOP("EnergyFullReport", "Stress");
    // The joined text is a QString, so it goes to the title() overload that does not translate.
    // The whole phrase is not a key of its own and a second lookup would find nothing.
    w.title(w.tr(energyWord) + QStringLiteral(" & ") + w.tr(stressWord));
    // Examples: energy 55 with stress 5 gives the elevated block, with 6.1 the high one, with 3.9
    // the optimal sentence. Energy 40 is not above 40, so with stress 4.5 it gives the combined
    // block and with 2 the low energy block. Stress of exactly 4 counts as elevated when energy is
    // above 40, but not as high when energy is 40 or less. The third branch needs no stress test,
    // since the first two have taken all values from 4 upwards.
    if (e > 40 && s >= 4 && s <= 6)
        elevatedStressBlock(w);
    else if (e > 40 && s > 6)
        highStressBlock(w);
    else if (e > 40)
        w.paragraph(QT_TRANSLATE_NOOP("EnergyFullReport", "You are in optimal zone. Keep moving this way."));
    else if (s > 4)
        lowEnergyAndStressBlock(w);
    else
        lowEnergyBlock(w);

    // Written before the figures are tested, so the section keeps its title even when it can only
    // say that there is no data.
    w.title(QT_TRANSLATE_NOOP("EnergyFullReport", "Balance Sympathetic/Parasympathetic"));
    // Read ahead of the balanceKnown() test, but compared only after it has passed.
    const double l = params->leftBalanceEnergyDomination();
    const double r = params->rightBalanceEnergyDomination();
    // This test must stay first: without it, the figures of a scan that has no balance would be
    // compared like measured ones and select a text. After it, the case of both sides above 2.3
    // has to precede the single sides, or 2.8 and 2.5 would be reported as sympathetic. A figure
    // of exactly 2.3 is not above the limit, so 2.3 on both sides gives the optimal sentence.
    if (!params->balanceKnown())
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "This scan holds no figures of the autonomic balance, so there is no data for this section."));
    else if (l > 2.3 && r > 2.3)
        unstableAnsBlock(w);
    else if (l > 2.3 && l > r)
        sympatheticBlock(w);
    else if (r > 2.3 && r > l)
        parasympatheticBlock(w);
    else
        w.paragraph(QT_TRANSLATE_NOOP("EnergyFullReport",
                                      "Your Autonomic balance is in optimal condition. Proceed this way."));

    // The remaining two sections depend on one figure each and do not look at energy, stress or
    // balance again.
    w.title(QT_TRANSLATE_NOOP("EnergyFullReport", "Resilience"));
    // Three zones: above 50, from 30 to 50 with both ends included, and below 30. So 50 gives the
    // lowered text and not the good one, 30 still gives the lowered text, and 29.9 gives the low
    // one.
    const double x = params->resilience();
    if (x > 50)
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "You are in a state of good balance (homeostasis) with environment. Your physical problems are "
            "compensated by the power of your body and mind. Proceed this way."));
    else if (x >= 30)
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "You are in a state of lowered balance (homeostasis) with environment. Your physical problems "
            "are "
            "not fully compensated by the power of your body and mind. Check your stress and energy "
            "levels."));
    else
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "You are in a state of low balance (homeostasis) with environment. Your physical and "
            "psychological "
            "problems are not compensated by the power of your body and mind. Check your stress and energy "
            "levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, "
            "negative symptoms."));

    // This section stands last and adds one paragraph, like the one before it.
    w.title(QT_TRANSLATE_NOOP("EnergyFullReport", "Energy Reserve"));
    // Four zones, tested from the highest down, so each branch needs only its lower limit. 60 is
    // not above 60 and counts as averaged, 40 is still averaged, 39.9 is lowered, 20 is still
    // lowered and 19.9 is low. The figure is compared unrounded, so 39.9 is not lifted to 40.
    const double reserve = params->energyReserve();
    if (reserve > 60)
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep "
            "moving this way."));
    else if (reserve >= 40)
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "Reserve of your mitochondria is averaged. Try to avoid high stress and extensive "
            "physical loads. "
            "Pay attention to your sleep and nutrition."));
    else if (reserve >= 20)
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. "
            "Pay attention to your sleep and nutrition. Check your stress and energy levels."));
    else
        w.paragraph(QT_TRANSLATE_NOOP(
            "EnergyFullReport",
            "Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. "
            "Consult specialist. Check your stress and energy levels.  Make an overall checkup of your "
            "physical state. Pay attention to your pains, fatigue, negative symptoms."));
    // At this point the four sections are complete and every list has been closed, so the fragment
    // can be placed in a page as it is.
    return w.html();
}
