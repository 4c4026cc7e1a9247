/*
 * Turns the finger nodes of one scan half into FingerParam records. The scan kind decides the
 * keys, and loadFromNode() creates one record per key on the calling thread. It then lets parallel
 * tasks fill them from the children with those names and finally has each record adopt its
 * sectors. load() wraps this with the path lookup, the change signal and the loaded flag. Both
 * loaders delete the old records first, even when the new load then fails.
 */
#include "fingerparams.h"

#include "datafile.h"
#include "kvxnode.h"

#include <algorithm>

namespace {

// Keeps ASCII digits only. QChar::isDigit() also accepts digits of other scripts, which
// numberLess() could not compare by character code. Digits from separate places are joined: "a1b2"
// gives "12".
QString digitsOf(const QString &key)
{
    QString digits;
    for (QChar c : key) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    }
    return digits;
}

// A digit string read as a number that cannot overflow: leading zeros dropped, then longer is larger.
bool numberLess(QString a, QString b)
{
    auto trim = [](QString &s) {
        int i = 0;
        // Stops before the last character, so "000" becomes "0" rather than an empty string.
        while (i < s.size() - 1 && s.at(i) == QLatin1Char('0'))
            ++i;
        s.remove(0, i);
    };
    trim(a);
    trim(b);
    // "007" against "12" is "7" against "12" here, so the shorter one is less. At equal length,
    // text order and numeric order agree.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// The data pointer is the address of m_fingers, as set in fingersList(). An index out of range
// gives null.
FingerParam *fingerAt(QQmlListProperty<FingerParam> *list, int index)
{
    const auto *fingers = static_cast<const QVector<FingerParam *> *>(list->data);
    return index >= 0 && index < fingers->size() ? fingers->at(index) : nullptr;
}

int fingerCount(QQmlListProperty<FingerParam> *list)
{
    return static_cast<const QVector<FingerParam *> *>(list->data)->size();
}

} // namespace

FingerParams::FingerParams(QObject *parent)
    : ParamsBase(parent)
{
}

void FingerParams::deleteFingers()
{
    qDeleteAll(m_fingers);
    m_fingers.clear();
}

// The new records must not be among the current ones, because those are deleted before the new
// vector is stored.
void FingerParams::setFingers(const QVector<FingerParam *> &fingers)
{
    deleteFingers();
    m_fingers = fingers;
    for (FingerParam *finger : qAsConst(m_fingers))
        finger->setParent(this);
}

// Puts "finger2" before "finger10", which plain text order would reverse.
bool FingerParams::oneFingerKeyLess(const QString &a, const QString &b)
{
    const QString da = digitsOf(a);
    const QString db = digitsOf(b);
    if (!da.isEmpty() && !db.isEmpty())
        return numberLess(da, db);
    return a < b;
}

// The fixed kinds return their full key list even if the node lacks some of them; such a record
// then fails to load. Only the one-finger kind reads the node, and a null node gives it no keys.
QStringList FingerParams::fingerKeys(const KVXNode *fingers, ExperimentTypes::Type kind, int &recordCount)
{
    QStringList keys;
    switch (kind) {
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::BA_SCAN:
        keys = QStringList { QStringLiteral("L1"), QStringLiteral("R1"), QStringLiteral("L2"),
                             QStringLiteral("R2"), QStringLiteral("L3"), QStringLiteral("R3"),
                             QStringLiteral("L4"), QStringLiteral("R4"), QStringLiteral("L5"),
                             QStringLiteral("R5") };
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        keys = QStringList { QStringLiteral("fingerL"), QStringLiteral("fingerR") };
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        if (fingers) {
            for (int i = 0; i < fingers->children().size(); ++i)
                keys.append(fingers->children().nameAt(i));
        }
        // Keys with equal numbers, such as "1" and "01", keep the order they have in the node.
        std::stable_sort(keys.begin(), keys.end(), &FingerParams::oneFingerKeyLess);
        break;
    default:
        break;
    }
    recordCount = keys.size();
    return keys;
}

void FingerParams::load(const QString &path, ExperimentTypes::Type kind)
{
    deleteFingers();
    const KVXNode *node = owner() ? owner()->path(path) : nullptr;
    if (!node) {
        setLoaded(false);
        return;
    }
    const bool result = loadFromNode(node, kind, getSex() != 0);
    // Sent even if some records failed, since the vector has been replaced either way.
    emit fingersChanged();
    setLoaded(result);
}

bool FingerParams::loadFromNode(const KVXNode *fingers, ExperimentTypes::Type kind, bool femaleNames)
{
    deleteFingers();
    int count = 0;
    const QStringList keys = fingerKeys(fingers, kind, count);
    for (int i = 0; i < count; ++i)
        m_fingers.append(new FingerParam(this));

    // One char per record, not vector<bool>, whose packed bits would make neighbouring writes from
    // different threads race. The full size is set here so that the slot pointers stay valid.
    std::vector<char> ok(size_t(count), 0);
    std::vector<std::function<void()>> tasks;
    tasks.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        FingerParam *record = m_fingers.at(i);
        const QString key = keys.value(i);
        char *slot = &ok[size_t(i)];
        tasks.push_back([record, fingers, key, femaleNames, slot]() {
            *slot = record->load(fingers, key, femaleNames) ? 1 : 0;
        });
    }
    // The tasks hold pointers into ok and to the records, so neither may change until this call
    // has waited for all of them.
    runParallel(tasks);
    for (FingerParam *record : qAsConst(m_fingers))
        record->reparent();
    // A single failed record makes the result false, though the others stay filled. With no keys
    // at all the result is true.
    return std::all_of(ok.begin(), ok.end(), [](char v) { return v != 0; });
}

// The first match wins when several records carry the same finger.
FingerParam *FingerParams::get(FingerType::Type finger) const
{
    for (FingerParam *record : m_fingers) {
        if (record->finger() == finger)
            return record;
    }
    return nullptr;
}

QQmlListProperty<FingerParam> FingerParams::fingersList()
{
    // Hands out the address of the vector, not a copy, so the list shows the current records after
    // a reload. Without append or clear functions it is read-only for QML.
    return QQmlListProperty<FingerParam>(this, &m_fingers, &fingerCount, &fingerAt);
}
