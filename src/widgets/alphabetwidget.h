#pragma once

// A narrow vertical strip of letters beside the person card list; a click on a letter asks the
// list to jump to it. When the strip is too short the font shrinks down to 8 pixels, then letters
// are left out at even intervals, so the strip never scrolls.

#include <QFrame>
#include <QRect>
#include <QVector>

#include <functional>

// One letter and where it is drawn.
struct AlphaPosition
{
    QChar letter;
    QRect rect;
    bool visible = true;
};

class AlphabetWidget : public QFrame
{
    Q_OBJECT

public:
    explicit AlphabetWidget(QWidget *parent = nullptr);
    ~AlphabetWidget() override;

    void loadAlphabet(const QString &letters);
    QVector<AlphaPosition> letters() const { return m_letters; }
    int currentPixelSize() const { return m_pixelSize; }
    int hoveredIndex() const { return m_hovered; }

    // Lays the letters out in rect: shrinks the pixel size from basePixelSize while that helps and
    // hides letters where it does not. lineHeight gives the line height of a pixel size.
    static int layoutLetters(QVector<AlphaPosition> &letters, const QRect &rect, int basePixelSize,
                             const std::function<int(int)> &lineHeight);

    void paintTo(QPainter &painter, const QRect &rect);

    static constexpr int MinimumPixelSize = 8;

signals:
    void letterClicked(QChar letter);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont letterFont(int pixelSize) const;
    int letterAt(const QPoint &position) const;

    QRect m_laidOutRect;
    QVector<AlphaPosition> m_letters;
    int m_basePixelSize = 12;
    int m_hovered = -1;
    int m_pixelSize = MinimumPixelSize;
};
