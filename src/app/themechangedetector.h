#pragma once

// Reports the desktop's light or dark appearance. This base answers light and never changes;
// PortalThemeChangeDetector follows the desktop portal and FakeThemeChangeDetector lets tests
// switch the appearance. Lives on the GUI thread; `changed` is only emitted there.

#include <QObject>

class ThemeChangeDetector : public QObject
{
    Q_OBJECT

public:
    explicit ThemeChangeDetector(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    virtual bool dark() const { return false; }

signals:
    void changed(bool dark);
};
