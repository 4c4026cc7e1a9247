#pragma once

// The animated busy spinner: twelve fading capsules turning around the centre. Showing the
// widget starts it, hiding stops it.

#include <QWidget>

class ProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay NOTIFY animationDelayChanged)

public:
    explicit ProgressIndicator(QWidget *parent = nullptr);
    ~ProgressIndicator() override;

    // The capsule geometry for a side length s (the smaller of width and height).
    struct Geometry
    {
        int outerRadius;
        int innerRadius;
        int length;
        int width;
        int cornerRadius;
    };
    static Geometry geometryFor(int side);

    bool isAnimated() const;
    int animationDelay() const { return m_delay; }
    int angle() const { return m_angle; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    void paintTo(QPainter &painter, const QRect &rect) const;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);

signals:
    void animationDelayChanged();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    int m_delay = 70;
};
