/*
 * Loads the offline string of a scan into a finger grid, lets the user change one picture at a
 * time and turns the grid back into a string. The caller runs load() first, then the dialog, and
 * save() once it was accepted. A click on a panel opens the editor; the accepted picture is
 * analysed for its centre, handed to the grid for storing and only then shown on the panel.
 */
#include "editofflineexpdialog.h"

#include "ui_editofflineexpdialog.h"

#include "calcparams.h"
#include "datafile.h"
#include "dialogseam.h"
#include "drawingutils.h"
#include "editimagewindow.h"
#include "ellipse.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "imageareawidget.h"
#include "noisefilter.h"
#include "outsidetext.h"
#include "utilsgui.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>

namespace {
constexpr int SmallestFragment = 30;
constexpr unsigned char AutomaticNoise = 255;
} // namespace

EditOfflineExpDialog::EditOfflineExpDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_EditOfflineExpDialog>())
{
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->setupUi(this);
    // Stays off until onEditFingerClicked has taken an edit; canSave() reads this same state.
    m_ui->SaveButton->setEnabled(false);
    // The button only accepts the dialog; writing the file is left to the caller through save().
    connect(m_ui->SaveButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui->CloseButton, &QToolButton::clicked, this, &QDialog::reject);
}

EditOfflineExpDialog::~EditOfflineExpDialog() = default;

bool EditOfflineExpDialog::canSave() const
{
    return m_ui->SaveButton->isEnabled();
}

FingerPanelReceiver EditOfflineExpDialog::panelReceiver()
{
    return FingerPanelReceiver(this, &EditOfflineExpDialog::onEditFingerClicked,
                               &EditOfflineExpDialog::onEditFingerClicked);
}

bool EditOfflineExpDialog::load(const DataFile &file)
{
    clearLayout(m_ui->ContainerLayout, true);
    // Reset first, so that a scan kind without a grid leaves no pointer to the earlier one.
    m_grid = nullptr;
    const QString offline = file.offlineDataString();
    switch (file.expType()) {
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
        m_grid = new FingersGridWidget(this);
        if (file.expType() == ExperimentTypes::FULL_SCAN)
            m_grid->setupKestoGrid(panelReceiver());
        else
            m_grid->setupTwoFingersGrid(panelReceiver());
        m_ui->ContainerLayout->addWidget(m_grid);
        return m_grid->loadFromOfflineString(offline, 0);
    case ExperimentTypes::ONEFINGER_SCAN: {
        m_grid = new FingersGridWidget(this);
        m_grid->setupOneFingersGridFromOffline(offline, panelReceiver());
        m_ui->ContainerLayout->addWidget(m_grid->makeScrollable());
        // The panels come from the string itself here, so a string that yields none counts as a
        // failed load.
        const bool loaded = m_grid->count() > 0 && m_grid->loadFromOfflineString(offline, 0);
        m_grid->resizeOneFingers();
        return loaded;
    }
    default:
        return false;
    }
}

bool EditOfflineExpDialog::save(DataFile &file)
{
    // The cases below leave by break, not by return, so the wait cursor set here is taken back on
    // each of them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    switch (file.expType()) {
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        file.setOfflineDataString(m_grid ? m_grid->saveToOfflineString() : QString());
        break;
    default:
        file.setOfflineDataString(QString());
        break;
    }
    const bool saved = file.saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

// Falls back to the geometric centre when the picture has no usable 8-bit data: a 320 x 240
// picture needs at least 76800 bytes, otherwise the answer is (160, 120).
QPointF EditOfflineExpDialog::analysedCentre(const QImage &picture)
{
    const QImage image = toGreyIndexedImage(picture);
    QByteArray bytes = imageToByteArray(image);
    if (image.isNull() || image.depth() != 8 || bytes.size() < image.width() * image.height())
        return QPointF(image.width() * 0.5, image.height() * 0.5);
    CalcParams record;
    // The filter gets the local byte array, so the caller's picture is not changed.
    filterImageAndCalcParams(reinterpret_cast<unsigned char *>(bytes.data()), image.width(), image.height(),
                             SmallestFragment, record, AutomaticNoise);
    return QPointF(record.CX, record.CY);
}

void EditOfflineExpDialog::onEditFingerClicked(FingerType::Type finger)
{
    // The signal carries only the finger, so the panel is taken from sender(); a direct call of
    // this slot finds none and does nothing.
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel || panel->getOriginalImage().isNull())
        return;
    auto editor = std::make_unique<EditImageWindow>(this);
    Ellipse none;
    editor->setImage(panel->getOriginalImage(), none);
    if (DialogSeam::exec(editor.get()) != QDialog::Accepted)
        return;
    const QImage edited = editor->imageArea->getIndexedImage();
    if (edited.isNull())
        return;
    if (auto *grid = qobject_cast<FingersGridWidget *>(panel->parentWidget())) {
        const QPointF centre = analysedCentre(edited);
        Ellipse ellipse;
        // Only the centre comes from the analysis; the other three values are passed as 0.
        ellipse.set(centre.x(), centre.y(), 0, 0, 0);
        // An edit that cannot be stored is not shown as made: saving would write the old picture.
        if (!grid->replaceOffline(panel, finger, &ellipse, edited)) {
            DialogSeam::warning(this, tr("Warning"),
                                plainForAutoText(tr("Error saving file %1").arg(grid->cache().folder())));
            return;
        }
    }
    panel->setPicture(edited, calcImageSpectrum(edited), false, true);
    // Reached only after an accepted edit that was not refused by the grid; a cancelled or failed
    // one leaves the button as it was.
    m_ui->SaveButton->setEnabled(true);
}

void EditOfflineExpDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The zero timer runs the resize from the event loop, after this event has been handled; with
    // the grid as context it is dropped if the grid is deleted first.
    if (m_grid)
        QTimer::singleShot(0, m_grid, &FingersGridWidget::resizeOneFingers);
}
