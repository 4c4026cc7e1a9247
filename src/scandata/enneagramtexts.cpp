// Translated texts of the enneagram types, in type order.

#include <QCoreApplication>
#include <QStringList>

namespace {

// Translates one text under the context that every QT_TRANSLATE_NOOP here also names. Both halves
// are needed: the macro expands to its text alone and only marks the literal so that lupdate can
// collect it, while this function does the lookup at run time. A literal passed without the macro
// would compile and show in English, but would not reach the translation files. The context is
// shared with the titles in enneagramparams.cpp, so changing it here alone would cut these texts
// off from their translations.
QString enneagramTr(const char *text)
{
    // The lookup matches context and source text exactly. After even a comma is changed in an
    // English text, its existing translation no longer matches, and translate() falls back to the
    // English source until the translation files are updated. Source text is read as UTF-8, which
    // matters for the dash in the type headings: the file has to keep that encoding. The result is
    // an ordinary QString in the language active now, with no link back to the translator.
    return QCoreApplication::translate("EnneagramParams", text);
}

} // namespace

// The position in the list is the type index, so the number in a heading is the index plus one:
// index 6 holds "Type 7 – The Enthusiast". fullDescription() picks an entry by that position and
// nothing compares the heading with kTypes, so an entry inserted in the middle would silently
// shift the descriptions of all later types. The headings are also written out independently of
// the titles in kTypes; renaming a type means editing both places. The list is built and
// translated anew on each call, once for each EnneagramParams object.
QStringList enneagramDescriptions()
{
    // The adjacent literals of an entry are joined into one string by the compiler, so every piece
    // that continues a sentence or paragraph carries its own trailing space; without it two words
    // would run together. Each entry opens with a bold heading and two line breaks and ends
    // without any, because fullDescription() adds the breaks before the second text. For index 0
    // and value 50 the result is the Reformer heading, its description, two breaks and then the
    // first imbalanced text. Translations have to keep the tags for the layout to hold.
    return {
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 1 – The Reformer</b><br><br>"
            "The Reformer is moved by a deep wish to be good, to live with integrity and to set right "
            "what is wrong. "
            "At its core lies the fear of being corrupt, flawed or blameworthy, so it holds itself to high "
            "standards and watches its own impulses closely. "
            "Its energy is associated with the root centre, the base of stability, security and "
            "groundedness: when this centre is steady, the Reformer's ideals rest on firm ground instead of "
            "on constant effort.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 2 – The Helper</b><br><br>"
            "The Helper is moved by the wish to be loved and to feel needed, and it reaches out to people "
            "with warmth, attention and practical care. "
            "Its core fear is to be unwanted or unworthy of love for its own sake, so it may measure its "
            "value by what it gives. "
            "Its energy is associated with the heart centre, the place of love, compassion and connection: "
            "when this centre is open in both directions, giving and receiving flow with the same ease.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 3 – The Achiever</b><br><br>"
            "The Achiever is moved by the wish to be valuable, admired and successful, and it has a rare "
            "gift for setting goals and reaching them. "
            "Its core fear is to be worthless without its accomplishments, so it can come to confuse who it "
            "is with what it does. "
            "Its energy is associated with the solar plexus, the centre of personal power, confidence and "
            "self-esteem: when this centre is healthy, drive comes from genuine worth rather than from the "
            "need for recognition.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 4 – The Individualist</b><br><br>"
            "The Individualist is moved by the wish to find its true identity and to live a life of meaning "
            "and beauty. "
            "Its core fear is to have no significance of its own, to be ordinary or to lack something that "
            "others seem to have. "
            "Its energy is associated with the throat centre, the centre of authentic self-expression, "
            "communication and truth-telling: when this centre flows freely, deep feelings find words, art "
            "and honest conversation instead of staying locked inside.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 5 – The Investigator</b><br><br>"
            "The Investigator is moved by the wish to understand the world and to be capable and competent "
            "in it. "
            "Its core fear is to be helpless, overwhelmed or intruded upon, so it guards its time, energy "
            "and privacy with care. "
            "Its energy is associated with the brow centre, the centre of insight, perception and inner "
            "knowledge: when this centre is clear, keen observation matures into wisdom that can be shared "
            "and applied rather than kept at a safe distance.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 6 – The Loyalist</b><br><br>"
            "The Loyalist is moved by the wish for security, support and guidance, and it gives great "
            "commitment to the people and groups it trusts. "
            "Its core fear is to be left without support, alone in an unpredictable world, so it scans "
            "ahead for what could go wrong. "
            "Its energy is associated with the root centre in its aspect of basic trust, security and "
            "safety: when this foundation is firm, vigilance relaxes into calm confidence in oneself and in "
            "life.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 7 – The Enthusiast</b><br><br>"
            "The Enthusiast is moved by the wish to be happy, satisfied and free, and it meets life with "
            "curiosity, humour and a quick, inventive mind. "
            "Its core fear is to be deprived, trapped or stuck in pain, so it keeps many options open and "
            "moves on when things become heavy. "
            "Its energy is associated with the sacral centre, the centre of pleasure, spontaneity, "
            "creativity and emotional fluidity: when this centre is balanced, joy becomes deep and lasting "
            "rather than restless.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 8 – The Challenger</b><br><br>"
            "The Challenger is moved by the wish to protect itself and those it cares for, and to stay in "
            "charge of its own life. "
            "Its core fear is to be harmed, controlled or at the mercy of others, so it meets the world "
            "with directness and strength. "
            "Its energy is associated with the solar plexus in its aspect of will, autonomy and assertive "
            "energy: when this centre is balanced, raw power becomes steady, generous leadership that makes "
            "room for others.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "<b>Type 9 – The Peacemaker</b><br><br>"
            "The Peacemaker is moved by the wish for inner stability and peace of mind, and for harmony with "
            "the people and the world around it. "
            "Its core fear is loss and separation, so it tends to avoid conflict and to blend with the "
            "wishes of others. "
            "Its energy is associated with the crown centre, the centre of unity, transcendence and "
            "spiritual peace: when this centre is awake, the Peacemaker's calm is alive and present rather "
            "than a way of falling asleep to itself.")),
    };
}

