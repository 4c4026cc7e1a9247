/*
 * Ties the controls that the kinds of capture page share to the scan controller. attachControls()
 * looks the widgets up by object name and keeps their pointers, and finishSetup() wires the
 * buttons that only pass a click on. After that, state flows from the controller into the widgets
 * through the follow functions, while an image edit flows back from a panel through the editor
 * dialog. attachControls() has to run first, because the functions after it work on the pointers
 * it stored.
 */
#include "capturepage.h"

#include "calcparams.h"
#include "dialogseam.h"
#include "editimagewindow.h"
#include "ellipse.h"
#include "ellipsepossettings.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "imageareawidget.h"
#include "newexpwidget.h"
#include "scanner.h"
#include "wraprowlayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

CapturePage::CapturePage(QWidget *parent)
    : QWidget(parent)
{
}

void CapturePage::attachControls(Scanner *scanner, const CapturePageSetup &setup)
{
    m_scanner = scanner;
    m_panelReceiver = setup.panels;
    m_kind = setup.kind;
    // Set before the lookups below, which build their names from it: a prefix "X" gives
    // "X_InfoLabel", but the control row is "XControlsLayout", without the underscore.
    m_prefix = QString::fromLatin1(setup.prefix);
    m_layout = qobject_cast<QVBoxLayout *>(layout());
    m_title = control<QLabel>(QLatin1String(setup.titleName));
    m_userName = control<QLabel>(QLatin1String(setup.userNameName));
    m_import = control<QToolButton>(QLatin1String(setup.importName));
    m_info = control<QLabel>(m_prefix + QStringLiteral("_InfoLabel"));
    m_scan = control<QToolButton>(m_prefix + QStringLiteral("_GetDataButton"));
    m_waitPanel = control<QWidget>(m_prefix + QStringLiteral("_WaitPanel"));
    m_waitLabel = control<QLabel>(m_prefix + QStringLiteral("_WaitLabel"));
    m_autoClean = control<QCheckBox>(m_prefix + QStringLiteral("_AutoCleanCheck"));
    m_clean = control<QToolButton>(m_prefix + QStringLiteral("_CleanButton"));
    // May be null, as findChild() returns null for a name the form lacks; finishSetup() and
    // updateAnalyzeState() therefore test it.
    m_ellipseUp = control<QToolButton>(m_prefix + QStringLiteral("_EllipseUpButton"));
    m_next = control<QToolButton>(m_prefix + QStringLiteral("_NextButton"));
    m_reset = control<QToolButton>(QLatin1String(setup.resetName));
    m_cancel = control<QToolButton>(m_prefix + QStringLiteral("_CancelButton"));
    // The control row goes on further lines where the page is too narrow for it (a long
    // language, a small window): every control keeps its whole text, and the row never makes the
    // page wider than its widest control.
    m_controls = WrapRowLayout::replace(m_layout, control<QHBoxLayout>(m_prefix + QStringLiteral("ControlsLayout")));
}

int CapturePage::heightForWidth(int width) const
{
    // -1 is Qt's answer for "no preferred height". isHidden() is true only for a page hidden
    // itself, so a page whose window is not shown yet still reports its height.
    return isHidden() ? -1 : QWidget::heightForWidth(width);
}

void CapturePage::finishSetup()
{
    Scanner *s = m_scanner;
    // clicked comes from the user only, not from setChecked(), so followAutoClean() can update the
    // box without sending the value back to the controller.
    connect(m_autoClean, &QCheckBox::clicked, s, &Scanner::setAutoClean);
    connect(m_clean, &QToolButton::clicked, s, &Scanner::cleanImages);
    connect(m_next, &QToolButton::clicked, s, &Scanner::calculate);
    connect(m_reset, &QToolButton::clicked, s, &Scanner::reset);
    if (m_ellipseUp)
        connect(m_ellipseUp, &QToolButton::clicked, s, &Scanner::ellipseUp);
}

bool CapturePage::isCurrent() const
{
    return m_scanner->currentMode() == m_kind;
}

void CapturePage::setTitle(const QString &title)
{
    m_title->setText(title);
}

void CapturePage::setPrompt(const QString &text)
{
    m_info->setText(text);
}

