// The offline finger cache: finger images under an index in PNG files of the cache's own, and the
// offline data string that carries them in an offline scan file.

#include "ellipse.h"
#include "offlinefingercache.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds a 5 by 4 grey picture whose pixels all shift with the seed, so pictures of two different
// seeds never compare equal. The largest value is (4 + 3) * 10 + seed, 79 for the highest seed
// used here, so the cast to uchar loses nothing.
QImage fingerImage(int seed)
{
    QImage image(5, 4, QImage::Format_Grayscale8);
    // Rows are addressed through bytesPerLine() because QImage pads each scan line to a multiple
    // of four bytes: a row of 5 pixels takes 8 bytes, so a step of width() would write to the
    // wrong places.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.bits()[y * image.bytesPerLine() + x] = uchar((x + y) * 10 + seed);
    return image;
}

// Encodes the test picture in memory, giving the content of a record's picture field without any
// file or cache involved. The buffer writes straight into bytes, which therefore has to outlive
// it.
QString pngBase64(int seed)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    fingerImage(seed).save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Builds one record as the offline string holds it: the record separator comes first, not last, so
// records are joined by plain concatenation. An empty last field still leaves its field separator
// at the end of the text.
QString record(const QStringList &fields)
{
    return OfflineFingerCache::RecordSeparator + fields.join(OfflineFingerCache::FieldSeparator);
}

// Hands out the same static ellipse on every call, so a later call changes what an earlier pointer
// shows. Callers here pass it on at once; storeAndRead() uses the sharing to prove that a record
// holds a copy. The axes 60 and 50 and the angle 1.5 are the same for all centres.
Ellipse *centre(double cx, double cy)
{
    static Ellipse e;
    e.set(cx, cy, 60, 50, 1.5);
    return &e;
}

// Counts the pictures of all caches in the folder together, whichever cache wrote them.
// QDir::Files leaves out folders, so one that a test creates under a picture's name does not
// count.
int pngFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("off_*.png") }, QDir::Files).size();
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot ending in
// _data fills the table for the slot of the same name, which then runs once per row.
class TestOfflineFingerCache : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test and again before each row of a table,
    // so it does not count as a test itself.
    void init();
    void storeAndRead();
    void writeString();
    void infoSeparatorsRemoved();
    void infoFragmentsCannotJoinNeighbours_data();
    void infoFragmentsCannotJoinNeighbours();
    void readString_data();
    void readString();
    void readPartial();
    void roundTrip();
    void failedWriteEndsTheLoad_data();
    void failedWriteEndsTheLoad();
    void cachesKeepTheirOwnFiles();
    void picturesOfEndedProgramsRemoved_data();
    void picturesOfEndedProgramsRemoved();
    void defaultFolder();
    void failedWriteFailsTheCapture();

private:
    // Owns the folder of the current test or row; assigning a new one deletes the old folder with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Gives each test and each table row an empty folder, which the exact file counts of pngFiles()
