/*
 * Tests the dialog for one lifestyle sphere and the dialog that picks the sections of an export.
 * The sphere tests fill a LifestyleParams, load it into a LifeStyleWidget and hand that picture to
 * a SphereDialog, then check texts, icon and place on the screen. The export tests click through
 * ParamsExportDialog directly, then reach the choice through EnergyWindow::exportData(), where a
 * scripted handler answers in place of a person. Widgets are found by object name, so renaming one
 * in a dialog breaks the test that looks for it.
 */
#include "datafile.h"
#include "dialogplacement.h"
#include "energywindow.h"
#include "formhandlers.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "paramsexportdialog.h"
#include "scripteddialoghandler.h"
#include "spheredialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Qt Test runs the private slots in the order they are declared, and runs a slot that has a twin
// ending in _data once for each row the twin adds.
class TestScanDialogs : public QObject
{
    Q_OBJECT

private slots:
    void sphereDialogShowsSphere();
    void sphereItemsOutsideRange();
    void keptInside_data();
    void keptInside();
    void sphereDialogStaysOnScreen_data();
    void sphereDialogStaysOnScreen();
    void exportDialogDefaults();
    void exportDialogNeedsOneCheck();
    void exportDialogCancel();
    void exportDialogHandlers();
    void exportOffersSections_data();
    void exportOffersSections();
};

void TestScanDialogs::sphereDialogShowsSphere()
{
    LifestyleParams params;
    // The fraction tells cutting from rounding: the title below must read 72%, where rounding 72.9
    // would give 73%.
    params.setNutrition(72.9);
    params.setLoaded(true);
    LifeStyleWidget picture;
    picture.load(&params);
    SphereDialog dialog(&picture, 1, params.fullDescription(1), LifestyleParams::normsText(1));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"))->text(),
             QStringLiteral("Nutrition: 72%"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TitleLabel"))->property("class").toString(),
             QStringLiteral("largetitle"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("DescriptionLabel"))
                ->text()
                .startsWith(QStringLiteral("Three main aspects")));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("NormsLabel"))->text(),
             QStringLiteral("<br>") + LifestyleParams::normsText(1));
    const QLabel *icon = dialog.findChild<QLabel *>(QStringLiteral("IconLabel"));
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(icon->size(), QSize(128, 128));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lifestyle"));
    QVERIFY(dialog.isModal());
    // open() makes the dialog modal but returns at once, so the next line can press the button;
    // exec() would wait here for an answer. Close has the reject role in a button box, hence the
    // Rejected result.
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Rows of a window frame, the area it must fit and the place expected. The size is the same before
// and after in each row; just the position may move.
void TestScanDialogs::keptInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1000, 700);
    QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << screen << QRect(100, 100, 400, 300);
    // The frame would end at 700 + 452 = 1152, past 1000, so its left side moves to 1000 - 452 =
    // 548. The next row does the same downwards: 700 - 300 = 400.
    QTest::newRow("past the right edge") << QRect(700, 100, 452, 300) << screen << QRect(548, 100, 452, 300);
    QTest::newRow("past the bottom") << QRect(100, 600, 400, 300) << screen << QRect(100, 400, 400, 300);
    QTest::newRow("before the left and top") << QRect(-50, -20, 400, 300) << screen << QRect(0, 0, 400, 300);
    // At 1200 wide the frame cannot fit into 1000, so the left edge wins: x becomes 0 and the
    // surplus hangs over on the right.
    QTest::newRow("wider than the screen") << QRect(-100, 50, 1200, 300) << screen << QRect(0, 50, 1200, 300);
    // An area that does not start at 0,0 shows that its origin counts: it ends at x 2000 and y
    // 700, which gives 2000 - 300 = 1700 and 700 - 200 = 500.
    QTest::newRow("second screen with a panel")
        << QRect(1800, 900, 300, 200) << QRect(1000, 30, 1000, 670) << QRect(1700, 500, 300, 200);
}

void TestScanDialogs::keptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    QCOMPARE(DialogPlacement::keptInside(frame, area), placed);
}

