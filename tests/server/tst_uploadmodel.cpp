// The upload queue over real offline scan files: order by file time, damaged files left out,
// the row names, which kinds can be edited, the status texts and icons through a run, and the
// counts the upload page reads.

#include "iconsource.h"
#include "listmodeltester.h"
#include "offlinescanfiles.h"
#include "uploadmodel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

// Each test builds its own temporary folder and its own model, so the tests don't depend on each
// other's files or rows. The usual course is to write scans, set their file times, call setFolder
// and then reload, and read the rows. Where a ListModelTester is used, it is attached before the
// first reload, so that it is already there when rows are inserted.
class TestUploadModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyFolder();
    void orderNamesAndDamagedFiles();
    void nameToolTipShownAsText_data();
    void nameToolTipShownAsText();
    void editableKinds_data();
    void editableKinds();
    void statusRun();
    void recordsAndRoles();

private:
    // Sets the modification time of an existing file. ReadWrite opens without truncating, so the
    // scan stays intact, and setFileTime needs the file to be open. An empty path makes open fail,
    // so callers that verify the result also catch a scan that writeScan could not write.
    static bool setTime(const QString &path, qint64 secs)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::fromSecsSinceEpoch(secs), QFileDevice::FileModificationTime);
    }
    // All scans in these tests carry the same records, so rows differ only by file number, kind,
    // person and times.
    QString oneFinger() const { return offlinescan::records({ 0 }); }
};

void TestUploadModel::emptyFolder()
{
    QTemporaryDir dir;
    // The folder is not literally empty: it holds a zero-length scan_1.kvx, which must not become
    // a row.
    QFile other(dir.filePath(QStringLiteral("scan_1.kvx")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    UploadModel model;
    ListModelTester tester(&model);
    model.setFolder(dir.path());
    model.reload();
    QCOMPARE(model.rowCount(), 0);
    // With no rows, the next index is -1 and not 0, which would be a valid row. Row 0 is out of
    // range here, so the row readers must answer false and an empty string.
    QCOMPARE(model.nextUploadItemIndex(), -1);
    QCOMPARE(model.getNumUploads(), 0);
    QVERIFY(!model.isAnyUploadsCanBe());
    QVERIFY(!model.canEdit(0));
    QCOMPARE(model.getRowFileName(0), QString());
}

void TestUploadModel::orderNamesAndDamagedFiles()
{
    QTemporaryDir dir;
    // Three clocks are kept apart here. The file numbers and the creation times inside the scans
    // both put file 1 first, while the modification times put file 3 first. Only sorting by
    // modification time gives the expected rows.
    const qint64 created = 1700000000;
    const QString newest = offlinescan::writeScan(dir.path(), 1, ExperimentTypes::FULL_SCAN, oneFinger(),
                                                  QStringLiteral("Ann Lee"), created);
    const QString damaged = dir.filePath(QStringLiteral("off_2.kvx"));
    {
        // The inner scope closes the file before its time is set. A buffered write flushed later
        // would move the modification time again.
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a scan");
    }
    const QString oldest = offlinescan::writeScan(dir.path(), 3, ExperimentTypes::FULL_SCAN, oneFinger(),
                                                  QString(), created + 60);
    QVERIFY(!newest.isEmpty() && !oldest.isEmpty());
    QVERIFY(setTime(newest, 1700003000));
    // The damaged file's time lies between the two good ones. If it took a row or used up an id,
    // the second good scan would not be at row 1 with id 1.
    QVERIFY(setTime(damaged, 1700002000));
    QVERIFY(setTime(oldest, 1700001000));

    UploadModel model;
    ListModelTester tester(&model);
    model.setFolder(dir.path());
    model.reload();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.getRowFileName(0), QFileInfo(oldest).absoluteFilePath());
    QCOMPARE(model.getRowFileName(1), QFileInfo(newest).absoluteFilePath());
    // Ids run without gaps in row order, because the damaged file is not counted.
    QCOMPARE(model.uploadItem(0)->id(), 0);
    QCOMPARE(model.uploadItem(1)->id(), 1);
    QCOMPARE(model.uploadItem(1)->chipId(), QStringLiteral("OFF1"));
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // No person: the time alone, without a trailing blank.
    QCOMPARE(model.data(model.index(0, UploadModel::NameColumn)).toString(),
             QDateTime::fromSecsSinceEpoch(created + 60).toLocalTime().toString(format));
    QCOMPARE(model.data(model.index(1, UploadModel::NameColumn)).toString(),
             QDateTime::fromSecsSinceEpoch(created).toLocalTime().toString(format)
                 + QStringLiteral(" Ann Lee"));
    // QIcon has no equality operator, so the cache keys are compared. Equal keys mean that the
    // model hands out the icon held by IconSource and not one built anew.
    QCOMPARE(
        model.data(model.index(0, UploadModel::NameColumn), Qt::DecorationRole).value<QIcon>().cacheKey(),
        IconSource::instance()->icon(int(ExperimentTypes::FULL_SCAN)).cacheKey());
    QCOMPARE(model.headerData(UploadModel::StatusColumn, Qt::Horizontal).toString(),
             QStringLiteral("Status"));
}

void TestUploadModel::nameToolTipShownAsText_data()
{
    QTest::addColumn<QString>("person");
    // This mixes real tags with a bare < and &, so both must come through as typed characters.
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    // This name already looks escaped. Qt::mightBeRichText takes &lt; as a sign of rich text, so a
    // tooltip that passed the name on unchanged would show <img src=x> instead of the entities.
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
}

// The person's name in the scan file reaches the row's tooltip, which shows it as text.
void TestUploadModel::nameToolTipShownAsText()
{
    QFETCH(QString, person);
    QTemporaryDir dir;
    QVERIFY(
        !offlinescan::writeScan(dir.path(), 1, ExperimentTypes::FULL_SCAN, oneFinger(), person, 1700000000)
             .isEmpty());
    UploadModel model;
    model.setFolder(dir.path());
    model.reload();
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex name = model.index(0, UploadModel::NameColumn);
    // The display text must hold the name exactly as written in the scan; any escaping belongs to
    // the tooltip alone.
    QVERIFY(name.data().toString().endsWith(QLatin1Char(' ') + person));
    const QString tip = name.data(Qt::ToolTipRole).toString();
    QTextDocument shown;
    // The tip is rendered as Qt does for text of automatic format: as HTML if it looks like rich
    // text, otherwise as plain text. Comparing what is shown, and not the raw string, leaves the
    // model free to choose how it escapes.
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), name.data().toString());
}

