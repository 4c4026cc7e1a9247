/*
 * Reads the nine values from the data tree, keeps them in one array and answers queries by type
 * index. Control enters through load() or a property setter, and both end in setValue(), the one
 * place that writes the array after construction and emits the matching signal. The index, 0 to 8,
 * ties together the rows of kTypes, the array, the signal switch and the three text lists, so
 * their orders have to agree. Titles are translated on each call, the long texts once in the
 * constructor.
 */
#include "enneagramparams.h"

#include "datafile.h"
#include "kvxnode.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct EnneagramType
{
    const char *key;
    // Untranslated source text; title() looks it up at run time under the context
    // "EnneagramParams", so the context given to the macro has to be that same string.
    const char *title;
    QRgb color;
};

// Row i describes value i. An extra row fails to compile, but a row left out compiles and leaves a
// null key for load(). The keys are matched literally against the data, so respelling one makes
// its lookup miss.
const EnneagramType kTypes[EnneagramParams::Count] = {
    { "reformer", QT_TRANSLATE_NOOP("EnneagramParams", "Reformer"), qRgb(177, 26, 39) },
    { "helper", QT_TRANSLATE_NOOP("EnneagramParams", "Helper"), qRgb(194, 69, 7) },
    { "archiever", QT_TRANSLATE_NOOP("EnneagramParams", "Archiever"), qRgb(184, 124, 10) },
    { "individualist", QT_TRANSLATE_NOOP("EnneagramParams", "Individualist"), qRgb(212, 160, 32) },
    { "investigator", QT_TRANSLATE_NOOP("EnneagramParams", "Investigator"), qRgb(138, 174, 28) },
    { "loyalist", QT_TRANSLATE_NOOP("EnneagramParams", "Loyalist"), qRgb(26, 122, 76) },
    { "enthusiast", QT_TRANSLATE_NOOP("EnneagramParams", "Enthusiast"), qRgb(26, 111, 107) },
    // The server writes this key with its historical spelling.
    { "chalennger", QT_TRANSLATE_NOOP("EnneagramParams", "Challenger"), qRgb(28, 78, 128) },
    { "peacemaker", QT_TRANSLATE_NOOP("EnneagramParams", "Peacemaker"), qRgb(106, 46, 122) },
};

// Accepts 0 to 8 and rejects, for example, -1 and 9. The public index methods rely on it;
// setValue() does not check, because its callers pass fixed positions or a loop index below Count.
bool validEnneagramIndex(int index)
{
    return index >= 0 && index < EnneagramParams::Count;
}

} // namespace

// Defined in enneagramtexts.cpp.
QStringList enneagramDescriptions();
QStringList enneagramImbalancedTexts();
QStringList enneagramBalancedTexts();

// The long texts are fetched here once, in the language active at this moment; a translator
// installed later changes title() but not these lists.
EnneagramParams::EnneagramParams(QObject *parent)
    : ParamsBase(parent)
    , m_descriptions(enneagramDescriptions())
    , m_imbalanced(enneagramImbalancedTexts())
    , m_balanced(enneagramBalancedTexts())
{
}

void EnneagramParams::load(const QString &path, ExperimentTypes::Type)
{
    // A missing owner is handled like a missing node: both end in the not loaded state.
    const KVXNode *common = owner() ? owner()->path(path + QStringLiteral("/common")) : nullptr;
    if (!common) {
        // The values of an earlier load stay in the array on this path, so the loaded state, not a
        // zero, tells whether the read succeeded.
        setLoaded(false);
        return;
    }
    // Change signals go out while the loop runs and before setLoaded(true). A handler called for
    // index 2 sees new values at 0 to 2 and still the former ones at 3 to 8.
    for (int i = 0; i < Count; ++i)
        setValue(i, common->doubleValue(QLatin1String(kTypes[i].key), 0));
    setLoaded(true);
}

void EnneagramParams::setValue(int index, double value)
{
    const double old = m_values[index];
    // Relative comparison: from 70 to 70.00000000001 the difference times 1e12 is about 10, not
    // above 70, so the old value stays and nothing is emitted. From 0 the minimum is 0, so any
    // nonzero number counts as a change. The negated form also drops NaN, since a comparison with
    // NaN is false; written as "<=" without the negation, it would let NaN through.
    if (!(std::fabs(old - value) * 1e12 > std::min(std::fabs(old), std::fabs(value))))
        return;
    // Stored before the signal, so a handler that reads the property back gets the new value.
    m_values[index] = value;
    switch (index) {
    case 0:
        emit reformerChanged();
        break;
    case 1:
        emit helperChanged();
        break;
    case 2:
        emit archieverChanged();
        break;
    case 3:
        emit individualistChanged();
        break;
    case 4:
        emit investigatorChanged();
        break;
    case 5:
        emit loyalistChanged();
        break;
    case 6:
        emit enthusiastChanged();
        break;
    case 7:
        emit challengerChanged();
        break;
    default:
        // Reached for index 8, the last type.
        emit peacemakerChanged();
        break;
    }
}

double EnneagramParams::value(int index) const
{
    return validEnneagramIndex(index) ? m_values[index] : 0;
}

QString EnneagramParams::title(int index) const
{
    return validEnneagramIndex(index) ? QCoreApplication::translate("EnneagramParams", kTypes[index].title)
                                      : QString();
}

QColor EnneagramParams::color(int index) const
{
    return validEnneagramIndex(index) ? QColor(kTypes[index].color) : QColor();
}

QString EnneagramParams::fullDescription(int index) const
{
    // An invalid index yields just the separator that a valid result has between its two parts.
    if (!validEnneagramIndex(index))
        return QStringLiteral("<br><br>");
    // The limit belongs to the upper side: 69.9 selects the imbalanced text, 70 the balanced one.
    // QStringList::value() gives an empty string for a position the list lacks, so a short list
    // leaves a gap instead of failing.
    return m_descriptions.value(index) + QStringLiteral("<br><br>")
        + (m_values[index] < 70 ? m_imbalanced.value(index) : m_balanced.value(index));
}

QVector<int> EnneagramParams::orderedByValue() const
{
    QVector<int> order(Count);
    for (int i = 0; i < Count; ++i)
        order[i] = i;
    // Descending by value, and the stable sort keeps equal values in type order: 50, 80, 80 in the
    // first three places and 0 elsewhere gives 1, 2, 0, 3 and so on. The comparison needs an array
    // free of NaN to be a valid ordering, which setValue() ensures.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return m_values[a] > m_values[b]; });
    return order;
}