void TestScanDialogs::sphereDialogStaysOnScreen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    // The empty description stands for the sphere's own text, which the test fills in itself.
    for (int index = 0; index < 6; ++index)
        QTest::newRow(qPrintable(QString::number(index))) << index << QString();
    // A run of text that cannot wrap makes the natural size wider than the screen.
    QTest::newRow("unbreakable") << 2 << QString(70, QLatin1Char('W'));
}

// Shown on a small screen (the offscreen platform's is 800 x 600), the dialog lies wholly inside the
// screen's available area, whichever sphere it shows.
void TestScanDialogs::sphereDialogStaysOnScreen()
{
    QFETCH(int, index);
    QFETCH(QString, description);
    LifestyleParams params;
    params.setPhysical(40);
    params.setNutrition(72.9);
    params.setEnvironment(95);
    params.setPsychology(80);
    params.setSleeping(60);
    params.setHormonal(90);
    params.setLoaded(true);
    LifeStyleWidget picture;
    picture.load(&params);
    SphereDialog dialog(&picture, index, description.isEmpty() ? params.fullDescription(index) : description,
                        LifestyleParams::normsText(index));
    dialog.show();
    // The window system adds its frame when the window is shown, so frameGeometry() is worth
    // measuring from here on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    QVERIFY2(area.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                            .arg(dialog.frameGeometry().x())
                            .arg(dialog.frameGeometry().y())
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    // Centred on the screen (the window frame, known only once shown, may shift it by its width).
    const int frameMargin = (dialog.frameGeometry().width() - dialog.width()) / 2 + 1;
    // The margin is one side border plus a pixel for the rounding of integer centres: a 408 wide
    // frame around a 400 wide dialog gives 8 / 2 + 1 = 5. The vertical check adds half the extra
    // height, since a title bar sits on one side only.
    QVERIFY(qAbs(dialog.geometry().center().x() - area.center().x()) <= frameMargin);
    QVERIFY(qAbs(dialog.geometry().center().y() - area.center().y())
            <= frameMargin + (dialog.frameGeometry().height() - dialog.height()) / 2);
}

void TestScanDialogs::sphereItemsOutsideRange()
{
    LifeStyleWidget picture;
    // The spheres shown above have the indexes 0 to 5, so 6 is the first past the end. It must
    // give an empty item and not read beyond the data.
    const LifeStyleItem item = picture.item(6);
    QCOMPARE(item.pictureNumber, 0);
    QVERIFY(item.title.isNull());
    QVERIFY(!item.color.isValid());
    // The size asked for is in logical pixels: 64 at a ratio of 2.0 makes a pixmap of 128 device
    // pixels, which still draws 64 wide because it carries the ratio.
    const QPixmap pixmap = LifeStyleWidget::getSpherePixmap(2, QSize(64, 64), 2.0, true, false);
    QCOMPARE(pixmap.size(), QSize(128, 128));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
}

void TestScanDialogs::exportDialogDefaults()
{
    ParamsExportDialog dialog;
    const QStringList names = { "ParametersCheck",       "LifestyleCheck", "ChakrasCheck",
                                "DoshasCheck",           "VertebraeCheck", "TeethCheck",
                                "EnneagramCheck",        "YinYangCheck",   "OrgansAndSystemsCheck",
                                "FingersAndSectorsCheck" };
    for (const QString &name : names)
        QVERIFY2(dialog.checked(name), qPrintable(name));
    // An unknown name counts as not checked, so a caller gets a plain false for it.
    QVERIFY(!dialog.checked(QStringLiteral("NoSuchCheck")));
    // A removed check stays in the dialog as a hidden child, so findChild() still finds it, but
    // checked() must now answer false.
    dialog.removeCheck(QStringLiteral("TeethCheck"));
    QVERIFY(!dialog.checked(QStringLiteral("TeethCheck")));
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("TeethCheck"))->isHidden());
    // Nothing is compared here: the step passes if an unknown name is simply ignored.
    dialog.removeCheck(QStringLiteral("NoSuchCheck"));
    dialog.setCheckText(QStringLiteral("ChakrasCheck"), QStringLiteral("Energy centers"));
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text(),
             QStringLiteral("Energy centers"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
}

