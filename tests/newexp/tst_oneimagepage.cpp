// The one-image page of the new-scan page against the emulated device and the stand-in server:
// the statistics plot following the captured images (also removed and edited ones) and the
// sector choice, the series settings handed to the device, a failed recalculation, a fresh scan
// clearing the page, the plot kept whole in a short window under a notice, the control row
// showing its whole texts in narrow windows and long languages, and the pictures of a series
// four across at a size they can be judged in a short window. Modal boxes are answered through
// the dialog seam.

#include "capturerig.h"
#include "custommessageform.h"
#include "deviceworker.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "lumetraresources.h"
#include "newexpwidget.h"
#include "onefingerstatplot.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "scripteddialoghandler.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

class TestOneImagePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statisticsFollowImagesAndSectorChoice();
    void serieSettingsGoToTheDevice_data();
    void serieSettingsGoToTheDevice();
    void failedRecalculationKeepsTheValues();
    void removedImageLeavesThePlot();
    void editedImageKeepsItsPoint();
    void pointsAndValuesStayInsideThePlot_data();
    void pointsAndValuesStayInsideThePlot();
    void newScanClearsThePage();
    void controlsFitANarrowWindow_data();
    void controlsFitANarrowWindow();
    void plotStaysWholeUnderTheUploadNotice();
    void japaneseButtonsShowTheirWholeTexts_data();
    void japaneseButtonsShowTheirWholeTexts();
    void controlRowShowsWholeTexts_data();
    void controlRowShowsWholeTexts();
    void seriesPicturesKeepTheirSize_data();
    void seriesPicturesKeepTheirSize();
    void pictureRowStandsStill_data();
    void pictureRowStandsStill();

private:
    // Puts the application's style sheet back and takes the translator out however the test
    // function ends, so that a failed check leaves later functions the plain look and English.
    static auto appearanceRestorer(QTranslator *translator = nullptr)
    {
        return qScopeGuard([translator, sheet = qApp->styleSheet()] {
            if (translator)
                QCoreApplication::removeTranslator(translator);
            qApp->setStyleSheet(sheet);
        });
    }
    // The light theme's style sheet on the application, as the program puts it.
    static bool useLightTheme()
    {
        QFile sheet(QStringLiteral(":/theme/light/style.css"));
        if (!sheet.open(QIODevice::ReadOnly))
            return false;
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        return true;
    }
    QToolButton *button(const QString &name) const { return m_page->findChild<QToolButton *>(name); }
    QComboBox *sectorBox() const
    {
        return m_page->findChild<QComboBox *>(QStringLiteral("OneFingerSelectSectorCombo"));
    }
    bool capture()
    {
        QSignalSpy received(m_page->scanner(), &Scanner::endUploadFinger);
        button(QStringLiteral("OneFinger_GetDataButton"))->click();
        return received.wait(60000) || !received.isEmpty();
    }
    // The series as they were, without the images at the given positions.
    static QVector<QVector<double>> without(QVector<QVector<double>> series, const QVector<int> &positions)
    {
        for (QVector<double> &values : series)
            for (int i = positions.size() - 1; i >= 0; --i)
                values.remove(positions.at(i));
        return series;
    }
    static QVector<double> plotted(const OneFingerStatPlot *plot)
    {
        QVector<double> values;
        for (const PlotPointsValue &point : plot->series()->points())
            values << point.value;
        return values;
    }

    QTemporaryDir m_dir;
    CaptureRig m_rig;
    std::unique_ptr<NewExpWidget> m_page;
    qint64 m_card = 0;
};

void TestOneImagePage::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_rig.start(m_dir.path()));
    m_card = m_rig.server().addCard(QStringLiteral("Leaf Sample"), 0, QStringLiteral("1990-05-06"));
    QVERIFY(m_card > 0);
}

void TestOneImagePage::init()
{
    m_page = std::make_unique<NewExpWidget>(false);
    m_page->setCardId(int(m_card));
    m_page->setUserName(QStringLiteral("Leaf Sample"));
    m_page->setScanNames(QStringLiteral("Leaf Sample"));
    m_page->resize(1280, 900);
    m_page->show();
    m_page->beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
}

void TestOneImagePage::cleanup()
{
    m_rig.clearFaults();
    m_rig.stopSeries();
    m_page.reset();
}

