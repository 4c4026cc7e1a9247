#pragma once

// Asks for an exact picture size in pixels (1 to 15000 each), optionally keeping the ratio of the
// size it was opened with. Opening the dialog changes nothing: the boxes are connected after
// their starting values are set.

#include <QDialog>
#include <QSize>

#include <optional>

class QCheckBox;
class QSpinBox;

class ResizeImageDialog : public QDialog
{
    Q_OBJECT

public:
    ResizeImageDialog(QWidget *parent, QSize size);

    // The chosen size when accepted; the given size when cancelled. Runs through the dialog seam.
    static QSize getNewSize(QWidget *parent, QSize size);
    // The chosen size when accepted, even the size it was opened with; none when cancelled.
    static std::optional<QSize> askNewSize(QWidget *parent, QSize size);

    QSpinBox *widthBox() const { return m_widthBox; }
    QSpinBox *heightBox() const { return m_heightBox; }
    QCheckBox *keepRatioBox() const { return m_keepRatioBox; }

    static constexpr int MaxSide = 15000;

private slots:
    void widthChanged(int width);
    void heightChanged(int height);
    void aspectChanged(bool value);

private:
    QSpinBox *m_widthBox;
    QSpinBox *m_heightBox;
    QCheckBox *m_keepRatioBox;
    QSize m_startSize;
    bool m_updating = false;
};
