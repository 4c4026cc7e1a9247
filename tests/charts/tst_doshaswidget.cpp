/*
 * Checks the three dosha bars and their icons from an empty widget to rendered pictures. Qt Test
 * runs initTestCase before the other slots; it fills m_scans once, and the tests that load data
 * depend on those paths. Each test then builds its own widgets, so no rows or legend entries carry
 * over. Loading passes a DataFile and a row name in, and the checks read the result back from the
 * bars, the legend, the dialogs or the pixmaps.
 */
#include "chartscans.h"
#include "datafile.h"
#include "doshainformation.h"
#include "doshaswidget.h"
#include "hzonesbarvalue.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "programcolors.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "simpleimagepanel.h"

#include <QMessageBox>
#include <QProcess>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The dosha chart: icons and bars, loading scans computed by the stand-in server, the description
// box behind icons and rows, and the pictures.
class TestDoshasWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconsAreWellFormed();
    void construction();
    void loadAndColours();
    void descriptionBox();
    void pictures();

private:
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QStringList m_scans;
};

void TestDoshasWidget::initTestCase()
{
    chartscans::startWithTwoScans(m_server, m_dir, m_scans);
}

void TestDoshasWidget::iconsAreWellFormed()
{
    const QString source = qEnvironmentVariable("LUMETRA_SOURCE_DIR");
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("dosha%1.svg").arg(i);
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), source + QStringLiteral("/src/charts/images/") + name });
        // waitForFinished also returns false when the program could not be started, so a machine
        // without xmllint fails here and not at the exit code.
        QVERIFY2(xmllint.waitForFinished(30000), "xmllint is installed by scripts/deps");
        QCOMPARE(xmllint.exitCode(), 0);
        // xmllint read the file on disk; this asks for the same icon under the resource path
        // compiled into the program.
        QVERIFY2(QFile::exists(QStringLiteral(":/images/") + name), qPrintable(name));
    }
}

void TestDoshasWidget::construction()
{
    DoshasWidget widget;
    QVERIFY(widget.empty());
    // Valid indexes are 0 to 2; one past the end and a negative one must give null.
    QVERIFY(!widget.getBar(3));
    QVERIFY(!widget.getBar(-1));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(widget.getBar(i)->property("index").toInt(), i);
        QCOMPARE(widget.getIcon(i)->property("index").toInt(), i);
        QCOMPARE(widget.getIcon(i)->size(), QSize(64, 64));
        QVERIFY(!widget.getIcon(i)->picture().isNull());
        // "<dosha> Energy deviation, <unit>": the unit keeps its leading blank, so two blanks
        // follow the comma.
        const DoshaInfo *info = DoshaInformation::instance()->at(i);
        QVERIFY(info);
        QCOMPARE(widget.getBar(i)->title(),
                 info->name() + QString::fromUtf8(" Energy deviation,  Joules (\u00d710\u02c9\u00b2)"));
    }
    QVERIFY(!widget.getLegendWidget());
    DataFile empty;
    QVERIFY(!widget.load(&empty, QStringLiteral("empty")));
    QVERIFY(!widget.load(nullptr, QStringLiteral("none")));
    QVERIFY(widget.empty());
    QCOMPARE(widget.getBar(0)->getBarValuesCount(), 0);
}

void TestDoshasWidget::loadAndColours()
{
    QWidget page;
    new QVBoxLayout(&page);
    DoshasWidget *widget = DoshasWidget::createDoshasContainerWidget(&page, true);
    QVERIFY(widget->getLegendWidget());
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    QVERIFY(widget->load(&file, QStringLiteral("first")));
    for (int j = 0; j < 3; ++j) {
        const HZonesBarValue *row = widget->getBar(j)->getBarValue(0);
        QVERIFY(row);
        QCOMPARE(row->name, QStringLiteral("first"));
        // Bar j shows entry j of the scan's value list, so the first scan fills row 0 in each of
        // the three bars.
        QCOMPARE(row->value, widget->dataSets().at(0).value.at(size_t(j)));
        // The comparison is strict, so a value of exactly 0 counts as light blue.
        QCOMPARE(row->color, row->value < 0 ? ProgramColors::PDarkGreen : ProgramColors::PLightBlue);
    }
    DataFile second;
    QVERIFY(second.load(m_scans.at(1)));
    // A second load adds a row to each bar and keeps the first one.
    QVERIFY(widget->load(&second, QStringLiteral("second")));
    QCOMPARE(widget->dataSets().size(), 2);
    for (int j = 0; j < 3; ++j)
        QCOMPARE(widget->getBar(j)->getBarValuesCount(), 2);
    widget->prepareAll();
    QCOMPARE(widget->getLegendWidget()->count(), 2);
    widget->reset();
    QVERIFY(widget->empty());
    QCOMPARE(widget->getBar(2)->getBarValuesCount(), 0);
    QCOMPARE(widget->getLegendWidget()->count(), 0);
}

