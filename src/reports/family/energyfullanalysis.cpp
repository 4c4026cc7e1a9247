// The written conclusions of a full scan: four sections (energy and stress, autonomic balance,
// resilience, energy reserve), each with the one block of advice chosen by the zone its figures
// fall in. Every text goes through the translation of the report class at the time of the call.

#include "analysisparams.h"
#include "energyfullreport.h"

#include <QCoreApplication>

namespace {

class ConclusionWriter
{
public:
    QString tr(const char *text) const { return QCoreApplication::translate("EnergyFullReport", text); }

    void title(const QString &text)
    {
        m_html += QStringLiteral("<p style=\"font-size: 15pt\"><b>%1</b></p>").arg(text);
    }
    void heading(const char *text)
    {
        m_html += QStringLiteral("<p><b>") + tr(text) + QStringLiteral("</b></p>");
    }
    void paragraph(const char *text) { m_html += QStringLiteral("<p>") + tr(text) + QStringLiteral("</p>"); }
    void list(std::initializer_list<const char *> items)
    {
        m_html += QStringLiteral("<ul>");
        for (const char *item : items)
            m_html += QStringLiteral("<li>") + tr(item) + QStringLiteral("</li>");
        m_html += QStringLiteral("</ul>");
    }
    void openList() { m_html += QStringLiteral("<ul>"); }
    void closeList() { m_html += QStringLiteral("</ul>"); }
    void item(const char *text) { m_html += QStringLiteral("<li>") + tr(text) + QStringLiteral("</li>"); }
    void group(const char *title, std::initializer_list<const char *> items)
    {
        m_html += QStringLiteral("<li>") + tr(title);
        list(items);
        m_html += QStringLiteral("</li>");
    }

