/*
 * Joins the three series into one text by sample index. The area series supplies the times and the
 * labels, the other two only their values.
 */
#include "meditationdatatext.h"

#include "labeltext.h"

namespace {
const QString kMeditationRecordSeparator = QStringLiteral("!expdatasplitter!");
} // namespace

QString meditationDataText(const QVector<LinePlotValue> &area, const QVector<LinePlotValue> &intensity,
                           const QVector<LinePlotValue> &entropy)
{
    if (area.isEmpty() || area.size() != intensity.size() || area.size() != entropy.size())
        return QString();
    QString text;
    // A rough length per sample that only saves reallocations; a longer text still fits.
    text.reserve(area.size() * 56);
    for (int j = 0; j < area.size(); ++j) {
        text += kMeditationRecordSeparator;
        text += QString::number(area[j].time);
        text += QLatin1Char(';');
        // Six significant digits are kept: 12345.678 becomes "12345.7" and 1234567 becomes
        // "1.23457e+06".
        text += QString::number(area[j].value, 'g', 6);
        text += QLatin1Char(';');
        text += QString::number(intensity[j].value, 'g', 6);
        text += QLatin1Char(';');
        text += QString::number(entropy[j].value, 'g', 6);
        const QString label = LabelText::clean(area[j].label);
        if (!label.isEmpty()) {
            text += kMeditationRecordSeparator;
            // The label record follows its sample and names it by index from 0: "start" on the
            // third sample gives "lbl;2;start".
            text += QStringLiteral("lbl;%1;%2").arg(j).arg(label);
        }
    }
    return text;
}
