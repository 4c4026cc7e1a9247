// The offline scan dialog on the emulated device: the person entry and its checks, the kind
// buttons, the calibration without a person, the import shortcut, the refused close, and whole
// offline scans (full and one-image) saved as offline scan files that the upload page sends to the
// stand-in server afterwards. Modal boxes are answered through the dialog seam.

#include "capturerig.h"
#include "datafile.h"
#include "datecombowidget.h"
#include "experimenttempfile.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "formhandlers.h"
#include "newexperimentwindow.h"
#include "newexpwidget.h"
#include "onefingerstatplot.h"
#include "qplotpointsarray.h"
#include "scripteddialoghandler.h"
#include "selectdirdialog.h"
#include "servercore.h"
#include "uploadmodel.h"
#include "uploadtablewidget.h"
#include "uploadwidget.h"
#include "userdata.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

// Qt Test runs init(), one test slot and cleanup() in turn, so each test has its own dialog and
// its own recorder of message boxes. The rig, its server and the folders on disk last for the
// whole run, and what a test leaves there is seen by the later ones. The tests reach widgets by
// object name and the scan state through page()->scanner().
class TestNewExperimentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void blankNameIsRefused();
    void personGoesToThePage();
    void kindButtons_data();
    void kindButtons();
    void calibrationNeedsNoPerson();
    void importShortcutOnlyOnTheScanPage();
    void cancelStaysOnTheScanPage();
    void offlineFullScanIsSavedAndUploadedLater();
    void offlineOneImageScan();
    void closeWhenIdleDeletesTheDialog();
    void formHandlers();

private:
    // The name must exist in the form: callers use the result at once, without a null check.
    QToolButton *button(const QString &name) const { return m_window->findChild<QToolButton *>(name); }
    // Two stacks bear the name "stackedWidget": the dialog's own, with SelectModePage and
    // ExperimentPage, and one inside the capture page, which kindButtons() looks up from page().
    // Searching from the window gives the dialog's, as findChild() prefers the match nearest the
    // parent.
    QWidget *currentPage() const
    {
        return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
    }
    QLineEdit *nameEdit() const { return m_window->findChild<QLineEdit *>(QStringLiteral("InfoNameEdit")); }
    // Clicks a scan button and waits up to a minute for the finger's data. The spy is set up
    // before the click so that no signal is missed. wait() reports only signals that arrive while
    // it runs, so the isEmpty() test also accepts one emitted during the click itself.
    bool captureBy(QToolButton *scan)
    {
        QSignalSpy received(m_window->page()->scanner(), &Scanner::endUploadFinger);
        scan->click();
        return received.wait(60000) || !received.isEmpty();
    }
    // Reads the folder afresh on each call and returns full paths, so a list taken earlier does
    // not follow later saves or uploads.
    QStringList offlineFiles() const
    {
        QDir folder(UploadWidget::defaultFolder());
        QStringList files;
        for (const QString &name : folder.entryList({ QStringLiteral("off_*.kvx") }, QDir::Files))
            files << folder.filePath(name);
        return files;
    }
    // Looks straight into the server's database for a card that matches all three values exactly,
    // and returns its id, or -1 when there is none. Sex is 0 for a man and 1 for a woman, as in
    // the scanner.
    qint64 cardNamed(const QString &name, int sex, const QString &birthday)
    {
        auto find = m_rig.server().server().core().db().prepare(
            "SELECT id FROM cards WHERE name = ? AND sex = ? AND birthday = ?");
        find->bind(1, name).bind(2, sex).bind(3, birthday);
        return find->next() ? find->integer(0) : -1;
    }
    // Pending events are handled first, so that layout and page changes reach the picture. A
    // failed QVERIFY here marks the test as failed but leaves only this helper; the calling test
    // goes on.
    void grab(const QString &name)
    {
        QApplication::processEvents();
        QVERIFY(m_window->grab().save(m_dir.filePath(QStringLiteral("oneoffline-%1.png").arg(name))));
    }

    // Declared before m_rig and therefore destroyed after it, since the rig is started on this
    // folder.
    QTemporaryDir m_dir;
    CaptureRig m_rig;
    // The dialog deletes itself when closed, and the QPointer then turns null. Tests can thus see
    // the deletion, and the delete in cleanup() does nothing for a dialog already gone.
    QPointer<NewExperimentWindow> m_window;
    // Holds the dialog handler in place for one test. The handler is reached by (*m_dialogs)->,
    // first through the unique_ptr and then through the guard.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestNewExperimentWindow::initTestCase()
{
    // Text widths follow the application font, and with them the layout and the saved pictures, so
    // the font is set before any window exists.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_rig.start(m_dir.path()));
    // The scan tests expect exactly one file in this folder, so one left from an earlier run would
    // upset the count. A file that can't be removed fails initTestCase(), and then no test runs.
    for (const QString &file : offlineFiles())
        QVERIFY(QFile::remove(file));
}

