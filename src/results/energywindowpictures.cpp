// Pictures of the full-scan window's pages: one page at a time, or all of them into one folder.

#include "aurachakraspage.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "biorhythmsform.h"
#include "biorhythmspage.h"
#include "chakrawidget.h"
#include "datafile.h"
#include "diagramspage.h"
#include "diagramwidget.h"
#include "dialogseam.h"
#include "doshaswidget.h"
#include "energywindow.h"
#include "fingersgridwidget.h"
#include "fingerspage.h"
#include "lifestylewidget.h"
#include "outsidetext.h"
#include "personalitypage.h"
#include "qplotwidget.h"
#include "radardiagramwidget.h"
#include "sebcontainerwidget.h"
#include "selectdirdialog.h"
#include "spineteethpage.h"
#include "teethwidget.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QDir>
#include <QPixmap>
#include <QToolButton>

namespace {

// Draws the widget with its children as they look now. The format is given explicitly, so the file
// is a PNG even if the user typed a name without that extension. False means that nothing usable
// was written.
bool saveGrab(QWidget *widget, const QString &name)
{
    return widget->grab().save(name, "PNG");
}

} // namespace

// "Teeth" becomes "(teeth)". The text comes from the interface, so the suffix follows the language
// of the labels.
QString EnergyWindow::derivedSuffix(const QString &text) const
{
    return QStringLiteral("(") + text.toLower() + QStringLiteral(")");
}

// Common path of the single picture buttons: propose a name, ask the user, then call write with
// the chosen path. The callback runs before this method returns, so it may use what the caller
// captured. It must return false on failure, since that is what brings up the warning.
void EnergyWindow::saveSinglePicture(const QString &title, const QString &suffix,
                                     const std::function<bool(const QString &)> &write)
{
    // The suffix may hold label text, so the proposed name is cleaned up before it reaches the
    // dialog.
    const QString defaultName = sanitizeFileName(getDefaultSaveFileName(QStringLiteral("png"), suffix));
    const QString name = getSaveFileName(this, title, defaultName, tr("PNG files (*.png)"));
    // An empty name means the dialog was cancelled: nothing is written and no warning appears.
    if (name.isEmpty())
        return;
    if (!write(name))
        DialogSeam::warning(this, title,
                            plainForAutoText(tr("The picture could not be saved:\n%1").arg(name)));
}

void EnergyWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    saveSinglePicture(tr("Save energy field"), tr("(energy field)"), [this](const QString &name) {
        return m_auraChakras->aura()->saveAsPicture(name, QSize(), false, false,
                                                    m_auraChakras->aura()->imagePalette());
    });
}

void EnergyWindow::on_ChakraSaveAsPictureButton_clicked()
{
    saveSinglePicture(
        tr("Save as picture"), derivedSuffix(m_ui->actionChakras->text()), [this](const QString &name) {
            // The result is kept in a variable so that the focus can go back to the chakra widget
            // after the write, whether it worked or not.
            const bool written = m_auraChakras->chakra()->saveAsPicture(name, QSize(), false, false);
            m_auraChakras->chakra()->setFocus(Qt::OtherFocusReason);
            return written;
        });
}

void EnergyWindow::on_DiagramSaveAsPictureButton_clicked()
{
    // Read once, before the dialog, and captured by value: the suffix and the chosen diagram then
    // agree whatever happens to the button in between.
    const bool area = m_ui->AreaDiagramButton->isChecked();
    saveSinglePicture(tr("Save as picture"), area ? tr("(area diagram)") : tr("(energy diagram)"),
                      [this, area](const QString &name) {
                          DiagramWidget *diagram = area ? m_diagrams->area() : m_diagrams->energy();
                          const bool written = diagram->saveAsPicture(name, QSize(), false);
                          diagram->setFocus(Qt::OtherFocusReason);
                          return written;
                      });
}

void EnergyWindow::on_BalanceSaveAsPictureButton_clicked()
{
    // toLower() is applied after the system name is inserted, so the name is lowered too:
    // "Nervous" gives "(balance nervous)".
    saveSinglePicture(tr("Save as picture"), tr("(balance %1)").arg(m_balance->getCurrentSystem()).toLower(),
                      [this](const QString &name) {
                          return m_balance->getAsPixmap(QSize(-1, -1), 1.0, false, true).save(name, "PNG");
                      });
}

