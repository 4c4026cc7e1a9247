#include "newexperimentwindow.h"

#include "datecombowidget.h"
#include "devicecontroller.h"
#include "dialogseam.h"
#include "drawingutils.h"
#include "newexpwidget.h"
#include "singleton.h"
#include "ui_newexperimentwindow.h"
#include "userdata.h"
#include "utilsgui.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr QSize ScanPageRoom(1000, 720);

QString offlineScanButtonText(const QString &option, const QString &fallback)
{
    const QString text = Singleton<UserData>::instance()->getTranslated(QStringLiteral("scan"), option);
    return text.isEmpty() ? fallback : text;
}

} // namespace

NewExperimentWindow::NewExperimentWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_NewExperimentWindow>())
{
    setRTL(this);
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->setupUi(this);

    setAttribute(Qt::WA_DeleteOnClose);

    m_ui->TopLogoLabel->setPixmap(loadPixmapFromResource(QStringLiteral(":/images/logo.png")));
    // Set again so that the "class" properties of the form are matched.
    setStyleSheet(styleSheet());
    centerWindowOnDesktop(this);

    m_birthday = new DateComboWidget(0, this);
    m_birthday->setObjectName(QStringLiteral("BirthdayEdit"));
    m_ui->BirthDayControlLayout->insertWidget(0, m_birthday);
    m_ui->BirthDayControlLayout->setStretch(0, 1);
    m_ui->BirthDayControlLayout->setStretch(1, 1);

    // The page captures from the program's controller.
    m_page = new NewExpWidget(true, this);
    connect(m_page, &NewExpWidget::expEnded, this, &NewExperimentWindow::expEnded);
    m_ui->expContainerLayout->addWidget(m_page);
    m_ui->stackedWidget->setCurrentWidget(m_ui->SelectModePage);

    addAction(m_ui->actionImportOldFiles);
    m_ui->FullScanButton->setText(
        offlineScanButtonText(QStringLiteral("full_scan_name"), m_ui->FullScanButton->text()));
    m_ui->QuickScanButton->setText(
        offlineScanButtonText(QStringLiteral("stress_test_name"), m_ui->QuickScanButton->text()));
    m_ui->OneFingerScanButton->setText(
        offlineScanButtonText(QStringLiteral("one_finger_name"), m_ui->OneFingerScanButton->text()));
    m_ui->SattrelButton->setText(
        offlineScanButtonText(QStringLiteral("environment_name"), m_ui->SattrelButton->text()));
}

void NewExperimentWindow::showEvent(QShowEvent *event)
{
    // The form's least size holds English; the names of the kinds of scan in a long language need
    // a wider row (measured once the style has sized the buttons), which the window then takes
    // instead of cutting them.
    const QSize least = minimumSize().expandedTo(minimumSizeHint());
    if (least != minimumSize()) {
        const QSize before = size();
        setMinimumSize(least);
        if (size() != before)
            centerWindowOnDesktop(this);
    }
    QDialog::showEvent(event);
}

NewExperimentWindow::~NewExperimentWindow() = default;

void NewExperimentWindow::on_FullScanButton_clicked()
{
    checkAndBegin(ExperimentTypes::FULL_SCAN);
}

void NewExperimentWindow::on_QuickScanButton_clicked()
{
    checkAndBegin(ExperimentTypes::STRESSTEST_SCAN);
}

void NewExperimentWindow::on_SattrelButton_clicked()
{
    checkAndBegin(ExperimentTypes::ENVIRONMENT_SCAN);
}

void NewExperimentWindow::on_OneFingerScanButton_clicked()
{
    checkAndBegin(ExperimentTypes::ONEFINGER_SCAN);
}

void NewExperimentWindow::on_CalibrationButton_clicked()
{
    begin(ExperimentTypes::CALIBRATION_SCAN);
}

void NewExperimentWindow::checkAndBegin(ExperimentTypes::Type type)
{
    if (type != ExperimentTypes::CALIBRATION_SCAN) {
        const QString name = m_ui->InfoNameEdit->text();
        if (name.trimmed().isEmpty()) {
            DialogSeam::information(this, tr("Additional info"), tr("Please enter name"));
            m_ui->InfoNameEdit->setFocus();
            return;
        }
        m_page->setScanNames(name);
        m_page->setUserName(name.trimmed());
        m_page->setUserSex(m_ui->InfoMaleButton->isChecked() ? 0 : 1);
        m_page->setUserBirthday(m_birthday->getDate());
    }
    begin(type);
}

void NewExperimentWindow::begin(ExperimentTypes::Type type)
{
    m_kind = int(type);
    m_page->beginNewExperiment(type);
    m_ui->stackedWidget->setCurrentWidget(m_ui->ExperimentPage);
    // The capture pages need room for their panels, far more than the person entry: the dialog
    // grows (never shrinks) to that room, within the screen.
    QSize now = size().expandedTo(sizeHint()).expandedTo(ScanPageRoom);
    if (const QScreen *screen = this->screen()) {
        const QSize frame = frameGeometry().size() - size();
        now = now.boundedTo(screen->availableSize() - frame).expandedTo(size());
    }
    // A resize there and back makes the dialog lay out the page it now shows.
    resize(now + QSize(1, 1));
    resize(now);
    // Grown from where the person entry stood it could reach past the screen's edge.
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        if (!room.contains(frameGeometry()))
            centerWindowOnDesktop(this);
    }
}

void NewExperimentWindow::expEnded(bool iscalc, bool)
{
    if (!iscalc)
        return;
    if (m_kind != int(ExperimentTypes::CALIBRATION_SCAN))
        DialogSeam::information(
            this, windowTitle(),
            tr("Scan has been saved. To see the results, log into the software and click <b>Upload</b>."));
    m_ui->stackedWidget->setCurrentWidget(m_ui->SelectModePage);
}

void NewExperimentWindow::on_actionImportOldFiles_triggered()
{
    if (m_ui->stackedWidget->currentWidget() == m_ui->ExperimentPage)
        m_page->processImportEvent();
}

bool NewExperimentWindow::refuseWhileScanning()
{
    if (!m_page->isExpStarted())
        return false;
    DialogSeam::information(this, windowTitle(), tr("Please stop the experiment."));
    return true;
}

void NewExperimentWindow::closeEvent(QCloseEvent *event)
{
    if (refuseWhileScanning()) {
        event->ignore();
        return;
    }
    event->accept();
}

void NewExperimentWindow::reject()
{
    if (!refuseWhileScanning())
        QDialog::reject();
}
