// Translated texts of the lifestyle spheres, in sphere order.

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

namespace {

// Translates one source text in the context "LifestyleParams". The QT_TRANSLATE_NOOP around each
// argument expands to the bare literal, so this function receives the plain English text. The
// translation tools collect texts from those markers and cannot see through this wrapper: a text
// passed without a marker would compile and display, but would not be collected for translation.
// The context in the markers and the one used here have to stay identical, otherwise the lookup
// misses.
QString lifestyleTr(const char *text)
{
    // The whole source text is the lookup key. Changing a single word in one of the long texts
    // below therefore detaches its existing translation, and the English text is shown until the
    // translation is updated. No disambiguation is passed, unlike in
    // LifestyleParams::statusZones(), and the markers below carry none either; adding it on one
    // side alone would break the match. The text is read as UTF-8, which matters for the curly
    // quotes in the environment entry, so this source has to be saved in that encoding.
    return QCoreApplication::translate("LifestyleParams", text);
}

} // namespace

// Returns one plain paragraph per sphere, in the order physical, nutrition, environment,
// psychology, sleeping, hormonal. No key links a text to its sphere: LifestyleParams stores the
// list in its constructor and fullDescription() picks by position, so index 2 gives the paragraph
// about indoor air. Leaving out an entry would shift the later ones to the wrong sphere, and the
// last index would silently give an empty string, because the list is read with value(). Despite
// the name, these are the texts that fullDescription() hands out.
QStringList lifestyleShortDescriptions()
{
    // The compiler joins neighbouring literals into one string before the lookup, so where a text
    // is split does not matter as long as the joined result stays the same. The space at the end
    // of a piece is part of the text: "excessive use ", "of " and "computers" need theirs to keep
    // the words apart. No comma may stand between the pieces of one text, since the macro takes
    // exactly two arguments, the context and the text. The commas after the closing brackets
    // separate the list entries.
    return {
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "This sphere is directly associated with the state of the lower back, pelvis zone, and lower dan "
            "tien "
            "(center of gravity). Due to the excessive time that many of us sit during the day and lack of "
            "movement, our spine is can suffer the most.")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "Three main aspects of nutrition habits are: quality of the food, the amount consumed, and the "
            "timing "
            "of each meal. Considering all of these can lead to a better quality of life. Here, we take into "
            "consideration organs that are involved in digestion, and the filtering of consumed food and "
            "liquids.")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "As we spend a lot of time indoors, we are breathing “dead” air and are exposed to "
            "excessive "
            "doses of EMFs and sometimes radioactivity and other toxic exposures. Here we look into "
            "respiratory "
            "system and overall “noise” in the system.")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "Constant stress, the accelerated speed of life, and excessive consumption of information are "
            "affecting our Energy, Stress, and Balance levels, and also our nervous system functioning. "
            "Psychological balance is taken into consideration here too.")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "Sleeping in this century is highly disturbed by blue light/electric lights, and excessive use "
            "of "
            "computers and smartphones. The brain and eyes are being affected the most by an imbalanced "
            "sleeping "
            "regime.")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "Hormones control many processes in our body and regulate energy levels. Excessive sexual "
            "activity, "
            "endocrine disruptions, and many other factors can deplete hormonal energy.")),
    };
}