// This page and the yin yang page are grabbed as plain widgets, so the picture has the size and
// state they have on screen.
void EnergyWindow::on_ScreenSaveAsPictureButton_clicked()
{
    saveSinglePicture(tr("Save as picture"), tr("(organs energy)"),
                      [this](const QString &name) { return saveGrab(m_ui->ScreenWidget, name); });
}

void EnergyWindow::on_YinYangSaveAsPictureButton_clicked()
{
    saveSinglePicture(tr("Save as picture"), tr("(yin yang)"),
                      [this](const QString &name) { return saveGrab(m_ui->YinYangWidget, name); });
}

void EnergyWindow::on_VertebrasSaveAsPictureButton_clicked()
{
    saveSinglePicture(
        tr("Save as picture"), derivedSuffix(m_ui->actionVertebras->text()),
        [this](const QString &name) { return m_spineTeeth->spinePagePicture().save(name, "PNG"); });
}

void EnergyWindow::on_DoshasSaveAsPictureButton_clicked()
{
    saveSinglePicture(
        tr("Save as picture"), derivedSuffix(m_ui->actionDoshas->text()),
        [this](const QString &name) { return m_personality->doshas()->saveAsPicture(name, QSize(), false); });
}

void EnergyWindow::on_TeethSaveAsPictureButton_clicked()
{
    saveSinglePicture(
        tr("Save as picture"), derivedSuffix(m_ui->actionTeeth->text()),
        [this](const QString &name) { return m_spineTeeth->teeth()->saveAsPicture(name, QSize()); });
}

void EnergyWindow::on_LifestyleSaveAsPictureButton_clicked()
{
    saveSinglePicture(
        tr("Save as picture"), derivedSuffix(m_ui->actionLifestyle->text()),
        [this](const QString &name) { return m_personality->lifestyle()->saveAsPicture(name, QSize()); });
}

void EnergyWindow::on_EnneagramSaveAsPictureButton_clicked()
{
    saveSinglePicture(tr("Save as picture"), derivedSuffix(m_ui->actionEnneagram->text()),
                      [this](const QString &name) {
                          return m_personality->enneagram()->saveAsPicture(name, QSize(), false, false);
                      });
}

void EnergyWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    saveSinglePicture(
        tr("Save as picture"), derivedSuffix(m_ui->AnalysisHeaderLabel->text()),
        [this](const QString &name) { return m_analysisBars->saveAsPicture(name, QSize(), false); });
}

void EnergyWindow::on_BiorhytmsSaveAsPictureButton_clicked()
{
    saveSinglePicture(tr("Save as picture"), tr("(biorhythms)"),
                      [this](const QString &name) { return m_biorhythms->savePicture(name); });
}

void EnergyWindow::on_FingersSaveAsPictureButton_clicked()
{
    saveSinglePicture(tr("Save as picture"), tr("(fingers)"),
                      [this](const QString &name) { return m_fingers->grid()->saveAsPicture(name, false); });
}