void TestNewExperimentWindow::init()
{
    // The handler goes in before the window is built, so that no box can open unanswered. Tests
    // that expect an empty messageRequests rely on a new handler each time.
    m_dialogs = ScriptedDialogHandler::install();
    m_window = new NewExperimentWindow();
    m_window->show();
}

// Qt Test calls this after a failed test too, so nothing here may assume that the test reached its
// end.
void TestNewExperimentWindow::cleanup()
{
    m_rig.clearFaults();
    m_rig.stopSeries();
    // The window goes before the handler is taken away, so a box raised while it is torn down
    // would still meet the handler.
    delete m_window;
    m_dialogs.reset();
    for (const QString &file : offlineFiles())
        QFile::remove(file);
}

void TestNewExperimentWindow::form()
{
    NewExperimentWindow &w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("New experiment"));
    QCOMPARE(w.minimumSize(), QSize(700, 445));
    QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!(w.windowFlags() & Qt::WindowContextHelpButtonHint));
    // -1 stands for no kind chosen yet; a refused start must leave it so.
    QCOMPARE(w.kind(), -1);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("SelectModePage"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("TopOfflineTextLabel"))->text(),
             QStringLiteral("Offline mode"));
    QCOMPARE(nameEdit()->placeholderText(), QStringLiteral("Start typing text..."));
    // Female is preset, which is why scans started without touching the sex buttons carry sex 1 in
    // the tests below.
    QVERIFY(w.findChild<QRadioButton *>(QStringLiteral("InfoFemaleButton"))->isChecked());
    QVERIFY(!w.findChild<QRadioButton *>(QStringLiteral("InfoMaleButton"))->isChecked());
    QCOMPARE(w.birthdayEdit()->objectName(), QStringLiteral("BirthdayEdit"));
    QVERIFY(w.birthdayEdit()->isVisible());
    QVERIFY(w.page()->offline());
    QVERIFY(w.page()->scanner()->offline());

    // The kind buttons carry the account's wording, the form's texts when it has none.
    const struct
    {
        const char *button;
        const char *option;
        const char *fallback;
    } kinds[] = {
        { "FullScanButton", "full_scan_name", "Full Scan" },
        { "QuickScanButton", "stress_test_name", "Stress Scan" },
        { "OneFingerScanButton", "one_finger_name", "One Finger Scan" },
        { "SattrelButton", "environment_name", "Environment" },
    };
    // The expected text is worked out as a choice: if the account has no text for
    // "full_scan_name", the button must read "Full Scan"; otherwise it must read the account's
    // text.
    for (const auto &kind : kinds) {
        const QString account
            = UserData::instance()->getTranslated(QStringLiteral("scan"), QLatin1String(kind.option));
        QCOMPARE(button(QLatin1String(kind.button))->text(),
                 account.isEmpty() ? QLatin1String(kind.fallback) : account);
        QCOMPARE(button(QLatin1String(kind.button))->iconSize(), QSize(48, 48));
        QCOMPARE(button(QLatin1String(kind.button))->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    QCOMPARE(button(QStringLiteral("CalibrationButton"))->text(), QStringLiteral("Calibration"));
    auto *import = w.findChild<QAction *>(QStringLiteral("actionImportOldFiles"));
    QCOMPARE(import->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    // A shortcut works only while its action belongs to a widget, so the action has to be added to
    // the window itself.
    QVERIFY(w.actions().contains(import));
    grab(QStringLiteral("select"));
}

void TestNewExperimentWindow::blankNameIsRefused()
{
    // hasFocus(), checked at the end of the loop, can be true only inside the active window.
    QApplication::setActiveWindow(m_window);
    // An empty name and one of blanks alone must both be refused, so the check can't be a plain
    // test for an empty string.
    for (const QString &name : { QString(), QStringLiteral("   \t ") }) {
        nameEdit()->setText(name);
        // Both rounds share one handler, so the requests add up; comparing with the count before
        // the click shows that this click raised exactly one box.
        const int asked = (*m_dialogs)->messageRequests.size();
        button(QStringLiteral("FullScanButton"))->click();
        QCOMPARE((*m_dialogs)->messageRequests.size(), asked + 1);
        const MessageRequest &box = (*m_dialogs)->messageRequests.last();
        QCOMPARE(box.title, QStringLiteral("Additional info"));
        QCOMPARE(box.text, QStringLiteral("Please enter name"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(currentPage()->objectName(), QStringLiteral("SelectModePage"));
        QCOMPARE(m_window->kind(), -1);
        QVERIFY(!m_window->page()->isExpStarted());
        // Focus may arrive only after further events, so this is tried repeatedly.
        QTRY_VERIFY(nameEdit()->hasFocus());
    }
}

void TestNewExperimentWindow::personGoesToThePage()
{
    NewExperimentWindow &w = *m_window;
    Scanner *s = w.page()->scanner();
    // Outer blanks and a double blank inside tell trimming apart from tidying: the label keeps the
    // text as typed, while the scanner's name loses only the outer blanks.
    nameEdit()->setText(QStringLiteral("  Olga  Offline "));
    w.birthdayEdit()->setDate(QDate(1975, 3, 9));
    // Neither sex button touched: female.
    button(QStringLiteral("OneFingerScanButton"))->click();
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    QCOMPARE(w.kind(), int(ExperimentTypes::ONEFINGER_SCAN));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("ExperimentPage"));
    QVERIFY(w.page()->isVisible());
    // The dialog grows for the capture page, as far as the screen allows with its frame.
    const QSize room = w.screen()->availableSize() - (w.frameGeometry().size() - w.size());
    // The expected width is 1000, cut to the room on the screen but not below the minimum of 700.
    // With room for 1900 it is 1000, with 800 it is 800, and with 600 it is 700. The height
    // follows the same rule with 720 and 445.
    QVERIFY(w.width() >= qMin(1000, qMax(700, room.width())));
    QVERIFY(w.height() >= qMin(720, qMax(445, room.height())));
    QCOMPARE(s->currentMode(), ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("OneFingerUserNameLabel"))->text(),
             QStringLiteral("  Olga  Offline "));
    QCOMPARE(s->userName(), QStringLiteral("Olga  Offline"));
    QCOMPARE(s->userSex(), 1);
    QCOMPARE(s->userBirthday(), QDate(1975, 3, 9));

    // Back on the selection page: a man with a birthday not wholly chosen.
    emit w.page()->expEnded(true, false);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("SelectModePage"));
    QCOMPARE(nameEdit()->text(), QStringLiteral("  Olga  Offline ")); // kept for the next scan
    w.findChild<QRadioButton *>(QStringLiteral("InfoMaleButton"))->setChecked(true);
    // A null date is how the entry is given an incomplete birthday; it must reach the scanner as
    // null and not as the date of the scan before.
    w.birthdayEdit()->setDate(QDate());
    button(QStringLiteral("QuickScanButton"))->click();
    QCOMPARE(w.kind(), int(ExperimentTypes::STRESSTEST_SCAN));
    QCOMPARE(s->userSex(), 0);
    QVERIFY(s->userBirthday().isNull());
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("StressTestScanUserNameLabel"))->text(),
             QStringLiteral("  Olga  Offline "));
}

