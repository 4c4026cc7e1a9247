/*
 * Keeps one row object per scan kind and presents only the visible ones to Qt views. m_shown
 * caches how many are visible and changes only between the begin and end calls of a model change,
 * so rowCount() agrees with what views were told. data() turns a view row into an item by skipping
 * hidden ones, while the lookups by type or position reach hidden rows too. instance() creates the
 * shared model and registers its release and rebuild; loadItems() replaces all rows.
 */
#include "exptypesmodel.h"

#include "iconsource.h"
#include "outsidetext.h"
#include "serviceregistry.h"
#include "translatedtables.h"
#include "userdata.h"

#include <functional>

ExpTypesModel *ExpTypesModel::s_instance = nullptr;

ExpTypesModel::ExpTypesModel(QObject *parent)
    : QAbstractListModel(parent)
{
    loadItems();
}

ExpTypesModel::~ExpTypesModel()
{
    if (s_instance == this) {
        s_instance = nullptr;
        TranslatedTables::remove(TranslatedTables::ExpTypesModel);
    }
}

ExpTypesModel *ExpTypesModel::instance()
{
    if (!s_instance) {
        s_instance = new ExpTypesModel;
        // Released by the engine at its place in the shutdown order, after the icons it names.
        ServiceRegistry::add(ServiceRegistry::ExpTypesModel, &ExpTypesModel::free);
        // The names are translated when the rows are built: a language switch builds them again.
        TranslatedTables::add(TranslatedTables::ExpTypesModel, [] {
            // free() clears s_instance before the destructor compares it, so this entry is not
            // removed on that path; the test makes a later call do nothing.
            if (s_instance)
                s_instance->loadItems();
        });
    }
    return s_instance;
}

void ExpTypesModel::free()
{
    ExpTypesModel *model = s_instance;
    s_instance = nullptr;
    delete model;
}

void ExpTypesModel::loadItems()
{
    if (!m_rows.isEmpty()) {
        // Views know only the shown rows: with four shown, rows 0 to 3 are announced as removed.
        // With none shown the last row would be -1, so nothing is announced.
        const bool announce = m_shown > 0;
        if (announce)
            beginRemoveRows(QModelIndex(), 0, m_shown - 1);
        // Pointers obtained earlier from get() are invalid from here on.
        qDeleteAll(m_rows);
        m_rows.clear();
        m_shown = 0;
        if (announce)
            endRemoveRows();
    }
    const UserData *user = UserData::instance();
    const struct
    {
        ExperimentTypes::Type type;
        const char *option;
    } named[] = { { ExperimentTypes::FULL_SCAN, "full_scan_name" },
                  { ExperimentTypes::STRESSTEST_SCAN, "stress_test_name" },
                  { ExperimentTypes::ONEFINGER_SCAN, "one_finger_name" },
                  { ExperimentTypes::ENVIRONMENT_SCAN, "environment_name" } };
    QVariantList shown;
    for (const auto &kind : named) {
        m_rows.append(new ExpItemType(
            kind.type, user->getTranslated(QStringLiteral("scan"), QString::fromLatin1(kind.option)), true,
            this));
        shown.append(int(kind.type));
    }
    m_rows.append(new ExpItemType(ExperimentTypes::BA_SCAN, tr("Before-After"), true, this));
    m_rows.append(new ExpItemType(ExperimentTypes::MEDITATION_SCAN, tr("Meditation Scan"), true, this));
    // Only the four named kinds start shown, so the last two rows become hidden despite being
    // built visible. A reload thus also drops any choice made by onlyShowItems() or hideItems().
    for (ExpItemType *row : qAsConst(m_rows))
        row->setVisible(shown.contains(int(row->type())));
    const int count = countShown();
    if (count > 0) {
        beginInsertRows(QModelIndex(), 0, count - 1);
        m_shown = count;
        endInsertRows();
    }
}

int ExpTypesModel::countShown() const
{
    int count = 0;
    for (const ExpItemType *row : m_rows)
        count += row->visible() ? 1 : 0;
    return count;
}

// Counts visible items only: if the second of the rows is hidden, row 1 yields the third.
ExpItemType *ExpTypesModel::shownRow(int row) const
{
    int position = 0;
    for (ExpItemType *item : m_rows) {
        if (!item->visible())
            continue;
        if (position == row)
            return item;
        ++position;
    }
    return nullptr;
}

int ExpTypesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant ExpTypesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    const ExpItemType *item = shownRow(index.row());
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return item->name();
    case Qt::ToolTipRole:
        return plainForAutoText(item->name()); // names come from the account's options
    case Qt::DecorationRole:
    case IconRole:
        return IconSource::instance()->icon(int(item->type()));
    case TypeRole:
        return int(item->type());
    default:
        return {};
    }
}

QHash<int, QByteArray> ExpTypesModel::roleNames() const
{
    return { { TypeRole, "type" }, { NameRole, "name" }, { IconRole, "icon" } };
}

QString ExpTypesModel::getExpName(ExperimentTypes::Type type) const
{
    for (const ExpItemType *row : m_rows) {
        if (row->type() == type)
            return row->name();
    }
    return QString();
}

bool ExpTypesModel::visible(ExperimentTypes::Type type) const
{
    for (const ExpItemType *row : m_rows) {
        if (row->type() == type)
            return row->visible();
    }
    return false;
}

// The position counts hidden rows as well, unlike a view row: after loadItems(), position 4 is the
// Before-After row although rowCount() is 4.
ExpItemType *ExpTypesModel::get(int position) const
{
    return position >= 0 && position < m_rows.size() ? m_rows.at(position) : nullptr;
}

void ExpTypesModel::setVisibility(const std::function<bool(ExpItemType *)> &visibleFor)
{
    // Views of this model must learn that the shown rows changed, or they would ask for rows
    // that are gone.
    beginResetModel();
    for (ExpItemType *row : qAsConst(m_rows))
        row->setVisible(visibleFor(row));
    m_shown = countShown();
    endResetModel();
}

// Kinds not listed are hidden, so an empty list hides every row.
void ExpTypesModel::onlyShowItems(const QVariantList &kinds)
{
    QVector<int> wanted;
    for (const QVariant &kind : kinds)
        wanted.append(kind.toInt());
    setVisibility([&wanted](ExpItemType *row) { return wanted.contains(int(row->type())); });
}

void ExpTypesModel::hideItems(const QVariantList &kinds, bool hide)
{
    QVector<int> listed;
    for (const QVariant &kind : kinds)
        listed.append(kind.toInt());
    setVisibility([&listed, hide](ExpItemType *row) {
        // Listed kinds follow the flag, shown when hide is false; the others keep their present
        // state.
        return listed.contains(int(row->type())) ? !hide : row->visible();
    });
}
