#pragma once

// Corrects the finger images of an offline scan that is waiting for upload: the fingers in a
// finger grid, the image editor on a click, a fresh analysis of the edited picture to place its
// centre, and "Save changes" writes the new offline data string into the scan file. Full scans,
// stress tests and one-finger scans can be edited. Created per edit by the upload page; the
// caller runs it modally (through the dialog seam) and deletes it. GUI thread only.

#include "fingertype.h"

#include <QDialog>

#include <memory>

class DataFile;
class FingersGridWidget;
class FingerPanelReceiver;
class QImage;
class Ui_EditOfflineExpDialog;

class EditOfflineExpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditOfflineExpDialog(QWidget *parent = nullptr);
    ~EditOfflineExpDialog() override;

    // Builds the grid for the scan and restores its fingers; false for a scan kind this dialog
    // does not edit or stored images that cannot be restored.
    bool load(const DataFile &file);
    // Puts the grid's offline data string into the document and writes its file; false when
    // the file could not be written.
    bool save(DataFile &file);

    FingersGridWidget *grid() const { return m_grid; }
    bool canSave() const;

    // The centre a fresh analysis gives an edited picture (the image centre when no glow stays).
    static QPointF analysedCentre(const QImage &image);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onEditFingerClicked(FingerType::Type finger);

private:
    FingerPanelReceiver panelReceiver();

    std::unique_ptr<Ui_EditOfflineExpDialog> m_ui;
    FingersGridWidget *m_grid = nullptr;
};
