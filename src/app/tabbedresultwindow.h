#pragma once

// What the settings run needs of a result window with a configurable tab bar (the full-scan
// results window and the comparison window implement it): its tabs in standard order, and a way
// to re-read the stored tab order and chakra view options after the settings were applied.

#include <QIcon>
#include <QList>
#include <QString>

#include <tuple>

struct TabActionInfo
{
    QString title;
    QIcon icon;
    QString key;
};

class TabbedResultWindow
{
public:
    virtual ~TabbedResultWindow() = default;

    virtual QList<TabActionInfo> tabActions() const = 0;
    virtual void reloadTabs() = 0;
    virtual void updateChakrasView() = 0;

protected:
    // A window's own tab list (title, icon, key tuples) in this form.
    template<class Tuples> static QList<TabActionInfo> tabActionInfos(const Tuples &actions)
    {
        QList<TabActionInfo> tabs;
        for (const auto &action : actions)
            tabs.append({ std::get<0>(action), std::get<1>(action), std::get<2>(action) });
        return tabs;
    }
};
