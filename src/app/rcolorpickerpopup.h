#pragma once

// The popup grid of colour swatches of RColorPicker: 16 swatches a row, with an optional
// "Standard" caption and a "More..." button that opens the colour dialog.

#include <QColor>
#include <QRect>
#include <QVector>
#include <QWidget>

// One drawn swatch.
struct ColorKeyInfo
{
    QColor color;
    QRect rect;
};

class RColorPickerPopup : public QWidget
{
    Q_OBJECT

public:
    explicit RColorPickerPopup(QWidget *parent = nullptr);
    ~RColorPickerPopup() override;

    // The 216 web colours (red fastest, then blue, then green) and 40 greys.
    static QVector<QColor> standardColors();
    // The popup size for a number of colours, with or without the caption and "More...".
    static QSize popupSize(int colorCount, bool keyVisible);
    // The square of swatch j when the swatches start at y0.
    static QRect swatchRect(int index, int y0);
    // The "More..." button of a popup of this width holding this many colours.
    static QRect moreButtonRect(int colorCount, int width);

    void setColors(const QVector<QColor> &colors);
    QVector<QColor> colors() const { return m_colors; }
    void setKeyVisible(bool visible);
    bool keyVisible() const { return m_keyVisible; }
    QColor selectedColor() const { return m_selected; }
    QVector<ColorKeyInfo> swatches() const { return m_swatches; }

    void paintTo(QPainter &painter, const QRect &rect, const QPoint &pointer);

signals:
    void selected(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(const QColor &color);
    void openColorDialog();

    bool m_keyVisible = true;
    QColor m_selected;
    QVector<QColor> m_colors;
    QVector<ColorKeyInfo> m_swatches;
    QRect m_moreButton;
    QPoint m_pointer { -1, -1 };
};