// Returns the advice text of each sphere as rich text, in the same order as
// lifestyleShortDescriptions(); LifestyleParams::conclusion() picks from it by position. Index 4,
// for example, gives the sleep advice, which belongs to the sphere titled "Regime of the day". The
// choice depends on the sphere alone: a value below its band and one above it get the same text,
// and neither sex nor overall status plays a part. Each call builds and translates the list anew
// in the language current at that moment, but LifestyleParams keeps the copy from its
// construction.
QStringList lifestyleConclusions()
{
    // Each entry is one complete HTML fragment: a span of class "subdescr" around a bold title, an
    // italic motto and several sections, each a bold heading followed by a bullet list.
    // Environment and hormonal have four sections, the others three. The span opens in the first
    // piece and closes in the last, so sections can be added or removed only between them, with
    // every list closed. Literal ampersands are written as &amp; and the motto's quotes as
    // entities. A translator receives the fragment as a single text, so a translation has to carry
    // the same markup.
    return {
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Enhance Physical Vitality &amp; Movement</b>"
            "<br><br><i>&laquo;Let movement become your daily prayer.&raquo;</i><br><br>"
            "<b>Daily Movement:</b><ul>"
            "<li><b>Walk every day:</b> 30 to 45 minutes at a steady pace, ideally outdoors and in "
            "daylight.</li>"
            "<li><b>Break long sitting:</b> stand up every 45 to 60 minutes, roll your shoulders and stretch "
            "your back.</li>"
            "<li><b>Use every chance:</b> take the stairs, walk or cycle short distances and carry your own "
            "shopping.</li>"
            "<li><b>Move with joy:</b> dancing, swimming or playing with children count as movement "
            "too.</li></ul>"
            "<b>Therapeutic Exercises:</b><ul>"
            "<li><b>Morning mobility:</b> ten minutes of gentle stretching for the lower back, hips and "
            "spine.</li>"
            "<li><b>Core strength:</b> short, regular sessions of planks or bridges support the pelvis and "
            "lower back.</li>"
            "<li><b>Slow practices:</b> yoga, tai chi or qigong build strength, balance and awareness of the "
            "lower dan tien.</li>"
            "<li><b>Balance work:</b> stand on one leg while brushing your teeth.</li></ul>"
            "<b>Additional Tips:</b><ul>"
            "<li><b>Warm up first:</b> prepare your joints before any effort and cool down afterwards.</li>"
            "<li><b>Rest well:</b> muscles grow stronger between sessions, so plan lighter days and sleep "
            "enough.</li>"
            "<li><b>Sit well:</b> feet flat on the floor, hips slightly above the knees, screen at eye "
            "level.</li>"
            "<li><b>Listen to your body:</b> discomfort is a signal to slow down, not to push "
            "through.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional "
            "Harmony</b><br><br>"
            "<i>&laquo;What, when, and how you eat can turn food into pure energy.&raquo;</i><br><br>"
            "<b>Meal Timing (Eat with the Sun!):</b><ul>"
            "<li><b>Warm start:</b> a light, warm breakfast within two hours of waking.</li>"
            "<li><b>Main meal at midday:</b> digestion is strongest when the sun is highest.</li>"
            "<li><b>Light dinner:</b> eat early, keep it simple and finish about three hours before "
            "sleep.</li>"
            "<li><b>Regular hours:</b> keep meals at similar times each day and avoid constant "
            "snacking.</li></ul>"
            "<b>Golden Rules:</b><ul>"
            "<li><b>Fresh and whole:</b> prefer seasonal, home-cooked food with plenty of vegetables, "
            "whole grains and pulses.</li>"
            "<li><b>Moderate portions:</b> stop when you feel about three-quarters full.</li>"
            "<li><b>Eat calmly:</b> sit down, chew slowly, keep screens away from the table and give each "
            "meal your attention.</li>"
            "<li><b>Drink between meals:</b> take water mostly between meals rather than large amounts with "
            "food.</li></ul>"
            "<b>Digestive Boosters:</b><ul>"
            "<li><b>Warm water:</b> a glass of warm water in the morning gently wakes the digestion.</li>"
            "<li><b>Kitchen spices:</b> ginger, cumin, fennel and coriander support the digestive fire.</li>"
            "<li><b>A short walk:</b> ten minutes of easy walking after meals helps digestion and "
            "keeps you light.</li>"
            "<li><b>Lighter evenings:</b> go easy on heavy, fried and very sweet food late in the "
            "day.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Harmonize with Your Living Environment</b>"
            "<br><br><i>&laquo;Your surroundings shape your healing.&raquo;</i><br><br>"
            "<b>Grounding &amp; Earthing:</b><ul>"
            "<li><b>Barefoot time:</b> walk on grass, sand or soil for a few minutes whenever you can.</li>"
            "<li><b>Outdoor breaks:</b> step outside several times a day, even briefly.</li>"
            "<li><b>Green time:</b> spend at least two hours a week in parks, forests or by water.</li>"
            "<li><b>Mindful steps:</b> on a walk, notice the ground under your feet and the air on your "
            "skin.</li></ul>"
            "<b>Natural Elements:</b><ul>"
            "<li><b>Fresh air:</b> open the windows wide for a few minutes every morning and evening.</li>"
            "<li><b>Plants:</b> green plants freshen indoor air and soften the mood of a room.</li>"
            "<li><b>Natural materials:</b> choose wood, cotton, linen and wool where you can.</li></ul>"
            "<b>Living Space:</b><ul>"
            "<li><b>Fewer devices:</b> keep phones and electronics out of the bedroom and switch off the "
            "wireless network at night.</li>"
            "<li><b>Daylight:</b> open the curtains during the day and, if you can, work near a window.</li>"
            "<li><b>Clear spaces:</b> a tidy, uncluttered room calms the mind.</li></ul>"
            "<b>Water Therapy:</b><ul>"
            "<li><b>Clean water:</b> drink filtered water in small amounts through the day, at "
            "room temperature or warm.</li>"
            "<li><b>Contrast showers:</b> end your shower with half a minute of cool water.</li>"
            "<li><b>Natural water:</b> swim or walk by lakes, rivers or the sea when you can.</li></ul>"
            "</span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional "
            "Balance</b><br><br>"
            "<i>&laquo;Peace of mind is the foundation of every other wellness pillar.&raquo;</i><br><br>"
            "<b>Breath &amp; Mind Practices:</b><ul>"
            "<li><b>Slow breathing:</b> five minutes of calm belly breathing twice a day, with a longer "
            "out-breath.</li>"
            "<li><b>Meditation:</b> ten quiet minutes each morning settle the nervous system.</li>"
            "<li><b>Pause points:</b> take three conscious breaths before meals, calls and meetings.</li>"
            "<li><b>Body scan:</b> before sleep, move your attention slowly from head to feet and release "
            "tension.</li></ul>"
            "<b>Mindful Living:</b><ul>"
            "<li><b>Information diet:</b> set fixed times for news and social media and keep the first and "
            "last hour of the day free of them.</li>"
            "<li><b>One thing at a time:</b> finish a task before starting the next.</li>"
            "<li><b>Nature:</b> time outdoors, even a short walk in a park, restores attention and eases "
            "tension.</li>"
            "<li><b>Real breaks:</b> a short pause away from the screen every ninety minutes.</li></ul>"
            "<b>Emotional Detox:</b><ul>"
            "<li><b>Journaling:</b> spend a few minutes writing about what weighs on you, then close the "
            "notebook and let it rest.</li>"
            "<li><b>Connection:</b> talk regularly with people you trust, and ask for support when you need "
            "it.</li>"
            "<li><b>Creative release:</b> music, drawing or dancing let feelings move.</li>"
            "<li><b>Gratitude:</b> end the day by noting three good things, however "
            "small.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Restore Deep, Restorative Sleep</b><br><br>"
            "<i>&laquo;Sleep is your built-in healing system. Respect its rhythm.&raquo;</i><br><br>"
            "<b>Optimal Timing:</b><ul>"
            "<li><b>Early nights:</b> go to bed between 10 and 11 pm, when the body naturally winds "
            "down.</li>"
            "<li><b>Fixed rhythm:</b> wake at the same time every day, weekends included.</li>"
            "<li><b>Morning light:</b> get daylight on your face soon after waking to set your inner "
            "clock.</li>"
            "<li><b>Wind-down hour:</b> treat the last hour of the evening as a slow, quiet transition to "
            "rest.</li></ul>"
            "<b>Sleep Prep Rituals:</b><ul>"
            "<li><b>Screens off:</b> put phones and computers away one hour before bed and dim the "
            "lights.</li>"
            "<li><b>Cool, dark room:</b> keep the bedroom quiet, dark, slightly cool and well aired, and use "
            "it for sleep rather than work.</li>"
            "<li><b>Calm evening:</b> a warm herbal drink, light reading, gentle stretching or a warm foot "
            "bath.</li>"
            "<li><b>Let the day go:</b> write tomorrow's tasks on paper before bed so the mind can "
            "rest.</li></ul>"
            "<b>Bonus:</b><ul>"
            "<li><b>Short naps:</b> keep daytime naps under 20 minutes and before 3 pm.</li>"
            "<li><b>Early, light dinner:</b> eat at least three hours before bed and avoid coffee after "
            "midday.</li>"
            "<li><b>Daytime activity:</b> movement and fresh air during the day make it easier to fall "
            "asleep "
            "at night.</li>"
            "<li><b>Breathing in bed:</b> slow, even breaths with a longer out-breath help the body shift "
            "into rest.</li></ul>"
            "</span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Balance Hormones &amp; Internal "
            "Rhythms</b><br><br>"
            "<i>&laquo;Hormonal harmony is the silent architect of your vitality.&raquo;</i><br><br>"
            "<b>Lifestyle Sync:</b><ul>"
            "<li><b>Regular days:</b> steady times for meals, activity and sleep keep inner rhythms "
            "stable.</li>"
            "<li><b>Less stress:</b> plan a little recovery every day, because ongoing stress unsettles the "
            "whole hormonal balance.</li>"
            "<li><b>Light and dark:</b> morning daylight and dark evenings support natural cycles.</li></ul>"
            "<b>Movement &amp; Monitoring:</b><ul>"
            "<li><b>Moderate exercise:</b> regular and enjoyable movement, not exhausting workouts that "
            "drain "
            "your energy.</li>"
            "<li><b>Strength and stretch:</b> combine muscle work with calm practices such as yoga.</li>"
            "<li><b>Check-ups:</b> have your values checked regularly by your doctor, especially when you "
            "notice changes in your energy or cycle.</li></ul>"
            "<b>Supplements &amp; Add-ons:</b><ul>"
            "<li><b>Whole food first:</b> healthy fats, minerals and vitamins from varied meals.</li>"
            "<li><b>Seeds and greens:</b> flax, pumpkin and sesame seeds and leafy greens enrich everyday "
            "meals.</li>"
            "<li><b>Ask before you take:</b> discuss any supplement with a qualified professional.</li></ul>"
            "<b>Sexual &amp; Reproductive Hormone Support:</b><ul>"
            "<li><b>Moderation:</b> respect the body's need for rest and recovery.</li>"
            "<li><b>Warmth:</b> keep the lower back and pelvis warm, especially in the cold seasons.</li>"
            "<li><b>Closeness:</b> affection and emotional intimacy nourish hormonal energy.</li></ul>"
            "</span>")),
    };
}
