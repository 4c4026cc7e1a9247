/*
 * Shows an environment recording while it runs and passes the operator's commands to the scan
 * controller. Each image reported by imageReceived() becomes one point of area and intensity in
 * the plots, and the controller's waiting time becomes the timer text and the enabled states of
 * two buttons. The full-screen graphs are a separate window fed by this class's two signals, so a
 * value or label is both added to the plots and emitted. attach() has to run before the slots,
 * which use the plots and labels it sets up.
 */
#include "environmentview.h"

#include "calcparams.h"
#include "dialogseam.h"
#include "graphsform.h"
#include "multiplotwidget.h"
#include "programcolors.h"
#include "scanner.h"
#include "utils.h"
#include "utilsgui.h"
#include "wraprowlayout.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

const QString EnvironmentView::PlotSettingsGroup = QStringLiteral("envplotsget");

EnvironmentView::EnvironmentView(QWidget *parent)
    : QWidget(parent)
{
}

void EnvironmentView::attach(Scanner *scanner, bool offline)
{
    m_scanner = scanner;
    m_offline = offline;
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    m_title = findChild<QLabel *>(QStringLiteral("SattrelLabel"));
    m_userName = findChild<QLabel *>(QStringLiteral("EnvironmentUserNameLabel"));
    m_import = findChild<QToolButton *>(QStringLiteral("SattrelImportButton"));
    m_start = findChild<QToolButton *>(QStringLiteral("StartEStateButton"));
    m_stop = findChild<QToolButton *>(QStringLiteral("StopEStateButton"));
    m_settings = findChild<QToolButton *>(QStringLiteral("EnergyStateSettingsButton"));
    m_addLabel = findChild<QToolButton *>(QStringLiteral("AddLabelEStateButton"));
    m_fullScreen = findChild<QToolButton *>(QStringLiteral("EState_OnlyGraphsButton"));
    m_cancel = findChild<QToolButton *>(QStringLiteral("EState_CancelButton"));
    m_waitLabel = findChild<QLabel *>(QStringLiteral("EStateWaitLabel"));
    m_timerLabel = findChild<QLabel *>(QStringLiteral("ViewEStateTimerLabel"));
    auto *buttons = findChild<QHBoxLayout *>(QStringLiteral("EStateButtonsLayout"));
    auto *plotsLayout = findChild<QVBoxLayout *>(QStringLiteral("PlotsLayout"));

    m_plots = new MultiPlotWidget(this);
    m_plots->setObjectName(QStringLiteral("EnvironmentPlots"));
    // Everything is switched off first, then plots 0 and 1 are switched on; the other order would
    // hide them again.
    m_plots->setVisibleAll(false, true);
    m_plots->setVisiblePlot(0, true, true);
    m_plots->setVisiblePlot(1, true, true);
    m_plots->setPrecission(0);
    m_plots->setGraduation(5);
    m_plots->setShowSeconds(true);
    m_plots->addNewPlotData(QStringLiteral("New"));
    plotsLayout->addWidget(m_plots);

    // Offline the plot stack is made but hidden, so the functions that use m_plots need no case of
    // their own.
    if (m_offline) {
        m_plots->hide();
        m_offlineNotice = new QLabel(this);
        m_offlineNotice->setObjectName(QStringLiteral("EnvironmentOfflineNotice"));
        m_offlineNotice->setWordWrap(true);
        m_offlineNotice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_offlineNotice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_offlineNotice->setContentsMargins(1, 1, 1, 1);
        // The inner arg() completes the translated sentence before the outer one puts it into the
        // markup, which keeps the HTML out of the text to translate.
        m_offlineNotice->setText(
            QStringLiteral("<p align=\"center\" style=\"font-size:14pt;\">%1</p>")
                .arg(QCoreApplication::translate(
                         "NewExpWidget",
                         "Calculation and visualization not available in offline mode. Conduct Sattrel scan "
                         "offline and log into the %1 software to view results.")
                         .arg(QStringLiteral("Lumetra"))));
        plotsLayout->addWidget(m_offlineNotice);
        m_import->hide();
        m_fullScreen->hide();
        m_cancel->hide();
    } else {
        m_view = new QToolButton(this);
        m_view->setObjectName(QStringLiteral("selectGraphsBtn"));
        m_view->setText(QCoreApplication::translate("NewExpWidget", "View"));
        m_view->setFocusPolicy(Qt::NoFocus);
        m_view->setProperty("class", QStringLiteral("btn_big"));
        m_view->setIcon(QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")));
        m_view->setIconSize(QSize(24, 24));
        m_view->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_view->setPopupMode(QToolButton::InstantPopup);
        // InstantPopup opens the menu on a plain click, so the arrow that Qt draws for a menu is
        // not needed and its space is removed.
        m_view->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        m_view->setMenu(m_plots->getSelectPlotsMenu());
        // Counted from 0, so the button comes after the first three items of the form's row. It
        // has to be inserted before the row is handed to WrapRowLayout::replace() below.
        buttons->insertWidget(3, m_view);
        // Loaded after the defaults set above, so that they do not overwrite the stored choice.
        m_plots->loadFromConfig(PlotSettingsGroup);
    }
    // The button row goes on further lines where the page is too narrow for it (a long language,
    // a small window): every button keeps its whole text.
    WrapRowLayout::replace(layout, buttons);
    // There is no sample to label yet; waitSecondsChanged() and waitingChanged() enable both
    // buttons once the recording proper runs.
    m_addLabel->setEnabled(false);
    m_fullScreen->setEnabled(false);
    m_waitLabel->hide();
}

EnvironmentView::~EnvironmentView()
{
    // m_plots is null if attach() was never called. Otherwise it is still alive here, since child
    // widgets are deleted only after this body. Offline nothing was loaded, and saving would
    // replace the operator's stored settings with the defaults.
    if (m_plots && !m_offline)
        m_plots->saveToConfig(PlotSettingsGroup);
    // The full-screen graphs have no parent: they go with the page.
    if (m_graphs)
        m_graphs->close();
}

int EnvironmentView::heightForWidth(int width) const
{
    return isHidden() ? -1 : QWidget::heightForWidth(width);
}

GraphsForm *EnvironmentView::graphsForm() const
{
    return m_graphs.data();
}

bool EnvironmentView::refreshFor(int count, int intervalMs)
{
    // Keeps the division below valid: an interval of 0 would divide by zero, and one above 500
    // would make the quotient 0 and the remainder undefined.
    if (intervalMs < 1 || intervalMs > 499)
        return true;
    // The integer quotient is the number of images per redraw. At 100 ms it is 5, so the plots
    // redraw at counts 0, 5 and 10; at 200 ms it is 2, a redraw each 400 ms; at 300 ms it is 1, so
    // each value redraws.
    return count % (500 / intervalMs) == 0;
}

QString EnvironmentView::timerText(int waitSeconds)
{
    const QColor colour = waitSeconds > 0 ? ProgramColors::PRed : ProgramColors::PDarkGreen;
    // The sign is shown by the colour alone: 12 gives 12 seconds in red, -75 gives 75 seconds in
    // green. Widening to 64 bits before abs() keeps the smallest int valid, whose magnitude does
    // not fit an int.
    return QStringLiteral("<font size=\"+3\" color=\"%1\">%2</font>")
        .arg(colour.name(), secondsToTimeString(quint64(std::abs(qint64(waitSeconds))), true));
}

void EnvironmentView::imageReceived()
{
    if (!m_scanner)
        return;
    // The shared pointer keeps this record alive to the end of the function, even if the
    // controller moves on to another one.
    const std::shared_ptr<const CalcParams> record = m_scanner->fingerParameters();
    if (!record)
        return;
    // Asked before the value is added, so the count is 0 for the first sample, which is therefore
    // drawn at once.
    const bool refresh = refreshFor(m_plots->getMaxValuesCount(), m_scanner->captureDelayTime());
    const uint time = m_scanner->imageDateTimeT();
    const int area = record->Area;
    const double midIntensity = record->MidIntensity;
    m_plots->addValues(area, midIntensity, time, refresh);
    // Carries the same refresh flag as the plots, so the full-screen graphs redraw on the same
    // samples.
    emit environmentValuesReceived(area, midIntensity, time, refresh);
    // A scale of 0 means no change: the plots keep the one they have.
    if (const int scale = GraphsForm::scaleForLength(m_plots->getSelectedExpLength(0)))
        m_plots->setScaleX(scale);
}

void EnvironmentView::waitSecondsChanged()
{
    if (!m_scanner)
        return;
    m_timerLabel->setText(timerText(m_scanner->waitSeconds()));
    const bool recording = !m_scanner->isWaiting();
    m_addLabel->setEnabled(recording);
    m_fullScreen->setEnabled(recording);
}

void EnvironmentView::waitingChanged()
{
    if (!m_scanner)
        return;
    const bool waiting = m_scanner->isWaiting();
    m_waitLabel->setVisible(waiting);
    // The recording proper begins: labels and the full-screen graphs need not wait for the next
    // tick of the elapsed time.
    if (!waiting && m_scanner->canStop()) {
        m_addLabel->setEnabled(true);
        m_fullScreen->setEnabled(true);
    }
    // The "Start" label goes on the last sample, so at least one must be plotted. If waiting ends
    // with seconds still left on the countdown, no label is set and started() is not called.
    if (!waiting && m_scanner->waitSeconds() <= 0 && m_plots->getMaxValuesCount() > 0) {
        const QString label = QCoreApplication::translate("NewExpWidget", "Start");
        m_plots->addLabel(label, -1);
        m_plots->started();
        emit environmentLabelAdded(label);
    }
}

void EnvironmentView::prepare()
{
    m_plots->clearAll();
    // Undoes what the previous recording enabled, as the emptied plots have no sample to put a
    // label on.
    m_addLabel->setEnabled(false);
    m_fullScreen->setEnabled(false);
}

void EnvironmentView::startRecording()
{
    if (!m_scanner)
        return;
    // The controller is cleared before the new series starts, and the interval is read after that.
    // It is the same value that imageReceived() uses to thin out the redraws.
    m_scanner->reset();
    m_scanner->startSerie(m_scanner->captureDelayTime(), 0, 5);
}

void EnvironmentView::askToStopRecording()
{
    if (!m_scanner)
        return;
    // Before its first sample a recording keeps nothing: the operator should know that now.
    const QString question = m_scanner->sampleCount() == 0
        ? QCoreApplication::translate(
            "NewExpWidget",
            "Nothing has been recorded yet: a recording stopped now is not kept. Stop experiment ?")
        : QCoreApplication::translate("NewExpWidget", "Stop experiment ?");
    // The question was chosen before the box opened, so a first sample that arrives while it is
    // open does not change the text.
    if (askQuestion(this, QCoreApplication::translate("NewExpWidget", "Experiment"), question))
        m_scanner->stopSerie();
}

void EnvironmentView::askForLabel()
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(QCoreApplication::translate("NewExpWidget", "Label"));
    dialog.setLabelText(QCoreApplication::translate("NewExpWidget", "Please enter label"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(QString());
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    const QString text = dialog.textValue();
    // The controller is tested only now because it can go away while the dialog runs its own event
    // loop; the QPointer is then null. An empty text counts as no label.
    if (text.isEmpty() || !m_scanner)
        return;
    // The position is settled after the dialog closes: samples that arrived while the operator was
    // typing count, so the label goes on the newest one, not on the one shown at the click.
    m_plots->addLabel(text, -1);
    emit environmentLabelAdded(text);
    m_scanner->addLabel(text);
}

void EnvironmentView::showFullScreenGraphs()
{
    // The QPointer turns null when the window is deleted, so a later call makes a new one.
    if (m_graphs) {
        m_graphs->raise();
        return;
    }
    m_graphs = new GraphsForm(m_plots, nullptr);
    m_graphs->setObjectName(QStringLiteral("EnvironmentGraphsForm"));
    // Qt drops these connections when the window is deleted, so opening it again does not deliver
    // values twice.
    connect(this, &EnvironmentView::environmentValuesReceived, m_graphs.data(),
            &GraphsForm::environmentValuesReceived);
    connect(this, &EnvironmentView::environmentLabelAdded, m_graphs.data(),
            &GraphsForm::environmentLabelAdded);
    m_graphs->showFullScreen();
}
