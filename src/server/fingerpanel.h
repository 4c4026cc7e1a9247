#pragma once

// One finger of a finger grid in its least form: the finger's name, its picture and an edit
// button. A click on the picture or the button reports the finger. The unedited picture stays
// available for the editor; an edit shows the new picture without replacing it.

#include "fingertype.h"

#include <QFrame>
#include <QImage>
#include <QVector>

#include <array>

class QLabel;
class QToolButton;

class FingerParam;

class FingerPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool showFingerName READ showFingerName WRITE setShowFingerName NOTIFY showFingerNameChanged)

public:
    FingerPanel(FingerType::Type finger, int index, QWidget *parent = nullptr);
    // A panel for showing a finger record of a computed scan (no grid entry, no edit button use).
    explicit FingerPanel(QWidget *parent = nullptr);

    // Shows the record's energy picture and name; null shows nothing.
    void load(const FingerParam *param);
    // Shows a text in place of the picture.
    void setText(const QString &text);
    QString text() const;
    // Adds a sector to the selection (once); -1 clears it.
    void setSelectedSector(int sector);
    QVector<int> getSelectedSectors() const { return m_selectedSectors; }
    bool showFingerName() const { return m_showFingerName; }
    void setShowFingerName(bool show);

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
    void showFingerNameChanged();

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
    QVector<int> m_selectedSectors;
    bool m_showFingerName = true;
};
