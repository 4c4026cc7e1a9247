#pragma once

// The modal finger image editor in its least form: the picture in an ImageAreaWidget where the
// user erases stray glow, and OK / Cancel. Accepted means the edited picture is to be taken.

#include <QDialog>

class Ellipse;
class ImageAreaWidget;

class EditImageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit EditImageWindow(QWidget *parent = nullptr);

    // The ellipse is shown to the user only in the full editor; this form keeps the picture.
    void setImage(const QImage &image, const Ellipse &ellipse);
    ImageAreaWidget *imageArea() const { return m_area; }

private:
    ImageAreaWidget *m_area = nullptr;
};
