/*
 * Tests the editing of recorded offline experiments, first through the edit dialog alone and then
 * through the edit button in the upload table. Scans are written to a temporary folder that is new
 * for each test, and the results are read back from the dialog, from a document or from disk.
 * Dialogs open modally, so their answers are queued in a ScriptedDialogHandler before the click
 * that opens them. A queued answer can carry a callback that works on the open dialog, and such a
 * callback may queue the answer for a further dialog on top. Tests that store an edit compare the
 * records before and after, while the others check that nothing changed.
 */
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "debuglogger.h"
#include "editimagewindow.h"
#include "editofflineexpdialog.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "imageareawidget.h"
#include "offlinescanfiles.h"
#include "scripteddialoghandler.h"
#include "uploadmodel.h"
#include "uploadwidget.h"
#include "utils.h"

#include <QtTest>

#include <QToolButton>

// The fields of one offline record, for comparing what an edit changed.
struct OfflineRecord
{
    // Stays -1 when a record has too few fields, so a malformed record cannot pass for a finger
    // that was really parsed.
    int finger = -1;
    double cx = 0;
    double cy = 0;
    QImage image;
};

static QVector<OfflineRecord> readRecords(const QString &text)
{
    QVector<OfflineRecord> records;
    // Skipping empty parts matters because text that starts with the separator would otherwise
    // yield an empty first record and shift every index by one.
    for (const QString &record : text.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts)) {
        const QStringList f = record.split(QStringLiteral("!expdatasplitter_int!"));
        OfflineRecord r;
        // A record holds finger, centre x, centre y and a base64 PNG, in that order. A shorter one
        // is still appended with its defaults, so positions in the result match positions in the
        // text. Undecodable picture data leaves a null image, which callers test with isNull().
        if (f.size() >= 4) {
            r.finger = f.at(0).toInt();
            r.cx = f.at(1).toDouble();
            r.cy = f.at(2).toDouble();
            r.image = QImage::fromData(QByteArray::fromBase64(f.at(3).toLatin1()), "PNG");
        }
        records.append(r);
    }
    return records;
}

class TestEditOfflineExp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void layouts_data();
    void layouts();
    void editTwoFingersAndSave();
    void closeWithoutSaving();
    void cancelledImageEditor();
    void editThatCannotBeStored();
    void uploadPageEditsAndResets();
    void kindsThatCannotBeEdited();

private:
    // Answers the next image editor: erases a spot at the glow of the picture and accepts.
    void queueErase(ScriptedDialogHandler *seam, QPoint spot);
    // Writes a scan with fixed number, name and time, and returns its path. Two calls in one test
    // with the same arguments would describe the same scan; separate tests are kept apart by the
    // new folder from init().
    QString scanFile(ExperimentTypes::Type type, const QList<int> &fingers);

    QTemporaryDir m_home;
    // Replaced in init(), which destroys the previous QTemporaryDir and with it the files of the
    // test before.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestEditOfflineExp::initTestCase()
{
    QVERIFY(m_home.isValid());
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
}

void TestEditOfflineExp::init()
{
    // Qt Test runs this before each test function and also before each data row, so the rows of
    // layouts() do not see each other's files.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QString TestEditOfflineExp::scanFile(ExperimentTypes::Type type, const QList<int> &fingers)
{
    return offlinescan::writeScan(m_folder->path(), 1, type, offlinescan::records(fingers),
                                  QStringLiteral("P"), 1700000000);
}

void TestEditOfflineExp::queueErase(ScriptedDialogHandler *seam, QPoint spot)
{
    // Only queues the answer; the callback runs later, when the editor opens, which is why the
    // spot is captured by value. Call this before the click that opens the editor. A failing check
    // inside returns from the callback alone, while the failure is still recorded for the test.
    seam->answerDialog(QDialog::Accepted, [spot](QDialog *dialog) {
        auto *editor = qobject_cast<EditImageWindow *>(dialog);
        QVERIFY(editor);
        // One click of a 40-pixel black brush: the area shows the image at its fitted zoom.
        ImageAreaWidget *area = editor->imageArea;
        area->setBrushSize(40);
        area->setPaintColor(Qt::black);
        // The spot is in image pixels but mouse events use widget pixels. At a zoom of 0.5, for
        // example, spot (100, 120) is pressed at (50, 60). The check after the click goes back to
        // image coordinates.
        const QPoint onScreen(qRound(spot.x() * area->getZoom()), qRound(spot.y() * area->getZoom()));
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, onScreen);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, onScreen);
        QVERIFY(area->getChanged());
        QCOMPARE(qGray(area->getImage().pixel(spot)), 0);
    });
}

