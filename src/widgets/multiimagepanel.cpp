/*
 * Shows one picture of a list with optional texts above and below it, and magnifies it while the
 * mouse is pressed. Pictures, scaled copies, top texts and bottom texts are parallel lists that
 * must change together; m_current picks the entry shown. The screen, getAsPicture and the lens all
 * go through paintTo, which also refills the scaled copy and m_lastPictureRect and so is not
 * const. A press renders the enlarged view, moves steer the lens and the release discards it.
 */
#include "multiimagepanel.h"

#include "lenswidget.h"
#include "programcolors.h"
#include "utilsgui.h"

#include <QMouseEvent>
#include <QPainter>


MultiImagePanel::MultiImagePanel(QWidget *parent)
    : QFrame(parent)
    , m_bgColor(ProgramColors::POffWhite)
    , m_textColor(ProgramColors::PLightBlue)
    , m_textFont(setupFontSize(this, 12))
    , m_lens(new LensWidget)
{
    m_lens->setZoomFactor(m_zoomFactor);
    m_lens->setZoomWidget(this);
    setFrameShape(QFrame::NoFrame);
}

MultiImagePanel::~MultiImagePanel()
{
    // The lens is created without a parent, so the panel deletes it itself.
    delete m_lens;
}

void MultiImagePanel::setBgColor(const QColor &color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    emit bgColorChanged();
    update();
}

void MultiImagePanel::setTextColor(const QColor &color)
{
    if (m_textColor == color)
        return;
    m_textColor = color;
    emit textColorChanged();
    update();
}

void MultiImagePanel::setTransformMode(Qt::TransformationMode mode)
{
    if (m_transformMode == mode)
        return;
    m_transformMode = mode;
    emit transformModeChanged();
    update();
}

void MultiImagePanel::setMargins(const QMargins &margins)
{
    if (m_margins == margins)
        return;
    m_margins = margins;
    emit marginsChanged();
    update();
}

void MultiImagePanel::addPicture(const QPixmap &picture, const QString &topText, const QString &bottomText)
{
    m_pictures.append(picture);
    m_topTexts.append(topText);
    m_bottomTexts.append(bottomText);
    // A null placeholder keeps the lists equally long; paintTo makes the real copy when the
    // picture is first drawn.
    m_scaled.append(QPixmap());
    m_current = m_pictures.size() - 1;
    update();
}

// An index outside the list appends the picture instead. Either way the picture becomes the
// current one.
void MultiImagePanel::replacePicture(int index, const QPixmap &picture, const QString &topText,
                                     const QString &bottomText)
{
    if (index < 0 || index >= m_pictures.size()) {
        addPicture(picture, topText, bottomText);
        return;
    }
    m_pictures[index] = picture;
    // paintTo compares only sizes, so without this a new picture that scales to the same size
    // would still show the old copy.
    m_scaled[index] = QPixmap();
    m_topTexts[index] = topText;
    m_bottomTexts[index] = bottomText;
    m_current = index;
    update();
}

// The text for an empty panel is kept and is what paintTo draws next, if it is set.
void MultiImagePanel::reset()
{
    m_current = -1;
    m_pictures.clear();
    m_scaled.clear();
    m_topTexts.clear();
    m_bottomTexts.clear();
    update();
}

void MultiImagePanel::changeImage(int index)
{
    if (index < 0 || index >= m_pictures.size())
        return;
    m_current = index;
    update();
}

QPixmap MultiImagePanel::getImage(int index) const
{
    // value() returns a null pixmap for an index outside the list, so callers need no range check
    // of their own.
    return m_pictures.value(index);
}

QString MultiImagePanel::getTopText(int index) const
{
    return m_topTexts.value(index);
}

QString MultiImagePanel::getBottomText(int index) const
{
    return m_bottomTexts.value(index);
}

void MultiImagePanel::setBottomText(const QString &text, int index)
{
    if (index < 0 || index >= m_bottomTexts.size())
        return;
    m_bottomTexts[index] = text;
    update();
}

void MultiImagePanel::setNoImagesText(const QString &text)
{
    if (m_noImagesText == text)
        return;
    m_noImagesText = text;
    update();
}

void MultiImagePanel::setTextSize(int size)
{
    m_textFont = setupFontSize(this, size);
    update();
}

void MultiImagePanel::setCanZoom(bool on)
{
    m_canZoom = on;
    setMouseTracking(on);
}