// depend on.
void TestOfflineFingerCache::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOfflineFingerCache::storeAndRead()
{
    OfflineFingerCache cache(m_dir->path());
    // An empty cache reports -1, so maxIndex() + 1 is a free index even for the first picture.
    QCOMPARE(cache.maxIndex(), -1);
    QVERIFY(cache.addFile(2, FingerType::FINGER_3L, centre(10, 20), fingerImage(1), QStringLiteral("info")));
    // Replacing at an index that holds nothing adds a record there, with an empty info text.
    // Indexes may have gaps: two records at 2 and 5 give a count of 2 but a highest index of 5.
    QVERIFY(cache.replaceFile(5, FingerType::FINGER_1R, centre(1, 2), fingerImage(2)));
    QCOMPARE(cache.count(), 2);
    QCOMPARE(cache.indexes(), (QList<int> { 2, 5 }));
    QCOMPARE(cache.maxIndex(), 5);
    QVERIFY(QFileInfo(cache.fileName(2)).fileName().startsWith(QLatin1String("off_")));

    // Starts at a value other than the stored one, so the comparison below fails unless getFile()
    // really sets it.
    FingerType::Type finger = FingerType::FINGER_1R;
    Ellipse ellipse;
    QImage image;
    QString info;
    QVERIFY(cache.getFile(2, finger, &ellipse, image, info));
    QCOMPARE(finger, FingerType::FINGER_3L);
    QCOMPARE(ellipse.axisA(), 60.0);
    // The PNG reader picks the format of the image it returns, so the picture is brought to
    // Grayscale8 before the pixels are compared.
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), fingerImage(1));
    QCOMPARE(info, QStringLiteral("info"));
    QVERIFY(cache.getInfo(5, info));
    QVERIFY(info.isEmpty());

    // Replacing keeps the info text; the record owns its own ellipse.
    QVERIFY(cache.replaceFile(2, FingerType::FINGER_2L, centre(7, 8), fingerImage(3)));
    // Overwrites the static ellipse whose address replaceFile() was given. A record that kept the
    // pointer would now report 99 instead of 7.
    centre(99, 99);
    QVERIFY(cache.getFingerEllipse(2, &ellipse));
    QCOMPARE(ellipse.cx(), 7.0);
    QVERIFY(cache.getInfo(2, info));
    QCOMPARE(info, QStringLiteral("info"));

    cache.changeFingerNum(FingerType::FINGER_5R);
    QVERIFY(cache.getFingerType(5, finger));
    QCOMPARE(finger, FingerType::FINGER_5R);

    // Index 3 lies between the stored indexes 2 and 5, so it is below maxIndex() and still absent;
    // the getters must answer false for it.
    QVERIFY(!cache.getFingerType(3, finger));
    QVERIFY(!cache.getFingerImage(3, image));
    QVERIFY(!cache.getFile(3, finger, &ellipse, image, info));

    // A record whose picture file vanished: the record stays, the picture does not load.
    QFile::remove(cache.fileName(5));
    QVERIFY(!cache.getFingerImage(5, image));
    QVERIFY(!cache.getFile(5, finger, &ellipse, image, info));

    cache.removeFile(2);
    QVERIFY(!cache.contains(2));
    QVERIFY(!QFile::exists(cache.fileName(2)));
    // The picture of record 5 is already gone from the disk here, so clear() also has to cope with
    // a record that has no file.
    cache.clear();
    QCOMPARE(cache.count(), 0);
    QCOMPARE(pngFiles(m_dir->path()), 0);
}

// Fixes the exact text of the offline string. Index 2 is added before index 0, yet the records
// must come out in index order, and the indexes themselves are not written.
void TestOfflineFingerCache::writeString()
{
    OfflineFingerCache cache(m_dir->path());
    QVERIFY(cache.addFile(2, FingerType::FINGER_3L, centre(320, 240.25), fingerImage(1), QString()));
    QVERIFY(cache.addFile(0, FingerType::FINGER_1R, centre(1234567, 0.00001), fingerImage(2),
                          QStringLiteral("note")));
    const QString text = cache.getOfflineString();
    QFile file0(cache.fileName(0));
    QVERIFY(file0.open(QIODevice::ReadOnly));
    QFile file2(cache.fileName(2));
    QVERIFY(file2.open(QIODevice::ReadOnly));
    // Numbers are written with six significant digits: 1234567 becomes 1.23457e+06 and 0.00001
    // becomes 1e-05, so large centres lose precision. The finger is its enum number, 7 for
    // FINGER_3L. The picture field is the Base64 text of the file's own bytes, not of a newly
    // encoded image.
    const QString expected
        = record({ "0", "1.23457e+06", "1e-05", QString::fromLatin1(file0.readAll().toBase64()), "note" })
        + record({ "7", "320", "240.25", QString::fromLatin1(file2.readAll().toBase64()), "" });
    QCOMPARE(text, expected);
    QVERIFY(text.endsWith(OfflineFingerCache::FieldSeparator));

    // A missing picture file writes an empty field.
    QFile::remove(cache.fileName(2));
    // Record 2 has neither picture nor info now, so its text ends in two field separators in a
    // row. The empty field must keep its place, or the info would move into the picture's
    // position.
    QVERIFY(
        cache.getOfflineString().endsWith(QStringLiteral("!expdatasplitter_int!240.25!expdatasplitter_int!")
                                          + OfflineFingerCache::FieldSeparator));
}

