// Translated texts of the enneagram types, in type order.

#include <QCoreApplication>
#include <QStringList>

namespace {

QString enneagramTr(const char *text)
{
    return QCoreApplication::translate("EnneagramParams", text);
}

} // namespace

QStringList enneagramDescriptions()
{
    return {
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 1 – The Reformer</b><br><br>The Reformer is driven by the wish to be good, right "
            "and "
            "whole, and fears being corrupt or flawed. Principled and self-controlled, this type builds "
            "order "
            "around "
            "itself. Its energy is associated with the root centre: stability, security and groundedness.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 2 – The Helper</b><br><br>The Helper longs to be loved and needed, and fears being "
            "unwanted. Warm and generous, this type gives attention and care to others. Its energy is "
            "associated "
            "with the heart centre: love, compassion and connection.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 3 – The Achiever</b><br><br>The Achiever wants to be valuable and successful, and "
            "fears "
            "being worthless. Ambitious and adaptable, this type sets goals and reaches them. Its energy is "
            "associated with the solar plexus: personal power, confidence and self-esteem.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 4 – The Individualist</b><br><br>The Individualist seeks its own identity and "
            "meaning, and "
            "fears having no significance. Expressive and sensitive, this type values what is genuine. Its "
            "energy "
            "is associated with the throat centre: authentic self-expression, communication and "
            "truth-telling.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 5 – The Investigator</b><br><br>The Investigator wants to understand and to be "
            "capable, "
            "and fears being helpless. Observant and independent, this type gathers knowledge. Its energy is "
            "associated with the brow centre: insight, perception and inner knowledge.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 6 – The Loyalist</b><br><br>The Loyalist seeks support and guidance, and fears "
            "being left "
            "without them. Committed and responsible, this type anticipates problems. Its energy is "
            "associated "
            "with the root centre: basic trust, security and safety.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 7 – The Enthusiast</b><br><br>The Enthusiast wants to be satisfied and free, and "
            "fears "
            "deprivation and pain. Spontaneous and versatile, this type looks for new experiences. Its "
            "energy "
            "is "
            "associated with the sacral centre: pleasure, spontaneity, creativity and emotional fluidity.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 8 – The Challenger</b><br><br>The Challenger wants to protect itself and stay in "
            "control, "
            "and fears being harmed or controlled by others. Decisive and strong, this type takes charge. "
            "Its "
            "energy is associated with the solar plexus: will, autonomy and assertive energy.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 9 – The Peacemaker</b><br><br>The Peacemaker longs for inner stability and peace "
            "of "
            "mind, "
            "and fears loss and separation. Receptive and reassuring, this type brings people together. Its "
            "energy "
            "is associated with the crown centre: unity, transcendence and spiritual peace.")),
    };
}

QStringList enneagramImbalancedTexts()
{
    return {
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is blocked, the Reformer becomes rigid and critical of itself and others. "
            "Resentment "
            "builds up behind a controlled surface, and perfectionism turns every task into a test that can "
            "never "
            "be passed. Grounding the body, accepting mistakes and allowing rest help the energy flow "
            "again.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is out of balance, the Helper gives in order to be loved and feels hurt when "
            "the care "
            "is not returned. Own needs are ignored until exhaustion follows. Learning to receive and to set "
            "gentle limits restores the open heart.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is out of balance, the Achiever identifies with success and image, works "
            "without "
            "rest and loses contact with real feelings. Slowing down and valuing oneself beyond results "
            "bring "
            "the "
            "inner fire back into balance.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is blocked, the Individualist withdraws into moods, feels misunderstood and "
            "envies "
            "what others seem to have. Expression becomes dramatic or falls silent. Sharing feelings simply "
            "and "
            "creating something every day release the tension.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is out of balance, the Investigator retreats into the mind, hoards time and "
            "energy "
            "and detaches from people and the body. Practical action, movement and trusted company bring "
            "insight "
            "back into life.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is blocked, the Loyalist becomes anxious and suspicious, swings between doubt "
            "and "
            "defiance and looks for certainty outside. Building trust in one's own judgement and in the body "
            "calms "
            "the restless mind.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is out of balance, the Enthusiast scatters its attention, avoids pain through "
            "constant "
            "stimulation and struggles to finish what it starts. Staying with one experience and feeling it "
            "fully "
            "restores joy and depth.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is overactive, the Challenger dominates, confronts and refuses to show "
            "vulnerability. "
            "Anger comes quickly and rest comes hard. Letting others in and using strength to protect rather "
            "than "
            "control bring the will back into balance.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When this energy is blocked, the Peacemaker numbs itself, avoids conflict and forgets its own "
            "priorities. Inertia and quiet stubbornness replace real peace. Naming what one wants and acting "
            "on it "
            "awaken the energy again.")),
    };
}

QStringList enneagramBalancedTexts()
{
    return {
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Reformer is wise, fair and discerning, with a calm sense of purpose and a "
            "steady, "
            "grounded presence that inspires others to act well.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Helper loves without conditions, cares for itself as well as for others and "
            "offers "
            "warmth that leaves people freer and stronger.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Achiever is authentic and self-assured, uses its energy for goals that matter "
            "and "
            "encourages others to grow.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Individualist is creative and emotionally honest, turns experience into "
            "expression and "
            "speaks its truth clearly and kindly.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Investigator is perceptive and visionary, shares its understanding generously "
            "and "
            "combines insight with engagement in the world.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Loyalist is courageous and trustworthy, feels safe within itself and creates "
            "security "
            "and cooperation around it.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Enthusiast is joyful, grateful and creative, able to stay present and to turn "
            "ideas "
            "into real achievements.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Challenger is generous and protective, uses its strength with restraint and "
            "leads with "
            "a big heart.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Peacemaker is serene and present, connected to itself and to others, and brings "
            "calm "
            "and unity wherever it goes.")),
    };
}