void TestOneImagePage::statisticsFollowImagesAndSectorChoice()
{
    NewExpWidget &page = *m_page;
    OneFingerStatPlot *plot = page.oneImageStatPlot();
    QCOMPARE(plot->getTitle(), QStringLiteral("Energy (C)"));
    QCOMPARE(plot->valueAxis()->zones.size(), 5);
    QCOMPARE(plot->series()->getPointsNumber(), 0);

    for (int i = 0; i < 3; ++i)
        QVERIFY(capture());
    const QVector<QVector<double>> &series = page.sectorSeries();
    QCOMPARE(series.size(), 17);
    QCOMPARE(series.at(0).size(), 3);
    // Whole image first: each image adds its energy, two decimals.
    QCOMPARE(plotted(plot), series.at(0));
    QCOMPARE(plot->categoryAxis()->getMarksNumber(), 3);
    QCOMPARE(plot->categoryAxis()->getMarkLabel(2), QStringLiteral("3"));
    for (int s = 1; s < series.size(); ++s) {
        QCOMPARE(series.at(s).size(), 3);
        for (double v : series.at(s))
            QCOMPARE(v, std::round(v * 100) / 100);
    }

    // A sector entry shows that sector's values and marks it on every panel.
    sectorBox()->setCurrentIndex(7);
    QCOMPARE(plotted(plot), series.at(7));
    QCOMPARE(plot->valueAxis()->zones.size(), 5);
    for (FingerPanel *panel : page.oneImageGrid()->getPanels())
        QCOMPARE(panel->getSelectedSectors(), QVector<int>({ 6 }));

    // The next image adds its value of the chosen sector, and its panel marks the sector too.
    QVERIFY(capture());
    QCOMPARE(series.at(7).size(), 4);
    QCOMPARE(plotted(plot), series.at(7));
    QCOMPARE(page.oneImageGrid()->getPanel(3)->getSelectedSectors(), QVector<int>({ 6 }));
    QCOMPARE(page.oneImageGrid()->getPanel(3)->overrideFingerName(), QStringLiteral("Image 4"));
    QApplication::processEvents();
    QVERIFY(page.grab().save(m_dir.filePath(QStringLiteral("oneoffline-oneimage-stats.png"))));

    // Back to the whole image.
    sectorBox()->setCurrentIndex(0);
    QCOMPARE(plotted(plot), series.at(0));
    for (FingerPanel *panel : page.oneImageGrid()->getPanels())
        QVERIFY(panel->getSelectedSectors().isEmpty());
}

void TestOneImagePage::serieSettingsGoToTheDevice_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("shortest, most images") << 0.1 << 1000 << 100;
    QTest::newRow("default") << 5.0 << 1 << 5000;
    // 2.01 × 1000 is 2009.999… in binary; the interval is the 2010 ms shown.
    QTest::newRow("hundredths below") << 2.01 << 3 << 2010;
    QTest::newRow("hundredths") << 8.19 << 2 << 8190;
    QTest::newRow("tenths") << 4.1 << 2 << 4100;
    QTest::newRow("longest") << 100.0 << 2 << 100000;
}