void TestOfflineFingerCache::infoSeparatorsRemoved()
{
    QCOMPARE(OfflineFingerCache::cleanInfo(QStringLiteral("a!expdatasplitter_int!b!expdatasplitter!c")),
             QStringLiteral("abc"));
    // Removing the inner separator would join the outer pieces into a new one.
    QCOMPARE(OfflineFingerCache::cleanInfo(QStringLiteral("x!expdata!expdatasplitter!splitter!y")),
             QStringLiteral("xy"));

    OfflineFingerCache cache(m_dir->path());
    QVERIFY(cache.addFile(0, FingerType::FINGER_2R, centre(5, 6), fingerImage(1),
                          QStringLiteral("left!expdatasplitter_int!right!expdatasplitter!end")));
    // The text went in with both separators in it. Had they reached the string unchanged, the
    // record separator would have cut the record in two and lost "end"; one record with the joined
    // text shows that they were taken out on the way.
    const QString text = cache.getOfflineString();
    OfflineFingerCache other(m_dir->path());
    QVERIFY(other.loadFromOffline(text, 0));
    QCOMPARE(other.count(), 1);
    QString info;
    QVERIFY(other.getInfo(0, info));
    QCOMPARE(info, QStringLiteral("leftrightend"));
}

void TestOfflineFingerCache::infoFragmentsCannotJoinNeighbours_data()
{
    // Every piece of either separator at either end of an info text, and alone: the field
    // separator before an info text and the record separator after it end in and begin with "!".
    QTest::addColumn<QString>("info");
    // Cuts each separator at every inner position k and tries both halves at both ends of a text.
    // For example, the record separator cut at k = 1 gives the suffix "expdatasplitter!"; at the
    // start of an info text it would form a whole record separator with the closing "!" of the
    // field separator before it.
    for (const QString &separator :
         { OfflineFingerCache::RecordSeparator, OfflineFingerCache::FieldSeparator }) {
        const char *name = separator == OfflineFingerCache::RecordSeparator ? "record" : "field";
        for (int k = 1; k < separator.size(); ++k) {
            const QString prefix = separator.left(k);
            const QString suffix = separator.mid(k);
            QTest::addRow("%s prefix %d at the end", name, k) << QStringLiteral("tail") + prefix;
            QTest::addRow("%s prefix %d at the start", name, k) << prefix + QStringLiteral("head");
            QTest::addRow("%s suffix %d at the end", name, k) << QStringLiteral("tail") + suffix;
            QTest::addRow("%s suffix %d at the start", name, k) << suffix + QStringLiteral("head");
            QTest::addRow("%s prefix %d alone", name, k) << prefix;
            QTest::addRow("%s suffix %d alone", name, k) << suffix;
        }
        // Without its outer "!" signs the separator is harmless alone, but the neighbours on both
        // sides can supply them.
        QTest::addRow("%s inner part alone", name) << separator.mid(1, separator.size() - 2);
    }
    QTest::newRow("both ends") << QStringLiteral("expdatasplitter!mid!expdatasplitter");
    // Taking out the whole separator at the front leaves "expdatasplitter!!expdatasplitter", whose
    // two ends can each join a neighbour. Cleaning therefore has to look at the ends again after a
    // removal.
    QTest::newRow("pieces around a whole one")
        << QStringLiteral("!expdatasplitter!expdatasplitter!!expdatasplitter");
}

