#pragma once

// A tool button that shows a colour swatch and "Select..."; a click on it (press and release on
// the button) opens a popup grid of colours below it, kept on the button's screen. setColor()
// changes the swatch quietly; a choice emits colorChanged().

#include <QColor>
#include <QToolButton>
#include <QVector>

class RColorPickerPopup;

class RColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget *parent = nullptr);
    ~RColorPicker() override;

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setCustomColorList(const QVector<QColor> &colors);
    void setButtonKeyVisible(bool visible);
    RColorPickerPopup *popup() const { return m_popup; }

public slots:
    void onPopupSelected(const QColor &color);

signals:
    void colorChanged(const QColor &color);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateSwatch();

    RColorPickerPopup *m_popup = nullptr;
    QColor m_color = Qt::black;
};
