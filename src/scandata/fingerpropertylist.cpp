/*
 * Builds the selectable figures from a fixed table and finds each caption through Qt's property
 * system. loadItems() creates the subclass that a row's colour rule calls for, and append() asks
 * the template FingerParam for the matching description. The constructor runs this once and
 * registers it with TranslatedTables for later rebuilds. The items and the caption list are filled
 * side by side in table order.
 */
#include "fingerpropertylist.h"

#include "fingerparam.h"
#include "fingerproperty.h"
#include "fingerpropertyareac.h"
#include "fingerpropertyenergy.h"
#include "translatedtables.h"

namespace {

FingerProperty *propertyAt(QQmlListProperty<FingerProperty> *list, int index)
{
    const auto *items = static_cast<const QVector<FingerProperty *> *>(list->data);
    return index >= 0 && index < items->size() ? items->at(index) : nullptr;
}

int propertyCount(QQmlListProperty<FingerProperty> *list)
{
    return static_cast<const QVector<FingerProperty *> *>(list->data)->size();
}

} // namespace

FingerPropertyList::FingerPropertyList(QObject *parent)
    : Singleton<FingerPropertyList>(parent)
    , m_template(new FingerParam(this))
{
    registerRelease(ServiceRegistry::FingerPropertyList);
    // The callback reaches the list through instance() and captures no pointer to it.
    TranslatedTables::add(TranslatedTables::FingerPropertyList,
                          [] { FingerPropertyList::instance()->loadItems(); });
    // Needs m_template, which the initialiser list has already created.
    loadItems();
}

void FingerPropertyList::loadItems()
{
    enum Rule
    {
        Plain,
        AreaC,
        Energy
    };
    static const struct
    {
        const char *name;
        Rule rule;
    } table[] = {
        { "area", Plain },
        { "areaC", AreaC },
        { "normArea", Plain },
        { "midIntensity", Plain },
        { "innerArea", Plain },
        { "innerNoiseArea", Plain },
        { "innerNoiseAreaPercent", Plain },
        { "energyAbs", Plain },
        { "energyI", Energy },
        { "outerFormCoeff", Plain },
        { "coeffEntropy", Plain },
        { "innerContourLength", Plain },
        { "innerContourRadius", Plain },
        { "outerContourLength", Plain },
        { "outerContourRadius", Plain },
    };
    // A rebuild (each language switch) replaces the properties. The old ones stay children of the
    // list until it goes: a window or script may hold one for as long as it lives, and a few
    // small objects a language switch cost nothing.
    m_items.clear();
    m_propertyNames.clear();
    for (const auto &row : table) {
        FingerProperty *property = nullptr;
        switch (row.rule) {
        case AreaC:
            property = new FingerPropertyAreaC(this);
            break;
        case Energy:
            property = new FingerPropertyEnergy(this);
            break;
        case Plain:
            property = new FingerProperty(this);
            break;
        }
        // The name must be set before append(), which builds the caption lookup from it.
        property->setPropertyName(QString::fromLatin1(row.name));
        append(property);
    }
    // Both signals wait until the table is complete, so no listener reads a half-filled list.
    emit propertiesChanged();
    emit propertyNamesChanged();
}

// Ignores null and emits no list signal itself; loadItems() does that once for the whole table.
void FingerPropertyList::append(FingerProperty *property)
{
    if (!property)
        return;
    m_items.append(property);
    // For "areaC" this asks the template for "areaCDescription", so a row's name must match a
    // FingerParam property exactly, including case.
    const QByteArray key = (property->propertyName() + QStringLiteral("Description")).toLatin1();
    const QVariant description = m_template->property(key.constData());
    // An unknown property gives an invalid QVariant. The item then stays in m_items without a
    // caption and adds nothing to m_propertyNames, so positions in the two lists agree only while
    // every figure has a caption.
    if (description.isValid() && !description.toString().isEmpty()) {
        m_propertyNames.append(description.toString());
        property->setPropertyDescription(description.toString());
    }
}

QQmlListProperty<FingerProperty> FingerPropertyList::propertiesList()
{
    return QQmlListProperty<FingerProperty>(this, &m_items, &propertyCount, &propertyAt);
}