void TestOneImagePage::serieSettingsGoToTheDevice()
{
    QFETCH(double, seconds);
    QFETCH(int, images);
    QFETCH(int, milliseconds);
    auto *interval = m_page->findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit"));
    auto *count = m_page->findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"));
    QCOMPARE(interval->suffix(), QStringLiteral(" seconds"));
    interval->setValue(seconds);
    count->setValue(images);
    // The capture starts the scan on the server first; the series follows.
    QSignalSpy serie(m_rig.device.get(), &DeviceController::isSerieChanged);
    button(QStringLiteral("OneFinger_ScanSerieButton"))->click();
    QCOMPARE(m_rig.device->worker()->seriesDelayTime(), milliseconds);
    QCOMPARE(m_rig.device->serieMaxCounter(), images);
    QVERIFY(button(QStringLiteral("OneFinger_StopSerieButton"))->isVisible());
    button(QStringLiteral("OneFinger_StopSerieButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->scanner()->canStop(), 60000);
    QVERIFY(!button(QStringLiteral("OneFinger_StopSerieButton"))->isVisible());
}

void TestOneImagePage::failedRecalculationKeepsTheValues()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    Scanner *s = page.scanner();
    for (int i = 0; i < 2; ++i)
        QVERIFY(capture());
    sectorBox()->setCurrentIndex(2);
    const QVector<QVector<double>> before = page.sectorSeries();
    const QVector<double> shown = plotted(page.oneImageStatPlot());

    Fault refused;
    refused.result = 3;
    m_rig.setFault(QStringLiteral("exp_recalcFingers"), refused);
    auto *fingers = page.findChild<QComboBox *>(QStringLiteral("OneFingerSelectFingerCombo"));
    const int old = fingers->currentIndex();
    (*dialogs)->answerMessage(QMessageBox::Yes);
    QSignalSpy recalculated(s, &Scanner::endRecalcFingers);
    fingers->setCurrentIndex(old == 4 ? 5 : 4);
    QTRY_COMPARE_WITH_TIMEOUT(recalculated.count(), 1, 60000);
    QCOMPARE(recalculated.first().first().toBool(), true);
    const MessageRequest &box = (*dialogs)->messageRequests.last();
    QCOMPARE(box.kind, MessageRequest::Critical);
    QCOMPARE(box.title, QStringLiteral("Experiment"));
    QCOMPARE(box.text, QStringLiteral("Error calculating data. Please try again."));
    QVERIFY(!page.recalcPanel()->isVisible());
    QVERIFY(fingers->isEnabled());
    QCOMPARE(page.sectorSeries(), before);
    // The finger change rebuilds the sector list: back to the whole image, values unchanged.
    QCOMPARE(sectorBox()->currentIndex(), 0);
    QCOMPARE(plotted(page.oneImageStatPlot()), before.at(0));
    sectorBox()->setCurrentIndex(2);
    QCOMPARE(plotted(page.oneImageStatPlot()), shown);
}

void TestOneImagePage::removedImageLeavesThePlot()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    OneFingerStatPlot *plot = page.oneImageStatPlot();
    FingersGridWidget *grid = page.oneImageGrid();
    for (int i = 0; i < 3; ++i)
        QVERIFY(capture());
    const QVector<QVector<double>> captured = page.sectorSeries();
    QCOMPARE(captured.at(0).size(), 3);

    // Image 2 goes: its panel, and its point in every series and in the plot.
    FingerPanel *second = grid->getPanel(1);
    QCOMPARE(second->overrideFingerName(), QStringLiteral("Image 2"));
    QVERIFY(second->removeButton()->isVisible());
    (*dialogs)->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(second->removeButton(), Qt::LeftButton);
    QCOMPARE((*dialogs)->messageRequests.last().text, QStringLiteral("Remove finger image?"));
    QCOMPARE(grid->count(), 2);
    QCOMPARE(grid->getPanel(1)->overrideFingerName(), QStringLiteral("Image 3"));
    QCOMPARE(page.sectorSeries(), without(captured, { 1 }));
    QCOMPARE(plotted(plot), without(captured, { 1 }).at(0));
    QCOMPARE(plot->categoryAxis()->getMarksNumber(), 2);
    QCOMPARE(plot->valueAxis()->zones.size(), 5);
    // Still so after the events that follow, and for a sector.
    QTest::qWait(50);
    QCOMPARE(plotted(plot), without(captured, { 1 }).at(0));
    sectorBox()->setCurrentIndex(5);
    QCOMPARE(plotted(plot), without(captured, { 1 }).at(5));
    QApplication::processEvents();
    const QString kept = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    QVERIFY(page.grab().save(
        QDir(kept.isEmpty() ? m_dir.path() : kept).filePath(QStringLiteral("oneimage-removed.png"))));

    // Then image 3, the last panel: image 1 is left.
    (*dialogs)->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(grid->getPanel(1)->removeButton(), Qt::LeftButton);
    QCOMPARE(grid->count(), 1);
    QCOMPARE(page.sectorSeries(), without(captured, { 1, 2 }));
    QCOMPARE(plotted(plot), without(captured, { 1, 2 }).at(5));

    // The next image comes after image 1.
    QVERIFY(capture());
    QCOMPARE(grid->count(), 2);
    QCOMPARE(page.sectorSeries().at(0).size(), 2);
    QCOMPARE(page.sectorSeries().at(0).first(), captured.at(0).first());
    QCOMPARE(plotted(plot), page.sectorSeries().at(5));

    // Without any image left the plot is empty, its zones kept.
    for (int i = grid->count() - 1; i >= 0; --i) {
        (*dialogs)->answerMessage(QMessageBox::Yes);
        QTest::mouseClick(grid->getPanel(i)->removeButton(), Qt::LeftButton);
    }
    QCOMPARE(grid->count(), 0);
    QCOMPARE(plot->series()->getPointsNumber(), 0);
    QCOMPARE(plot->valueAxis()->zones.size(), 5);
    for (const QVector<double> &series : page.sectorSeries())
        QVERIFY(series.isEmpty());
}

void TestOneImagePage::editedImageKeepsItsPoint()
{
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    OneFingerStatPlot *plot = page.oneImageStatPlot();
    FingersGridWidget *grid = page.oneImageGrid();
    for (int i = 0; i < 3; ++i)
        QVERIFY(capture());
    const QVector<QVector<double>> captured = page.sectorSeries();

    // Image 2 is edited and sent again: it keeps its one point, in its place.
    FingerPanel *second = grid->getPanel(1);
    QVERIFY(second->editButton()->isVisible());
    (*dialogs)->answerDialog(QDialog::Accepted);
    QSignalSpy sent(page.scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(second->editButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 60000);
    QCOMPARE(sent.first().at(0).toInt(), grid->indexOf(second));
    QCOMPARE(sent.first().at(1).toBool(), false);
    QCOMPARE(grid->count(), 3);
    for (const QVector<double> &series : page.sectorSeries())
        QCOMPARE(series.size(), 3);
    QCOMPARE(page.sectorSeries().at(0).first(), captured.at(0).first());
    QCOMPARE(page.sectorSeries().at(0).last(), captured.at(0).last());
    QCOMPARE(plotted(plot), page.sectorSeries().at(0));
    QCOMPARE(plot->categoryAxis()->getMarksNumber(), 3);

    // The plot's scale now fits those three values closely; the images taken next still land
    // inside it, each point with its value, not on the frame.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(capture());
        QCOMPARE(plotted(plot), page.sectorSeries().at(0));
        const double start = plot->valueAxis()->getStart();
        const double end = plot->valueAxis()->getEnd();
        for (double value : plotted(plot))
            QVERIFY2(value >= start && value <= end,
                     qPrintable(QStringLiteral("%1 outside %2 to %3").arg(value).arg(start).arg(end)));
    }
}

