// Translated texts of the lifestyle spheres, in sphere order.

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

namespace {

QString lifestyleTr(const char *text)
{
    return QCoreApplication::translate("LifestyleParams", text);
}

} // namespace

QStringList lifestyleShortDescriptions()
{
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

QStringList lifestyleConclusions()
{
    return {
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Enhance Physical Vitality &amp; "
            "Movement</b><br><br>"
            "<i>&laquo;Let movement become your daily prayer.&raquo;</i><br><br>"
            "<b>Daily Movement:</b><ul><li><b>Walk every day:</b> at least 30 minutes at an easy, steady "
            "pace.</li>"
            "<li><b>Break long sitting:</b> stand up and stretch once an hour.</li>"
            "<li><b>Use the stairs:</b> small efforts add up over a week.</li></ul>"
            "<b>Therapeutic Exercises:</b><ul><li><b>Gentle stretching:</b> loosen the lower back and hips "
            "every "
            "morning.</li><li><b>Core work:</b> short, regular sessions protect the spine.</li>"
            "<li><b>Balance practice:</b> stand on one leg while brushing your teeth.</li></ul>"
            "<b>Additional Tips:</b><ul><li><b>Warm up first:</b> prepare joints before any effort.</li>"
            "<li><b>Rest well:</b> muscles grow stronger between sessions, not during them.</li>"
            "<li><b>Listen to pain:</b> discomfort is a signal to slow down, not to push "
            "through.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Ignite Digestive Fire &amp; Nutritional "
            "Harmony</b>"
            "<br><br><i>&laquo;What, when, and how you eat can turn food into pure energy.&raquo;</i><br><br>"
            "<b>Meal Timing (Eat with the Sun!):</b><ul><li><b>Main meal at midday:</b> digestion is "
            "strongest "
            "then.</li><li><b>Light dinner:</b> finish eating three hours before sleep.</li>"
            "<li><b>Regular hours:</b> keep meals at the same times each day.</li></ul>"
            "<b>Golden Rules:</b><ul><li><b>Fresh food:</b> prefer whole, seasonal, home-cooked meals.</li>"
            "<li><b>Moderate portions:</b> stop before you feel full.</li>"
            "<li><b>Eat calmly:</b> chew slowly, without screens.</li></ul>"
            "<b>Digestive Boosters:</b><ul><li><b>Warm water:</b> a glass in the morning wakes "
            "digestion.</li>"
            "<li><b>Spices:</b> ginger, cumin and fennel support the digestive fire.</li>"
            "<li><b>A short walk:</b> ten minutes after meals eases digestion.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Harmonize with Your Living "
            "Environment</b><br><br>"
            "<i>&laquo;Your surroundings shape your healing.&raquo;</i><br><br>"
            "<b>Grounding &amp; Earthing:</b><ul><li><b>Barefoot time:</b> walk on grass, sand or soil when "
            "you "
            "can.</li><li><b>Outdoor breaks:</b> step outside several times a day.</li></ul>"
            "<b>Natural Elements:</b><ul><li><b>Fresh air:</b> air your rooms every morning and evening.</li>"
            "<li><b>Plants:</b> green plants improve indoor air and mood.</li></ul>"
            "<b>Living Space:</b><ul><li><b>Fewer devices:</b> keep electronics out of the bedroom.</li>"
            "<li><b>Daylight:</b> open curtains and work near a window.</li>"
            "<li><b>Order:</b> a tidy space calms the mind.</li></ul>"
            "<b>Water Therapy:</b><ul><li><b>Clean water:</b> drink filtered water through the day.</li>"
            "<li><b>Contrast showers:</b> finish with cool water to refresh the body.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Strengthen Mental Clarity &amp; Emotional "
            "Balance</b><br><br><i>&laquo;Peace of mind is the foundation of every other wellness "
            "pillar.&raquo;</i><br><br><b>Breath &amp; Mind Practices:</b><ul><li><b>Slow breathing:</b> "
            "five "
            "minutes of calm breathing twice a day.</li><li><b>Meditation:</b> a short daily practice "
            "settles "
            "the "
            "nervous system.</li></ul><b>Mindful Living:</b><ul><li><b>Information diet:</b> limit news and "
            "social "
            "media.</li><li><b>One thing at a time:</b> single tasks reduce stress.</li>"
            "<li><b>Nature:</b> time outdoors restores attention.</li></ul>"
            "<b>Emotional Detox:</b><ul><li><b>Journaling:</b> write down what weighs on you.</li>"
            "<li><b>Connection:</b> talk with people you trust.</li>"
            "<li><b>Gratitude:</b> end the day with three good things.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Restore Deep, Restorative Sleep</b><br><br>"
            "<i>&laquo;Sleep is your built-in healing system. Respect its rhythm.&raquo;</i><br><br>"
            "<b>Optimal Timing:</b><ul><li><b>Early nights:</b> go to bed before 11 pm.</li>"
            "<li><b>Fixed rhythm:</b> wake at the same time every day, weekends included.</li></ul>"
            "<b>Sleep Prep Rituals:</b><ul><li><b>Screens off:</b> one hour before bed, dim the lights.</li>"
            "<li><b>Cool, dark room:</b> darkness supports deep sleep.</li>"
            "<li><b>Calm evening:</b> a warm drink, reading or stretching.</li></ul>"
            "<b>Bonus:</b><ul><li><b>Morning light:</b> daylight soon after waking sets the inner clock.</li>"
            "<li><b>Short naps:</b> keep daytime naps under 20 minutes.</li></ul></span>")),
        lifestyleTr(QT_TRANSLATE_NOOP(
            "LifestyleParams",
            "<span class=\"subdescr\"><b>Holistic Lifestyle to Balance Hormones &amp; Internal "
            "Rhythms</b><br><br>"
            "<i>&laquo;Hormonal harmony is the silent architect of your vitality.&raquo;</i><br><br>"
            "<b>Lifestyle Sync:</b><ul><li><b>Regular days:</b> steady meals and sleep stabilise "
            "hormones.</li>"
            "<li><b>Less stress:</b> chronic stress disturbs the whole endocrine system.</li></ul>"
            "<b>Movement &amp; Monitoring:</b><ul><li><b>Moderate exercise:</b> regular, not exhausting.</li>"
            "<li><b>Check-ups:</b> follow your values with your doctor.</li></ul>"
            "<b>Supplements &amp; Add-ons:</b><ul><li><b>Balanced nutrients:</b> healthy fats, minerals and "
            "vitamins from whole food first.</li><li><b>Ask before you take:</b> discuss supplements with a "
            "professional.</li></ul><b>Sexual &amp; Reproductive Hormone "
            "Support:</b><ul><li><b>Moderation:</b> "
            "respect the body's need for recovery.</li><li><b>Warmth:</b> keep the lower back and pelvis "
            "warm.</li></ul></span>")),
    };
}
