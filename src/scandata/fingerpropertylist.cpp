#include "fingerpropertylist.h"

#include <QCoreApplication>

FingerPropertyList::FingerPropertyList(QObject *parent)
    : Singleton<FingerPropertyList>(parent)
{
    registerRelease(ServiceRegistry::FingerPropertyList);
    loadItems();
}

void FingerPropertyList::loadItems()
{
    static const struct
    {
        const char *name;
        const char *description;
    } properties[] = {
        { "area", QT_TRANSLATE_NOOP("FingerParam", "Area") },
        { "areaC", QT_TRANSLATE_NOOP("FingerParam", "Area (C)") },
        { "normArea", QT_TRANSLATE_NOOP("FingerParam", "Norm area") },
        { "midIntensity", QT_TRANSLATE_NOOP("FingerParam", "Intensity") },
        { "innerArea", QT_TRANSLATE_NOOP("FingerParam", "Inner area") },
        { "innerNoiseArea", QT_TRANSLATE_NOOP("FingerParam", "Inner noise") },
        { "innerNoiseAreaPercent", QT_TRANSLATE_NOOP("FingerParam", "Inner noise (%)") },
        { "energyAbs", QT_TRANSLATE_NOOP("FingerParam", "Energy") },
        { "energyI", QT_TRANSLATE_NOOP("FingerParam", "Energy (C)") },
        { "outerFormCoeff", QT_TRANSLATE_NOOP("FingerParam", "FC") },
        { "coeffEntropy", QT_TRANSLATE_NOOP("FingerParam", "EC") },
        { "innerContourLength", QT_TRANSLATE_NOOP("FingerParam", "Inner contour length") },
        { "innerContourRadius", QT_TRANSLATE_NOOP("FingerParam", "Inner contour radius") },
        { "outerContourLength", QT_TRANSLATE_NOOP("FingerParam", "Outer contour length") },
        { "outerContourRadius", QT_TRANSLATE_NOOP("FingerParam", "Outer contour radius") },
    };
    m_items.clear();
    for (const auto &p : properties)
        m_items.append(
            { QString::fromLatin1(p.name), QCoreApplication::translate("FingerParam", p.description) });
}
