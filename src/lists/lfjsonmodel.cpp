/*
 * Keeps a label filter and a list of known labels beside the rows of JSONModel. Filter changes
 * lead to a reload, while colours and names are looked up by label id each time a cell asks for
 * them. A row stores just the id, so replacing the label list recolours rows without loading them
 * again.
 */
#include "lfjsonmodel.h"

#include <QStringList>

LFJSONModel::LFJSONModel(QObject *parent)
    : JSONModel(parent)
{
    appendRole(m_labelColorRole, "labelcolor");
    appendRole(m_labelNameRole, "labelname");
}

void LFJSONModel::appendLabelFilter(int lbl, bool update)
{
    // An id already in the filter returns early, even with update set, so no id appears twice and
    // no needless reload starts.
    if (m_labelFilter.contains(lbl))
        return;
    // "All" and single labels exclude each other: adding 3 to a filter of -1 leaves 3, and adding
    // -1 to 3, 5 leaves -1.
    if (lbl == FilterAll)
        m_labelFilter.clear();
    else
        m_labelFilter.removeAll(FilterAll);
    m_labelFilter.append(lbl);
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilter(int lbl, bool update)
{
    if (!m_labelFilter.contains(lbl))
        return;
    m_labelFilter.removeAll(lbl);
    // Removing the last id falls back to "All", which keeps the filter from becoming empty.
    if (m_labelFilter.isEmpty())
        m_labelFilter.append(FilterAll);
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilters(bool update)
{
    m_labelFilter = { FilterAll };
    if (update)
        refreshData();
}

QString LFJSONModel::getLabelFilterString() const
{
    QStringList parts;
    for (int id : m_labelFilter)
        parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

void LFJSONModel::setLabels(const QVariantList &labels)
{
    QVector<QSharedPointer<LabelItem>> items;
    for (const QVariant &entry : labels) {
        auto label = QSharedPointer<LabelItem>::create();
        label->setValues(entry.toMap());
        items.append(label);
    }
    setLabelItems(items);
}

void LFJSONModel::setLabelItems(const QVector<QSharedPointer<LabelItem>> &labels)
{
    m_labels = labels;
    // While a request is running, the new labels are stored but the rows are left alone.
    if (isBusy())
        return;
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<BaseItem> &item = m_items.at(row);
        const int label = item->property("label").toInt();
        if (label <= 0)
            continue;
        bool known = false;
        for (const auto &record : qAsConst(m_labels))
            known = known || record->id() == label;
        // A row whose label no longer exists is set to 0 in this model; no request is sent for it.
        if (!known)
            item->setProperty("label", 0);
        emit dataChanged(index(row, 0), index(row, 0));
    }
}

// The row is not changed here; the change is queued as a request to the server.
void LFJSONModel::setLabel(int id, int lblid)
{
    const QVariantMap fields { { QStringLiteral("id"), id }, { QStringLiteral("label"), lblid } };
    addRequest(QSharedPointer<JSONRequest>::create(JSONRequest::SetSomeFields, fields));
}

QSharedPointer<LabelItem> LFJSONModel::findLabel(int id) const
{
    for (const auto &label : m_labels) {
        if (label->id() == id)
            return label;
    }
    return {};
}

QVariantMap LFJSONModel::getLabelObject(int id) const
{
    const QSharedPointer<LabelItem> label = findLabel(id);
    return label ? label->getValues() : LabelItem().getValues();
}

int LFJSONModel::getRowLabelId(int row) const
{
    if (row < 0 || row >= m_items.size())
        return -1;
    return m_items.at(row)->property("label").toInt();
}

QColor LFJSONModel::textColorOver(const QColor &background)
{
    // The weights add up to 32, so the sum runs from 0 to 8160 and the limit lies near its middle.
    // Yellow gives 6885 and gets black text; pure blue gives 1275 and gets white.
    const int weight = 11 * background.red() + 16 * background.green() + 5 * background.blue();
    return weight > 4095 ? QColor(Qt::black) : QColor(Qt::white);
}

QVariant LFJSONModel::getBgColor(int row, int) const
{
    const QSharedPointer<LabelItem> label = findLabel(getRowLabelId(row));
    return label ? QVariant(label->color()) : QVariant();
}

QVariant LFJSONModel::getFgColor(int row, int) const
{
    const QSharedPointer<LabelItem> label = findLabel(getRowLabelId(row));
    return label ? QVariant(textColorOver(label->color())) : QVariant();
}

QVariant LFJSONModel::getCustomData(const QSharedPointer<BaseItem> &item, int role) const
{
    if (role == m_labelColorRole || role == m_labelNameRole) {
        const QSharedPointer<LabelItem> label = findLabel(item->property("label").toInt());
        if (role == m_labelColorRole)
            return label ? label->color() : QColor();
        return label ? label->name() : QString();
    }
    return JSONModel::getCustomData(item, role);
}

void LFJSONModel::applyLocalChange(const QVariantMap &values)
{
    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    // The row is tested first, because a missing one has no item to compare with.
    if (row < 0 || changeNeedsRefresh(m_items.at(row)->diff(values))) {
        fullRefresh();
        return;
    }
    editItem(values);
}

bool LFJSONModel::changeNeedsRefresh(const QVariantMap &changes) const
{
    const QString label = QStringLiteral("label");
    // With no sort column and no filter text, the first two tests cannot ask for a reload.
    return (!getSortColumn().isEmpty() && changes.contains(getSortColumn()))
        || (!getFilter().isEmpty() && changes.contains(QStringLiteral("name")))
        || (changes.contains(label) && containsLabelFilterId(changes.value(label).toInt()));
}