void TestOfflineFingerCache::infoFragmentsCannotJoinNeighbours()
{
    QFETCH(QString, info);
    const QString cleaned = OfflineFingerCache::cleanInfo(info);
    for (const QString &left : { OfflineFingerCache::FieldSeparator, OfflineFingerCache::RecordSeparator }) {
        for (const QString &right :
             { OfflineFingerCache::FieldSeparator, OfflineFingerCache::RecordSeparator }) {
            // QString::count() also counts overlapping matches, so a separator that shares a "!"
            // with its neighbour is found too. The frame itself accounts for exactly two; a third
            // would mean that the cleaned text had joined one of them.
            const QString framed = left + cleaned + right;
            QCOMPARE(framed.count(OfflineFingerCache::RecordSeparator)
                         + framed.count(OfflineFingerCache::FieldSeparator),
                     2);
        }
    }

    // Three records each carrying the text, written and read back whole.
    OfflineFingerCache cache(m_dir->path());
    // With three records, an info text stands both before a following record separator and at the
    // very end of the string, and a false separator would change the count or shift the fields of
    // a later record.
    for (int i = 0; i < 3; ++i)
        QVERIFY(cache.addFile(i, FingerType::Type(i), centre(10 + i, 20), fingerImage(i), info));
    OfflineFingerCache other(m_dir->path());
    QVERIFY(other.loadFromOffline(cache.getOfflineString(), 0));
    QCOMPARE(other.count(), 3);
    for (int i = 0; i < 3; ++i) {
        FingerType::Type finger = FingerType::FINGER_5L;
        QVERIFY(other.getFingerType(i, finger));
        QCOMPARE(finger, FingerType::Type(i));
        QString read;
        QVERIFY(other.getInfo(i, read));
        QCOMPARE(read, cleaned);
    }
}

// Each row gives the text, the position of the first record to read, the expected return value and
// the number of records left in the cache. A bad record makes the load fail but keeps the good
// ones before it, hence rows with false and 1.
void TestOfflineFingerCache::readString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("records");
    const QString a = record({ "7", "320", "240.25", pngBase64(1), "first" });
    const QString b = record({ "3", "1", "2", pngBase64(2), "" });
    QTest::newRow("two records") << a + b << 0 << true << 2;
    // The start counts records from zero: with two records, 1 reads only the second, while 2 and
    // -1 select nothing and fail.
    QTest::newRow("from position 1") << a + b << 1 << true << 1;
    QTest::newRow("start beyond records") << a + b << 2 << false << 0;
    QTest::newRow("negative start") << a + b << -1 << false << 0;
    QTest::newRow("no info field") << record({ "7", "320", "240.25", pngBase64(1) }) << 0 << true << 1;
    QTest::newRow("second has three fields") << a + record({ "1", "2", "3" }) << 0 << false << 1;
    // The empty field has to be seen as a missing picture. A split that dropped empty parts would
    // move the info text into the picture's place.
    QTest::newRow("empty picture field, info behind it")
        << a + record({ "1", "2", "3", "", "iVBORw0KGgo=" }) << 0 << false << 1;
    // This field fails at the Base64 step, whereas the next row decodes well and fails only when
    // the bytes are read as an image.
    QTest::newRow("picture field not Base64") << record({ "1", "2", "3", "%%%%" }) << 0 << false << 0;
    QTest::newRow("picture field not a picture")
        << record({ "1", "2", "3", QString::fromLatin1(QByteArray("hello").toBase64()) }) << 0 << false << 0;
    QTest::newRow("text without separators") << "garbage" << 0 << false << 0;
    QTest::newRow("only separators") << OfflineFingerCache::RecordSeparator
            + OfflineFingerCache::RecordSeparator
                                     << 0 << false << 0;
}

void TestOfflineFingerCache::readString()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    OfflineFingerCache cache(m_dir->path());
    // Puts in an old record at an index that none of the texts can fill, so its absence afterwards
    // shows that any non-empty text replaces the old content, even when the load fails.
    QVERIFY(cache.addFile(9, FingerType::FINGER_1R, centre(1, 1), fingerImage(9), QString()));
    QTEST(cache.loadFromOffline(text, start), "result");
    QTEST(cache.count(), "records");
    QVERIFY(!cache.contains(9));
    // One file per record: the picture of old record 9 must be gone from the disk as well, and a
    // refused record must leave none.
    QCOMPARE(pngFiles(m_dir->path()), cache.count());
    for (int index : cache.indexes()) {
        QImage image;
        QVERIFY(cache.getFingerImage(index, image));
    }
}

