// The display names an account server gives in the account's options ("full_scan_name",
// "stress_test_name", "one_finger_name", "environment_name", "analysis_name", "analysis_header",
// "vertebras_name"), as the stand-in server sends them. UserData::getTranslated translates the
// received text, so lupdate cannot see it there: this table lists the names for it.

#include <QtGlobal>

namespace {

[[maybe_unused]] const char *const kUserOptionNames[] = {
    QT_TRANSLATE_NOOP("User option names", "Full Scan"),
    QT_TRANSLATE_NOOP("User option names", "Stress Scan"),
    QT_TRANSLATE_NOOP("User option names", "One Finger"),
    QT_TRANSLATE_NOOP("User option names", "Environment"),
    QT_TRANSLATE_NOOP("User option names", "Analysis"),
    QT_TRANSLATE_NOOP("User option names", "Energy Scan Analysis"),
    QT_TRANSLATE_NOOP("User option names", "Vertebrae"),
};

} // namespace