void TestEditOfflineExp::layouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("fingers");
    QTest::addColumn<QList<int>>("panels");

    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN) << offlinescan::tenFingers()
                               << offlinescan::tenFingers();
    // The scan controller keeps the left ring finger under key 0 and the right one under key 1.
    QTest::newRow("stress test") << int(ExperimentTypes::STRESSTEST_SCAN) << QList<int> { 8, 3 }
                                 << QList<int> { 8, 3 };
    // The same finger three times has to give three panels, so panels must not be merged or looked
    // up by finger alone in this layout.
    QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN) << QList<int> { 2, 2, 2 }
                                << QList<int> { 2, 2, 2 };
}

void TestEditOfflineExp::layouts()
{
    QFETCH(int, type);
    QFETCH(QList<int>, fingers);
    QFETCH(QList<int>, panels);
    DataFile document;
    QVERIFY(document.load(scanFile(ExperimentTypes::Type(type), fingers)));
    EditOfflineExpDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit offline experiment"));
    // Checked before loading as well, since a dialog without a document has nothing to store.
    QVERIFY(!dialog.canSave());
    QVERIFY(dialog.load(document));
    QList<int> shown;
    // Collects the fingers in panel order, so the comparison below fails on a wrong order as well
    // as on a missing or extra panel.
    for (FingerPanel *panel : dialog.grid()->getPanels()) {
        shown.append(int(panel->finger()));
        QVERIFY(panel->isEditButtonShown());
        QVERIFY(!panel->getOriginalImage().isNull());
    }
    QCOMPARE(shown, panels);
}

void TestEditOfflineExp::editTwoFingersAndSave()
{
    const QString path = scanFile(ExperimentTypes::FULL_SCAN, offlinescan::tenFingers());
    DataFile document;
    QVERIFY(document.load(path));
    // Parsed before the dialog touches the document, because save() is later given this same
    // object.
    const QVector<OfflineRecord> before = readRecords(document.offlineDataString());
    auto seam = ScriptedDialogHandler::install();
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.load(document));

    // Erasing the left part of the ring moves the glow's centre to the right.
    queueErase(seam->handler.get(), QPoint(100, 120));
    // The first edit goes through the panel's edit button and the second through its clicked
    // signal. Two recorded dialogs afterwards show that both routes open the image editor.
    dialog.grid()->panelForFinger(FingerType::FINGER_2R)->editButton()->click();
    queueErase(seam->handler.get(), QPoint(100, 120));
    emit dialog.grid()->panelForFinger(FingerType::FINGER_4L)->clicked(FingerType::FINGER_4L);
    QCOMPARE(seam->handler->dialogs.size(), 2);
    QVERIFY(dialog.canSave());
    QVERIFY(dialog.save(document));

    // A second DataFile reads the path again, so the checks see what reached the disk and not what
    // is still held in memory.
    DataFile saved;
    QVERIFY(saved.load(path));
    const QVector<OfflineRecord> after = readRecords(saved.offlineDataString());
    QCOMPARE(after.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // Edited or not, a record must keep its position and finger, which is also what makes
        // comparing by index valid.
        QCOMPARE(after.at(i).finger, before.at(i).finger);
        const bool edited
            = after.at(i).finger == FingerType::FINGER_2R || after.at(i).finger == FingerType::FINGER_4L;
        QVERIFY(!after.at(i).image.isNull());
        if (edited) {
            QCOMPARE(after.at(i).image.pixelColor(100, 120), QColor(Qt::black));
            // The stored centre is the one a fresh analysis finds, and the erased left part moved it right.
            const QPointF centre = EditOfflineExpDialog::analysedCentre(after.at(i).image);
            // The centre has been through text in the record, so a small rounding difference from
            // the fresh analysis is allowed.
            QVERIFY(qAbs(after.at(i).cx - centre.x()) < 0.01);
            QVERIFY(qAbs(after.at(i).cy - centre.y()) < 0.01);
            // The shift must exceed one unit: a centre stored as 120 before the edit has to be
            // above 121 now. A centre left over from before the edit would fail here.
            QVERIFY2(after.at(i).cx > before.at(i).cx + 1, qPrintable(QString::number(after.at(i).cx)));
        } else {
            QCOMPARE(after.at(i).cx, before.at(i).cx);
            QCOMPARE(after.at(i).cy, before.at(i).cy);
            QCOMPARE(after.at(i).image, before.at(i).image);
        }
    }
}

