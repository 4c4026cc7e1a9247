#include "organsparams.h"

namespace {

template<typename T> void replaceList(QObject *owner, QVector<T *> &list, const QVector<T *> &items)
{
    qDeleteAll(list);
    list = items;
    for (T *item : list)
        item->setParent(owner);
}

} // namespace

void OrgansParams::load(const QString &, ExperimentTypes::Type)
{
    setLoaded(false);
}

QVector<Organ *> OrgansParams::systemOrgans(const System *system) const
{
    QVector<Organ *> result;
    if (!system)
        return result;
    const QVector<int> indices = system->organs();
    for (int index : indices) {
        if (index >= 0 && index < m_organs.size())
            result.append(m_organs.at(index));
    }
    return result;
}

void OrgansParams::setOrgans(const QVector<Organ *> &items)
{
    replaceList(this, m_organs, items);
}

void OrgansParams::setSystems(const QVector<System *> &items)
{
    replaceList(this, m_systems, items);
}

void OrgansParams::setMeridians(const QVector<System *> &items)
{
    replaceList(this, m_meridians, items);
}

void OrgansParams::setVertebras(const QVector<System *> &items)
{
    replaceList(this, m_vertebras, items);
}

void OrgansParams::setDoshas(const QVector<Dosha *> &items)
{
    replaceList(this, m_doshas, items);
}

void OrgansParams::setTeeths(const QVector<Tooth *> &items)
{
    replaceList(this, m_teeths, items);
}