void TestOneImagePage::pointsAndValuesStayInsideThePlot_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("steps");
    // c: capture an image; eN: edit image N (sent again); rN: remove image N.
    const QString sequences[] = { QStringLiteral("c c c e2 c c c"), QStringLiteral("c c r1 c c e2 c"),
                                  QStringLiteral("c e1 c c r2 c e1 c") };
    for (const QSize size : { QSize(1000, 700), QSize(1600, 1000) })
        for (const QString &steps : sequences)
            QTest::addRow("%dx%d %s", size.width(), size.height(), qPrintable(steps)) << size << steps;
}

// After any sequence of captures, edits and removals, every point of the statistics plot and its
// value text lie inside the plot area, at any window size.
void TestOneImagePage::pointsAndValuesStayInsideThePlot()
{
    QFETCH(QSize, size);
    QFETCH(QString, steps);
    auto dialogs = ScriptedDialogHandler::install();
    NewExpWidget &page = *m_page;
    page.resize(size);
    OneFingerStatPlot *plot = page.oneImageStatPlot();
    FingersGridWidget *grid = page.oneImageGrid();
    const QStringList list = steps.split(QLatin1Char(' '));
    for (int s = 0; s < list.size(); ++s) {
        const QString &step = list.at(s);
        if (step == QLatin1String("c")) {
            QVERIFY(capture());
        } else {
            FingerPanel *panel = grid->getPanel(step.mid(1).toInt() - 1);
            QVERIFY(panel);
            if (step.startsWith(QLatin1Char('e'))) {
                (*dialogs)->answerDialog(QDialog::Accepted);
                QSignalSpy sent(page.scanner(), &Scanner::endUploadFinger);
                QTest::mouseClick(panel->editButton(), Qt::LeftButton);
                QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 60000);
            } else {
                (*dialogs)->answerMessage(QMessageBox::Yes);
                QTest::mouseClick(panel->removeButton(), Qt::LeftButton);
            }
        }
        QApplication::processEvents();
        QImage picture(plot->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setFont(plot->font());
            plot->paintTo(painter, QRect(QPoint(0, 0), plot->size()), false);
        }
        const QRect area = plot->plotArea();
        QVERIFY(!area.isEmpty());
        const QVector<PlotPointsValue> &points = plot->series()->points();
        const QVector<QRect> &texts = plot->series()->valueTextRects();
        QCOMPARE(texts.size(), points.size());
        QCOMPARE(points.size(), page.sectorSeries().at(0).size());
        for (int i = 0; i < points.size(); ++i) {
            const QString where
                = QStringLiteral("step %1 (%2), point %3 of %4: marker %5,%6 %7x%8, text %9,%10 "
                                 "%11x%12, area %13,%14 %15x%16")
                      .arg(s + 1)
                      .arg(step)
                      .arg(i + 1)
                      .arg(points.size())
                      .arg(points.at(i).rect.x())
                      .arg(points.at(i).rect.y())
                      .arg(points.at(i).rect.width())
                      .arg(points.at(i).rect.height())
                      .arg(texts.at(i).x())
                      .arg(texts.at(i).y())
                      .arg(texts.at(i).width())
                      .arg(texts.at(i).height())
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height())
                + QStringLiteral(", value %1 on %2 to %3")
                      .arg(points.at(i).value)
                      .arg(plot->valueAxis()->getStart())
                      .arg(plot->valueAxis()->getEnd());
            QVERIFY2(area.contains(points.at(i).rect.center()), qPrintable(where));
            QVERIFY2(picture.rect().contains(points.at(i).rect), qPrintable(where));
            QVERIFY2(!texts.at(i).isEmpty() && area.contains(texts.at(i)), qPrintable(where));
        }
        if (s == list.size() - 1) {
            const QString kept = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
            const QString tag
                = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
            picture.save(QDir(kept.isEmpty() ? m_dir.path() : kept)
                             .filePath(QStringLiteral("oneimage-plot-%1.png").arg(tag)));
        }
    }
}

void TestOneImagePage::newScanClearsThePage()
{
    NewExpWidget &page = *m_page;
    for (int i = 0; i < 2; ++i)
        QVERIFY(capture());
    sectorBox()->setCurrentIndex(4);
    QVERIFY(page.oneImageStatPlot()->series()->getPointsNumber() > 0);

    page.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(page.oneImageGrid()->count(), 0);
    QCOMPARE(page.oneImageStatPlot()->series()->getPointsNumber(), 0);
    QCOMPARE(page.oneImageStatPlot()->categoryAxis()->getMarksNumber(), 0);
    QCOMPARE(page.oneImageStatPlot()->valueAxis()->zones.size(), 5);
    QCOMPARE(sectorBox()->currentIndex(), 0);
    QCOMPARE(sectorBox()->count(), 17);
    QCOMPARE(page.sectorSeries().size(), 17);
    for (const QVector<double> &series : page.sectorSeries())
        QVERIFY(series.isEmpty());

    // The first image of the new scan is image 1 again.
    QVERIFY(capture());
    QCOMPARE(page.oneImageGrid()->getPanel(0)->overrideFingerName(), QStringLiteral("Image 1"));
    QCOMPARE(plotted(page.oneImageStatPlot()), page.sectorSeries().at(0));
}

