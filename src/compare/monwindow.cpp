/*
 * Shows an environment recording on top of the shared RecordingWindow, adding a button for a
 * matching video, a cloud view and the data text for the server. The constructor builds the form
 * and then passes its objects to the base class. documentLoaded looks for a video named after the
 * document's creation time and stores its path on the button, where playVideo reads it. The server
 * text is built from the selected data sets of the first two plots, with labels taken from the
 * first.
 */
#include "monwindow.h"

#include "accountwindows.h"
#include "appfolders.h"
#include "datafile.h"
#include "environmentcloudwidget.h"
#include "labeltext.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"
#include "ui_monwindow.h"
#include "utils.h"

#include <QDesktopServices>
#include <QToolButton>
#include <QUrl>

namespace {
const QString MonRecordSeparator = QStringLiteral("!expdatasplitter!");
const QString MonVideoExtension = QStringLiteral("mov");
// The texts of the shared recording window, worded in this window's own context.
[[maybe_unused]] const char *const MonRecordingTexts[] = {
    QT_TRANSLATE_NOOP("MonWindow", "Print"),
    QT_TRANSLATE_NOOP("MonWindow", "View"),
    QT_TRANSLATE_NOOP("MonWindow", "Question"),
    QT_TRANSLATE_NOOP("MonWindow", "Cut selected ?"),
    QT_TRANSLATE_NOOP("MonWindow", "Save as picture"),
    QT_TRANSLATE_NOOP("MonWindow", "PNG files (*.png)"),
    QT_TRANSLATE_NOOP("MonWindow", "Could not write the file %1."),
    QT_TRANSLATE_NOOP("MonWindow", "Export"),
    QT_TRANSLATE_NOOP("MonWindow", "The file has been modified.\nDo you want to save your changes?"),
    QT_TRANSLATE_NOOP("MonWindow",
                      "The changes could not be saved. The window stays open so that they are not lost."),
};
} // namespace

MonWindow::MonWindow(QWidget *parent, QWidget *viewer, const QVector<int> &visiblePlots)
    : RecordingWindow(parent, viewer, QStringLiteral("plotdata"), "MonWindow")
    , ui(std::make_unique<Ui_MonWindow>())
{
    ui->setupUi(this);
    // Needs the widgets created by setupUi, so the two calls cannot change places.
    setUpWindow(formObjects(*ui));
    setTextBesideIcon(ui->actionAnalysis);
    setTextBesideIcon(ui->actionCloud);
    ui->actionCloud->setEnabled(true);

    // An empty list keeps the plots' visibility as it is. The configuration is loaded afterwards,
    // on top of this choice.
    if (!visiblePlots.isEmpty()) {
        plots->setVisibleAll(false, true);
        for (int index : visiblePlots)
            plots->setVisiblePlot(index, true, false);
    }
    plots->loadFromConfig(QStringLiteral("plots"));

    // A child of the plots placed at their corner, outside any layout. It stays hidden until
    // documentLoaded finds a video.
    playVideoButton = new QToolButton(plots);
    playVideoButton->setText(tr("Play video"));
    playVideoButton->setIcon(QIcon(QStringLiteral(":/images/icons/play.svg")));
    playVideoButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    playVideoButton->move(0, 0);
    playVideoButton->hide();
    connect(playVideoButton, &QToolButton::clicked, this, &MonWindow::playVideo);
    updateNavigation();
}

MonWindow::~MonWindow() = default;

void MonWindow::documentLoaded(DataFile *document)
{
    ui->actionAnalysis->setEnabled(true);
    const QString videoFolder = checkLocalDirectory(QStringLiteral("video"));
    // The name has to end in the creation time in seconds: a document created at 1700000000
    // matches "*1700000000.mov". If several files match, the first one listed is used.
    const QList<QFileInfo> videos = listDirectory(
        videoFolder,
        QStringLiteral("*%1.%2").arg(document->created().toSecsSinceEpoch()).arg(MonVideoExtension),
        QString());
    if (!videos.isEmpty())
        playVideoButton->setProperty("videofile", videos.constFirst().absoluteFilePath());
    playVideoButton->setVisible(!videos.isEmpty());
    // The button overlaps the plots, so it is brought to the front of its sibling widgets.
    playVideoButton->raise();
}

// Writes a record per sample with time, area value and intensity, followed by a label record if
// the sample has one. Time 100 with values 1.5 and 2 and label "a" at index 0 gives
// "!expdatasplitter!100;1.5;2!expdatasplitter!lbl;0;a". Series of different length, or empty ones,
// give a null text because samples are paired by index.
QString MonWindow::environmentDataText(const QVector<LinePlotValue> &area,
                                       const QVector<LinePlotValue> &intensity)
{
    if (area.size() != intensity.size() || area.isEmpty())
        return QString();
    QString text;
    text.reserve(area.size() * 48);
    for (int j = 0; j < area.size(); ++j) {
        text += MonRecordSeparator;
        text += QString::number(area[j].time);
        text += QLatin1Char(';');
        text += QString::number(area[j].value, 'g', 6);
        text += QLatin1Char(';');
        text += QString::number(intensity[j].value, 'g', 6);
        // Cleaned again here because a label can also come from a file; a left-over delimiter
        // would split the record in the wrong place.
        const QString label = LabelText::clean(area[j].label);
        if (!label.isEmpty()) {
            text += MonRecordSeparator;
            text += QStringLiteral("lbl;%1;%2").arg(j).arg(label);
        }
    }
    return text;
}

QString MonWindow::getUpdatedDataToServer() const
{
    if (plots->plotCount() < 2)
        return QString();
    const QVector<LinePlotValue> *area = plots->plotInfo(0).plot->getSelectedValuesArray();
    const QVector<LinePlotValue> *intensity = plots->plotInfo(1).plot->getSelectedValuesArray();
    if (!area || !intensity)
        return QString();
    return environmentDataText(*area, *intensity);
}

void MonWindow::on_actionAnalysis_triggered(bool checked)
{
    plots->setShowAsBars(checked);
}

void MonWindow::on_actionCloud_triggered()
{
    auto *cloud = new EnvironmentCloudWidget(nullptr);
    PlotInfo *area = plots->searchBySaveName(QStringLiteral("plots"));
    PlotInfo *intensity = plots->searchBySaveName(QStringLiteral("plote"));
    // With either plot absent the cloud window still opens, just without data.
    if (area && intensity)
        cloud->load(area->plot, intensity->plot, true);
    // The window has no parent to delete it, so it deletes itself on closing.
    cloud->setAttribute(Qt::WA_DeleteOnClose);
    AccountWindows::addOpenedFrom(cloud, this);
    cloud->show();
}

void MonWindow::fillStatistics(MonStatwindow &statistics)
{
    statistics.loadFrom(plots);
}

QString MonWindow::defaultBaseName() const
{
    return QStringLiteral("environment");
}

void MonWindow::playVideo()
{
    const QString path = playVideoButton->property("videofile").toString();
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
