#include "singleexperimentwindow.h"

#include "appconfig.h"
#include "datafile.h"
#include "dialogseam.h"
#include "outsidetext.h"
#include "ui_singleexperimentwindow.h"
#include "viewexpwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>

namespace {
const QString GeometryKey = QStringLiteral("sewin/geometry_se");
}

SingleExperimentWindow::SingleExperimentWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::SingleExperimentWindow>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_viewer = new ViewExpWidget;
    // This window already stands alone.
    m_viewer->fullViewButton()->hide();
    m_ui->MainLayout->addWidget(m_viewer);
    const QByteArray geometry = AppConfig::instance()->value(GeometryKey).toByteArray();
    // Without a stored geometry the window keeps its form's size.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

SingleExperimentWindow::~SingleExperimentWindow()
{
    AppConfig::instance()->setValue(GeometryKey, saveGeometry());
}

bool SingleExperimentWindow::loadFile(const QString &fileName)
{
    // The file keeps its own person data and note: it is no entry of the account's lists, and
    // belongs to no card (-1).
    if (!m_viewer->loadFile(fileName))
        return false;
    setWindowTitle(QFileInfo(fileName).fileName());
    return true;
}

SingleExperimentWindow *SingleExperimentWindow::openFile(const QString &fileName, QWidget *messageParent)
{
    auto *window = new SingleExperimentWindow;
    if (!window->loadFile(fileName)) {
        const QString error = window->viewer()->errorString();
        delete window;
        DialogSeam::warning(messageParent, tr("Open"), plainForAutoText(error)); // names a file
        return nullptr;
    }
    window->show();
    window->bringToFront();
    // A file handed over by a second copy of the program is opened before the main window is
    // brought forward for the same message; the file's window goes on top again after that.
    QTimer::singleShot(0, window, &SingleExperimentWindow::bringToFront);
    return window;
}

void SingleExperimentWindow::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void SingleExperimentWindow::on_actionSave_triggered()
{
    m_viewer->saveAs();
}

void SingleExperimentWindow::on_actionInfo_triggered()
{
    if (!m_viewer->showProperties(true))
        return;
    if (!m_viewer->save())
        DialogSeam::warning(
            this, tr("Info"),
            plainForAutoText(tr("The file %1 could not be saved.")
                                 .arg(QDir::toNativeSeparators(m_viewer->document()->fileName()))));
}