void TestEditOfflineExp::closeWithoutSaving()
{
    const QString path = scanFile(ExperimentTypes::STRESSTEST_SCAN, { 8, 3 });
    const QByteArray bytes = file2ba(path);
    auto seam = ScriptedDialogHandler::install();
    ScriptedDialogHandler *handler = seam->handler.get();
    // Rejects the edit dialog after a real edit. The callback queues the image editor's answer
    // while the outer dialog is already open, so the two answers are used in the order in which
    // the dialogs appear.
    seam->handler->answerDialog(QDialog::Rejected, [this, handler](QDialog *dialog) {
        auto *edit = qobject_cast<EditOfflineExpDialog *>(dialog);
        QVERIFY(edit);
        queueErase(handler, QPoint(100, 120));
        edit->grid()->getPanels().first()->editButton()->click();
        // Shows that there was something to save, so the unchanged file further down is due to the
        // rejection and not to an edit that had no effect.
        QVERIFY(edit->canSave());
    });
    UploadWidget page(nullptr, m_folder->path());
    page.resize(700, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The press is aimed at a rectangle computed from the status cell. visualRect() gives viewport
    // coordinates, so the event has to go to the viewport and not to the table itself.
    const QRect cell = page.table()->visualRect(page.table()->model()->index(0, UploadModel::StatusColumn));
    QTest::mousePress(page.table()->viewport(), Qt::LeftButton, {},
                      UploadTableWidget::editButtonRect(cell).center());
    QCOMPARE(seam->handler->dialogs.size(), 2);
    QCOMPARE(file2ba(path), bytes);
}

void TestEditOfflineExp::cancelledImageEditor()
{
    DataFile document;
    QVERIFY(document.load(scanFile(ExperimentTypes::ONEFINGER_SCAN, { 2, 2 })));
    auto seam = ScriptedDialogHandler::install();
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.load(document));
    FingerPanel *panel = dialog.grid()->getPanels().first();
    const QImage shown = panel->getOriginalImage();
    // Snapshot of all records as text. Comparing it after the cancelled editor catches a changed
    // centre or finger too, not just a changed picture.
    const QString offline = dialog.grid()->saveToOfflineString();
    // No callback is needed, because the editor is dismissed without painting.
    seam->handler->answerDialog(QDialog::Rejected);
    panel->editButton()->click();
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QCOMPARE(panel->getOriginalImage(), shown);
    QVERIFY(!dialog.canSave());
    QCOMPARE(dialog.grid()->saveToOfflineString(), offline);
}

