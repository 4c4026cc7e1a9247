#pragma once

// Base of every result loader. A loader is a child of its scan document, lives as long as the
// document and reads one section of the document's tree in load(), once per file. The document
// calls load() on the GUI thread; a loader may fan its reading out to the global thread pool
// through runParallel(), whose tasks may only read the tree (const access).
//
// A loader keeps its previous values when its section is missing and reports that through
// `loaded` only; readers check `loaded` first.

#include "experimenttypes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class DataFile;
class KVXNode;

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
    // The document's person: 0 male, non-zero female; 0 without a scan document.
    int getSex() const;
    // The year of the scan's creation minus the birth year; 0 without a scan document.
    int getAge() const;
    DataFile *owner() const { return m_owner; }

    // Runs the tasks on the global thread pool and returns when all have finished.
    static void runParallel(const std::vector<std::function<void()>> &tasks);

signals:
    void loadedChanged();

protected:
    // The document's node at path (relative to the file's root tag); null without a document or
    // when any step is missing.
    KVXNode *node(const QString &path) const;
    bool female() const { return getSex() != 0; }

    bool m_loaded = false;

private:
    DataFile *m_owner;
};
