#include "rcolorpicker.h"

#include "drawingutils.h"
#include "popupplacement.h"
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
    // Only a click opens the grid: the press was on the button and the release is on it too. A
    // press dragged off the button and let go elsewhere is the user changing their mind.
    const bool click = event->button() == Qt::LeftButton && isDown() && hitButton(event->pos());
    QToolButton::mouseReleaseEvent(event);
    if (!click)
        return;
    m_popup->move(PopupPlacement::below(this, m_popup->size()));
    m_popup->show();
}

void RColorPicker::updateSwatch()
{
    setIcon(iconFromColor(m_color, 16));
}