void TestScanDialogs::exportDialogNeedsOneCheck()
{
    ParamsExportDialog dialog;
    const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 10);
    for (QCheckBox *box : boxes)
        box->setChecked(false);
    dialog.open();
    // With no box ticked, OK must leave the dialog open and put up a notice as its child. The
    // notice has to open without blocking, or click() would not return to the checks below.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QMessageBox *box = dialog.findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Please check at least one option"));
    // One click, one notice.
    QCOMPARE(dialog.findChildren<QMessageBox *>().size(), 1);
    box->accept();

    // A single tick is enough for the same button to accept.
    boxes.first()->setChecked(true);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestScanDialogs::exportDialogCancel()
{
    ParamsExportDialog dialog;
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The button box reaches its private slot by name, once: one OK, one acceptance.
void TestScanDialogs::exportDialogHandlers()
{
    {
        // The catcher is made before the dialog so that messages raised while the dialog is being
        // built are caught too. The inner block ends both before the click is tested on a fresh
        // dialog.
        ByNameWarnings warnings;
        ParamsExportDialog dialog;
        QCOMPARE(warnings.messages(), QStringList());
        QCOMPARE(byNameHandlerFaults(&dialog, { "on_buttonBox_clicked(QAbstractButton*)" }), QString());
    }
    ParamsExportDialog dialog;
    // The result alone would look the same after two acceptances, so the signal is counted as
    // well.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(finished.count(), 1);
}

void TestScanDialogs::exportOffersSections_data()
{
    QTest::addColumn<int>("scans");
    QTest::addColumn<QStringList>("offered");
    // The names stand in the order in which findChildren() returns the boxes, because the test
    // compares whole lists and not sets.
    const QStringList all = { "ParametersCheck",       "LifestyleCheck", "ChakrasCheck",
                              "DoshasCheck",           "VertebraeCheck", "TeethCheck",
                              "EnneagramCheck",        "YinYangCheck",   "OrgansAndSystemsCheck",
                              "FingersAndSectorsCheck" };
    // A scan without lifestyle, dosha, vertebra, tooth and enneagram results: the sections it
    // cannot fill go; with several scans every section stays.
    QTest::newRow("one empty scan") << 1 << QStringList { "ParametersCheck", "ChakrasCheck", "YinYangCheck",
                                                          "OrgansAndSystemsCheck", "FingersAndSectorsCheck" };
    // These scans are as empty as the single one above, so it is the number of scans alone that
    // brings every section back.
    QTest::newRow("two empty scans") << 2 << all;
}

// The sections the full-scan export offers, as the user sees them in its choice dialog.
void TestScanDialogs::exportOffersSections()
{
    QFETCH(int, scans);
    QFETCH(QStringList, offered);
    DataFile first;
    DataFile second;
    const QVector<DataFile *> list
        = scans == 1 ? QVector<DataFile *> { &first } : QVector<DataFile *> { &first, &second };
    // The handler and its answer must be in place before exportData() runs, since the choice
    // dialog comes up inside that call.
    const auto seam = ScriptedDialogHandler::install();
    QStringList shown;
    seam->handler->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        // isHidden() tells a box that was hidden on purpose from one whose dialog is merely not on
        // screen; isVisible() would be false for both.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (!box->isHidden())
                shown << box->objectName();
    });
    // Rejecting the choice must end the export: it returns false after one dialog, and no file
    // name is asked for.
    QVERIFY(
        !EnergyWindow::exportData(nullptr, QStringLiteral("Chakras"), false, QStringLiteral("x.csv"), list));
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QCOMPARE(shown, offered);
    QVERIFY(seam->handler->fileRequests.isEmpty());
}

// The macro supplies the main() and the QApplication that widgets need. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestScanDialogs)
#include "tst_scandialogs.moc"
