#pragma once

// A tool button that shows a colour swatch and lets the user choose another colour.
// setColor() changes the shown colour quietly; a choice by the user emits colorChanged().

#include <QColor>
#include <QToolButton>

class RColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

public slots:
    void onPopupSelected(const QColor &color);

signals:
    void colorChanged(const QColor &color);

private:
    void chooseColor();
    void updateSwatch();

    QColor m_color = Qt::black;
};