// Supplies the second half of fullDescription() for every value below 70. That is one single band:
// 5 and 69.9 give the same text, which is why the entries speak of blocked as well as overactive
// energy instead of leaving the two to separate lists. A new object whose values are still 0 also
// falls into this band, so a caller that wants to show nothing before data arrives has to check
// the loaded state first.
QStringList enneagramImbalancedTexts()
{
    // These entries carry no heading, since they follow a description that already has one; a
    // heading added here would appear in the middle of the combined text. They are nevertheless
    // part of a string with HTML tags, so a literal "<" or "&" would have to be written as an
    // entity. When reordering, match entries by the type name in their opening sentences and not
    // by the centre they mention: the root centre belongs to indexes 0 and 5, and the solar plexus
    // to 2 and 7.
    return {
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the inner critic takes over. "
            "The Reformer becomes rigid and demanding, first with itself and then with everyone nearby, and "
            "small mistakes feel like proof of failure. "
            "Anger is rarely shown openly; it is held back behind politeness and self-control and tends to "
            "settle in the body as tension in the jaw, shoulders and lower back. "
            "Work turns into an endless list of corrections, rest feels undeserved, and pleasure is put off "
            "until everything is perfect, which never happens. "
            "It may lecture others or insist on one right way, and then feel lonely behind its own "
            "standards. "
            "Grounding helps a great deal here: slow walks, time barefoot on the earth and a steady daily "
            "routine that includes real breaks. "
            "Allowing something to be good enough, naming frustration calmly before it hardens into "
            "resentment and treating oneself with the patience one would offer a friend let the energy "
            "settle and flow again.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, giving stops being free. "
            "The Helper begins to give in order to be loved, anticipates everyone's needs except its own "
            "and quietly keeps count of what it has done. "
            "When the care is not returned or noticed, hurt and resentment grow, sometimes voiced as "
            "complaints or gentle pressure, sometimes swallowed until they turn into exhaustion. "
            "It finds it hard to say no, to ask for help or to accept a compliment, and its sense of worth "
            "rises and falls with other people's moods. "
            "The chest may feel tight and the breath shallow, and tiredness builds up because its own rest "
            "always comes last. "
            "Balance starts with turning some of the attention inward: noticing one's own needs each day, "
            "receiving help without repaying it at once and setting kind but clear limits. "
            "Care that includes oneself is more honest and lasts longer.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the Achiever identifies with its results "
            "and its image. "
            "Days fill with tasks, targets and comparison, and the inner question changes from how it feels "
            "to how it looks. "
            "It can work past every sign of tiredness, skip meals and sleep, and adapt itself to whatever "
            "seems to earn approval, until it loses touch with its real feelings and wishes. "
            "A pause may feel threatening, so rest is treated as wasted time, and success brings less "
            "satisfaction than expected. "
            "Competitiveness can push people away. "
            "A blocked solar plexus may show the opposite way, as low confidence, procrastination and a fear "
            "of being seen. "
            "It helps to slow the pace on purpose, to keep some time each week free of goals and to ask "
            "regularly what one truly wants rather than what would impress. "
            "Being valued for who one is, not for what one achieves, restores the inner fire.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the Individualist turns inward and "
            "becomes absorbed in its moods. "
            "It may feel misunderstood and different from everyone, long for what seems to be missing and "
            "compare its life with the lives of others. "
            "Feelings are replayed rather than expressed, and everyday tasks seem flat next to the inner "
            "drama. "
            "The throat may feel tight and words do not come, or they come out in sudden, dramatic bursts. "
            "Withdrawal protects it from being hurt, but it also deepens loneliness and melancholy, and "
            "creative work may stop because nothing feels authentic enough. "
            "Balance returns through simple, honest expression: saying plainly what one feels, writing, "
            "singing or humming, and creating something small every day without judging it. "
            "Gentle routines and time in nature help the heart feel at home in ordinary life again.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the Investigator retreats into the mind. "
            "It collects information, analyses and prepares, yet hesitates to act, as if it could never know "
            "enough to begin. "
            "Time, energy and feelings are rationed, and contact with people may feel like a demand on "
            "limited reserves. "
            "It can become detached or secretive, lose touch with the body and forget to eat, move or sleep "
            "on time. "
            "Thoughts keep circling late into the night, and the head feels heavy while the rest of the body "
            "feels distant. "
            "When the brow centre is overloaded, insight turns into overthinking; when it is blocked, the "
            "inner sense of direction becomes clouded. "
            "Helpful steps are practical and physical: regular movement, simple meals at fixed times, quiet "
            "periods without screens and sharing an idea with a trusted person before it feels finished.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the Loyalist's vigilance turns into "
            "anxiety. "
            "It imagines what could go wrong, checks and rechecks, and looks for certainty in rules, "
            "authorities or other people, only to doubt them in turn. "
            "Trust and suspicion alternate quickly, so it may cling to support one day and rebel against it "
            "the next. "
            "Decisions are postponed while the mind keeps asking for reassurance that never quite arrives. "
            "The body lives on alert: the belly is tense, sleep is light and the legs may feel restless, as "
            "if the ground were not steady. "
            "Such constant worry is tiring for the person and for those close to it. "
            "Balance starts with the body and the present moment: slow breathing into the belly, feeling "
            "the feet on the floor and a predictable daily rhythm. "
            "Small decisions taken on one's own judgement, and noticing how often things turned out well, "
            "rebuild trust step by step.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the Enthusiast runs from one experience "
            "to the next. "
            "Plans multiply, attention scatters, and projects are dropped as soon as something more "
            "exciting appears. "
            "Boredom and sadness are avoided through constant stimulation: more activity, more "
            "entertainment, more plans for the future. "
            "Beneath the cheerful surface, restlessness grows, and commitments may feel like traps. "
            "The body can be overstimulated and tired at the same time, with irregular sleep and early signs "
            "of fatigue ignored. "
            "When the sacral centre is blocked instead, joy and creativity go flat and life feels dull. "
            "Balance comes from staying with one thing long enough to feel it fully: finishing what was "
            "started, allowing quiet evenings, noticing feelings without escaping them and savouring simple "
            "pleasures slowly. "
            "Depth, not quantity, brings the satisfaction it is looking for.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked or overactive, the Challenger's strength turns into "
            "control. "
            "It pushes harder, confronts quickly and finds it difficult to accept limits, whether set by "
            "others or by its own body. "
            "Anger flares easily and vulnerability hides behind toughness, so people nearby may feel "
            "overpowered rather than protected. "
            "It may take on too much, ignore tiredness and treat rest as weakness, living in constant "
            "readiness to fight. "
            "Excess may appear in work, food or other habits, as if intensity were the only way to feel "
            "alive. "
            "When the will is blocked instead, it feels powerless, and the unused energy turns into "
            "irritation. "
            "Balance returns when strength is used with awareness: pausing before reacting, channelling "
            "intensity into physical activity and allowing trusted people to see softer feelings and to "
            "help. "
            "Protecting rather than dominating restores the generous heart behind its power.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "When the energy of this type is blocked, the Peacemaker falls asleep to itself. "
            "It avoids conflict by agreeing, postpones its own priorities and fills the day with routine or "
            "small distractions instead of what truly matters. "
            "It may lose touch with its wishes, opinions and even its anger, which then comes out as quiet "
            "stubbornness. "
            "Inertia sets in: the body feels heavy, getting started is hard, and time passes without a sense "
            "of direction. "
            "Outer calm hides inner numbness, and relationships stay pleasant but distant. "
            "When the energy is overactive, it may drift into dreams and abstract ideas, far from the body "
            "and everyday life. "
            "Balance begins with small, concrete steps: naming one personal wish each day and acting on it, "
            "moving the body regularly, keeping a simple structure for the day and saying no when something "
            "does not fit. "
            "Real peace includes oneself.")),
    };
}