    QString html() const { return m_html; }

private:
    QString m_html;
};

void elevatedStressBlock(ConclusionWriter &w)
{
    w.paragraph("Elevated stress is a meaningful health signal, not merely a sign that you need to "
                "&laquo;relax&raquo;. "
                "The most effective approach is usually <b>multimodal</b>: identify the main stressors, "
                "restore sleep "
                "and daily rhythms, add regular moderate movement, use brief techniques that calm the "
                "nervous system, "
                "and get professional support when symptoms persist or impair daily functioning. Self-help "
                "approaches "
                "endorsed by the WHO include grounding, disengaging from unhelpful thoughts, acting on "
                "personal values, "
                "being kind to yourself and making room for difficult emotions.");
    w.heading("Recommendations");
    w.heading("Immediate measures");
    w.list({ "Breathe slowly for 3-5 minutes, making the exhalation slightly longer than the inhalation, "
             "without "
             "forcing deep breaths.",
             "Take a short walk, stretch, or change environment when tension escalates.",
             "Reduce simultaneous demands: choose one controllable next action instead of trying to solve "
             "everything "
             "at once.",
             "Limit repeated exposure to distressing news, work messages and social media, particularly "
             "before sleep.",
             "Do not keep your phone near the bed at night." });
    w.heading("Daily foundations");
    w.list({ "Good sleep is the main issue: keep a consistent sleep and wake schedule of about 7-9 hours for "
             "most adults.",
             "Build toward regular moderate physical activity; when you feel depleted, start with 10-20 "
             "minutes of "
             "walking and increase gradually.",
             "Eat regular, balanced meals and do not use alcohol, nicotine, sedatives or other substances as "
             "your main "
             "way of coping.",
             "Plan genuine recovery time with enjoyable activities that are not about performance.",
             "Keep in contact with at least one supportive person: social connection protects you during "
             "prolonged "
             "stress." });
    w.heading("Psychological strategies");
    w.list(
        { "Keep a brief stress log for 1-2 weeks: triggers, bodily symptoms, thoughts, sleep, caffeine and "
          "alcohol, "
          "and what helped.",
          "Separate the problems you can control from those you cannot: take a small action on the first, "
          "and "
          "practise acceptance and redirected attention for the second.",
          "Consider cognitive-behavioural therapy, mindfulness-based therapy or a structured WHO self-help "
          "programme; guided self-help is useful when therapy is hard to reach.",
          "When work is a major contributor, discuss realistic priorities, boundaries, workload and recovery "
          "periods rather than relying on individual coping alone." });
    w.heading("For the next two weeks, prioritize consistency over intensity:");
    w.list({ "Fixed sleep and wake times.", "Twenty minutes of gentle-to-moderate movement most days.",
             "Five minutes of slow breathing or grounding twice daily.",
             "One meaningful social contact daily or several times per week.",
             "One clearly defined, manageable action on the main stressor.",
             "A brief review at the end of each week: sleep, perceived stress, mood, functioning and coping "
             "behaviours." });
}

void highStressBlock(ConclusionWriter &w)
{
    w.paragraph(
        "High stress is not simply a matter of &laquo;trying to relax.&raquo; It reflects sustained "
        "activation "
        "of the stress response and can affect sleep, concentration, mood, blood pressure, digestion, "
        "immunity, "
        "and daily functioning. The most effective approach combines immediate calming strategies with "
        "longer-term changes and, when necessary, professional support.");
    w.heading("Immediate priorities");
    w.list({ "Breathe slowly for 2-5 minutes: inhale gently for about 4 seconds and exhale for about 6; stop "
             "if you "
             "feel dizzy or uncomfortable.",
             "Reduce stimulation for a while: screens, notifications, caffeine and stressful conversations.",
             "When you are exhausted or overstimulated, choose a gentle walk or light stretching instead of "
             "intense "
             "exercise.",
             "Use a grounding technique: name five things you see, four you feel, three you hear, two you "
             "smell and "
             "one you taste.",
             "Avoid using alcohol, nicotine, or sedatives as the main method of coping." });
    w.heading("Daily recommendations");
    w.list(
        { "Maintain a consistent sleep and wake schedule, with a calming wind-down period before bed.",
          "Get daylight exposure and gentle physical activity during the day.",
          "Eat regular meals with protein, vegetables, whole grains and enough fluid, rather than relying on "
          "sugar "
          "or excessive caffeine for energy.",
          "Divide demanding tasks into smaller steps and schedule brief pauses before exhaustion develops.",
          "Protect boundaries around work and communication, especially outside working hours.",
          "Do one restorative activity a day that is not about performance: nature, music, social "
          "connection, "
          "mindfulness or a hobby.",
          "For one to two weeks, note your stress triggers, sleep, caffeine, symptoms and recovery, without "
          "letting "
          "the notes become another source of stress." });
    w.heading("Urgent warning signs");
    w.paragraph(
        "Seek urgent medical help for chest pain, severe shortness of breath, fainting, new neurological "
        "symptoms or thoughts of self-harm. If you are in immediate danger, contact local emergency services "
        "or a crisis service.");
    w.heading("Practical conclusion");
    w.paragraph("A reasonable starting plan is:");
    w.list({ "Stabilize sleep and meal timing.", "Add daily light movement and brief breathing practice.",
             "Reduce caffeine and unnecessary stimulation.", "Identify and modify the main stressors.",
             "Arrange professional assessment if symptoms are persistent, severe, or worsening." });
    w.paragraph(
        "The goal is not to eliminate all stress, but to restore the ability to recover between stressful "
        "periods.");
}

void lowEnergyAndStressBlock(ConclusionWriter &w)
{
    w.paragraph(
        "Low energy and high stress reinforce each other: stress impairs sleep, appetite, concentration and "
        "recovery, and insufficient recovery makes ordinary demands feel more stressful. Persistent or "
        "unexplained fatigue is not automatically &laquo;burnout&raquo;: common medical contributors include "
        "anaemia, thyroid disease, diabetes, effects of medication, mood disorders, sleep apnoea, "
        "nutritional "
        "deficiencies and a recent infection.");
    w.paragraph(
        "The most appropriate approach is a medically informed, gradual restoration of sleep, activity, "
        "nutrition and psychological recovery, rather than pushing harder or relying on stimulants.");
    w.openList();
    w.group(
        "Treat sleep as the first recovery target",
        { "Keep a consistent wake time, including weekends.",
          "Create a quiet, dark, cool bedroom and reduce stimulating screen use before bed.",
          "Avoid late heavy meals, alcohol, and caffeine close to bedtime.",
          "Ask specifically about sleep apnoea if you snore loudly, choke or gasp during sleep, wake with "
          "headaches or are markedly sleepy during the day." });
    w.group(
        "Use gentle, paced activity",
        { "Begin with manageable movement, such as a 10-20-minute walk, mobility work or gentle cycling, and "
          "increase it gradually if your symptoms do not worsen.",
          "Avoid the &laquo;boom-and-bust&raquo; pattern of overexertion followed by prolonged recovery.",
          "Regular activity supports sleep, mood, concentration and quality of life; match its intensity to "
          "your "
          "current capacity." });
    w.group(
        "Stabilize nutrition and hydration",
        { "Eat regular meals with protein, vegetables or fruit, fibre-rich carbohydrates and healthy fats.",
          "Do not use repeated caffeine or high-sugar foods as your main energy strategy.",
          "Drink enough fluid, and review restrictive diets with a clinician or dietitian, particularly "
          "after "
          "weight loss or a reduced appetite." });
    w.group("Reduce the stress load, not only the stress response",
            { "Make one concrete change to each of your two or three largest stressors: fewer nonessential "
              "commitments, boundaries in communication, delegation or protected recovery time.",
              "Practise brief daily down-regulation: slow breathing, progressive muscle relaxation, "
              "mindfulness, time "
              "in nature or a quiet walk.",
              "Consider psychotherapy or another evidence-based mental-health intervention when anxiety, low "
              "mood, "
              "irritability, hopelessness or loss of interest persists." });
    w.group(
        "Start writing down your daily activity",
        { "Record sleep timing and quality, energy, stress intensity, meals, caffeine and alcohol, menstrual "
          "or "
          "hormonal symptoms where relevant, pain and problems with thinking, to reveal your triggers." });
    w.item("Consult with professional");
    w.closeList();
    w.heading("Seek urgent help");
    w.paragraph(
        "Seek urgent medical care for fatigue with chest pain, severe shortness of breath, fainting, new "
        "neurological weakness or confusion, a persistent high fever, significant unexplained weight loss, "
        "black or bloody stools or thoughts of self-harm. Persistent tiredness with weight loss, changes of "
        "mood or gasping during sleep also calls for a medical evaluation rather than self-management "
        "alone.");
    w.paragraph(
        "A practical first goal is a stable baseline rather than peak energy: consistent sleep and wake "
        "times, "
        "regular nourishing meals, brief daily movement, one structured period of stress reduction and a "
        "timely assessment of possible medical causes.");
}

void lowEnergyBlock(ConclusionWriter &w)
{
    w.paragraph(
        "Low energy is frequently caused by lifestyle factors such as inadequate sleep, a poor diet, "
        "dehydration, lack of exercise and stress, and it can be linked to medical conditions such as "
        "anaemia, "
        "vitamin deficiencies, thyroid problems or chronic illness. Lifestyle changes often help; persistent "
        "fatigue should prompt a medical evaluation.");
    w.heading("Recommendations");
    w.list({ "Get high-quality sleep of at least 7 hours per night, and have sleep disorders addressed.",
             "Drink enough water throughout the day: even mild dehydration impairs energy.",
             "Eat a balanced diet of unprocessed foods, lean proteins, whole grains, fruit and vegetables.",
             "Stay physically active on a regular basis for your cardiovascular health and mood.",
             "Manage stress through relaxation techniques and adjustments to your lifestyle.",
             "Use Restiva device every night before going to sleep.",
             "Avoid heavy meals and added sugars that cause energy crashes.",
             "Drink 1-2 litters of water per day.",
             "Break up long periods of sitting with movement or stretches." });
}

void unstableAnsBlock(ConclusionWriter &w)
{
    w.heading("Unstable Autonomic Nervous System (ANS)");
    w.list({ "Dysfunction or instability of the ANS is often linked to underlying conditions such as "
             "neurological "
             "diseases, systemic illnesses or injuries, with maladaptive responses of heart rate, blood "
             "pressure, "
             "breathing and other vital processes.",
             "It can bring orthostatic hypotension, dizziness, fatigue, cardiovascular instability and "
             "digestive "
             "issues, and the risks rise when it is left untreated.",
             "It often shows as sympathetic hyperactivity relative to parasympathetic tone." });
    w.heading("Recommendations for Managing Unstable ANS");
    w.list({ "Avoid common triggers: heat, prolonged standing, dehydration, alcohol, very large meals and "
             "sudden "
             "changes of posture; smaller meals may be better tolerated.",
             "Exercise carefully: start with recumbent cycling, swimming or other exercise that is not "
             "upright, move "
             "gradually to upright exercise, and never push through significant symptoms.",
             "Hydration: roughly 2-3 L a day, adjusted individually when you have heart, kidney or "
             "blood-pressure "
             "problems.",
             "Consult professionals.",
             "Get urgent medical attention for fainting with chest pain, severe shortness of breath, a "
             "sustained or "
             "very abnormal heart rhythm, new neurological symptoms or rapidly worsening symptoms." });
}

void sympatheticBlock(ConclusionWriter &w)
{
    w.paragraph(
        "A dominance of the sympathetic nervous system (SNS) refers to a state where the &laquo;fight or "
        "flight&raquo; response is overactive, creating an imbalance with the calming parasympathetic "
        "nervous "
        "system (PNS). This prolonged overactivation leads to physical, emotional, and hormonal "
        "disruptions.");
    w.list(
        { "Symptoms: raised heart rate and blood pressure, muscle tension especially in the neck, shoulders "
          "and jaw, "
          "digestive issues, headaches, excessive sweating, cold hands and feet, tremors, anxiety, "
          "restlessness, "
          "irritability, difficulty concentrating, sleep problems and hypervigilance.",
          "Causes: chronic stress, a poor diet, lack of sleep, emotional trauma, physical injury, "
          "inflammation and "
          "stressors of the environment.",
          "Long-term effects: high cortisol, thyroid dysfunction, weakened immunity, tissue damage, chronic "
          "inflammation and neuropathic pain.",
          "Sleep: restful sleep needs a shift toward parasympathetic dominance; an overactive SNS keeps "
          "heart rate, "
          "blood pressure, sweating and arousal up, so that falling and staying asleep is difficult." });
    w.heading("Recommendations");
    w.list({ "Manage stress through mindfulness, meditation, deep breathing and relaxation to calm the "
             "overactive SNS.",
             "Choose gentle physical activity such as walking, yoga, Tai Chi or swimming against muscle "
             "tension and "
             "for your cardiovascular health.",
             "Prioritize good sleep hygiene to support parasympathetic recovery.",
             "Follow a balanced, whole-food diet and limit stimulants such as caffeine and alcohol.",
             "Practice pacing and avoid overexertion to prevent sympathetic overload.",
             "Incorporate hobbies and enjoyable activities to foster relaxation and emotional well-being." });
    w.heading("Lifestyle changes to shift toward parasympathetic nightly tone");
    w.paragraph(
        "Keep a consistent sleep schedule and a calming bedtime routine, avoid screens for at least an hour "
        "before bed, sleep in a dark, cool and quiet bedroom with comfortable bedding, and dim the lights in "
        "the evening to support melatonin.");
    w.heading("Breathing and Relaxation Techniques");
    w.list(
        { "Practice diaphragmatic (deep belly) breathing to activate the parasympathetic nervous system "
          "(PNS).",
          "Use mindfulness meditation or guided relaxation exercises before bedtime.",
          "Use <b>Restiva</b> device every night in bad before sleep.",
          "Try grounding practices such as walking barefoot on natural surfaces or using grounding systems.",
          "Use calming scents like lavender or chamomile (aromatherapy) to aid relaxation." });
    w.heading("Physical Activity");
    w.list(
        { "Do gentle exercises such as yoga, tai chi or meditation during the day or early evening to reduce "
          "sympathetic overactivity.",
          "Take at least 20 minutes’ to walk every evening after dinner." });
}

void parasympatheticBlock(ConclusionWriter &w)
{
    w.paragraph(
        "Parasympathetic dominance means that the body's &laquo;rest and digest&raquo; state prevails. It "
        "supports calmness, relaxation and recovery, but it may also indicate slow reactions and depressed "
        "mental activity.");
    w.paragraph(
        "It promotes physical and mental well-being, counteracts stress responses and supports homeostasis, "
        "the conservation of energy, healing and immune resilience; an excessive dominance may cause low "
        "blood "
        "pressure, fatigue or slowed digestion.");
    w.paragraph(
        "Balancing parasympathetic dominance with appropriate sympathetic responses is essential for optimal "
        "health and resilience.");
}

} // namespace

