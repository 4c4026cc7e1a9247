#pragma once

// Base of every result loader. A loader is a child of its scan document and reads one section of
// the document's tree in load(). The document calls load() on the GUI thread; a loader may fan
// its reading out to the global thread pool through runParallel(), whose tasks may only read the
// tree (const access) and must not touch QObject state.

#include "experimenttypes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class DataFile;

class ParamsBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)
    Q_PROPERTY(int sex READ getSex CONSTANT)
    Q_PROPERTY(int age READ getAge CONSTANT)

public:
    explicit ParamsBase(QObject *parent = nullptr);

    virtual void load(const QString &path, ExperimentTypes::Type kind);

    bool loaded() const { return m_loaded; }
    void setLoaded(bool loaded);
    int getSex() const;
    int getAge() const;
    DataFile *owner() const { return m_owner; }

    // Runs the tasks on the global thread pool and returns when all have finished.
    static void runParallel(const std::vector<std::function<void()>> &tasks);

signals:
    void loadedChanged();

protected:
    bool m_loaded = false;

private:
    DataFile *m_owner;
};
