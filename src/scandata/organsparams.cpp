/*
 * Loads the organs of a scan and the groups built on them (systems, meridians, vertebrae, doshas,
 * teeth), and answers which organs or names belong to a group entry. Groups refer to organs, and
 * teeth to meridians and vertebrae, by position in the lists held here, so the order of those
 * lists carries meaning. Loading therefore puts the meridians in their shown order and renumbers
 * the teeth's references to match. The lookups resolve positions at the time of the call and skip
 * those out of range. QML sees the same lists through read-only properties.
 */
#include "organsparams.h"

#include <array>
#include <type_traits>

namespace {

// Stored meridian k (the calculation's order) is shown at the position where kMeridianOrder
// holds k; kToothMeridian maps a stored meridian number to its shown position (the inverse).
constexpr std::array<int, 12> kMeridianOrder { 1, 7, 9, 3, 0, 6, 11, 4, 5, 10, 8, 2 };
// The two tables must change together. For example, kMeridianOrder[1] is 7, so stored meridian 7
// is shown at position 1, and kToothMeridian[7] is 1.
constexpr std::array<int, 12> kToothMeridian { 4, 0, 11, 3, 7, 8, 5, 1, 10, 2, 9, 6 };

// The data pointer is the address of the owner's vector, set in listProperty(), so a QML list
// follows later changes to that vector. T must be the same type there and here, as the cast from
// void cannot check it.
template<typename T> int itemCount(QQmlListProperty<T> *list)
{
    return static_cast<const QVector<T *> *>(list->data)->size();
}

template<typename T> T *itemAt(QQmlListProperty<T> *list, int index)
{
    const QVector<T *> &items = *static_cast<const QVector<T *> *>(list->data);
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

template<typename T> QQmlListProperty<T> listProperty(QObject *owner, QVector<T *> &items)
{
    return QQmlListProperty<T>(owner, &items, &itemCount<T>, &itemAt<T>);
}

// The owner takes over the new items through setParent(). The old ones are deleted first, so the
// new list must not contain an object of the old one, and no item may be null.
template<typename T> void replaceList(QObject *owner, QVector<T *> &list, const QVector<T *> &items)
{
    qDeleteAll(list);
    list = items;
    for (T *item : list)
        item->setParent(owner);
}

// Keeps the order of first appearance, so names come out in the order of the positions they were
// found by.
void appendOnce(QStringList &names, const QString &name)
{
    if (!names.contains(name))
        names.append(name);
}

} // namespace

OrgansParams::OrgansParams(QObject *parent)
    : ParamsBase(parent)
    , m_meridianDescriptions(buildMeridianDescriptions())
{
}

OrgansParams::~OrgansParams() = default;

void OrgansParams::load(const QString &path, ExperimentTypes::Type)
{
    // The flag is dropped first and set again only at the end: a return in between leaves the
    // object marked as not loaded, even though lists of an earlier load may still be there.
    setLoaded(false);
    const KVXNode *root = node(path);
    if (!root)
        return;
    const KVXNode *organList = root->childAlt(QStringLiteral("organs"), QStringLiteral("organsW"), female());
    if (!organList)
        return;
    loadOrgans(organList);

    loadGroup(root, QStringLiteral("systems"), m_systems, &OrgansParams::midBalanceSystemsChanged,
              &OrgansParams::midEnergySystemsChanged, &OrgansParams::systemsChanged);
    loadGroup(root, QStringLiteral("meridians"), m_meridians, &OrgansParams::midBalanceMeridiansChanged,
              &OrgansParams::midEnergyMeridiansChanged, &OrgansParams::meridiansChanged);
    loadGroup(root, QStringLiteral("vertebras"), m_vertebras, &OrgansParams::midBalanceVertebrasChanged,
              &OrgansParams::midEnergyVertebrasChanged, &OrgansParams::vertebrasChanged);
    loadGroup(root, QStringLiteral("doshas"), m_doshas, &OrgansParams::midBalanceDoshasChanged,
              &OrgansParams::midEnergyDoshasChanged, &OrgansParams::doshasChanged);
    loadGroup(root, QStringLiteral("teeth"), m_teeths, &OrgansParams::midBalanceTeethChanged,
              &OrgansParams::midEnergyTeethChanged, &OrgansParams::teethsChanged);
    setLoaded(true);
}

void OrgansParams::loadOrgans(const KVXNode *list)
{
    // Pointers handed out earlier by the organ lookups end here; callers must fetch them again
    // after organsChanged().
    qDeleteAll(m_organs);
    m_organs.clear();
    // The list ends at the first missing name key: with Name0, Name1 and Name3 stored, two organs
    // are read. A key that is present with an empty name does not end the loop; that entry is just
    // dropped.
    for (int i = 0; list->value(QStringLiteral("Name") + QString::number(i)); ++i) {
        auto *organ = new Organ(this);
        if (organ->load(list, i))
            m_organs.append(organ);
        else
            delete organ;
    }
    emit organsChanged();
}

// One path for every group: read the items and mean values, adjust them where the type needs it,
// then emit the group's three signals. The signals are passed as member pointers because each
// group has its own.
template<typename T>
void OrgansParams::loadGroup(const KVXNode *node, const QString &key, Group<T> &group,
                             void (OrgansParams::*balanceSignal)(), void (OrgansParams::*energySignal)(),
                             void (OrgansParams::*listSignal)())
{
    [[maybe_unused]] const bool present
        = loadSystem(node, key, group.items, group.midBalance, group.midEnergy);
    // Readers of the list signal see the final order and numbering.
    if constexpr (std::is_same_v<T, System>) {
        // Systems and vertebrae are of type System too, so the address tells the meridians apart.
        // The type check has to be made at compile time, as comparing the addresses of groups of
        // different types would not compile.
        if (present && &group == &m_meridians)
            describeAndOrderMeridians();
    }
    if constexpr (std::is_same_v<T, Tooth>) {
        renumberToothMeridians();
    }
    emit(this->*balanceSignal)();
    emit(this->*energySignal)();
    emit(this->*listSignal)();
}

void OrgansParams::describeAndOrderMeridians()
{
    QVector<System *> &meridians = m_meridians.items;
    // Descriptions are found by name, not by position, so they are set whatever the number of
    // meridians and before any reordering.
    for (System *meridian : qAsConst(meridians))
        meridian->setDescription(m_meridianDescriptions.value(meridian->name()));
    // The order table only fits a full set of 12. Any other number keeps its stored order, since
    // the table's positions could lie outside the list.
    if (meridians.size() != int(kMeridianOrder.size()))
        return;
    QVector<System *> ordered;
    ordered.reserve(meridians.size());
    // The first shown meridian is stored number 1, the second number 7, and so on. Only pointers
    // move; the objects and their owner stay the same.
    for (int stored : kMeridianOrder)
        ordered.append(meridians.at(stored));
    meridians = ordered;
}

// Stored numbers {0, 12, 7} become {4, 1}: 12 is outside the table and is dropped. This is meant
// for freshly read numbers, because the mapping cannot be repeated: 0 becomes 4, and a second pass
// would make it 7.
void OrgansParams::renumberToothMeridians()
{
    for (Tooth *tooth : qAsConst(m_teeths.items)) {
        QVector<int> shown;
        for (int stored : tooth->meridians()) {
            if (stored >= 0 && stored < int(kToothMeridian.size()))
                shown.append(kToothMeridian[size_t(stored)]);
        }
        tooth->setMeridians(shown);
    }
}

QQmlListProperty<System> OrgansParams::systemsProperty()
{
    return listProperty(this, m_systems.items);
}

QQmlListProperty<System> OrgansParams::meridiansProperty()
{
    return listProperty(this, m_meridians.items);
}

QQmlListProperty<System> OrgansParams::vertebrasProperty()
{
    return listProperty(this, m_vertebras.items);
}

QQmlListProperty<Dosha> OrgansParams::doshasProperty()
{
    return listProperty(this, m_doshas.items);
}

QQmlListProperty<Tooth> OrgansParams::teethsProperty()
{
    return listProperty(this, m_teeths.items);
}

QQmlListProperty<Organ> OrgansParams::organsProperty()
{
    return listProperty(this, m_organs);
}

// Keeps the order of the entry's positions, and repeats if there are some. Organs hidden from the
// organ view are included, unlike in shownOrgans(). The pointers stay owned by this object.
QVector<const Organ *> OrgansParams::systemOrgans(const System *system) const
{
    QVector<const Organ *> result;
    if (!system)
        return result;
    const QVector<int> positions = system->organs();
    for (int position : positions) {
        if (position >= 0 && position < m_organs.size())
            result.append(m_organs.at(position));
    }
    return result;
}

QVector<const Organ *> OrgansParams::shownOrgans() const
{
    QVector<const Organ *> result;
    for (const Organ *organ : m_organs) {
        if (organ->showInOrgans())
            result.append(organ);
    }
    return result;
}

template<typename T> QVector<const Organ *> OrgansParams::organsOf(const QVector<T *> &list, int index) const
{
    // -1 stands for no particular entry and gives the organs of the organ view. It has to be
    // tested before the range check, which answers other invalid indexes with an empty list.
    if (index == -1)
        return shownOrgans();
    if (index < 0 || index >= list.size())
        return {};
    return systemOrgans(list.at(index));
}

QVector<const Organ *> OrgansParams::organsForSystem(int index) const
{
    return organsOf(m_systems.items, index);
}

QVector<const Organ *> OrgansParams::organsForMeridian(int index) const
{
    return organsOf(m_meridians.items, index);
}

QVector<const Organ *> OrgansParams::organsForVertebras(int index) const
{
    return organsOf(m_vertebras.items, index);
}

QVector<const Organ *> OrgansParams::organsForDosha(int index) const
{
    return organsOf(m_doshas.items, index);
}

QVector<const Organ *> OrgansParams::organsForTooth(int index) const
{
    return organsOf(m_teeths.items, index);
}

// Different organs can carry the same name, so each name is listed once. Index -1 gives the names
// of the shown organs, as in organsOf().
QStringList OrgansParams::organNamesForVertebras(int index) const
{
    QStringList names;
    for (const Organ *organ : organsForVertebras(index))
        appendOnce(names, organ->name());
    return names;
}

QStringList OrgansParams::organNamesForTooth(int index) const
{
    QStringList names;
    for (const Organ *organ : organsForTooth(index))
        appendOnce(names, organ->name());
    return names;
}

QStringList OrgansParams::toothMeridianNames(int index) const
{
    QStringList names;
    // Here -1 has no special meaning: like other indexes out of range it gives an empty list.
    if (index < 0 || index >= m_teeths.items.size())
        return names;
    const QVector<System *> &meridians = m_meridians.items;
    // These are shown positions after renumberToothMeridians(), so they match the reordered
    // meridian list and not the stored one.
    for (int position : m_teeths.items.at(index)->meridians()) {
        if (position >= 0 && position < meridians.size())
            appendOnce(names, meridians.at(position)->name());
    }
    return names;
}

QStringList OrgansParams::toothVertebraeNames(int index) const
{
    QStringList names;
    if (index < 0 || index >= m_teeths.items.size())
        return names;
    const QVector<System *> &vertebras = m_vertebras.items;
    // Vertebra positions are used as stored, since that list is not reordered on loading.
    for (int position : m_teeths.items.at(index)->vertebra()) {
        if (position >= 0 && position < vertebras.size())
            appendOnce(names, vertebras.at(position)->name());
    }
    return names;
}

// The setters take ownership of the items and emit only the list signal. They leave the loaded
// flag and the groups' mean balance and energy as they were.
void OrgansParams::setOrgans(const QVector<Organ *> &items)
{
    replaceList(this, m_organs, items);
    emit organsChanged();
}

void OrgansParams::setSystems(const QVector<System *> &items)
{
    replaceList(this, m_systems.items, items);
    emit systemsChanged();
}

// No reordering or description happens here: the caller passes the meridians in shown order with
// their descriptions set.
void OrgansParams::setMeridians(const QVector<System *> &items)
{
    replaceList(this, m_meridians.items, items);
    emit meridiansChanged();
}

void OrgansParams::setVertebras(const QVector<System *> &items)
{
    replaceList(this, m_vertebras.items, items);
    emit vertebrasChanged();
}

void OrgansParams::setDoshas(const QVector<Dosha *> &items)
{
    replaceList(this, m_doshas.items, items);
    emit doshasChanged();
}

// The teeth's meridian numbers are taken as shown positions, as they are not renumbered on this
// path.
void OrgansParams::setTeeths(const QVector<Tooth *> &items)
{
    replaceList(this, m_teeths.items, items);
    emit teethsChanged();
}
