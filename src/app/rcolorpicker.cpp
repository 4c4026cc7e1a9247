#include "rcolorpicker.h"

#include "dialogseam.h"

#include <QColorDialog>
#include <QPixmap>

RColorPicker::RColorPicker(QWidget *parent)
    : QToolButton(parent)
{
    setMinimumWidth(80);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setText(tr("Select..."));
    updateSwatch();
    connect(this, &QToolButton::clicked, this, &RColorPicker::chooseColor);
}

void RColorPicker::setColor(const QColor &color)
{
    m_color = color;
    updateSwatch();
}

void RColorPicker::onPopupSelected(const QColor &color)
{
    setColor(color);
    emit colorChanged(color);
}

void RColorPicker::chooseColor()
{
    QColorDialog dialog(m_color, this);
    if (DialogSeam::exec(&dialog) == QDialog::Accepted && dialog.selectedColor().isValid())
        onPopupSelected(dialog.selectedColor());
}

void RColorPicker::updateSwatch()
{
    QPixmap swatch(16, 16);
    swatch.fill(m_color);
    setIcon(QIcon(swatch));
}
