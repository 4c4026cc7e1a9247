/*
 * Keeps one row per scan in a CompareModel and shows it through a proxy that filters on the scan
 * type. Scans are looked up by id in the full model, so the checks for presence do not depend on
 * the kind being shown. Indexes from a view belong to the proxy and have to be mapped back before
 * the model is touched.
 */
#include "compare.h"

#include "compareitem.h"

#include "../app/thememanager.h"
#include "../app/themeproxystyle.h"
#include "../server/contentsourcemanager.h"
#include "downloadsource.h"

#include <QSortFilterProxyModel>

Compare::Compare(QObject *parent)
    : Singleton<Compare>(parent)
{
    registerRelease(ServiceRegistry::Compare);
    m_model = new CompareModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterKeyColumn(CompareModel::TypeColumn);
    m_proxy->setDynamicSortFilter(true);
    // Both models are connected because a scan of a hidden kind changes only the source, while a
    // new filter changes only the proxy. One visible change can therefore signal twice, so
    // receivers should read the count afresh.
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &Compare::numRowsChanged);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &Compare::numRowsChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Compare::numRowsChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Compare::numRowsChanged);
    updateTableCompare();
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &Compare::updateTableCompare);
}

// The chosen kind is kept as a dynamic property on the proxy, and reads as 0 until one is set.
int Compare::expType() const
{
    return m_proxy->property("exptype").toInt();
}

void Compare::setExpType(int type)
{
    if (type == expType())
        return;
    m_proxy->setFilterFixedString(QString::number(type));
    m_proxy->setProperty("exptype", type);
    // Emitted last, so that receivers already find the new filter and kind in place.
    emit expTypefilterChanged(type);
}

void Compare::clear()
{
    m_model->clearItems();
}

void Compare::remove(const QModelIndex &index)
{
    const QModelIndex source = m_proxy->mapToSource(index);
    if (!source.isValid())
        return;
    const int id = m_model->getIdByRow(source.row());
    if (m_model->itemExists(id))
        m_model->removeItem(id);
}

bool Compare::canCompare(const ExpItem &scan)
{
    switch (scan.exptype()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        return true;
    default:
        return false;
    }
}

// A null scan, a kind that cannot be compared or a scan already present is ignored without the
// added signal.
void Compare::addToCompare(const QSharedPointer<CardItem> &card, const QSharedPointer<ExpItem> &scan)
{
    if (!scan || !canCompare(*scan) || m_model->itemExists(scan->id()))
        return;
    auto row = QSharedPointer<CompareItem>::create();
    row->assign(card, scan);
    m_model->appendItem(row);
    emit added(int(scan->exptype()));
}

// Builds a complete new row under the same scan id and hands it to the model in place of the old
// one.
void Compare::updateInCompare(const QSharedPointer<CardItem> &card, const QSharedPointer<ExpItem> &scan)
{
    if (!scan || !m_model->itemExists(scan->id()))
        return;
    auto row = QSharedPointer<CompareItem>::create();
    row->assign(card, scan);
    m_model->editItem(row);
}

bool Compare::allExperimentsExistsInCompare(const QVector<QSharedPointer<ExpItem>> &scans) const
{
    for (const QSharedPointer<ExpItem> &scan : scans) {
        if (!scan || !m_model->itemExists(scan->id()))
            return false;
    }
    return true;
}

bool Compare::enableCompare(const QVector<QSharedPointer<ExpItem>> &scans)
{
    // Without a download source, any non-empty selection is refused.
    DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (const QSharedPointer<ExpItem> &scan : scans) {
        if (!scan || !canCompare(*scan) || !source || !source->exists(scan->id()))
            return false;
    }
    return true;
}

void Compare::updateTableCompare()
{
    m_model->setNoThumbIcon(ThemeProxyStyle::themedIcon(QIcon(QStringLiteral(":/images/icons/account.svg"))));
}
