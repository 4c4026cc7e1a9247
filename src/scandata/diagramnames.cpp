// The names of the energy diagram rows: the analysis names each row after its finger sector
// (src/analysis/batch/diagramcalc.cpp, src/analysis/tsectorset.cpp) and writes the name into the scan
// file. The program translates the stored name when it loads the file, so lupdate cannot see the
// names there: this table lists them for it.

#include <QtGlobal>

namespace {

// QT_TRANSLATE_NOOP leaves the plain literal in place and only marks it for lupdate, so the array
// does nothing at run time; maybe_unused silences the warning about that. DiagramParam::load()
// looks the stored name up as a whole in the same context, "Diagram names", so context and text
// must match character for character: "Sacrum" and "Sacrum, Prostate" are two separate messages,
// and neither helps to translate the other. A name without a match is shown as stored. Order is
// free, because nothing looks entries up by position. Changing a text here drops the translation
// for files that hold the old spelling.
[[maybe_unused]] const char *const kDiagramNames[] = {
    QT_TRANSLATE_NOOP("Diagram names", "Right eye"),
    QT_TRANSLATE_NOOP("Diagram names", "Right ear, Nose, Maxillary sinus"),
    QT_TRANSLATE_NOOP("Diagram names", "Jaw, Teeth right side"),
    QT_TRANSLATE_NOOP("Diagram names", "Thyroid gland, Throat, Larynx, Trachea"),
    QT_TRANSLATE_NOOP("Diagram names", "Jaw, Teeth left side"),
    QT_TRANSLATE_NOOP("Diagram names", "Left ear, Nose, Maxillary sinus"),
    QT_TRANSLATE_NOOP("Diagram names", "Left eye"),
    QT_TRANSLATE_NOOP("Diagram names", "Cerebral zone (cortex)"),
    QT_TRANSLATE_NOOP("Diagram names", "Spine - cervical zone"),
    QT_TRANSLATE_NOOP("Diagram names", "Spine - thorax zone"),
    QT_TRANSLATE_NOOP("Diagram names", "Spine - lumbar zone"),
    QT_TRANSLATE_NOOP("Diagram names", "Sacrum, Prostate"),
    QT_TRANSLATE_NOOP("Diagram names", "Sacrum"),
    QT_TRANSLATE_NOOP("Diagram names", "Coccyx, Pelvis minor zone, Prostate"),
    QT_TRANSLATE_NOOP("Diagram names", "Coccyx, Pelvis minor zone"),
    QT_TRANSLATE_NOOP("Diagram names", "Blind gut"),
    QT_TRANSLATE_NOOP("Diagram names", "Appendix"),
    QT_TRANSLATE_NOOP("Diagram names", "Ascending colon"),
    QT_TRANSLATE_NOOP("Diagram names", "Transverse colon"),
    QT_TRANSLATE_NOOP("Diagram names", "Thorax zone, Respiratory system"),
    QT_TRANSLATE_NOOP("Diagram names", "Immune system"),
    QT_TRANSLATE_NOOP("Diagram names", "Gallbladder"),
    QT_TRANSLATE_NOOP("Diagram names", "Liver"),
    QT_TRANSLATE_NOOP("Diagram names", "Right kidney"),
    QT_TRANSLATE_NOOP("Diagram names", "Cardiovascular system"),
    QT_TRANSLATE_NOOP("Diagram names", "Cerebral zone (vessels)"),
    QT_TRANSLATE_NOOP("Diagram names", "Pituitary gland"),
    QT_TRANSLATE_NOOP("Diagram names", "Thyroid gland"),
    QT_TRANSLATE_NOOP("Diagram names", "Pancreas"),
    QT_TRANSLATE_NOOP("Diagram names", "Adrenal"),
    QT_TRANSLATE_NOOP("Diagram names", "Urogenital system"),
    QT_TRANSLATE_NOOP("Diagram names", "Spleen"),
    QT_TRANSLATE_NOOP("Diagram names", "Nervous system"),
    QT_TRANSLATE_NOOP("Diagram names", "Hypothalamus"),
    QT_TRANSLATE_NOOP("Diagram names", "Epiphysis"),
    QT_TRANSLATE_NOOP("Diagram names", "Duodenum"),
    QT_TRANSLATE_NOOP("Diagram names", "Ileum"),
    QT_TRANSLATE_NOOP("Diagram names", "Respiratory system"),
    QT_TRANSLATE_NOOP("Diagram names", "Mammary glands, Respiratory system"),
    QT_TRANSLATE_NOOP("Diagram names", "Heart"),
    QT_TRANSLATE_NOOP("Diagram names", "Coronary vessels"),
    QT_TRANSLATE_NOOP("Diagram names", "Descending colon"),
    QT_TRANSLATE_NOOP("Diagram names", "Sigmoid colon"),
    QT_TRANSLATE_NOOP("Diagram names", "Rectum, Prostate"),
    QT_TRANSLATE_NOOP("Diagram names", "Rectum"),
    QT_TRANSLATE_NOOP("Diagram names", "Left kidney"),
    QT_TRANSLATE_NOOP("Diagram names", "Abdominal zone"),
    QT_TRANSLATE_NOOP("Diagram names", "Left part of heart"),
    QT_TRANSLATE_NOOP("Diagram names", "Jejunum"),
    QT_TRANSLATE_NOOP("Diagram names", "Right part of heart"),
};

} // namespace