void TestOfflineFingerCache::readPartial()
{
    OfflineFingerCache cache(m_dir->path());
    QVERIFY(cache.addFile(0, FingerType::FINGER_1R, centre(1, 1), fingerImage(9), QString()));
    // An empty string changes nothing, files included.
    QVERIFY(!cache.loadFromOffline(QString(), 0));
    QCOMPARE(cache.count(), 1);
    QVERIFY(QFile::exists(cache.fileName(0)));

    // The y value "x" is not a number and reads as 0 without failing the load. The first record
    // has six pieces instead of five, and everything from the fifth on belongs to the info text.
    const QString text = record({ "7", "320", "x", pngBase64(1), "first!expdatasplitter_int!still info" })
        + record({ "4", "5", "6", pngBase64(2) });
    QVERIFY(cache.loadFromOffline(text, 0));
    FingerType::Type finger = FingerType::FINGER_1R;
    Ellipse ellipse;
    QImage image;
    QString info;
    QVERIFY(cache.getFile(0, finger, &ellipse, image, info));
    QCOMPARE(int(finger), 7);
    QCOMPARE(ellipse.cx(), 320.0);
    QCOMPARE(ellipse.cy(), 0.0);
    // The string carries only the centre of the ellipse, so axes and angle come back as zero
    // whatever the written record had.
    QCOMPARE(ellipse.axisA(), 0.0);
    QCOMPARE(ellipse.theta(), 0.0);
    // A separator left in an old string stays inside the info text.
    QCOMPARE(info, QStringLiteral("first!expdatasplitter_int!still info"));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), fingerImage(1));
    QVERIFY(cache.getFingerType(1, finger));
    QCOMPARE(int(finger), 4);
}

// Indexes are not part of the string, so records 0 and 2 come back as 0 and 1. The texts must
// still be equal, which also requires the copied picture files to match the first ones byte for
// byte.
void TestOfflineFingerCache::roundTrip()
{
    OfflineFingerCache cache(m_dir->path());
    QVERIFY(cache.addFile(0, FingerType::FINGER_1L, centre(100.5, 80), fingerImage(1), QStringLiteral("a")));
    QVERIFY(cache.addFile(2, FingerType::FINGER_2L, centre(101, 81.75), fingerImage(2), QStringLiteral("b")));
    const QString text = cache.getOfflineString();
    OfflineFingerCache copy(m_dir->path());
    QVERIFY(copy.loadFromOffline(text, 0));
    QCOMPARE(copy.indexes(), (QList<int> { 0, 1 }));
    QCOMPARE(copy.getOfflineString(), text);
    QImage image;
    QVERIFY(copy.getFingerImage(1, image));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), fingerImage(2));
}

// On a full disk the first picture already fails, so record 0 stays without one. With only the
// second path blocked, record 0 is complete and record 1 stays without its picture.
void TestOfflineFingerCache::failedWriteEndsTheLoad_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the second picture's path is taken by a folder
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QList<int>>("withPicture");
    QTest::newRow("full disk") << true << QList<int> { 0 } << QList<int> {};
    QTest::newRow("second picture unwritable") << false << QList<int> { 0, 1 } << QList<int> { 0 };
}

// A picture that cannot be written ends the load with false; the records read before it stay,
// and so does its own record, without a picture. No cut file is left behind, and nothing after it
// is read.
void TestOfflineFingerCache::failedWriteEndsTheLoad()
{
    QFETCH(bool, fullDisk);
    QFETCH(QList<int>, kept);
    QFETCH(QList<int>, withPicture);
    OfflineFingerCache cache(m_dir->path());
    const QString text = record({ "7", "320", "240", pngBase64(1), "a" })
        + record({ "4", "5", "6", pngBase64(2), "b" }) + record({ "3", "1", "2", pngBase64(3) });
    bool loaded = true;
    if (fullDisk) {
        // A full disk, which stops root as well: no file may grow past a few bytes.
        struct rlimit before
        {
        };
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        // A write beyond the file size limit raises SIGXFSZ, which ends the process by default.
        // With the signal ignored, the write just returns an error, as it would on a full disk.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = before;
        // Only the soft limit is lowered; the hard limit stays as it was, so the old value can be
        // put back. Eight bytes are fewer than any PNG file needs.
        tiny.rlim_cur = 8;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        loaded = cache.loadFromOffline(text, 0);
        // The limit holds for the whole process, including a log file the test may write to, so it
        // is lifted before any check can report. That is why the result waits in loaded.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        // The tests run as root: a folder where the picture goes stops any writer.
        QVERIFY(QDir().mkpath(cache.fileName(1)));
        loaded = cache.loadFromOffline(text, 0);
        QVERIFY(QDir().rmdir(cache.fileName(1)));
    }
    QVERIFY(!loaded);
    QCOMPARE(cache.indexes(), kept);
    QCOMPARE(cache.count(), kept.size());
    QCOMPARE(pngFiles(m_dir->path()), withPicture.size());
    for (int index : kept) {
        // The record as the string gave it, with its picture only where that was written.
        FingerType::Type finger = FingerType::FINGER_1R;
        QVERIFY(cache.getFingerType(index, finger));
        QCOMPARE(int(finger), index == 0 ? 7 : 4);
        Ellipse ellipse;
        QVERIFY(cache.getFingerEllipse(index, &ellipse));
        QCOMPARE(ellipse.cx(), index == 0 ? 320.0 : 5.0);
        QImage image;
        QCOMPARE(cache.getFingerImage(index, image), withPicture.contains(index));
        QString info;
        // getFile() returns false for the record without a picture but must still fill in the info
        // text, which is checked in both cases.
        QCOMPARE(cache.getFile(index, finger, &ellipse, image, info), withPicture.contains(index));
        QCOMPARE(info, QLatin1String(index == 0 ? "a" : "b"));
        if (withPicture.contains(index))
            QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), fingerImage(index + 1));
    }
    QVERIFY(!cache.contains(2));
}