// The texts claim their room first, top then bottom, and the picture is fitted into what is left.
void MultiImagePanel::paintTo(QPainter &painter, QRect rect)
{
    painter.save();
    painter.fillRect(rect, m_bgColor);
    rect = rect.marginsRemoved(m_margins);
    painter.setFont(m_textFont);
    painter.setPen(m_textColor);
    // Cleared first so that no old rectangle remains when no picture gets drawn.
    m_lastPictureRect = QRect();
    if (!m_pictures.isEmpty() && m_current >= 0 && m_current < m_pictures.size()) {
        const QString &top = m_topTexts.at(m_current);
        if (!top.isEmpty()) {
            QRect bounds;
            painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, top, &bounds);
            // Takes away the text height and a gap of 10: a text 20 high moves the top from 0 to
            // 30.
            rect.setTop(rect.top() + bounds.height() + 10);
        }
        const QString &bottom = m_bottomTexts.at(m_current);
        if (!bottom.isEmpty()) {
            QRect bounds;
            painter.drawText(rect, Qt::AlignHCenter | Qt::AlignBottom, bottom, &bounds);
            rect.setBottom(rect.bottom() - bounds.height() - 10);
        }
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // Scaling is done in device pixels to stay sharp: an area of 300 x 200 at a ratio of 2
        // gives a target of 600 x 400.
        const QSize target(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
        const QPixmap &picture = m_pictures.at(m_current);
        const QSize fitted = picture.size().scaled(target, Qt::KeepAspectRatio);
        QPixmap &copy = m_scaled[m_current];
        // A picture of 1000 x 500 fits that target as 600 x 300, and the copy is remade only when
        // its size differs. Painting at another size or ratio replaces it, so the next screen
        // paint scales again.
        if (copy.size() != fitted && !picture.isNull() && !target.isEmpty()) {
            copy = picture.scaled(target, Qt::KeepAspectRatio, m_transformMode);
            copy.setDevicePixelRatio(ratio);
        }
        if (!copy.isNull()) {
            // Back to logical units for placing: 600 device pixels at a ratio of 2 are 300.
            const int w = int(copy.width() / copy.devicePixelRatio());
            const int h = int(copy.height() / copy.devicePixelRatio());
            const QPoint corner((rect.left() + rect.right()) / 2 - w / 2,
                                (rect.top() + rect.bottom()) / 2 - h / 2);
            painter.drawPixmap(corner, copy);
            m_lastPictureRect = QRect(corner, QSize(w, h));
        }
    } else if (!m_noImagesText.isEmpty()) {
        painter.drawText(rect, Qt::AlignCenter, m_noImagesText);
    }
    painter.restore();
}

QPixmap MultiImagePanel::getAsPicture(QSize size, double scale)
{
    // No pixels, more than a pixmap can count, or no memory for them: no picture, nothing painted.
    QPixmap picture = blankPicture(size, scale);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    paintTo(painter, QRect(QPoint(0, 0), size));
    return picture;
}

void MultiImagePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintTo(painter, contentsRect());
}

void MultiImagePanel::mousePressEvent(QMouseEvent *event)
{
    if (!m_canZoom) {
        // QWidget's default handler ignores the press, so it can travel on to the parent.
        QFrame::mousePressEvent(event);
        return;
    }
    const qreal r = devicePixelRatioF();
    const int z = m_zoomFactor;
    const QSize contents = contentsRect().size();
    QPixmap enlarged(qRound(contents.width() * z * r), qRound(contents.height() * z * r));
    // With this ratio paintTo lays out at the normal logical size but scales the picture for the
    // larger pixel count. Contents 200 wide with z = 2 and r = 1.5 give 600 pixels, taken from the
    // original picture and not from enlarged screen pixels.
    enlarged.setDevicePixelRatio(z * r);
    enlarged.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&enlarged);
        paintTo(painter, QRect(QPoint(0, 0), contents));
    }
    // Set back only after painting: the same 600 pixels now measure 400 logical units, twice the
    // panel's contents.
    enlarged.setDevicePixelRatio(r);
    m_lensPixmap = enlarged;
    m_lens->resize(199, 199);
    m_lens->setPixmap(enlarged);
    m_lens->show();
    m_lens->setZoomPoint(event->localPos().toPoint());
    m_zooming = true;
    event->accept();
}

// Moves without a pressed button also arrive while tracking is on; the flag keeps them from
// steering the hidden lens.
void MultiImagePanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_zooming)
        m_lens->setZoomPoint(event->localPos().toPoint());
    event->accept();
}

void MultiImagePanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_zooming) {
        m_zooming = false;
        // Both references to the enlarged picture are dropped, here and in the lens, so that its
        // memory is not held between presses.
        m_lensPixmap = QPixmap();
        m_lens->hide();
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}