// Counterpart of the imbalanced list, used from 70 upwards with no upper limit. The same index is
// applied to whichever list the value selects, so both need the same length and order: for index
// 3, a value of 41 gives the Individualist entry of the other list and 82 gives the one here. As
// the constructor fetches both lists in advance, a value that crosses 70 needs just another
// fullDescription() call, not a new translation.
QStringList enneagramBalancedTexts()
{
    // Each entry is a whole paragraph and forms one translation unit, so a translator can reorder
    // its sentences freely. Splitting an entry into two list elements would do more than change
    // the units: it would also move every later type by one position. Commas between list elements
    // separate types, whereas the pieces inside one macro call must have none between them,
    // because the macro takes exactly a context and a text. All entries open with "In balance" and
    // the type name, which makes the order easy to check against kTypes.
    return {
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Reformer is wise, fair and discerning. "
            "Its high standards remain, but they are held with patience and humour, and mistakes are seen "
            "as part of learning rather than as failures. "
            "It acts from a calm sense of purpose, does the right thing without needing to be right, and "
            "accepts that people and situations can be imperfect and still good. "
            "Its presence is steady and grounded, and others feel they can rely on it. "
            "The energy that once went into criticism becomes practical service: it improves what can be "
            "improved, lets go of the rest and inspires others by example rather than by correction. "
            "Rest and pleasure find their natural place in its day.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Helper loves without conditions. "
            "It gives because it wants to, not because it needs something in return, and it can receive "
            "care, help and appreciation with the same openness. "
            "It knows its own needs and looks after them, so its warmth is steady rather than draining. "
            "Its empathy is accurate: it offers what the other person actually needs, which sometimes means "
            "stepping back and trusting them to find their own way. "
            "Relationships around it become freer and more honest. "
            "The heart centre is open in both directions, and compassion reaches itself as naturally as it "
            "reaches others, which gives its kindness a quiet, lasting strength.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Achiever is authentic, self-assured and genuinely inspiring. "
            "It still enjoys goals and achievements, but it chooses them by its own values and no longer "
            "needs them to prove its worth. "
            "It can rest without guilt, admit uncertainty and celebrate the success of others as sincerely "
            "as its own. "
            "Its energy, confidence and practical skill go into projects that matter, and its efficiency "
            "serves people rather than image. "
            "Others are encouraged to grow by its example. "
            "The solar plexus is warm and steady: self-esteem rests on who it is, and its drive comes from a "
            "quiet inner fire rather than from the need to be admired.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Individualist is creative, emotionally honest and deeply humane. "
            "It knows its feelings well and can express them clearly and kindly without being carried away "
            "by them. "
            "Instead of searching for what is missing, it finds meaning and beauty in ordinary life and in "
            "its own experience, including the painful parts. "
            "Its sensitivity becomes a gift: it understands the emotions of others and helps them feel seen. "
            "It speaks its truth simply, listens with care and turns inner life into art or conversation. "
            "The throat centre flows freely, and identity rests on authenticity rather than on being "
            "different.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Investigator is perceptive, clear-minded and visionary. "
            "Its curiosity and capacity for deep concentration lead to real understanding, and it is willing "
            "to share what it knows in ways others can use. "
            "It feels competent enough to engage with the world and trusts that its energy will be renewed. "
            "It stays connected to the body and to people, takes part in life instead of only observing it "
            "and acts on its insights. "
            "Its calm, objective view helps others see situations more clearly. "
            "The brow centre is open and quiet: knowledge turns into wisdom, and inner knowing guides "
            "decisions with simple, steady confidence.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Loyalist is courageous, trustworthy and warm. "
            "It has found a secure place within itself, so it can trust its own judgement while staying open "
            "to good advice. "
            "Its gift for foreseeing problems becomes practical wisdom: it prepares sensibly and then lets "
            "go of worry. "
            "It is committed to the people and causes it believes in, and it creates cooperation, safety "
            "and a sense of belonging around it. "
            "Doubt no longer holds it back; it can act even when not everything is certain. "
            "The root centre feels firm and settled, the body relaxed and alert, and its loyalty is given "
            "freely rather than out of fear of being left alone.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Enthusiast is joyful, grateful and deeply present. "
            "Its curiosity and creativity remain, but they are focused: it can stay with one experience, one "
            "person or one project and find richness there. "
            "It accepts that life includes difficult feelings and can go through them without running away, "
            "which makes its happiness real and lasting. "
            "Its many ideas turn into concrete achievements, and its optimism lifts the people around it. "
            "It enjoys simple pleasures fully and knows when enough is enough. "
            "The sacral centre flows freely: spontaneity and playfulness are balanced by steadiness, and "
            "contentment comes from within.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Challenger is generous, protective and big-hearted. "
            "Its great strength is used with restraint and for the good of others: it stands up for those "
            "who cannot defend themselves and makes room in which people can grow. "
            "It is confident enough to show its softer side, to admit mistakes and to let others lead when "
            "that is right. "
            "Its directness is honest without being harsh, and its presence gives a sense of safety. "
            "It respects the limits of its own body and rests when needed. "
            "Will and heart work together: autonomy and assertive energy serve a larger purpose, and its "
            "leadership is both strong and kind.")),
        enneagramTr(QT_TRANSLATE_NOOP(
            "EnneagramParams",
            "In balance, the Peacemaker is serene, present and fully awake to its own life. "
            "Its peace is no longer bought by avoiding conflict; it can hold its own position calmly and "
            "still listen to others with real openness. "
            "It knows what it wants and acts on it with steady energy, while remaining patient and "
            "accepting. "
            "People feel at ease with it, and it has a natural gift for bringing different views together. "
            "It is connected to the body, to others and to something larger than itself. "
            "The crown centre is open, and its calm is alive: unity and spiritual peace are felt in everyday "
            "life, not only in quiet moments.")),
    };
}
