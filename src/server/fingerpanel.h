#pragma once

// One finger of a finger grid in its least form: the finger's name, its picture and an edit
// button. A click on the picture or the button reports the finger. The unedited picture stays
// available for the editor; an edit shows the new picture without replacing it.

#include "fingertype.h"

#include <QFrame>
#include <QImage>

#include <array>

class QLabel;
class QToolButton;

class FingerPanel : public QFrame
{
    Q_OBJECT

public:
    FingerPanel(FingerType::Type finger, int index, QWidget *parent = nullptr);

    FingerType::Type finger() const { return m_finger; }
    // The panel's entry in its grid's offline finger cache.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    void setOriginalImage(const QImage &image);
    QImage getOriginalImage() const { return m_original; }
    // Shows a new picture; the spectrum is kept for palettes of the full panel.
    void setPicture(const QImage &image, const std::array<int, 256> &spectrum, bool fit, bool update);
    QImage picture() const { return m_picture; }
    const std::array<int, 256> &spectrum() const { return m_spectrum; }

    void setEditing(bool editing);
    bool isEditing() const;
    QToolButton *editButton() const { return m_edit; }

signals:
    void clicked(FingerType::Type finger);
    void editButtonClicked(FingerType::Type finger);
    void removeButtonClicked(FingerType::Type finger);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPicture();

    FingerType::Type m_finger;
    int m_index;
    QImage m_original;
    QImage m_picture;
    std::array<int, 256> m_spectrum {};
    QLabel *m_title = nullptr;
    QLabel *m_image = nullptr;
    QToolButton *m_edit = nullptr;
};