// Two caches use the same folder and the same index at once. Their file names must differ, or
// clearing or destroying one would take the other's picture away.
void TestOfflineFingerCache::cachesKeepTheirOwnFiles()
{
    auto running = std::make_unique<OfflineFingerCache>(m_dir->path());
    QVERIFY(running->addFile(0, FingerType::FINGER_1R, centre(1, 1), fingerImage(1), QString()));
    {
        // Another cache opened, filled, cleared and destroyed meanwhile.
        OfflineFingerCache editor(m_dir->path());
        QVERIFY(editor.addFile(0, FingerType::FINGER_2R, centre(2, 2), fingerImage(2), QString()));
        QVERIFY(editor.fileName(0) != running->fileName(0));
        editor.clear();
        // Filled again after clear(), so that the destructor at the end of the block has a picture
        // of its own to delete.
        QVERIFY(editor.addFile(0, FingerType::FINGER_2R, centre(2, 2), fingerImage(2), QString()));
    }
    QImage image;
    QVERIFY(running->getFingerImage(0, image));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), fingerImage(1));
    QCOMPARE(pngFiles(m_dir->path()), 1);
    // Destroying a cache deletes its pictures, so the folder ends up empty.
    running.reset();
    QCOMPARE(pngFiles(m_dir->path()), 0);
}

void TestOfflineFingerCache::picturesOfEndedProgramsRemoved_data()
{
    // A process that has ended: a child that exits at once and is reaped.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    QVERIFY(ended > 0);
    QCOMPARE(waitpid(ended, nullptr, 0), ended);

    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    // The process id stands between "off_finger_" and "x" in the name and decides whether the file
    // is kept. A finger picture without an id has no living owner and goes; a name without
    // "off_finger_" is left alone.
    QTest::newRow("ended program") << QStringLiteral("off_finger_%1x0_3.png").arg(ended) << false;
    QTest::newRow("no process id") << QStringLiteral("off_finger_3.png") << false;
    QTest::newRow("another running program")
        << QStringLiteral("off_finger_%1x0_3.png").arg(getppid()) << true;
    QTest::newRow("this program, another cache")
        << QStringLiteral("off_finger_%1x999999_3.png").arg(QCoreApplication::applicationPid()) << true;
    QTest::newRow("not a finger picture") << QStringLiteral("off_1.png") << true;
}

void TestOfflineFingerCache::picturesOfEndedProgramsRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    const QString path = m_dir->filePath(name);
    // The picture is in place before any cache opens on the folder, as a file left from an earlier
    // run would be.
    QVERIFY(fingerImage(1).save(path, "PNG"));
    // A live cache of this program in the same folder keeps its picture too.
    OfflineFingerCache running(m_dir->path());
    QVERIFY(running.addFile(0, FingerType::FINGER_1R, centre(1, 1), fingerImage(2), QString()));

    // Opening a second cache must remove leftovers without touching the picture of running, and it
    // takes no file it finds in the folder as a record of its own.
    OfflineFingerCache cache(m_dir->path());
    QCOMPARE(QFile::exists(path), kept);
    QVERIFY(QFile::exists(running.fileName(0)));
    QCOMPARE(cache.count(), 0);
}

