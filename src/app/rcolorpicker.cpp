#include "rcolorpicker.h"

#include "drawingutils.h"
#include "rcolorpickerpopup.h"

#include <QMouseEvent>

RColorPicker::RColorPicker(QWidget *parent)
    : QToolButton(parent)
    , m_popup(new RColorPickerPopup(this))
{
    setMinimumWidth(80);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setText(tr("Select..."));
    updateSwatch();
    connect(m_popup, &RColorPickerPopup::selected, this, &RColorPicker::onPopupSelected);
}

RColorPicker::~RColorPicker() = default;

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

void RColorPicker::setCustomColorList(const QVector<QColor> &colors)
{
    m_popup->setColors(colors);
}

void RColorPicker::setButtonKeyVisible(bool visible)
{
    m_popup->setKeyVisible(visible);
}

void RColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}

void RColorPicker::updateSwatch()
{
    setIcon(iconFromColor(m_color, 16));
}
