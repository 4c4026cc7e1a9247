#pragma once

// The widget side of the engine: the large-icon switch. It has its own process-wide pointer
// (not Singleton): instance() creates the engine, running the whole start-up, and free() runs
// the shutdown. Both are for the GUI thread only.

#include "appengine.h"

#include <QSize>

class AppEngineWidgets : public AppEngine
{
    Q_OBJECT
    Q_PROPERTY(bool largeIcons READ largeIcons WRITE setLargeIcons NOTIFY largeIconsChanged)

public:
    static AppEngineWidgets *instance();
    static bool exists() { return m_instance != nullptr; }
    static void free();

    bool largeIcons() const { return m_largeIcons; }
    void setLargeIcons(bool on);
    QSize iconSize() const;
    void checkAndUnloadDriver(); // the USB driver repair; defined in usbdriverfix.cpp

signals:
    void largeIconsChanged();

private:
    explicit AppEngineWidgets(QObject *parent = nullptr);
    ~AppEngineWidgets() override;

    static inline AppEngineWidgets *m_instance = nullptr;
    bool m_largeIcons = false;
};
