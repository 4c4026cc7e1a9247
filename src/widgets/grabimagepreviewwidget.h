#pragma once

// The light-blue box a capture page lays over itself, centred and outside its layouts, to show the
// latest device image large during a recording. The page shows, hides, feeds and re-centres it;
// every hide clears it back to "No image".

#include <QWidget>

#include <array>

class FingerPanel;
class QImage;
class QLabel;

class GrabImagePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GrabImagePreviewWidget(QWidget *parent);
    ~GrabImagePreviewWidget() override;

    void reset();
    void setPreviewImage(const QImage &image, const std::array<int, 256> &histogram);
    void setVisible(bool visible) override;
    // Fits 370 x 285 into the parent less 20 pixels on every side, at most 500 wide, centred.
    void resizeToParent();

    FingerPanel *previewPanel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_caption;
    FingerPanel *m_panel;
};
