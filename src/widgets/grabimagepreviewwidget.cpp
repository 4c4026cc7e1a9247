/*
 * Wraps a caption and one finger panel, stripped of its overlays and finger name, in a box sized
 * from its parent. Showing the box fits it to the parent, and hiding it resets the panel so that
 * an old image does not return.
 */
#include "grabimagepreviewwidget.h"

#include "fingerpanel.h"
#include "programcolors.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

GrabImagePreviewWidget::GrabImagePreviewWidget(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(tr("Image preview"), this))
    , m_panel(FingerPanel::create(this, FingerType::FINGER_1R))
{
    m_caption->setProperty("class", QStringLiteral("text-bright"));
    m_panel->setNoImageText(QString());
    m_panel->setNoImageFile(QString());
    m_panel->setShowSectors(false);
    m_panel->setShowContours(false);
    m_panel->setShowEllipse(false);
    m_panel->setShowFingerName(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_panel, 1);
    resize(400, 300);
    reset();
}

GrabImagePreviewWidget::~GrabImagePreviewWidget() = default;

void GrabImagePreviewWidget::reset()
{
    m_panel->setText(tr("No image"));
    m_panel->setPanelState(NO_STATE);
}

void GrabImagePreviewWidget::setPreviewImage(const QImage &image, const std::array<int, 256> &histogram)
{
    m_panel->setPicture(image, histogram, true, true);
}

// QWidget's show() and hide() go through this virtual, so they fit and reset the box too.
void GrabImagePreviewWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        resizeToParent();
    else
        reset();
}

void GrabImagePreviewWidget::resizeToParent()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    const int parentWidth = parent->width();
    const int parentHeight = parent->height();
    // Below 41 pixels nothing is left after taking off the 40 for the borders, so the box keeps
    // its size.
    if (parentWidth < 41 || parentHeight < 41)
        return;
    // A parent of 800 x 600 leaves 760 x 560, which fits 727 x 560; the width limit then makes it
    // 500 x 385, placed at (150, 107).
    QSize size = QSize(370, 285).scaled(parentWidth - 40, parentHeight - 40, Qt::KeepAspectRatio);
    if (size.width() > 500)
        size = QSize(500, size.height() * 500 / size.width());
    resize(size);
    move((parentWidth - 1) / 2 - (size.width() - 1) / 2, (parentHeight - 1) / 2 - (size.height() - 1) / 2);
}

void GrabImagePreviewWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), ProgramColors::PLightBlue);
}