void TestOneImagePage::controlsFitANarrowWindow_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QSize>("size");
    QTest::newRow("light 1193x760") << QStringLiteral("light") << QSize(1193, 760);
    QTest::newRow("dark 1193x760") << QStringLiteral("dark") << QSize(1193, 760);
    QTest::newRow("light 1193x700") << QStringLiteral("light") << QSize(1193, 700);
}

void TestOneImagePage::controlsFitANarrowWindow()
{
    QFETCH(QString, theme);
    QFETCH(QSize, size);
    // The built-in theme makes the big buttons of the control row wider than the plain style does.
    lumetraInitResources();
    const auto restore = appearanceRestorer();
    QFile sheet(QStringLiteral(":/theme/%1/style.css").arg(theme));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    NewExpWidget &page = *m_page;
    QVERIFY(capture());
    page.resize(size);
    QApplication::processEvents();
    // The page fits: nothing below is squeezed under its minimum.
    QCOMPARE(page.size(), size);
    page.grab().save(
        m_dir.filePath(QStringLiteral("visfix2-oneimage-%1-%2.png").arg(theme).arg(size.height())));

    for (const QString &name : { QStringLiteral("label_2"), QStringLiteral("label_3") }) {
        auto *label = page.findChild<QLabel *>(name);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= textWidth,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(name).arg(label->width()).arg(textWidth)));
    }
    QAbstractSpinBox *spins[]
        = { page.findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit")),
            page.findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit")) };
    for (QAbstractSpinBox *spin : spins) {
        QVERIFY(spin);
        QVERIFY2(spin->width() >= spin->sizeHint().width() && spin->height() >= spin->sizeHint().height(),
                 qPrintable(spin->objectName()));
    }
    OneFingerStatPlot *plot = page.oneImageStatPlot();
    QVERIFY(plot->isVisible());
    QVERIFY2(plot->height() >= plot->minimumHeight(), qPrintable(QString::number(plot->height())));
    // The whole plot lies inside the page, so its category axis at the bottom is shown.
    QVERIFY(page.rect().contains(QRect(plot->mapTo(&page, QPoint(0, 0)), plot->size())));
}

void TestOneImagePage::plotStaysWholeUnderTheUploadNotice()
{
    NewExpWidget &page = *m_page;
    QVERIFY(capture());
    // The next image does not reach the server: the red notice shows above the page.
    Fault drop;
    drop.drop = true;
    m_rig.setFault(QStringLiteral("exp_postNewFinger"), drop);
    QVERIFY(capture());
    auto *notice = page.findChild<QWidget *>(QStringLiteral("ErrorLabel"));
    QVERIFY(notice->isVisible());
    page.resize(1193, 600);
    QApplication::processEvents();
    QCOMPARE(page.size(), QSize(1193, 600));

    OneFingerStatPlot *plot = page.oneImageStatPlot();
    QVERIFY(plot->isVisible());
    QVERIFY2(plot->height() >= plot->minimumHeight(), qPrintable(QString::number(plot->height())));
    // Where the room is short the results scroll: a user drags the scroll bar to its end.
    if (auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("OneFingerResultsScroll"))) {
        QScrollBar *bar = scroll->verticalScrollBar();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
        QTRY_COMPARE(bar->value(), bar->maximum());
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    }
    page.grab().save(m_dir.filePath(QStringLiteral("oneimage-notice-600.png")));
    // Every widget between the plot and the page shows the plot whole: nothing cuts its bottom
    // (the axis captions and the lowest value labels).
    for (QWidget *w = plot; w != &page; w = w->parentWidget()) {
        QWidget *parent = w->parentWidget();
        const QRect inParent(plot->mapTo(parent, QPoint(0, 0)), plot->size());
        QVERIFY2(parent->rect().contains(inParent),
                 qPrintable(QStringLiteral("%1 (%2 high) cuts the plot at %3")
                                .arg(parent->objectName())
                                .arg(parent->height())
                                .arg(inParent.bottom())));
    }
}

void TestOneImagePage::japaneseButtonsShowTheirWholeTexts_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("width");
    QTest::newRow("dark 1000") << QStringLiteral("dark") << 1000;
    QTest::newRow("light 1000") << QStringLiteral("light") << 1000;
    QTest::newRow("dark 1193") << QStringLiteral("dark") << 1193;
}

