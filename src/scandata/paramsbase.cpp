/*
 * Gives parameter sections their shared base: access to nodes, sex and age through the owning
 * DataFile, a loaded flag, and a helper that runs tasks in parallel.
 */
#include "paramsbase.h"

#include "datafile.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

// With a parent that is not a DataFile the owner is null, and the getters return null or 0.
ParamsBase::ParamsBase(QObject *parent)
    : QObject(parent)
    , m_owner(qobject_cast<DataFile *>(parent))
{
}

void ParamsBase::load(const QString &, ExperimentTypes::Type)
{
    m_loaded = true;
}

void ParamsBase::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
}

KVXNode *ParamsBase::node(const QString &path) const
{
    return m_owner ? m_owner->path(path) : nullptr;
}

int ParamsBase::getSex() const
{
    return m_owner ? m_owner->userSex() : 0;
}

int ParamsBase::getAge() const
{
    return m_owner ? m_owner->age() : 0;
}

void ParamsBase::runParallel(const std::vector<std::function<void()>> &tasks)
{
    std::vector<QFuture<void>> futures;
    futures.reserve(tasks.size());
    for (const auto &task : tasks)
        futures.push_back(QtConcurrent::run(task));
    // Waiting here lets tasks refer to the caller's locals.
    for (auto &future : futures)
        future.waitForFinished();
}
