/*
 * Draws a column of letters fitted to the widget's height and turns mouse positions back into
 * letters. Painting lays the letters out when the rectangle has changed, and hover and click test
 * against the rectangles stored by that layout. Loading new letters therefore only drops the
 * remembered rectangle and asks for a repaint; until then the new letters have empty rectangles
 * and none can be hit.
 */
#include "alphabetwidget.h"

#include "utilsgui.h"

#include <QMouseEvent>
#include <QPainter>

AlphabetWidget::AlphabetWidget(QWidget *parent)
    : QFrame(parent)
    , m_basePixelSize(getFontPixelSize(font(), this))
{
    // Without tracking, move events come only while a button is held, and the highlight would not
    // follow the mouse.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

AlphabetWidget::~AlphabetWidget() = default;

void AlphabetWidget::loadAlphabet(const QString &letters)
{
    m_letters.clear();
    for (const QChar letter : letters)
        m_letters.append(AlphaPosition { letter, QRect(), true });
    m_laidOutRect = QRect();
    m_hovered = -1;
    update();
}

int AlphabetWidget::layoutLetters(QVector<AlphaPosition> &letters, const QRect &rect, int basePixelSize,
                                  const std::function<int(int)> &lineHeight)
{
    // Each layout starts again from the base size, so a strip that has grown gets its larger font
    // back.
    int pixelSize = basePixelSize;
    for (AlphaPosition &position : letters)
        position.visible = true;
    const int number = letters.size();
    int h = lineHeight(pixelSize);
    // Hides k + 1 letters, the first one included. With 26 letters of height 10 in 240 pixels, k
    // is 20 / 10 = 2 and the letters at 0, 8 and 17 go; the other 23 take 230 pixels.
    auto hideEvenly = [&letters, number](int k) {
        for (int j = 0; j <= k; ++j)
            letters[qBound(0, number * j / (k + 1), number - 1)].visible = false;
    };
    // An empty alphabet or a zero line height skips the loop, which divides by h.
    while (number > 0 && h > 0) {
        const int needed = number * h;
        const int available = rect.height();
        if (needed < available)
            break;
        const int k = (needed - available) / h;
        // Losing less than a quarter of the letters is preferred to a smaller font: of 26 letters,
        // up to 5 are hidden at the current size.
        if (k + 1 < number / 4) {
            hideEvenly(k);
            break;
        }
        if (pixelSize > MinimumPixelSize) {
            --pixelSize;
            h = lineHeight(pixelSize);
            continue;
        }
        hideEvenly(k);
        break;
    }
    int top = rect.top();
    for (AlphaPosition &position : letters) {
        // A hidden letter leaves no gap but keeps its former rectangle, so letterAt has to check
        // visible as well.
        if (!position.visible)
            continue;
        position.rect = QRect(rect.left(), top, rect.width(), h);
        top += h;
    }
    return pixelSize;
}

QFont AlphabetWidget::letterFont(int pixelSize) const
{
    QFont letters = font();
    letters.setStyleStrategy(QFont::PreferAntialias);
    letters.setPixelSize(pixelSize);
    return letters;
}

void AlphabetWidget::paintTo(QPainter &painter, const QRect &rect)
{
    if (rect != m_laidOutRect) {
        m_laidOutRect = rect;
        m_pixelSize = layoutLetters(m_letters, rect, m_basePixelSize, [this](int pixelSize) {
            return QFontMetrics(letterFont(pixelSize)).height();
        });
    }
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(letterFont(m_pixelSize));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_letters.size(); ++i) {
        const AlphaPosition &position = m_letters.at(i);
        if (!position.visible)
            continue;
        if (i == m_hovered) {
            painter.fillRect(position.rect, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
        }
        // A letter wider or taller than its cell is drawn whole instead of being cut.
        painter.drawText(position.rect, Qt::AlignCenter | Qt::TextDontClip, QString(position.letter));
    }
    painter.restore();
}

void AlphabetWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    paintTo(painter, contentsRect());
}

int AlphabetWidget::letterAt(const QPoint &position) const
{
    for (int i = 0; i < m_letters.size(); ++i) {
        if (m_letters.at(i).visible && m_letters.at(i).rect.contains(position))
            return i;
    }
    return -1;
}

void AlphabetWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int index = letterAt(event->localPos().toPoint());
    // Repaints only when the mouse reaches another letter, not on each move.
    if (index != m_hovered) {
        m_hovered = index;
        update();
    }
    event->accept();
}

void AlphabetWidget::leaveEvent(QEvent *event)
{
    m_hovered = -1;
    update();
    event->accept();
}

void AlphabetWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = letterAt(event->localPos().toPoint());
    if (index >= 0)
        emit letterClicked(m_letters.at(index).letter);
}