void TestOneImagePage::japaneseButtonsShowTheirWholeTexts()
{
    QFETCH(QString, theme);
    QFETCH(int, width);
    lumetraInitResources();
    QTranslator japanese;
    QVERIFY(japanese.load(QStringLiteral(":/lang/lumetra_jp.qm")));
    const auto restore = appearanceRestorer(&japanese);
    QVERIFY(QCoreApplication::installTranslator(&japanese));
    QFile sheet(QStringLiteral(":/theme/%1/style.css").arg(theme));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The page as a user opens it with Japanese chosen.
    init();
    NewExpWidget &page = *m_page;
    // A window no wider than the screen it is on: the page has to make do with that width.
    page.setFixedSize(width, 700);
    QApplication::processEvents();
    page.grab().save(m_dir.filePath(QStringLiteral("oneimage-jp-%1-%2.png").arg(theme).arg(width)));

    QToolButton *serie = button(QStringLiteral("OneFinger_ScanSerieButton"));
    QVERIFY(serie);
    QCOMPARE(serie->text(), QString::fromUtf8("連続スキャン"));
    int checked = 0;
    for (QToolButton *b : page.findChildren<QToolButton *>()) {
        if (!b->isVisible() || b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly
            || !b->property("class").toString().contains(QLatin1String("btn_big")))
            continue;
        // The whole text with the room the theme keeps on both sides of it: the button is at
        // least as wide as it asks to be, and it asks for more than its text.
        const int text = b->fontMetrics().horizontalAdvance(b->text());
        QVERIFY2(b->sizeHint().width() >= text + 2 * 6, qPrintable(b->objectName()));
        const int needed = b->sizeHint().width();
        QVERIFY2(b->width() >= needed,
                 qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                                .arg(b->objectName(), b->text())
                                .arg(b->width())
                                .arg(needed)));
        ++checked;
    }
    QVERIFY(checked >= 6);
}

void TestOneImagePage::controlRowShowsWholeTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("width");
    QTest::newRow("de light 1000") << QStringLiteral("de") << QStringLiteral("light") << 1000;
    QTest::newRow("de dark 1000") << QStringLiteral("de") << QStringLiteral("dark") << 1000;
    QTest::newRow("de light 1193") << QStringLiteral("de") << QStringLiteral("light") << 1193;
    QTest::newRow("de light 1600") << QStringLiteral("de") << QStringLiteral("light") << 1600;
    QTest::newRow("fr light 1000") << QStringLiteral("fr") << QStringLiteral("light") << 1000;
    // Narrower than the second line needs: a third line.
    QTest::newRow("de light 760") << QStringLiteral("de") << QStringLiteral("light") << 760;
}

// Every control of the row shows its whole text, however long the language's words: the row
// first takes less room at the buttons' sides, then goes on further lines. No control covers
// another or leaves the page.
void TestOneImagePage::controlRowShowsWholeTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(int, width);
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    const auto restore = appearanceRestorer(&translator);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QFile sheet(QStringLiteral(":/theme/%1/style.css").arg(theme));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The page as a user opens it with the language chosen, then one image taken.
    init();
    NewExpWidget &page = *m_page;
    page.setFixedSize(width, 700);
    QApplication::processEvents();
    QVERIFY(capture());
    QApplication::processEvents();
    const QString picture = QStringLiteral("oneimage-row-%1-%2-%3.png").arg(language, theme).arg(width);
    page.grab().save(m_dir.filePath(picture));
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        page.grab().save(QDir(shots).filePath(picture));

    QWidget *row = button(QStringLiteral("OneFinger_GetDataButton"))->parentWidget();
    QVector<QWidget *> controls;
    for (QToolButton *b : row->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (b->isVisible() && !b->text().isEmpty() && b->toolButtonStyle() != Qt::ToolButtonIconOnly
            && b->property("class").toString().contains(QLatin1String("btn_big")))
            controls << b;
    }
    QWidget *autoClean = row->findChild<QWidget *>(QStringLiteral("OneFinger_AutoCleanCheck"));
    QVERIFY(autoClean && autoClean->isVisible());
    controls << autoClean;
    QVERIFY(controls.size() >= 7);
    const QRect inside = page.rect();
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *w = controls.at(i);
        const QString text = w->property("text").toString();
        QVERIFY2(w->width() >= w->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                                .arg(w->objectName(), text)
                                .arg(w->width())
                                .arg(w->sizeHint().width())));
        const QRect at(w->mapTo(&page, QPoint(0, 0)), w->size());
        QVERIFY2(inside.contains(at), qPrintable(w->objectName()));
        for (int j = 0; j < i; ++j) {
            QWidget *other = controls.at(j);
            QVERIFY2(!at.intersects(QRect(other->mapTo(&page, QPoint(0, 0)), other->size())),
                     qPrintable(QStringLiteral("%1 covers %2").arg(w->objectName(), other->objectName())));
        }
    }
    // The plot below keeps its whole height.
    OneFingerStatPlot *plot = page.oneImageStatPlot();
    QVERIFY2(plot->height() >= plot->minimumHeight(), qPrintable(QString::number(plot->height())));
}