// The "page" column names a page of the stack inside the capture page, not of the dialog's stack.
// The kinds are cast to int because the data must have the exact type of its column.
void TestNewExperimentWindow::kindButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("page");
    QTest::newRow("full") << "FullScanButton" << int(ExperimentTypes::FULL_SCAN) << "EnergyPage";
    QTest::newRow("stress") << "QuickScanButton" << int(ExperimentTypes::STRESSTEST_SCAN) << "ParamsPage";
    QTest::newRow("one image") << "OneFingerScanButton" << int(ExperimentTypes::ONEFINGER_SCAN)
                               << "OneFingerPage";
    QTest::newRow("environment") << "SattrelButton" << int(ExperimentTypes::ENVIRONMENT_SCAN)
                                 << "EnergyStatePage";
    QTest::newRow("calibration") << "CalibrationButton" << int(ExperimentTypes::CALIBRATION_SCAN)
                                 << "CalibrationPage";
}

void TestNewExperimentWindow::kindButtons()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(QString, page);
    // The person entry stands at the lower right; the grown dialog must stay on the screen.
    const QRect screen = m_window->screen()->availableGeometry();
    // Puts the frame into the lower right corner, where growth to the right would leave the
    // screen. On a screen 1920 wide, right() is 1919, so a frame of 700 starts at 1219; grown to
    // 1000 without being moved, it would reach past 2200.
    m_window->move(screen.right() - m_window->frameGeometry().width(),
                   screen.bottom() - m_window->frameGeometry().height());
    nameEdit()->setText(QStringLiteral("Room 4"));
    // The fetched string named button hides the member function, hence this->.
    this->button(button)->click();
    QVERIFY2(screen.contains(m_window->frameGeometry()),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())));
    QCOMPARE(m_window->kind(), kind);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("ExperimentPage"));
    QCOMPARE(int(m_window->page()->scanner()->currentMode()), kind);
    QCOMPARE(m_window->page()
                 ->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
                 ->currentWidget()
                 ->objectName(),
             page);
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

