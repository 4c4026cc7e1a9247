/*
 * Turns one section of the scan file into two lists of entries and their means. load() finds the
 * section, replaces both lists through loadSide(), announces them, then derives the means and
 * marks the object loaded. The QML list properties point straight at the member vectors, so they
 * show the current entries without a copy.
 */
#include "diagramparams.h"

#include "kvxnode.h"
#include "resultvalue.h"

namespace {

// A side may announce more entries than a file could sensibly hold; the count is bounded so a
// damaged file cannot make the loader spin.
constexpr int kMaxEntries = 100000;

// The data pointer is the address of m_left or m_right, as passed by the two property getters
// below; the cast must match that vector type.
int entryCount(QQmlListProperty<DiagramParam> *list)
{
    return static_cast<const QVector<DiagramParam *> *>(list->data)->size();
}

DiagramParam *entryAt(QQmlListProperty<DiagramParam> *list, int index)
{
    const auto &entries = *static_cast<const QVector<DiagramParam *> *>(list->data);
    return index >= 0 && index < entries.size() ? entries.at(index) : nullptr;
}

// Plain averages over the entries kept: values 2 and 4 give 3. An empty list gives 0 for both and
// returns before the division.
void means(const QVector<DiagramParam *> &list, double &value, double &valueI)
{
    value = 0;
    valueI = 0;
    if (list.isEmpty())
        return;
    for (const DiagramParam *entry : list) {
        value += entry->value();
        valueI += entry->valueI();
    }
    value /= list.size();
    valueI /= list.size();
}

} // namespace

DiagramParams::DiagramParams(QObject *parent)
    : ParamsBase(parent)
{
}

void DiagramParams::load(const QString &path, ExperimentTypes::Type)
{
    const KVXNode *root = node(path);
    // Without the section only the loaded flag changes; the entries and means of the previous load
    // stay.
    if (!root) {
        setLoaded(false);
        return;
    }
    const bool w = female();
    if (const KVXNode *common = root->child(QStringLiteral("common")))
        setHs(common->doubleValue(QStringLiteral("hs"), -100));

    // Both lists are emptied before either side is looked up, so a side absent from the file ends
    // up empty with means of 0.
    qDeleteAll(m_right);
    m_right.clear();
    qDeleteAll(m_left);
    m_left.clear();
    if (const KVXNode *right = root->child(QStringLiteral("right")))
        loadSide(right, m_right, w);
    if (const KVXNode *left = root->child(QStringLiteral("left")))
        loadSide(left, m_left, w);
    // Sent once both lists are complete. Handlers that read the means at this point still get the
    // previous ones, which are replaced below.
    emit leftValuesChanged();
    emit rightValuesChanged();

    double value = 0;
    double valueI = 0;
    means(m_left, value, valueI);
    setLeftValue(value);
    setLeftValueI(valueI);
    means(m_right, value, valueI);
    setRightValue(value);
    setRightValueI(valueI);
    // Comes last, so that whoever reacts to the loaded state finds lists and means already in
    // place.
    setLoaded(true);
}

void DiagramParams::loadSide(const KVXNode *side, QVector<DiagramParam *> &list, bool female)
{
    // A zero or negative count simply skips the loop.
    const int count = qMin(side->intValue(QStringLiteral("count"), 0), kMaxEntries);
    for (int i = 0; i < count; ++i) {
        auto *entry = new DiagramParam(this);
        // Nameless entries are dropped, so list positions can differ from file indexes: with count
        // 3 and no name for entry 1, file entries 0 and 2 land at positions 0 and 1.
        if (entry->load(side, i, female))
            list.append(entry);
        else
            delete entry;
    }
}

QQmlListProperty<DiagramParam> DiagramParams::leftValuesProperty()
{
    // Only count and at functions are supplied, which makes the list read-only for QML.
    return QQmlListProperty<DiagramParam>(this, &m_left, &entryCount, &entryAt);
}

QQmlListProperty<DiagramParam> DiagramParams::rightValuesProperty()
{
    return QQmlListProperty<DiagramParam>(this, &m_right, &entryCount, &entryAt);
}

#define LUMETRA_RESULT_SETTER(Setter, member, signal)                                                        \
    LUMETRA_NOTIFYING_SETTER(DiagramParams, Setter, member, double, signal)

LUMETRA_RESULT_SETTER(setLeftValue, m_leftValue, leftValueChanged)
LUMETRA_RESULT_SETTER(setRightValue, m_rightValue, rightValueChanged)
LUMETRA_RESULT_SETTER(setLeftValueI, m_leftValueI, leftValueIChanged)
LUMETRA_RESULT_SETTER(setRightValueI, m_rightValueI, rightValueIChanged)
LUMETRA_RESULT_SETTER(setHs, m_hs, hsChanged)

#undef LUMETRA_RESULT_SETTER