void TestOneImagePage::seriesPicturesKeepTheirSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("wider");
    // The page in the main window maximised on a 1000 x 700 screen, then on a larger one.
    QTest::newRow("en 1000x560") << QStringLiteral("en") << QSize(1000, 560) << QSize(1400, 860);
    QTest::newRow("de 1000x560") << QStringLiteral("de") << QSize(1000, 560) << QSize(1400, 860);
    QTest::newRow("el 1000x560") << QStringLiteral("el") << QSize(1000, 560) << QSize(1400, 860);
    QTest::newRow("ko 1000x560") << QStringLiteral("ko") << QSize(1000, 560) << QSize(1400, 860);
    QTest::newRow("ar 1000x560") << QStringLiteral("ar") << QSize(1000, 560) << QSize(1400, 860);
    QTest::newRow("ru 1000x560") << QStringLiteral("ru") << QSize(1000, 560) << QSize(1000, 700);
}

// A series of four images: each picture a quarter of the row's width and three quarters as high,
// all four seen side by side at the top of the results, however short the page; the plot below
// reached by scrolling. A wider page gives wider pictures.
void TestOneImagePage::seriesPicturesKeepTheirSize()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(QSize, wider);
    lumetraInitResources();
    QTranslator translator;
    if (language != QLatin1String("en"))
        QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    const auto restore = appearanceRestorer(&translator);
    if (language != QLatin1String("en"))
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const bool rightToLeft = language == QLatin1String("ar");
    if (rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QVERIFY(useLightTheme());
    init();
    NewExpWidget &page = *m_page;
    page.setFixedSize(size);
    QApplication::processEvents();

    auto *count = page.findChild<QSpinBox *>(QStringLiteral("OneFinger_NumImagesEdit"));
    auto *interval = page.findChild<QDoubleSpinBox *>(QStringLiteral("OneFinger_IntervalEdit"));
    QVERIFY(count && interval);
    count->setValue(4);
    interval->setValue(0.1);
    QSignalSpy uploaded(page.scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(button(QStringLiteral("OneFinger_ScanSerieButton")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(uploaded.count(), 4, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!page.scanner()->canStop(), 60000);
    FingersGridWidget *grid = page.oneImageGrid();
    QCOMPARE(grid->count(), 4);
    QScrollArea *row = grid->getScroll();
    QVERIFY(row);
    auto *results = page.findChild<QScrollArea *>(QStringLiteral("OneFingerResultsScroll"));
    QVERIFY(results);

    const auto checkPictures = [&](const QString &name) {
        const QGridLayout *layout = grid->getLayout();
        const QMargins margins = layout->contentsMargins();
        const auto quarter = [&] {
            return (row->width() - 2 - margins.left() - margins.right() - 3 * layout->horizontalSpacing())
                / 4;
        };
        // The new width reaches the panels from the event loop; the row's scrolling ends in a
        // second.
        (void)QTest::qWaitFor(
            [&] {
                return grid->getPanel(3)->size() == QSize(quarter(), quarter() * 3 / 4)
                    && row->horizontalScrollBar()->value() == row->horizontalScrollBar()->maximum();
            },
            5000);
        // The sector box and the plot make room below the row, however high it became.
        QTRY_VERIFY2(sectorBox()->geometry().top() > row->geometry().bottom(),
                     qPrintable(QStringLiteral("%1: the sector box at %2, the row down to %3")
                                    .arg(name)
                                    .arg(sectorBox()->geometry().top())
                                    .arg(row->geometry().bottom())));
        page.grab().save(m_dir.filePath(QStringLiteral("oneimage-series-%1.png").arg(name)));
        const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
        if (!shots.isEmpty())
            page.grab().save(QDir(shots).filePath(QStringLiteral("oneimage-series-%1.png").arg(name)));
        const int width = quarter();
        // Four across the page's width, less its margins.
        QVERIFY2(width >= (page.width() - 80) / 4, qPrintable(QStringLiteral("%1: %2").arg(name).arg(width)));
        const QRect seen = page.rect();
        for (FingerPanel *panel : grid->getPanels()) {
            const QString at = QStringLiteral("%1, %2: %3 x %4, a quarter of the row is %5 x %6")
                                   .arg(name, panel->overrideFingerName())
                                   .arg(panel->width())
                                   .arg(panel->height())
                                   .arg(width)
                                   .arg(width * 3 / 4);
            QVERIFY2(panel->size() == QSize(width, width * 3 / 4), qPrintable(at));
            QVERIFY(!panel->isEmptyImage());
            // Seen whole: inside the row's view and the page.
            QRect shown(panel->mapTo(&page, QPoint(0, 0)), panel->size());
            for (QWidget *p = panel->parentWidget(); p != &page; p = p->parentWidget())
                shown = shown.intersected(QRect(p->mapTo(&page, QPoint(0, 0)), p->size()));
            QVERIFY2(shown.size() == panel->size() && seen.contains(shown), qPrintable(at));
        }
        // The first image stands where the row begins, the others follow in the reading direction.
        const QVector<FingerPanel *> panels = grid->getPanels();
        for (int i = 1; i < panels.size(); ++i) {
            const int step = panels.at(i)->x() - panels.at(i - 1)->x();
            QVERIFY2(rightToLeft ? step < 0 : step > 0, qPrintable(name));
        }
        // The plot below is whole once the results are scrolled to their end, as a user drags
        // the bar.
        OneFingerStatPlot *plot = page.oneImageStatPlot();
        QVERIFY2(plot->height() >= plot->minimumHeight(), qPrintable(name));
        QScrollBar *bar = results->verticalScrollBar();
        if (bar->isVisible()) {
            QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier,
                              QPoint(bar->width() / 2, bar->height() - 3));
            QTRY_COMPARE(bar->value(), bar->maximum());
            QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier,
                                QPoint(bar->width() / 2, bar->height() - 3));
        }
        QVERIFY2(results->viewport()->rect().contains(
                     QRect(plot->mapTo(results->viewport(), QPoint(0, 0)), plot->size())),
                 qPrintable(name));
        bar->setValue(0);
    };
    checkPictures(QStringLiteral("%1-%2x%3").arg(language).arg(size.width()).arg(size.height()));
    if (QTest::currentTestFailed())
        return;
    page.setFixedSize(wider);
    checkPictures(QStringLiteral("%1-%2x%3").arg(language).arg(wider.width()).arg(wider.height()));
}

namespace {

// Counts the changes of a widget's width.
class WidthChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->oldSize().width() != resize->size().width())
                ++count;
        }
        return false;
    }
};