void CapturePage::setUserNames(const QString &names)
{
    m_userName->setText(names);
}

void CapturePage::setOffline()
{
    m_import->hide();
    m_cancel->hide();
    // Reaches only the grids that exist at this moment, so the kind's attach has to have made its
    // grid before.
    for (FingersGridWidget *g : findChildren<FingersGridWidget *>())
        g->setOffline(true);
}

void CapturePage::followCanScan()
{
    const bool on = m_scanner->canScan();
    m_scan->setEnabled(on);
    // A focused button is pressed by the space bar, which the scan prompt offers to the operator.
    // The test for the current kind keeps the other pages from taking the focus.
    if (on && isCurrent())
        m_scan->setFocus();
}

void CapturePage::followCanReset()
{
    m_reset->setEnabled(m_scanner->canReset());
}

void CapturePage::updateAnalyzeState()
{
    const bool on = m_scanner->canAnalyze();
    m_next->setEnabled(on);
    if (m_ellipseUp)
        m_ellipseUp->setEnabled(on);
}

void CapturePage::followWaiting()
{
    m_waitPanel->setVisible(m_scanner->isWaiting());
}

void CapturePage::followScanning()
{
    if (!isCurrent())
        return;
    // Replaces a countdown text that followWaitSeconds() may have left in the label.
    m_waitLabel->setText(NewExpWidget::tr("Please wait..."));
    m_waitPanel->setVisible(m_scanner->scanning());
}

void CapturePage::followWaitSeconds()
{
    if (isCurrent())
        m_waitLabel->setText(NewExpWidget::tr("Please wait %1 seconds...").arg(m_scanner->waitSeconds()));
}

void CapturePage::followAutoClean()
{
    m_autoClean->setChecked(m_scanner->autoClean());
}

void CapturePage::followAutoCleanEnabled()
{
    m_autoClean->setEnabled(m_scanner->autoCleanEnabled());
}

void CapturePage::followCleanEnabled()
{
    m_clean->setEnabled(m_scanner->cleanImagesEnabled());
}

void CapturePage::editFinger(FingerPanel *panel, FingerType::Type finger)
{
    // The panel's place in the grid is also the controller's image number, used below both to
    // fetch the picture and to return the edit.
    const int index = panel && grid()->getPanels().contains(panel) ? grid()->indexOf(panel) : -1;
    if (index < 0)
        return;
    Ellipse ellipse;
    const FingerPanelEllipse &e = panel->ellipse();
    ellipse.set(e.cx, e.cy, e.axisA, e.axisB, e.theta);
    // The pointer deletes the dialog on each way out, a cancelled edit included, rather than
    // leaving it to the page as its parent.
    auto editor = std::make_unique<EditImageWindow>(this);
    editor->setImage(m_scanner->fingerImage(index), ellipse);
    if (DialogSeam::exec(editor.get()) != QDialog::Accepted)
        return;
    // A local copy handed over by address: the pointer is valid only during the call to the
    // controller.
    Ellipse edited;
    edited.assign(editor->ellipseSettings->ellipse());
    m_scanner->editFinger(finger, index, editor->imageArea->getIndexedImage(), editor->ellipseChanged(),
                          &edited);
}

void CapturePage::startUpload(int index)
{
    if (FingerPanel *panel = grid()->findPanelByIndex(index))
        panel->ShowUploadOverlay(true, false);
}

void CapturePage::endUpload(int index, bool)
{
    // The overlay is taken down in the same way whether or not the upload failed; the flag is left
    // to overrides.
    if (FingerPanel *panel = grid()->findPanelByIndex(index))
        panel->ShowUploadOverlay(false, false);
}

void CapturePage::showCapture(FingerPanel *panel, const CalcParams &record)
{
    // The picture is the controller's current one while the numbers come from the record, so both
    // must belong to the same image, or the ellipse would not fit the picture.
    panel->setPicture(m_scanner->imageFiltered(), record.filtered, true, true);
    panel->setNoiseLevel(record.noiseLevel);
    panel->setShowEditButton(true);
    panel->setEllipse(FingerPanelEllipse { record.CX, record.CY, record.AxisA, record.AxisB, record.Theta });
}
