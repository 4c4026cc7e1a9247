#include "fingerpanel.h"

#include "fingerparam.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

FingerPanel::FingerPanel(FingerType::Type finger, int index, QWidget *parent)
    : QFrame(parent)
    , m_finger(finger)
    , m_index(index)
    , m_title(new QLabel(FingerType::name(finger), this))
    , m_image(new QLabel(this))
    , m_edit(new QToolButton(this))
{
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("FingerPanel_%1").arg(int(finger)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto *top = new QHBoxLayout();
    top->addWidget(m_title, 1);
    m_edit->setIcon(QIcon(QStringLiteral(":/images/icons/square-edit-outline.svg")));
    m_edit->setToolTip(tr("Edit"));
    m_edit->setAutoRaise(true);
    m_edit->hide();
    top->addWidget(m_edit);
    layout->addLayout(top);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setMinimumSize(80, 60);
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_image, 1);
    connect(m_edit, &QToolButton::clicked, this, [this] { emit editButtonClicked(m_finger); });
}

FingerPanel::FingerPanel(QWidget *parent)
    : FingerPanel(FingerType::FINGER_1R, -1, parent)
{
    m_title->clear();
}

void FingerPanel::load(const FingerParam *param)
{
    m_finger = param ? param->finger() : m_finger;
    m_title->setText(param ? param->name() : QString());
    m_original = param ? param->pictureEnergy() : QImage();
    m_picture = m_original;
    m_selectedSectors.clear();
    showPicture();
}

void FingerPanel::setText(const QString &text)
{
    m_picture = QImage();
    m_image->setPixmap(QPixmap());
    m_image->setWordWrap(true);
    m_image->setText(text);
}

QString FingerPanel::text() const
{
    return m_image->text();
}

void FingerPanel::setSelectedSector(int sector)
{
    if (sector < 0)
        m_selectedSectors.clear();
    else if (!m_selectedSectors.contains(sector))
        m_selectedSectors.append(sector);
    update();
}

void FingerPanel::setShowFingerName(bool show)
{
    if (show == m_showFingerName)
        return;
    m_showFingerName = show;
    m_title->setVisible(show);
    emit showFingerNameChanged();
    update();
}

void FingerPanel::setOriginalImage(const QImage &image)
{
    m_original = image;
    m_picture = image;
    showPicture();
}

void FingerPanel::setPicture(const QImage &image, const std::array<int, 256> &spectrum, bool, bool)
{
    m_picture = image;
    m_spectrum = spectrum;
    showPicture();
}

void FingerPanel::setEditing(bool editing)
{
    m_edit->setVisible(editing);
}

bool FingerPanel::isEditing() const
{
    return !m_edit->isHidden();
}

void FingerPanel::showPicture()
{
    if (m_picture.isNull()) {
        m_image->clear();
        return;
    }
    m_image->setPixmap(
        QPixmap::fromImage(m_picture).scaled(m_image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FingerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    showPicture();
}

void FingerPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked(m_finger);
}