// Lets the page lay itself out: every event waiting, and those they post, a few rounds over.
void settle()
{
    for (int round = 0; round < 40; ++round)
        QCoreApplication::processEvents();
}

} // namespace

void TestOneImagePage::pictureRowStandsStill_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("images");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("1000 wide, one image") << 1000 << 1 << false;
    QTest::newRow("1280 wide, no image") << 1280 << 0 << false;
    QTest::newRow("1000 wide, three images") << 1000 << 3 << false;
    QTest::newRow("1000 wide, two images, right to left") << 1000 << 2 << true;
}

// At a page height where the results are just taller or just shorter than their view, the page
// comes to rest: the pictures' size does not bring or take away the results' scroll bar, whose
// coming and going changed the row's width, so the pictures' size, and so the results' height, without
// end. Fewer pictures than fill the row stand side by side from where it begins.
void TestOneImagePage::pictureRowStandsStill()
{
    QFETCH(int, width);
    QFETCH(int, images);
    QFETCH(bool, rightToLeft);
    lumetraInitResources();
    const auto restore = appearanceRestorer();
    if (rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QVERIFY(useLightTheme());
    init();
    NewExpWidget &page = *m_page;
    const int tall = 1000;
    page.setFixedSize(width, tall);
    settle();
    for (int i = 0; i < images; ++i)
        QVERIFY(capture());
    FingersGridWidget *grid = page.oneImageGrid();
    QCOMPARE(grid->count(), images);
    settle();
    QScrollArea *row = grid->getScroll();
    auto *results = page.findChild<QScrollArea *>(QStringLiteral("OneFingerResultsScroll"));
    QVERIFY(row && results && results->widget());
    // The page height where the results' view is as high as the results.
    const int spare = results->viewport()->height() - results->widget()->sizeHint().height();
    QVERIFY2(spare > 0, qPrintable(QStringLiteral("%1 px to spare at %2 px").arg(spare).arg(tall)));
    const int even = tall - spare;
    WidthChanges changes;
    row->installEventFilter(&changes);
    for (int height = even - 4; height <= even + 4; ++height) {
        page.setFixedSize(width, height);
        settle();
        changes.count = 0;
        settle();
        QVERIFY2(changes.count == 0,
                 qPrintable(
                     QStringLiteral(
                         "%1 x %2: the pictures' row changed its width %3 times after the page was laid out")
                         .arg(width)
                         .arg(height)
                         .arg(changes.count)));
    }

    const QVector<FingerPanel *> panels = grid->getPanels();
    const int spacing = grid->getLayout()->horizontalSpacing();
    for (int i = 0; i < panels.size(); ++i) {
        const FingerPanel *panel = panels.at(i);
        // Where the row begins: its left edge, or its right edge right to left.
        const int begins = rightToLeft ? grid->width() - panel->x() - panel->width() : panel->x();
        QVERIFY2(begins == i * (panel->width() + spacing),
                 qPrintable(QStringLiteral("picture %1 of %2 at %3 from where the row begins, %4 wide")
                                .arg(i + 1)
                                .arg(panels.size())
                                .arg(begins)
                                .arg(panel->width())));
    }
}

QTEST_MAIN(TestOneImagePage)
#include "tst_oneimagepage.moc"
