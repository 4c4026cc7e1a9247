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
#include "progressindicator.h"
#include "scanner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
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

CapturePage::CapturePage(Scanner *scanner, const CapturePageSetup &setup, QWidget *parent)
    : QWidget(parent)
    , m_scanner(scanner)
    , m_panelReceiver(setup.panels)
    , m_layout(new QVBoxLayout(this))
    , m_kind(setup.kind)
    , m_prefix(QString::fromLatin1(setup.prefix))
    , m_resetName(QString::fromLatin1(setup.resetName))
{
    setObjectName(QLatin1String(setup.pageName));
    m_layout->setObjectName(QLatin1String(setup.layoutName));

    auto *top = new QHBoxLayout;
    m_title = new QLabel;
    m_title->setObjectName(QLatin1String(setup.titleName));
    setCaptureClass(m_title, QStringLiteral("largetitle"));
    m_userName = new QLabel;
    m_userName->setObjectName(QLatin1String(setup.userNameName));
    setCaptureClass(m_userName, QStringLiteral("title"));
    m_userName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The scan kind's name is the account's option and the names are the cards': plain text.
    m_title->setTextFormat(Qt::PlainText);
    m_userName->setTextFormat(Qt::PlainText);
    m_import = makeButton(QLatin1String(setup.importName), NewExpWidget::tr("Import"), QString());
    m_import->setToolTip(NewExpWidget::tr("Import"));
    m_import->setIcon(QIcon(QStringLiteral(":/images/icons/file-import.svg")));
    top->addWidget(m_title);
    top->addWidget(m_userName, 1);
    top->addWidget(setup.fan);
    top->addWidget(m_import);
    m_layout->addLayout(top);

    m_info = new QLabel;
    m_info->setObjectName(m_prefix + QStringLiteral("_InfoLabel"));
    m_info->setWordWrap(true);

    // The full-scan and stress scan buttons are the device controls' (they carry the finger menus
    // of the ten-finger device and run the capture); the one-image button is the page's.
    if (setup.scan) {
        m_scan = setup.scan;
        m_scan->setText(NewExpWidget::tr("Scan"));
        m_scan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setCaptureClass(m_scan, QStringLiteral("btn-success btn_big"));
        m_scan->setFocusPolicy(Qt::StrongFocus);
    }
}

QToolButton *CapturePage::makeButton(const QString &name, const QString &text, const QString &cls)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    if (!cls.isEmpty())
        setCaptureClass(button, cls);
    return button;
}

QHBoxLayout *CapturePage::addPromptRow(QWidget *leading)
{
    if (!leading) {
        m_layout->addWidget(m_info);
        return nullptr;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(leading);
    row->addWidget(m_info, 1);
    m_layout->addLayout(row);
    return row;
}

void CapturePage::addControlRow(const QList<QWidget *> &afterScan, const QList<QWidget *> &afterAnalyze,
                                bool ellipseUp, const QString &resetText)
{
    auto *controls = new QHBoxLayout;
    if (!m_scan) {
        m_scan = makeButton(m_prefix + QStringLiteral("_GetDataButton"), NewExpWidget::tr("Scan"),
                            QStringLiteral("btn-success btn_big"));
        m_scan->setFocusPolicy(Qt::StrongFocus);
    }
    controls->addWidget(m_scan);
    for (QWidget *w : afterScan)
        controls->addWidget(w);
    m_waitPanel = new QWidget;
    m_waitPanel->setObjectName(m_prefix + QStringLiteral("_WaitPanel"));
    auto *wait = new QHBoxLayout(m_waitPanel);
    auto *spinner = new ProgressIndicator;
    spinner->setObjectName(m_prefix + QStringLiteral("_WaitProgress"));
    spinner->setMinimumWidth(24);
    m_waitLabel = new QLabel(NewExpWidget::tr("Please wait..."));
    m_waitLabel->setObjectName(m_prefix + QStringLiteral("_WaitLabel"));
    wait->addWidget(spinner);
    wait->addWidget(m_waitLabel);
    controls->addWidget(m_waitPanel);
    controls->addStretch(1);
    m_autoClean = new QCheckBox(NewExpWidget::tr("Auto clean"));
    m_autoClean->setObjectName(m_prefix + QStringLiteral("_AutoCleanCheck"));
    m_autoClean->setFocusPolicy(Qt::NoFocus);
    controls->addWidget(m_autoClean);
    m_clean = makeButton(m_prefix + QStringLiteral("_CleanButton"), NewExpWidget::tr("Clean"),
                         QStringLiteral("btn_big"));
    controls->addWidget(m_clean);
    if (ellipseUp) {
        m_ellipseUp = makeButton(m_prefix + QStringLiteral("_EllipseUpButton"),
                                 NewExpWidget::tr("Ellipse up"), QStringLiteral("btn_big"));
        m_ellipseUp->setToolTip(NewExpWidget::tr("Ellipse up"));
        m_ellipseUp->setFixedSize(32, 32);
        m_ellipseUp->setStyleSheet(QStringLiteral("padding: 0"));
        m_ellipseUp->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_ellipseUp->setIcon(QIcon(QStringLiteral(":/images/icons/ellipseup.svg")));
        controls->addWidget(m_ellipseUp);
    }
    m_next = makeButton(m_prefix + QStringLiteral("_NextButton"), NewExpWidget::tr("Analyze"),
                        QStringLiteral("btn-info btn_big"));
    controls->addWidget(m_next);
    for (QWidget *w : afterAnalyze)
        controls->addWidget(w);
    m_reset = makeButton(m_resetName, resetText, QStringLiteral("btn-warning btn_big"));
    controls->addWidget(m_reset);
    m_cancel = makeButton(m_prefix + QStringLiteral("_CancelButton"), NewExpWidget::tr("Cancel"),
                          QStringLiteral("btn-danger btn_big"));
    controls->addWidget(m_cancel);
    m_layout->addLayout(controls);
    m_controls = controls;
    // The further lines of the row, empty (and taking no room) until the row has to wrap; then the
    // controls after the gap move there, at their right end as in the one line.
    for (int line = 0; line < 3; ++line) {
        auto *further = new QHBoxLayout;
        further->addStretch(1);
        m_layout->addLayout(further);
        m_furtherLines << further;
    }
    bool afterGap = false;
    for (int i = 0; i < controls->count(); ++i) {
        QLayoutItem *item = controls->itemAt(i);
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
    if (!m_controls)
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