void TestDoshasWidget::descriptionBox()
{
    const auto guard = ScriptedDialogHandler::install();
    QStringList titles;
    const auto record = [&titles](QDialog *dialog) { titles << dialog->windowTitle(); };
    // Four answers are queued although two dialogs are expected: an unwanted dialog would then be
    // answered and recorded too, and show up as a wrong count.
    for (int i = 0; i < 4; ++i)
        guard->handler->answerDialog(QMessageBox::Ok, record);
    DoshasWidget widget;
    // Nothing loaded: an icon opens nothing.
    emit widget.getIcon(1)->clicked();
    QCOMPARE(titles.size(), 0);
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    QVERIFY(widget.load(&file, QStringLiteral("scan")));
    emit widget.getIcon(1)->clicked();
    QCOMPARE(titles, QStringList { QStringLiteral("Dosha info") });
    // The row number is the index of the loaded scan, so with one scan loaded only row 0 opens a
    // box.
    emit widget.getBar(2)->clicked(0);
    QCOMPARE(titles.size(), 2);
    // Rows that name no loaded scan open nothing.
    emit widget.getBar(2)->clicked(1);
    emit widget.getBar(2)->clicked(-2);
    QCOMPARE(titles.size(), 2);
}

void TestDoshasWidget::pictures()
{
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QWidget page;
    new QVBoxLayout(&page);
    DoshasWidget *widget = DoshasWidget::createDoshasContainerWidget(&page, true);
    for (int i = 0; i < 2; ++i) {
        // The file is destroyed at the end of each round while the overlay widget is drawn after
        // the loop, so drawing must not depend on the file still being there.
        DataFile file;
        QVERIFY(file.load(m_scans.at(i)));
        DoshasWidget single;
        QVERIFY(single.load(&file, file.userName()));
        QVERIFY(
            single.saveAsPicture(folder + QStringLiteral("/doshas_%1.png").arg(i), QSize(600, 100), false));
        const QPixmap withIcons = single.getAsPicture(QSize(600, 100), 1.0, false);
        single.setShowIcons(false);
        // isHidden is asked because the widget was never shown: isVisible would be false with or
        // without icons.
        QVERIFY(single.getIcon(0)->isHidden());
        const QPixmap bars = single.getAsPicture(QSize(600, 100), 1.0, false);
        // The three icons, each 64 pixels high, add 192 pixels to the picture.
        QCOMPARE(withIcons.height(), bars.height() + 3 * 64);
        QCOMPARE(bars.height(), 3 * single.getBar(0)->getAsPicture(QSize(600, 100), 1.0).height());
        const QPixmap report = single.getReportPixmap(QSize(600, 400));
        // The width asked for is that of one bar: three times 600 makes 1800.
        QCOMPARE(report.width(), 1800);
        QVERIFY(widget->load(&file, QStringLiteral("scan %1").arg(i)));
    }
    widget->prepareAll();
    QVERIFY(widget->saveAsPicture(folder + QStringLiteral("/doshas_overlay.png"), QSize(600, 100), true));
    const QPixmap scaled = widget->getAsPicture(QSize(600, 100), 2.0, true);
    QCOMPARE(scaled.devicePixelRatio(), 2.0);
    QVERIFY(scaled.width() >= 1200);
}

QTEST_MAIN(TestDoshasWidget)
#include "tst_doshaswidget.moc"