// Without a folder argument the cache chooses its own, with a trailing slash in the name, and must
// be able to write there.
void TestOfflineFingerCache::defaultFolder()
{
    OfflineFingerCache cache;
    QVERIFY(cache.folder().endsWith(QLatin1String("/cache/")));
    QVERIFY(cache.addFile(1, FingerType::FINGER_1R, centre(1, 1), fingerImage(1), QString()));
    QVERIFY(QFile::exists(cache.fileName(1)));
}

void TestOfflineFingerCache::failedWriteFailsTheCapture()
{
    // The tests run as root, so writes are made to fail by paths that cannot be files.
    const QString folder = m_dir->filePath(QStringLiteral("cache"));
    const QString moved = m_dir->filePath(QStringLiteral("moved"));
    // Puts a plain file where the cache folder was (true), or the folder back (false).
    const auto blockFolder = [&](bool block) {
        if (block) {
            QFile blocker(folder);
            return QDir().rename(folder, moved) && blocker.open(QIODevice::WriteOnly);
        }
        return QFile::remove(folder) && QDir().rename(moved, folder);
    };
    OfflineFingerCache cache(folder);
    // Nothing here creates the folder beforehand, so the cache has to do it itself for this to
    // succeed.
    QVERIFY(cache.addFile(0, FingerType::FINGER_1L, centre(3, 4), fingerImage(1), QStringLiteral("kept")));

    // A new index whose picture cannot be written leaves no record behind.
    QVERIFY(QDir().mkpath(cache.fileName(1)));
    // A failed addFile() drops its record, unlike a failed load, which keeps the record without a
    // picture.
    QVERIFY(!cache.addFile(1, FingerType::FINGER_2L, centre(5, 6), fingerImage(2), QString()));
    QVERIFY(!cache.contains(1));
    QCOMPARE(cache.indexes(), QList<int> { 0 });
    QVERIFY(QDir().rmdir(cache.fileName(1)));

    // A failed replacement keeps the old record and its picture.
    QVERIFY(blockFolder(true));
    QVERIFY(!cache.replaceFile(0, FingerType::FINGER_5R, centre(7, 8), fingerImage(3)));
    QVERIFY(blockFolder(false));
    FingerType::Type finger = FingerType::FINGER_1R;
    Ellipse ellipse;
    QImage image;
    QString info;
    // Read only after the folder is back, since the old picture was moved away with it. Finger,
    // centre, info and pixels must all be the old ones, so a failed replacement may not change
    // part of the record.
    QVERIFY(cache.getFile(0, finger, &ellipse, image, info));
    QCOMPARE(finger, FingerType::FINGER_1L);
    QCOMPARE(ellipse.cx(), 3.0);
    QCOMPARE(info, QStringLiteral("kept"));
    QCOMPARE(image.convertToFormat(QImage::Format_Grayscale8), fingerImage(1));

    // Loading an offline string whose picture cannot be written fails; the record read stays,
    // without a picture.
    QVERIFY(blockFolder(true));
    QVERIFY(!cache.loadFromOffline(record({ "1", "2", "3", pngBase64(4) }), 0));
    // Index 0 is now the record from the string, with finger 1 and centre x 2, not the old one
    // with finger FINGER_1L and centre x 3.
    QCOMPARE(cache.indexes(), QList<int> { 0 });
    QVERIFY(cache.getFingerType(0, finger));
    QCOMPARE(int(finger), 1);
    QVERIFY(cache.getFingerEllipse(0, &ellipse));
    QCOMPARE(ellipse.cx(), 2.0);
    QVERIFY(!cache.getFingerImage(0, image));
    QVERIFY(blockFolder(false));
}

// Supplies main(). The include after it brings in the code moc generates for the class, which is
// needed here because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestOfflineFingerCache)
#include "tst_offlinefingercache.moc"
