#pragma once

// The modal finger image editor: the operator retouches one finger image with a round grey brush
// (undoable stroke by stroke) and, when the finger has an ellipse, moves or reshapes it. After an
// accepted exec() the caller reads imageArea->getIndexedImage(), ellipseSettings->ellipse() and
// ellipseChanged().

#include "ellipse.h"

#include <QDialog>

class EllipsePosSettings;
class EllipsePositionWidget;
class ImageAreaWidget;
class QAction;
class QUndoGroup;
class RColorPicker;
class Ui_EditImageWindow;

class EditImageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit EditImageWindow(QWidget *parent = nullptr);
    ~EditImageWindow() override;

    void setImage(const QImage &image, const Ellipse &ellipse);
    bool ellipseChanged() const;

    ImageAreaWidget *imageArea = nullptr;
    EllipsePosSettings *ellipseSettings = nullptr;

    EllipsePositionWidget *ellipseEditor() const { return m_ellipseEditor; }
    RColorPicker *colorPicker() const { return m_colorPicker; }

    static constexpr int DefaultBrushSize = 24;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void updateButtons();

    void on_SaveAndCloseButton_clicked();
    void on_EditEllipseButton_toggled(bool checked);
    void on_ResetEllipseButton_clicked();

private:
    Ui_EditImageWindow *m_ui = nullptr;
    QUndoGroup *m_undoGroup = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    RColorPicker *m_colorPicker = nullptr;
    EllipsePositionWidget *m_ellipseEditor = nullptr;
    Ellipse m_resetEllipse;
};