void TestNewExperimentWindow::calibrationNeedsNoPerson()
{
    NewExperimentWindow &w = *m_window;
    QVERIFY(nameEdit()->text().isEmpty());
    button(QStringLiteral("CalibrationButton"))->click();
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    QCOMPARE(w.kind(), int(ExperimentTypes::CALIBRATION_SCAN));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("ExperimentPage"));
    QCOMPARE(
        w.page()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
        QStringLiteral("CalibrationPage"));
    // A finished calibration goes back without the "saved" box.
    emit w.page()->expEnded(true, false);
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    QCOMPARE(currentPage()->objectName(), QStringLiteral("SelectModePage"));
}

void TestNewExperimentWindow::importShortcutOnlyOnTheScanPage()
{
    NewExperimentWindow &w = *m_window;
    // Shortcuts are matched against the active window, so without this the first key press would
    // do nothing for the wrong reason and the check after it would prove nothing.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
    QVERIFY((*m_dialogs)->dialogs.isEmpty());

    nameEdit()->setText(QStringLiteral("Ivan"));
    button(QStringLiteral("FullScanButton"))->click();
    bool chooser = false;
    (*m_dialogs)->answerDialog(QDialog::Rejected, [&](QDialog *dialog) {
        chooser = qobject_cast<SelectDirDialog *>(dialog);
    });
    QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
    // One in total: the key press on the selection page added none.
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    QVERIFY(chooser);
    QVERIFY(w.page()->scanner()->importQueue().isEmpty()); // the chooser was cancelled
}

void TestNewExperimentWindow::cancelStaysOnTheScanPage()
{
    NewExperimentWindow &w = *m_window;
    nameEdit()->setText(QStringLiteral("Ivan"));
    button(QStringLiteral("FullScanButton"))->click();
    // With false as the first argument the scan was not completed, and the dialog must stay on the
    // capture page whatever the second argument is, so both values are sent.
    emit w.page()->expEnded(false, true);
    emit w.page()->expEnded(false, false);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("ExperimentPage"));
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

