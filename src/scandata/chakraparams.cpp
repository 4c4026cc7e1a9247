/*
 * Fills a fixed set of chakra entries, either from a scan's node tree or from plain values, and
 * derives the means shown beside them. Both ways write the entries first, then the means, and then
 * emit chakrasChanged, so a listener to that signal finds entries and means that belong together.
 * QML reaches the entries through two free functions that work on the object stored in the list
 * property.
 */
#include "chakraparams.h"

#include "chakrainformation.h"
#include "kvxnode.h"
#include "resultvalue.h"

namespace {

// The downcast holds because chakrasProperty() stores a ChakraParams as the list's object.
int chakraCount(QQmlListProperty<ChakraParam> *list)
{
    return static_cast<const ChakraParams *>(list->object)->chakras().size();
}

// An index outside the list gives null instead of reaching at(), which needs a valid index.
ChakraParam *chakraAt(QQmlListProperty<ChakraParam> *list, int index)
{
    const QVector<ChakraParam *> &items = static_cast<const ChakraParams *>(list->object)->chakras();
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

} // namespace

ChakraParams::ChakraParams(QObject *parent)
    : ParamsBase(parent)
{
    m_chakras.reserve(Count);
    // Creates the entries as children of this object, which deletes them with itself. The loops
    // below index m_chakras up to Count without a check and rely on this.
    for (int j = 0; j < Count; ++j)
        m_chakras.append(new ChakraParam(this));
}

void ChakraParams::load(const QString &path, ExperimentTypes::Type)
{
    const KVXNode *common = node(path + QStringLiteral("/common"));
    // Without the node the earlier figures and means stay in place; the loaded flag tells that
    // they are not from this path.
    if (!common) {
        setLoaded(false);
        return;
    }
    double sumValue = 0;
    double sumAlign = 0;
    for (int j = 0; j < Count; ++j) {
        const QString index = QString::number(j);
        ChakraParam *chakra = m_chakras.at(j);
        chakra->setValue(common->doubleValue(QStringLiteral("Value") + index, 0));
        chakra->setAlign(common->doubleValue(QStringLiteral("Align") + index, 0));
        chakra->setAsymmetry(common->doubleValue(QStringLiteral("Asymmetry") + index, 0));
        // Summed from the entry after the setter ran, so the mean matches what the entry holds.
        // Six chakras at 70 and one missing give 420 / 7 = 60.
        sumValue += chakra->value();
        sumAlign += chakra->align();
    }
    // Always over all seven: a chakra missing from the file counts as 0.
    setMidAlign(sumAlign / Count);
    setMidValue(sumValue / Count);
    emit chakrasChanged();
    setLoaded(true);
}

QQmlListProperty<ChakraParam> ChakraParams::chakrasProperty()
{
    return QQmlListProperty<ChakraParam>(this, nullptr, &chakraCount, &chakraAt);
}

// The mean alignment is taken as given and not computed from the entries. Values beyond the
// seventh are ignored, and the loaded flag is not touched.
void ChakraParams::setChakras(const QVector<Values> &values, double midAlign)
{
    double sumValue = 0;
    for (int j = 0; j < Count; ++j) {
        const Values entry = j < values.size() ? values.at(j) : Values();
        m_chakras.at(j)->setValue(entry.value);
        m_chakras.at(j)->setAsymmetry(entry.asymmetry);
        m_chakras.at(j)->setAlign(entry.align);
        sumValue += entry.value;
    }
    setMidAlign(midAlign);
    setMidValue(sumValue / Count);
    emit chakrasChanged();
}

QString ChakraParams::description(int index, bool centers) const
{
    // Checked here because at() needs a valid index; a bad one gives a null string.
    if (index < 0 || index >= Count)
        return QString();
    const ChakraParam *chakra = m_chakras.at(index);
    return ChakraInformation::instance()->getChakraDescriptionStr(index, chakra->value(), chakra->align(),
                                                                  centers);
}

QString ChakraParams::smallDescription(int index, bool centers) const
{
    if (index < 0 || index >= Count)
        return QString();
    const ChakraParam *chakra = m_chakras.at(index);
    return ChakraInformation::instance()->getChakraSmallDescriptionTableStr(index, chakra->value(),
                                                                            chakra->align(), centers);
}

void ChakraParams::setMidAlign(double value)
{
    if (assignValue(m_midAlign, value))
        emit midAlignChanged();
}

void ChakraParams::setMidValue(double value)
{
    if (assignValue(m_midValue, value))
        emit midValueChanged();
}