void TestEditOfflineExp::editThatCannotBeStored()
{
    DataFile document;
    QVERIFY(document.load(scanFile(ExperimentTypes::STRESSTEST_SCAN, { 8, 3 })));
    auto seam = ScriptedDialogHandler::install();
    EditOfflineExpDialog dialog;
    QVERIFY(dialog.load(document));
    FingerPanel *panel = dialog.grid()->getPanels().first();
    const QImage shown = panel->getOriginalImage();
    const QString offline = dialog.grid()->saveToOfflineString();

    // A plain file in place of the cache folder stands in for a full disk (the tests run as root).
    const QString folder = QDir::cleanPath(dialog.grid()->cache().folder());
    // cleanPath() drops a trailing slash, so the suffix names a sibling of the folder. With
    // "/tmp/c/" left as it was, the result would be "/tmp/c/.moved", a path inside the folder
    // being renamed.
    const QString moved = folder + QStringLiteral(".moved");
    QVERIFY(QDir().rename(folder, moved));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The editor itself is accepted and its own checks require the paint to have worked, so the
    // failure can only arise when the accepted picture is stored.
    queueErase(seam->handler.get(), QPoint(100, 120));
    panel->editButton()->click();
    // The blocker must go before the rename, since its name is the one the folder needs back. Both
    // happen before the checks, so the dialog has its cache again when it is queried.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(moved, folder));

    // The user gets exactly one warning, and the panel, the save state and the record text are all
    // as they were before the attempt.
    QCOMPARE(seam->handler->messageRequests.size(), 1);
    QCOMPARE(seam->handler->messageRequests.first().kind, MessageRequest::Warning);
    QCOMPARE(panel->getOriginalImage(), shown);
    QVERIFY(!dialog.canSave());
    QCOMPARE(dialog.grid()->saveToOfflineString(), offline);
}

void TestEditOfflineExp::uploadPageEditsAndResets()
{
    const QString path = scanFile(ExperimentTypes::FULL_SCAN, offlinescan::tenFingers());
    auto seam = ScriptedDialogHandler::install();
    UploadWidget page(nullptr, m_folder->path());
    page.resize(700, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UploadModel *model = page.table()->uploadModel();
    // Starts the row in an error state, so that finding NOT_UPLOADED later proves the edit reset
    // it.
    model->setRowStatus(0, UploadItem::ERROR_UPLOAD, QStringLiteral("rejected before"));

    ScriptedDialogHandler *handler = seam->handler.get();
    // Here the dialog is accepted and the test never calls save() itself; the page has to write
    // the file after the dialog closes.
    seam->handler->answerDialog(QDialog::Accepted, [this, handler](QDialog *dialog) {
        auto *edit = qobject_cast<EditOfflineExpDialog *>(dialog);
        QVERIFY(edit);
        queueErase(handler, QPoint(100, 120));
        edit->grid()->panelForFinger(FingerType::FINGER_1R)->editButton()->click();
    });
    const QRect cell = page.table()->visualRect(model->index(0, UploadModel::StatusColumn));
    QTest::mousePress(page.table()->viewport(), Qt::LeftButton, {},
                      UploadTableWidget::editButtonRect(cell).center());
    QCOMPARE(seam->handler->dialogs.size(), 2);
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::NOT_UPLOADED);
    DataFile saved;
    QVERIFY(saved.load(path));
    const QVector<OfflineRecord> after = readRecords(saved.offlineDataString());
    // Relies on FINGER_1R, the finger edited above, being the first record that the full scan
    // writes.
    QCOMPARE(after.first().image.pixelColor(100, 120), QColor(Qt::black));
}

void TestEditOfflineExp::kindsThatCannotBeEdited()
{
    const QString path = offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::ENVIRONMENT_SCAN,
                                                QStringLiteral("!expdatasplitter!100;5;1.5"),
                                                QStringLiteral("E"), 1700000000);
    DataFile document;
    QVERIFY(document.load(path));
    EditOfflineExpDialog dialog;
    QVERIFY(!dialog.load(document));

    // A full scan whose stored picture is not an image cannot be restored either.
    QString broken = offlinescan::records(offlinescan::tenFingers());
    // Replaces each occurrence with text of equal length, so separators, fingers and centres stay
    // intact and only the picture data is damaged.
    broken.replace(QStringLiteral("iVBOR"), QStringLiteral("AAAAA"));
    DataFile damaged;
    // Built in memory through setters, without a file, so load() is refused because of the records
    // and not because of reading from disk.
    damaged.setExpType(ExperimentTypes::FULL_SCAN);
    damaged.setOfflineDataString(broken);
    EditOfflineExpDialog second;
    QVERIFY(!second.load(damaged));
}

QTEST_MAIN(TestEditOfflineExp)
#include "tst_editofflineexp.moc"