void TestUploadModel::editableKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editable");
    QTest::newRow("full") << int(ExperimentTypes::FULL_SCAN) << true;
    QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN) << true;
    QTest::newRow("stress") << int(ExperimentTypes::STRESSTEST_SCAN) << true;
    // An environment scan is still listed as a row, as the row count in the test shows, but it
    // can't be edited.
    QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN) << false;
}

void TestUploadModel::editableKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, editable);
    QTemporaryDir dir;
    // The kind travels as an int because the data column is an int, and is cast back to the enum
    // for the writer.
    QVERIFY(!offlinescan::writeScan(dir.path(), 1, ExperimentTypes::Type(kind), oneFinger(),
                                    QStringLiteral("P"), 1700000000)
                 .isEmpty());
    UploadModel model;
    model.setFolder(dir.path());
    model.reload();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.canEdit(0), editable);
}

void TestUploadModel::statusRun()
{
    QTemporaryDir dir;
    for (int n = 1; n <= 3; ++n) {
        const QString path = offlinescan::writeScan(dir.path(), n, ExperimentTypes::FULL_SCAN, oneFinger(),
                                                    QStringLiteral("P%1").arg(n), 1700000000 + n);
        // The times 1700000100, 1700000200 and 1700000300 fix the order, so file n is at row n -
        // 1. Without them, files written within the same moment could come in any order.
        QVERIFY(setTime(path, 1700000000 + n * 100));
    }
    UploadModel model;
    ListModelTester tester(&model);
    // Plain coloured squares stand for the icons, so that a single pixel near the middle tells
    // which icon a row returned.
    QPixmap red(8, 8), blue(8, 8), green(8, 8);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    green.fill(Qt::green);
    model.setUploadedIcon(QIcon(green));
    model.setUploadingIcon(QIcon(blue));
    model.setErrorIcon(QIcon(red));
    model.setFolder(dir.path());
    model.reload();
    QCOMPARE(model.getNumUploads(), 3);
    QCOMPARE(model.nextUploadItemIndex(), 0);
    const auto status = [&model](int row) { return model.data(model.index(row, UploadModel::StatusColumn)); };
    const auto icon = [&model](int row) {
        return model.data(model.index(row, UploadModel::StatusColumn), Qt::DecorationRole);
    };
    QCOMPARE(status(0).toString(), QStringLiteral("Not uploaded"));
    // A waiting row has no icon at all: the decoration is an invalid QVariant, not an empty QIcon.
    QVERIFY(!icon(0).isValid());

    // The spy is made after the reload, so it counts only the status change that follows.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setRowStatus(0, UploadItem::UPLOADING);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(status(0).toString(), QStringLiteral("Uploading..."));
    // A row that is uploading no longer counts as waiting, so the search moves on to row 1.
    QCOMPARE(model.nextUploadItemIndex(), 1);
    // A message given with UPLOADED must not appear: the text comes from the status, and only a
    // failed row shows its message.
    model.setRowStatus(0, UploadItem::UPLOADED, QStringLiteral("ignored"));
    QCOMPARE(status(0).toString(), QStringLiteral("Uploaded"));
    QCOMPARE(icon(0).value<QIcon>().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::green));
    QVERIFY(!model.getRowFileName(0).isEmpty());
    model.setRowStatus(1, UploadItem::ERROR_UPLOAD, QStringLiteral("Card not found"));
    QCOMPARE(status(1).toString(), QStringLiteral("Card not found"));
    QCOMPARE(icon(1).value<QIcon>().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
    QCOMPARE(model.getNumUploads(), 2); // the failed row and the waiting one
    // Row 0 is uploaded, row 1 failed and row 2 waits. getNumUploads counts the last two, while
    // getNumNotUploaded counts only row 2.
    QCOMPARE(model.getNumNotUploaded(), 1);
    model.setRowStatus(7, UploadItem::UPLOADED); // out of range: nothing
    QCOMPARE(model.rowCount(), 3);

    // Failed rows go back to waiting, but the record keeps its error code. The text is "Not
    // uploaded" again because it follows the status, not the stored code. Row 0 stays uploaded, so
    // two rows wait.
    model.resetErrors();
    QCOMPARE(status(1).toString(), QStringLiteral("Not uploaded"));
    QCOMPARE(model.uploadItem(1)->errorcode(), QStringLiteral("Card not found"));
    QCOMPARE(model.getNumNotUploaded(), 2);

    // A new reload lists the files again, all waiting.
    model.reload();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.getNumNotUploaded(), 3);
}

