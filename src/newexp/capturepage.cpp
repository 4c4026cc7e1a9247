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

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

void setCaptureClass(QWidget *widget, const QString &cls)
{
    widget->setProperty("class", cls);
}

} // namespace

CapturePage::CapturePage(QWidget *parent)
    : QWidget(parent)
{
}

void CapturePage::attachControls(Scanner *scanner, const CapturePageSetup &setup)
{
    m_scanner = scanner;
    m_panelReceiver = setup.panels;
    m_kind = setup.kind;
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
    m_ellipseUp = control<QToolButton>(m_prefix + QStringLiteral("_EllipseUpButton"));
    m_next = control<QToolButton>(m_prefix + QStringLiteral("_NextButton"));
    m_reset = control<QToolButton>(QLatin1String(setup.resetName));
    m_cancel = control<QToolButton>(m_prefix + QStringLiteral("_CancelButton"));
    m_controls = control<QHBoxLayout>(m_prefix + QStringLiteral("ControlsLayout"));

    // The further lines of the row, right below it, empty (and taking no room) until the row has
    // to wrap; then the controls after the gap move there, at their right end as in the one line.
    const int at = m_layout->indexOf(m_controls);
    for (int line = 0; line < 3; ++line) {
        auto *further = new QHBoxLayout;
        further->addStretch(1);
        m_layout->insertLayout(at + 1 + line, further);
        m_furtherLines << further;
    }
    bool afterGap = false;
    for (int i = 0; i < m_controls->count(); ++i) {
        QLayoutItem *item = m_controls->itemAt(i);
        if (item->spacerItem())
            afterGap = true;
        else if (afterGap && item->widget())
            m_wrappingControls << item->widget();
        auto *button = qobject_cast<QToolButton *>(item->widget());
        if (button && button->property("class").toString().contains(QLatin1String("btn_big"))
            && button->toolButtonStyle() != Qt::ToolButtonIconOnly)
            m_rowButtons << button;
    }
    m_lineOfControl.fill(0, m_wrappingControls.size());
}

void CapturePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitControlRow();
}

void CapturePage::fitControlRow()
{
    if (!m_controls || !m_layout)
        return;
    // The width the row asks for is measured with the wide buttons on one line and kept while
    // they are narrow; the width of the narrow buttons on one line is kept while the row wraps.
    if (!m_narrowRow && !m_wrappedRow) {
        m_controls->invalidate();
        m_wideRowWidth = m_controls->sizeHint().width();
    }
    const QMargins margins = m_layout->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const bool narrow = room < m_wideRowWidth;
    setNarrowRow(narrow);
    if (narrow && !m_wrappedRow) {
        // The layout keeps the buttons' sizes from before the new room at their sides.
        m_controls->invalidate();
        m_narrowRowWidth = m_controls->sizeHint().width();
    }
    m_wrappedRow = narrow && room < m_narrowRowWidth;
    placeWrappingControls(m_wrappedRow ? room : -1);
}

void CapturePage::placeWrappingControls(int room)
{
    // Line 0 is the row itself; the controls after its gap fill the further lines in their order,
    // each line as many as fit, the last line the rest.
    QVector<int> lineOf(m_wrappingControls.size(), 0);
    if (room >= 0) {
        const int spacing = m_controls->spacing() >= 0 ? m_controls->spacing() : 6;
        int line = 1;
        int used = 0;
        for (int i = 0; i < m_wrappingControls.size(); ++i) {
            QWidget *control = m_wrappingControls.at(i);
            const int width = control->isHidden() ? 0 : control->sizeHint().width();
            if (used > 0 && width > 0 && used + spacing + width > room && line < m_furtherLines.size()) {
                ++line;
                used = 0;
            }
            if (width > 0)
                used += (used > 0 ? spacing : 0) + width;
            lineOf[i] = line;
        }
    }
    if (lineOf == m_lineOfControl)
        return;
    m_lineOfControl = lineOf;
    for (QWidget *control : qAsConst(m_wrappingControls)) {
        m_controls->removeWidget(control);
        for (QHBoxLayout *further : qAsConst(m_furtherLines))
            further->removeWidget(control);
    }
    for (int i = 0; i < m_wrappingControls.size(); ++i)
        (lineOf.at(i) == 0 ? m_controls : m_furtherLines.at(lineOf.at(i) - 1))
            ->addWidget(m_wrappingControls.at(i));
}

void CapturePage::setNarrowRow(bool narrow)
{
    if (narrow == m_narrowRow)
        return;
    m_narrowRow = narrow;
    for (QToolButton *button : qAsConst(m_rowButtons)) {
        QStringList classes
            = button->property("class").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        classes.removeAll(QStringLiteral("narrow"));
        if (narrow)
            classes << QStringLiteral("narrow");
        setCaptureClass(button, classes.join(QLatin1Char(' ')));
        button->style()->unpolish(button);
        button->style()->polish(button);
        button->updateGeometry();
    }
}

void CapturePage::finishSetup()
{
    Scanner *s = m_scanner;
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
    for (FingersGridWidget *g : findChildren<FingersGridWidget *>())
        g->setOffline(true);
}

void CapturePage::followCanScan()
{
    const bool on = m_scanner->canScan();
    m_scan->setEnabled(on);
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
    const int index = panel && grid()->getPanels().contains(panel) ? grid()->indexOf(panel) : -1;
    if (index < 0)
        return;
    Ellipse ellipse;
    const FingerPanelEllipse &e = panel->ellipse();
    ellipse.set(e.cx, e.cy, e.axisA, e.axisB, e.theta);
    auto editor = std::make_unique<EditImageWindow>(this);
    editor->setImage(m_scanner->fingerImage(index), ellipse);
    if (DialogSeam::exec(editor.get()) != QDialog::Accepted)
        return;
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
    if (FingerPanel *panel = grid()->findPanelByIndex(index))
        panel->ShowUploadOverlay(false, false);
}

void CapturePage::showCapture(FingerPanel *panel, const CalcParams &record)
{
    panel->setPicture(m_scanner->imageFiltered(), record.filtered, true, true);
    panel->setNoiseLevel(record.noiseLevel);
    panel->setShowEditButton(true);
    panel->setEllipse(FingerPanelEllipse { record.CX, record.CY, record.AxisA, record.AxisB, record.Theta });
}
