#pragma once

// Makes the result window of a scan kind for the viewer. Each result window library registers a
// creator for its kind (registerWindow) on the process-wide default factory, which every new
// viewer takes; a kind that has a window of its own but no registered creator yet gets no window
// (the viewer says so), every other kind the plain frame. Tests may give one viewer a factory of
// their own. GUI thread only.

#include "experimenttypes.h"

#include <QHash>

#include <functional>
#include <memory>

class ExpWindow;
class QWidget;

class ExpWindowFactory
{
public:
    // Makes a new window without parent, hosted by the given viewer.
    using Creator = std::function<ExpWindow *(QWidget *viewWidget)>;

    virtual ~ExpWindowFactory() = default;

    // A new window without parent; null when the kind has no window.
    virtual ExpWindow *create(ExperimentTypes::Type kind) const;
    // The registered creator of the kind when there is one, otherwise create(kind).
    virtual ExpWindow *createWindow(ExperimentTypes::Type kind, QWidget *viewWidget) const;

    void registerWindow(ExperimentTypes::Type kind, Creator creator);
    bool hasCreator(ExperimentTypes::Type kind) const { return m_creators.contains(int(kind)); }

    // The kinds whose results need a window of their own (environment, full scan, stress test,
    // before/after, meditation, one finger); all others are shown by the plain frame.
    static bool hasOwnWindow(ExperimentTypes::Type kind);

    // The factory new viewers take; never null (a plain factory until one is installed).
    static std::shared_ptr<ExpWindowFactory> defaultFactory();
    static void setDefaultFactory(std::shared_ptr<ExpWindowFactory> factory);

private:
    QHash<int, Creator> m_creators;
    static inline std::shared_ptr<ExpWindowFactory> m_default;
};
