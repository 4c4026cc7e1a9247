#pragma once

// A detector whose appearance tests set by hand; setDark emits `changed` like a desktop would.

#include "themechangedetector.h"

class FakeThemeChangeDetector : public ThemeChangeDetector
{
    Q_OBJECT

public:
    explicit FakeThemeChangeDetector(bool dark = false, QObject *parent = nullptr)
        : ThemeChangeDetector(parent)
        , m_dark(dark)
    {
    }
    bool dark() const override { return m_dark; }
    void setDark(bool dark, bool notify = true)
    {
        m_dark = dark;
        if (notify)
            emit changed(dark);
    }

private:
    bool m_dark;
};
