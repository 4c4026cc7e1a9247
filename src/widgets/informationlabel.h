#pragma once

// A word-wrapping text label on a rounded, coloured box with a small icon: information, alert or
// error colours, or a plain box in colours of the owner's choice. The text is plain text unless the
// owner asks for another format, so server messages shown here never become markup.

#include <QColor>
#include <QIcon>
#include <QLabel>

class InformationLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool showBorder READ showBorder WRITE setShowBorder NOTIFY showBorderChanged)

public:
    enum Style
    {
        InfoStyle = 0,
        AlertStyle = 1,
        ErrorStyle = 2,
        PlainStyle = 3
    };
    Q_ENUM(Style)

    explicit InformationLabel(QWidget *parent = nullptr);
    ~InformationLabel() override;

    bool showBorder() const { return m_showBorder; }
    void setShowBorder(bool on);

    // Hides QWidget::setStyle(QStyle *) on purpose: the label's style is its message kind.
    void setStyle(Style style);
    Style messageStyle() const { return m_style; }
    void setMargins(int margin);
    int margins() const { return m_margin; }
    void setTextColor(const QColor &color);
    // A transparent border colour means "the same as the fill".
    void setBgColors(const QColor &fill, const QColor &border);
    QColor fillColor() const { return m_fillColor; }
    QColor borderColor() const { return m_borderColor; }

    void paintTo(QPainter &painter, const QRect &rect) const;

signals:
    void showBorderChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyMargins();

    bool m_showBorder = true;
    Style m_style = InfoStyle;
    // By style (info, alert, error), read when first drawn.
    mutable QIcon m_icons[3];
    int m_margin = 4;
    QColor m_fillColor;
    QColor m_borderColor;
};