void TestNewExperimentWindow::offlineFullScanIsSavedAndUploadedLater()
{
    NewExperimentWindow &w = *m_window;
    Scanner *s = w.page()->scanner();
    // The card must not exist yet, or finding it after the upload would prove nothing. cardNamed()
    // then gives -1, for which an empty list of scans is expected.
    const QJsonArray before = m_rig.scansOf(cardNamed(QStringLiteral("Olga Offline"), 0, "1975-03-09"));
    QVERIFY(before.isEmpty());
    nameEdit()->setText(QStringLiteral(" Olga Offline "));
    w.findChild<QRadioButton *>(QStringLiteral("InfoMaleButton"))->setChecked(true);
    w.birthdayEdit()->setDate(QDate(1975, 3, 9));
    button(QStringLiteral("FullScanButton"))->click();
    QCOMPARE(currentPage()->objectName(), QStringLiteral("ExperimentPage"));

    FingersGridWidget *grid = w.page()->tenFingersGrid();
    // The same button is pressed ten times; the scanner moves on by itself, so capture number n
    // must fill panel n, counted from 0.
    for (int finger = 0; finger < 10; ++finger) {
        QVERIFY(captureBy(w.page()->findChild<QToolButton *>(QStringLiteral("Energy_GetDataButton"))));
        QVERIFY2(!grid->getPanel(finger)->isEmptyImage(), qPrintable(s->errorString()));
        if (finger == 0) {
            // A running scan keeps the dialog open.
            QVERIFY(s->expStarted());
            // close() returns false when the window refuses the close event. The self-deletion
            // follows only an accepted close, so m_window must still be set.
            QVERIFY(!w.close());
            QVERIFY(m_window);
            QCOMPARE((*m_dialogs)->messageRequests.last().text,
                     QStringLiteral("Please stop the experiment."));
            QCOMPARE((*m_dialogs)->messageRequests.last().title, QStringLiteral("New experiment"));
            // Escape would reject the dialog without a close event: refused the same way.
            const int told = (*m_dialogs)->messageRequests.size();
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(m_window);
            QVERIFY(w.isVisible());
            QCOMPARE((*m_dialogs)->messageRequests.size(), told + 1);
            QCOMPARE((*m_dialogs)->messageRequests.last().text,
                     QStringLiteral("Please stop the experiment."));
        }
        if (finger == 5)
            grab(QStringLiteral("full-mid"));
    }
    QCOMPARE(s->expId(), 0); // nothing went to the server
    QVERIFY(s->canAnalyze());

    // Set up before the click, so the signal is counted however soon it comes.
    QSignalSpy ended(w.page(), &NewExpWidget::expEnded);
    w.page()->findChild<QToolButton *>(QStringLiteral("Energy_NextButton"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.first().at(0).toBool(), true);
    const MessageRequest &saved = (*m_dialogs)->messageRequests.last();
    QCOMPARE(saved.title, QStringLiteral("New experiment"));
    QCOMPARE(saved.text,
             QStringLiteral(
                 "Scan has been saved. To see the results, log into the software and click <b>Upload</b>."));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("SelectModePage"));
    // The entry keeps the name as typed, blanks included; the file checked below holds it trimmed.
    QCOMPARE(nameEdit()->text(), QStringLiteral(" Olga Offline "));

    const QStringList files = offlineFiles();
    QCOMPARE(files.size(), 1);
    DataFile file;
    QVERIFY(file.load(files.first()));
    QVERIFY(file.isOffline());
    QCOMPARE(file.expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(file.userName(), QStringLiteral("Olga Offline"));
    QCOMPARE(file.userSex(), 0);
    QCOMPARE(file.userBirthday(), QDate(1975, 3, 9));

    // After the next login the upload page sends it; the server files it under a new card.
    UploadWidget upload(nullptr, UploadWidget::defaultFolder());
    QCOMPARE(upload.table()->uploadModel()->rowCount(), 1);
    QSignalSpy uploaded(&upload, &UploadWidget::endUploading);
    upload.findChild<QPushButton *>(QStringLiteral("UploadButton"))->click();
    QVERIFY(uploaded.wait(60000));
    QCOMPARE(upload.table()->uploadModel()->uploadItem(0)->status(), UploadItem::UPLOADED);
    const qint64 card = cardNamed(QStringLiteral("Olga Offline"), 0, QStringLiteral("1975-03-09"));
    QVERIFY(card > 0);
    const QJsonArray scans = m_rig.scansOf(card);
    QCOMPARE(scans.size(), 1);
    QCOMPARE(scans.first().toObject().value(QStringLiteral("exptype")).toInt(), 2);
    // An uploaded file must leave the folder, or it would be offered for upload again.
    QVERIFY(offlineFiles().isEmpty());
}

void TestNewExperimentWindow::offlineOneImageScan()
{
    // A recording interrupted earlier still waits for its upload: saving this scan leaves it.
    const QDateTime interrupted = QDateTime::currentDateTimeUtc().addDays(-1);
    // Differs from the scan below in name, kind and start time, so the two can't be confused in
    // the check at the end.
    QVERIFY(ExperimentTempFile::create(QStringLiteral("alice"), 0, QStringLiteral("Earlier"), 0, QDate(),
                                       QString(), interrupted, ExperimentTypes::ENVIRONMENT_SCAN));
    QVERIFY(ExperimentTempFile::append(QStringLiteral("100;1;1")));

    NewExperimentWindow &w = *m_window;
    w.resize(1100, 760);
    Scanner *s = w.page()->scanner();
    nameEdit()->setText(QStringLiteral("Leaf"));
    button(QStringLiteral("OneFingerScanButton"))->click();
    NewExpWidget *page = w.page();
    QToolButton *analyze = page->findChild<QToolButton *>(QStringLiteral("OneFinger_NextButton"));
    const int needed = s->captureTimes()->oneFingerMinImages();
    // With 0 the loop would check nothing, and the panel index needed - 1 would be negative.
    QVERIFY(needed >= 1);
    for (int i = 0; i < needed; ++i) {
        // Checked before each capture: if 3 images are needed, the button must be off with 0, 1
        // and 2 images and on only after the third.
        QVERIFY(!analyze->isEnabled());
        QVERIFY(captureBy(page->findChild<QToolButton *>(QStringLiteral("OneFinger_GetDataButton"))));
    }
    FingersGridWidget *grid = page->oneImageGrid();
    QCOMPARE(grid->count(), needed);
    // Panels count from 0 and captions from 1, so with 3 images the last panel is number 2 and
    // reads "Image 3".
    QCOMPARE(grid->getPanel(needed - 1)->overrideFingerName(), QStringLiteral("Image %1").arg(needed));
    // Each image adds one point to the plot and one value to the sector series, so both must keep
    // step with the grid.
    QCOMPARE(page->oneImageStatPlot()->series()->getPointsNumber(), needed);
    QCOMPARE(page->sectorSeries().at(0).size(), needed);
    page->findChild<QComboBox *>(QStringLiteral("OneFingerSelectSectorCombo"))->setCurrentIndex(3);
    grab(QStringLiteral("oneimage-mid"));
    QCOMPARE(s->expId(), 0);
    QVERIFY(analyze->isEnabled());

    QSignalSpy ended(page, &NewExpWidget::expEnded);
    analyze->click();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("SelectModePage"));
    // The grid is emptied when the scan ends, so the next one starts without these images.
    QCOMPARE(grid->count(), 0);
    const QStringList files = offlineFiles();
    QCOMPARE(files.size(), 1);
    DataFile file;
    QVERIFY(file.load(files.first()));
    QCOMPARE(file.expType(), ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(file.userName(), QStringLiteral("Leaf"));
    QCOMPARE(file.userSex(), 1);
    // The start time and the kind identify the recording, so this shows that the earlier one is
    // still there and was not replaced by this scan.
    QVERIFY(ExperimentTempFile::isCopyOf(interrupted, ExperimentTypes::ENVIRONMENT_SCAN));
    // cleanup() removes only the off_*.kvx files, so this recording has to be removed here or
    // later tests would find it.
    ExperimentTempFile::remove();
}

void TestNewExperimentWindow::closeWhenIdleDeletesTheDialog()
{
    QVERIFY(m_window->close());
    // Qt deletes a window closed this way later, from the event loop, so the pointer needs time to
    // turn null.
    QTRY_VERIFY(m_window.isNull());
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    // Escape on an idle dialog closes it as well.
    m_window = new NewExperimentWindow();
    m_window->show();
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(m_window.isNull());
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // An owner that holds the dialog (the login dialog's offline window) turns the self-deletion
    // off: closing keeps it.
    QPointer<NewExperimentWindow> owned = new NewExperimentWindow();
    owned->setAttribute(Qt::WA_DeleteOnClose, false);
    // Its page captures from the program's controller.
    QCOMPARE(owned->page()->scanner()->device(), DeviceController::instance());
    owned->show();
    QVERIFY(owned->close());
    // Still set, because the close only hid the window; with the attribute off, the delete below
    // is up to the holder.
    QVERIFY(owned);
    delete owned;
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestNewExperimentWindow::formHandlers()
{
    // Must exist before the form is built, as Qt connects the handlers by name, and warns of those
    // without a child, during construction.
    ByNameWarnings warnings;
    NewExperimentWindow widget;
    // The dialog lives on the stack here, so it must not delete itself on a close.
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The helper returns its findings as text, so an empty string means none and a failure prints
    // what is wrong. A handler that is renamed or added as required has to be changed in this list
    // too.
    QCOMPARE(byNameHandlerFaults(&widget,
                                 { "on_FullScanButton_clicked()", "on_QuickScanButton_clicked()",
                                   "on_SattrelButton_clicked()", "on_OneFingerScanButton_clicked()",
                                   "on_CalibrationButton_clicked()", "on_actionImportOldFiles_triggered()" }),
             QString());
}

// The class is declared in a .cpp file, so its moc output has to be included below it, where the
// full declaration is known.
QTEST_MAIN(TestNewExperimentWindow)
#include "tst_newexperimentwindow.moc"