void TestUploadModel::recordsAndRoles()
{
    // The two scans are timed like those above, so P1 is row 0 and P2 is row 1.
    QTemporaryDir dir;
    for (int n = 1; n <= 2; ++n) {
        const QString path
            = offlinescan::writeScan(dir.path(), n, ExperimentTypes::ONEFINGER_SCAN, oneFinger(),
                                     QStringLiteral("P%1").arg(n), 1700000000 + n);
        QVERIFY(setTime(path, 1700000000 + n * 100));
    }
    UploadModel model;
    ListModelTester tester(&model);
    model.setFolder(dir.path());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Through the meta-object, as list views call it.
    QVERIFY(QMetaObject::invokeMethod(&model, "reload"));
    QCOMPARE(model.getCount(), 2);
    QCOMPARE(inserted.count(), 2); // each row announced on its own

    // The status text is the first custom role, "statustext"; the record's fields are roles too.
    QCOMPARE(model.statusTextRole(), 65791);
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(65791), QByteArray("statustext"));
    const QList<QByteArray> names = roles.values();
    // The field name is passed as the message, so a failure tells which role is missing.
    for (const char *field :
         { "id", "name", "type", "path", "status", "chipId", "errorcode", "isofflineedit" })
        QVERIFY2(names.contains(field), field);
    const QModelIndex first = model.index(0, UploadModel::NameColumn);
    // The role is read through the name column on purpose: it must give the status text whichever
    // column the index has.
    QCOMPARE(model.data(first, 65791).toString(), QStringLiteral("Not uploaded"));
    QCOMPARE(model.data(first, roles.key("path")).toString(), model.getRowFileName(0));
    QCOMPARE(model.data(first, roles.key("isofflineedit")).toBool(), true);
    const QVariantMap second = model.get(1);
    QCOMPARE(second.value(QStringLiteral("chipId")).toString(), QStringLiteral("OFF1"));
    QCOMPARE(second.value(QStringLiteral("statustext")).toString(), QStringLiteral("Not uploaded"));
    QCOMPARE(model.columnName(UploadModel::StatusColumn), QByteArray("statustext"));

    // A status change: the record announces each changed field once, the view the whole row.
    const QSharedPointer<UploadItem> record = model.uploadItem(1);
    QVERIFY(record);
    // Both readers must return the same object and not a copy, since shared pointers compare by
    // address.
    QCOMPARE(model.getItemByRow(1), record.staticCast<BaseItem>());
    QSignalSpy statusSignals(record.data(), &UploadItem::statusChanged);
    QSignalSpy errorSignals(record.data(), &UploadItem::errorcodeChanged);
    QSignalSpy rows(&model, &QAbstractItemModel::dataChanged);
    model.setRowStatus(1, UploadItem::ERROR_UPLOAD, QStringLiteral("Card not found"));
    QCOMPARE(statusSignals.count(), 1);
    QCOMPARE(errorSignals.count(), 1);
    QCOMPARE(rows.count(), 1);
    // The changed range runs from the name cell to the status cell of row 1, so a view repaints
    // the icon and text along with anything else in the row.
    QCOMPARE(rows.first().at(0).toModelIndex(), model.index(1, UploadModel::NameColumn));
    QCOMPARE(rows.first().at(1).toModelIndex(), model.index(1, UploadModel::StatusColumn));
    QCOMPARE(model.data(model.index(1, UploadModel::StatusColumn), 65791).toString(),
             QStringLiteral("Card not found"));
    QCOMPARE(record->status(), UploadItem::ERROR_UPLOAD);
    // The same status again: no field changes, the row is still refreshed.
    model.setRowStatus(1, UploadItem::ERROR_UPLOAD, QStringLiteral("Card not found"));
    QCOMPARE(statusSignals.count(), 1);
    QCOMPARE(errorSignals.count(), 1);
    QCOMPARE(rows.count(), 2);

    // Out of range: no record, and the base list reads a new empty one.
    QVERIFY(!model.uploadItem(2));
    // The two readers differ out of range: uploadItem gives a null pointer, while getItemByRow
    // gives a fresh item. The cast gives null for another type, so the check after it also proves
    // that the new item is an UploadItem.
    const auto empty = model.getItemByRow(5).objectCast<UploadItem>();
    QVERIFY(empty);
    QCOMPARE(empty->id(), -1);
    QVERIFY(empty->path().isEmpty());
    QCOMPARE(empty->status(), UploadItem::NOT_UPLOADED);
    QVERIFY(!empty->isofflineedit());

    // The page removes a row after deleting its file; the others keep their records.
    model.removeRow(0);
    QCOMPARE(model.getCount(), 1);
    // The former row 1 moves up to row 0 and is still the very same object, so pointers taken
    // earlier remain usable after a removal.
    QCOMPARE(model.uploadItem(0), record);
}

// The pixmaps and icons above need a GUI application, which QTEST_MAIN creates when the test is
// built with Qt Gui or Widgets.
QTEST_MAIN(TestUploadModel)
#include "tst_uploadmodel.moc"
