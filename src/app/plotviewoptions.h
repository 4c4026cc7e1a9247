#pragma once

// The display options of the time-series plots that the settings dialog edits, kept in a
// settings group. The plot stack widget implements PlotViewOptions; where no plot stack exists,
// StoredPlotViewOptions reads and writes the same keys directly.

#include <QColor>
#include <QString>

class PlotViewOptions
{
public:
    static constexpr const char *SettingsGroup = "plots";

    virtual ~PlotViewOptions() = default;

    virtual QColor getLabelColor() const = 0;
    virtual void setLabelColor(const QColor &color) = 0;
    virtual QColor getBlockColor() const = 0;
    virtual void setBlockColor(const QColor &color) = 0;
    virtual int getFontSize() const = 0;
    virtual void setFontSize(int size) = 0;
    virtual int getGraduation() const = 0;
    virtual void setGraduation(int graduation) = 0;
    virtual int getPrecission() const = 0;
    virtual void setPrecission(int precission) = 0;
    virtual bool getShowSeconds() const = 0;
    virtual void setShowSeconds(bool on) = 0;
    virtual bool getShowPoints() const = 0;
    virtual void setShowPoints(bool on) = 0;
    virtual void loadFromConfig(const QString &group) = 0;
    virtual void saveToConfig(const QString &group) const = 0;
};

class StoredPlotViewOptions : public PlotViewOptions
{
public:
    StoredPlotViewOptions();

    QColor getLabelColor() const override { return m_labelColor; }
    void setLabelColor(const QColor &color) override { m_labelColor = color; }
    QColor getBlockColor() const override { return m_blockColor; }
    void setBlockColor(const QColor &color) override { m_blockColor = color; }
    int getFontSize() const override { return m_fontSize; }
    void setFontSize(int size) override { m_fontSize = size; }
    int getGraduation() const override { return m_graduation; }
    void setGraduation(int graduation) override { m_graduation = graduation; }
    int getPrecission() const override { return m_precission; }
    void setPrecission(int precission) override { m_precission = precission; }
    bool getShowSeconds() const override { return m_showSeconds; }
    void setShowSeconds(bool on) override { m_showSeconds = on; }
    bool getShowPoints() const override { return m_showPoints; }
    void setShowPoints(bool on) override { m_showPoints = on; }
    // Only the keys edited here; the plots' other settings in the group stay as they are.
    void loadFromConfig(const QString &group) override;
    void saveToConfig(const QString &group) const override;

private:
    QColor m_labelColor;
    QColor m_blockColor;
    int m_fontSize = 10;
    int m_graduation = 10;
    int m_precission = 2;
    bool m_showSeconds = false;
    bool m_showPoints = true;
};
