#pragma once

// The view options of the chakra chart that the settings dialog edits: centres only and simple
// view, kept in a settings group. The chart widget implements ChakraViewOptions; where no chart
// exists, StoredChakraViewOptions reads and writes the same keys directly.

#include <QString>

class ChakraViewOptions
{
public:
    static constexpr const char *SettingsGroup = "chakrawidget";

    virtual ~ChakraViewOptions() = default;

    virtual bool onlyCenters() const = 0;
    virtual void setOnlyCenters(bool on) = 0;
    virtual bool simpleView() const = 0;
    virtual void setSimpleView(bool on) = 0;
    virtual void loadFromConfig(const QString &group) = 0;
    virtual void saveToConfig(const QString &group) const = 0;
};

class StoredChakraViewOptions : public ChakraViewOptions
{
public:
    bool onlyCenters() const override { return m_onlyCenters; }
    void setOnlyCenters(bool on) override { m_onlyCenters = on; }
    bool simpleView() const override { return m_simpleView; }
    void setSimpleView(bool on) override { m_simpleView = on; }
    // "simpleview" (default true) and "onlyCenters" (default false) inside the group.
    void loadFromConfig(const QString &group) override;
    void saveToConfig(const QString &group) const override;

private:
    bool m_onlyCenters = false;
    bool m_simpleView = true;
};