// Writes the pictures one after the other into the folder, without asking about names or existing
// files. Returns the names that failed, so an empty list means that no attempted picture failed. A
// failure does not stop the rest.
QStringList EnergyWindow::saveAllPictures(const QString &folder)
{
    using Writer = std::function<bool(const QString &)>;
    // One picture to write: the action decides whether it is wanted, the suffix tells its file
    // from the others, and write does the work.
    struct Job
    {
        QAction *action;
        QString suffix;
        Writer write;
    };
    // A picture is exported only if it has an entry here, and the order is that of writing. The
    // diagram action appears twice because its page has two charts; their different suffixes keep
    // the second file from replacing the first.
    const QList<Job> jobs {
        { m_ui->actionEnergy_field, tr("(energy field)"),
          [this](const QString &n) {
              // The third argument is true here but false for the single picture button, so the
              // two calls should not be merged without care.
              return m_auraChakras->aura()->saveAsPicture(n, QSize(), true, false,
                                                          m_auraChakras->aura()->imagePalette());
          } },
        { m_ui->actionAnalysis, derivedSuffix(m_ui->AnalysisHeaderLabel->text()),
          [this](const QString &n) { return m_analysisBars->saveAsPicture(n, QSize(), false); } },
        { m_ui->actionBiorhythms, tr("(biorhythms)"),
          [this](const QString &n) { return m_biorhythms->savePicture(n); } },
        { m_ui->actionChakras, derivedSuffix(m_ui->actionChakras->text()),
          [this](const QString &n) {
              return m_auraChakras->chakra()->saveAsPicture(n, QSize(), false, false);
          } },
        { m_ui->actionDiagram, tr("(area diagram)"),
          [this](const QString &n) { return m_diagrams->area()->saveAsPicture(n, QSize(), false); } },
        { m_ui->actionDiagram, tr("(energy diagram)"),
          [this](const QString &n) {
              // The overlay is switched off for the picture and updated again before the result is
              // returned, so a failed write does not leave it off.
              m_diagrams->setHealthOverlay(false);
              const bool written = m_diagrams->energy()->saveAsPicture(n, QSize(), false);
              m_diagrams->updateHealthOverlay();
              return written;
          } },
        { m_ui->actionFingers, tr("(fingers)"),
          [this](const QString &n) { return m_fingers->grid()->saveAsPicture(n, false); } },
        { m_ui->actionBalance, tr("(organs balance)"),
          [this](const QString &n) {
              // Passes true where the single picture button passes false, and the suffix names no
              // single system.
              return m_balance->getAsPixmap(QSize(-1, -1), 1.0, true, true).save(n, "PNG");
          } },
        { m_ui->actionVertebras, derivedSuffix(m_ui->actionVertebras->text()),
          [this](const QString &n) { return m_spineTeeth->spinePagePicture().save(n, "PNG"); } },
        { m_ui->actionDoshas, derivedSuffix(m_ui->actionDoshas->text()),
          [this](const QString &n) { return m_personality->doshas()->saveAsPicture(n, QSize(), false); } },
        { m_ui->actionTeeth, derivedSuffix(m_ui->actionTeeth->text()),
          [this](const QString &n) { return m_spineTeeth->teeth()->saveAsPicture(n, QSize()); } },
        { m_ui->actionLifestyle, derivedSuffix(m_ui->actionLifestyle->text()),
          [this](const QString &n) { return m_personality->lifestyle()->saveAsPicture(n, QSize()); } },
        { m_ui->actionEnneagram, derivedSuffix(m_ui->actionEnneagram->text()),
          [this](const QString &n) {
              return m_personality->enneagram()->saveAsPicture(n, QSize(), false, false);
          } },
    };
    QStringList failed;
    // Taken once before the loop. Membership of the tool bar is tested, not visibility.
    const QList<QAction *> toolBar = m_ui->mainToolBar->actions();
    for (const Job &job : jobs) {
        // A hidden page keeps its action on the tool bar: its picture shows what its chart holds.
        if (!toolBar.contains(job.action))
            continue;
        const QString wanted = getDefaultSaveFileName(QStringLiteral("png"), job.suffix);
        // Names come partly from account options and the person's card: they stay in the folder.
        const QString name = joinInsideFolder(folder, wanted);
        // An empty name means that the wanted name could not be joined to the folder. The || then
        // skips the write, and the wanted name is reported because there is no path to show.
        if (name.isEmpty() || !job.write(name))
            failed << (name.isEmpty() ? wanted : name);
    }
    return failed;
}

// Asks for one folder and leaves the work to saveAllPictures(). The user hears back only if
// something failed.
void EnergyWindow::on_EnergyFieldSaveAllPicturesButton_clicked()
{
    const QString folder
        = SelectDirDialog::path(tr("Select a directory to save the pictures"), QString(), this);
    if (folder.isEmpty())
        return;
    // The folder is made absolute first, so the joined names and the list of failures hold full
    // paths.
    const QStringList failed = saveAllPictures(QDir(folder).absolutePath());
    if (!failed.isEmpty())
        DialogSeam::warning(this, tr("Save all pictures"),
                            tr("These pictures could not be saved:\n%1").arg(failed.join(QLatin1Char('\n'))));
}
