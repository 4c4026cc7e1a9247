// The finger sector names that the analysis writes into a scan file (src/analysis/tsectorset.cpp). The
// program reads them back as data and translates them when it loads the file, so lupdate cannot see
// them there: this table lists them for it.

#include <QtGlobal>

namespace {

// No code reads this table at run time, hence maybe_unused. QT_TRANSLATE_NOOP yields the plain
// literal and marks it for lupdate under the given context. That context has to stay "Finger
// names", the one FingerParam::sectorNamesForFinger() passes to translate(), and each text has to
// match the stored name exactly, or the lookup falls back to the untranslated name. Whole strings
// are looked up, so "Sacrum" and "Sacrum, Prostate" need an entry each. The order of the entries
// has no meaning. A sector name that is added or reworded in the analysis needs the same change
// here.
[[maybe_unused]] const char *const kFingerSectorNames[] = {
    QT_TRANSLATE_NOOP("Finger names", "Right eye"),
    QT_TRANSLATE_NOOP("Finger names", "Right ear, Nose, Maxillary sinus"),
    QT_TRANSLATE_NOOP("Finger names", "Jaw, Teeth right side"),
    QT_TRANSLATE_NOOP("Finger names", "Thyroid gland, Throat, Larynx, Trachea"),
    QT_TRANSLATE_NOOP("Finger names", "Jaw, Teeth left side"),
    QT_TRANSLATE_NOOP("Finger names", "Left ear, Nose, Maxillary sinus"),
    QT_TRANSLATE_NOOP("Finger names", "Left eye"),
    QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (cortex)"),
    QT_TRANSLATE_NOOP("Finger names", "Spine - cervical zone"),
    QT_TRANSLATE_NOOP("Finger names", "Spine - thorax zone"),
    QT_TRANSLATE_NOOP("Finger names", "Spine - lumbar zone"),
    QT_TRANSLATE_NOOP("Finger names", "Sacrum, Prostate"),
    QT_TRANSLATE_NOOP("Finger names", "Sacrum"),
    QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone, Prostate"),
    QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone"),
    QT_TRANSLATE_NOOP("Finger names", "Blind gut"),
    QT_TRANSLATE_NOOP("Finger names", "Appendix"),
    QT_TRANSLATE_NOOP("Finger names", "Ascending colon"),
    QT_TRANSLATE_NOOP("Finger names", "Transverse colon"),
    QT_TRANSLATE_NOOP("Finger names", "Thorax zone, Respiratory system"),
    QT_TRANSLATE_NOOP("Finger names", "Immune system"),
    QT_TRANSLATE_NOOP("Finger names", "Gallbladder"),
    QT_TRANSLATE_NOOP("Finger names", "Liver"),
    QT_TRANSLATE_NOOP("Finger names", "Right kidney"),
    QT_TRANSLATE_NOOP("Finger names", "Cardiovascular system"),
    QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (vessels)"),
    QT_TRANSLATE_NOOP("Finger names", "Pituitary gland"),
    QT_TRANSLATE_NOOP("Finger names", "Thyroid gland"),
    QT_TRANSLATE_NOOP("Finger names", "Pancreas"),
    QT_TRANSLATE_NOOP("Finger names", "Adrenal"),
    QT_TRANSLATE_NOOP("Finger names", "Urogenital system"),
    QT_TRANSLATE_NOOP("Finger names", "Spleen"),
    QT_TRANSLATE_NOOP("Finger names", "Nervous system"),
    QT_TRANSLATE_NOOP("Finger names", "Hypothalamus"),
    QT_TRANSLATE_NOOP("Finger names", "Epiphysis"),
    QT_TRANSLATE_NOOP("Finger names", "Duodenum"),
    QT_TRANSLATE_NOOP("Finger names", "Ileum"),
    QT_TRANSLATE_NOOP("Finger names", "Respiratory system"),
    QT_TRANSLATE_NOOP("Finger names", "Mammary glands, Respiratory system"),
    QT_TRANSLATE_NOOP("Finger names", "Heart"),
    QT_TRANSLATE_NOOP("Finger names", "Coronary vessels"),
    QT_TRANSLATE_NOOP("Finger names", "Descending colon"),
    QT_TRANSLATE_NOOP("Finger names", "Sigmoid colon"),
    QT_TRANSLATE_NOOP("Finger names", "Rectum, Prostate"),
    QT_TRANSLATE_NOOP("Finger names", "Rectum"),
    QT_TRANSLATE_NOOP("Finger names", "Left kidney"),
    QT_TRANSLATE_NOOP("Finger names", "Abdominal zone"),
    QT_TRANSLATE_NOOP("Finger names", "Left part of heart"),
    QT_TRANSLATE_NOOP("Finger names", "Jejunum"),
    QT_TRANSLATE_NOOP("Finger names", "Right part of heart"),
};

} // namespace
