#pragma once

// The brightness histogram of an 8-bit finger image: 256 bars over a strip of each level's display
// colour above its plain grey. Moving the pointer over it marks a level and reports it.

#include <QFrame>
#include <QVector>

#include <array>
#include <memory>

class ImageHistogramWidgetPrivate;

class ImageHistogramWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ImageHistogramWidget(QWidget *parent = nullptr);
    ~ImageHistogramWidget() override;

    // Level i takes the RGB of colors[i] for the first min(size, 256) entries.
    void loadColors(const QVector<unsigned int> &colors, bool repaint);
    void loadHistogram(const QVector<unsigned int> &colors, const std::array<int, 256> &counts);
    int spectrumValue(int level) const;
    int markerLevel() const;
    // The histogram area of the last paint.
    QRect histogramArea() const;

    void paintTo(QPainter &painter, const QRect &rect, bool dark);

signals:
    void histogramSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void moveMarker(int x);

    std::unique_ptr<ImageHistogramWidgetPrivate> d;
};