QString EnergyFullReport::analysisReport() const
{
    ConclusionWriter w;
    const AnalysisParams *params = dataFile() ? dataFile()->analysisParams(false) : nullptr;
    if (!params || !params->loaded()) {
        // Defaults of a missing summary would select advice for figures nobody measured.
        w.paragraph("This scan holds no summary results, so there is no data for conclusions.");
        return w.html();
    }

    const double e = params->energy();
    const double s = params->stress();
    w.title(w.tr("Energy") + QStringLiteral(" & ") + w.tr("Stress"));
    if (e > 40 && s >= 4 && s <= 6)
        elevatedStressBlock(w);
    else if (e > 40 && s > 6)
        highStressBlock(w);
    else if (e > 40)
        w.paragraph("You are in optimal zone. Keep moving this way.");
    else if (s > 4)
        lowEnergyAndStressBlock(w);
    else
        lowEnergyBlock(w);

    w.title(w.tr("Balance Sympathetic/Parasympathetic"));
    const double l = params->leftBalanceEnergyDomination();
    const double r = params->rightBalanceEnergyDomination();
    if (!params->balanceKnown())
        w.paragraph(
            "This scan holds no figures of the autonomic balance, so there is no data for this section.");
    else if (l > 2.3 && r > 2.3)
        unstableAnsBlock(w);
    else if (l > 2.3 && l > r)
        sympatheticBlock(w);
    else if (r > 2.3 && r > l)
        parasympatheticBlock(w);
    else
        w.paragraph("Your Autonomic balance is in optimal condition. Proceed this way.");

    w.title(w.tr("Resilience"));
    const double x = params->resilience();
    if (x > 50)
        w.paragraph(
            "You are in a state of good balance (homeostasis) with environment. Your physical problems are "
            "compensated by the power of your body and mind. Proceed this way.");
    else if (x >= 30)
        w.paragraph(
            "You are in a state of lowered balance (homeostasis) with environment. Your physical problems "
            "are "
            "not fully compensated by the power of your body and mind. Check your stress and energy levels.");
    else
        w.paragraph(
            "You are in a state of low balance (homeostasis) with environment. Your physical and "
            "psychological "
            "problems are not compensated by the power of your body and mind. Check your stress and energy "
            "levels. Make an overall checkup of your physical state. Pay attention to your pains, fatigue, "
            "negative symptoms.");

    w.title(w.tr("Energy Reserve"));
    const double reserve = params->energyReserve();
    if (reserve > 60)
        w.paragraph(
            "Reserve of your mitochondria is optimal. You can use all the power of your body and mind. Keep "
            "moving this way.");
    else if (reserve >= 40)
        w.paragraph("Reserve of your mitochondria is averaged. Try to avoid high stress and extensive "
                    "physical loads. "
                    "Pay attention to your sleep and nutrition.");
    else if (reserve >= 20)
        w.paragraph(
            "Reserve of your mitochondria is lowered. Try to avoid high stress and extensive physical loads. "
            "Pay attention to your sleep and nutrition. Check your stress and energy levels.");
    else
        w.paragraph(
            "Reserve of your mitochondria is low. To avoid negative consequences, you need to find a reason. "
            "Consult specialist. Check your stress and energy levels.  Make an overall checkup of your "
            "physical state. Pay attention to your pains, fatigue, negative symptoms.");
    return w.html();
}
