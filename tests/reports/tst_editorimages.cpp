// Pictures in the report editor: pasting, dropping and inserting, the resize frame driven by
// mouse and key events over its eight handles, the resize dialog, copying, the context menu, and
// an edited document that keeps its picture sizes through its HTML.

#include "appconfig.h"
#include "exttextbrowser.h"
#include "exttextedit.h"
#include "reporteditorresources.h"
#include "resizeimagedialog.h"
#include "rubberbandwidget.h"
#include "scripteddialoghandler.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QtTest>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

using Corner = ExtTextEdit::DragCorner;
// Lets QTest::addColumn and QFETCH store the enumerators in a QVariant, which the tables of
// dragCorner and dragHandles need. The macro has to stand at global scope and before those uses;
// the alias Corner names the same type, so it needs no declaration of its own.
Q_DECLARE_METATYPE(ExtTextEdit::DragCorner)

class TestEditorImages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here, with initTestCase before the
    // tests. A slot whose name ends in _data fills the table for the slot named without that
    // ending, which then runs once per row.
    void initTestCase();
    // Has to stay ahead of the tests that paste pictures: it expects the numbers 1 and 2 from a
    // counter that the whole process shares, and an earlier paste of a picture would shift them.
    void pastedNamesCountPerProcess();
    void dropFiles();
    void pastedHtmlReadsNoFile_data();
    void pastedHtmlReadsNoFile();
    void droppedTextIsBounded();
    void plainTextTakesThePlacesFormat_data();
    void plainTextTakesThePlacesFormat();
    void undoGivesTheCursorBack_data();
    void undoGivesTheCursorBack();
    void insertImageFromFile();
    void dragCorner_data();
    void dragCorner();
    void hoverShowsFrame();
    void dragHandles_data();
    void dragHandles();
    void dragTurnsOver();
    void twinPictureResizedAlone_data();
    void twinPictureResizedAlone();
    void keyDuringDragCancels();
    void underlinedPictureIgnored();
    void resizeDialog_data();
    void resizeDialog();
    void resizeDialogRules();
    void resizedPictureKeepsSizeOnNewMargins_data();
    void resizedPictureKeepsSizeOnNewMargins();
    void untouchedPictureFollowsNewMargins_data();
    void untouchedPictureFollowsNewMargins();
    void acceptedSizeStaysOnNewMargins();
    void copyAndContextMenu();
    void roundTrip();

private:
    // Empty HTML stands for three short paragraphs. The result is null when the window does not
    // get exposed, so callers check the pointer before they use it.
    std::unique_ptr<ExtTextEdit> makeEditor(const QString &html = QString(),
                                            const QMap<QUrl, QVariant> &pictures = {});
    // Puts a picture of the given size at the start of the second paragraph and returns the
    // viewport rectangle it is shown in.
    QRect addPicture(ExtTextEdit &editor, const QSize &size, bool underlined = false);
    // Without buttons the move is a hover. A move that belongs to a drag has to pass
    // Qt::LeftButton, as a real mouse event would report the held button.
    static void move(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons = Qt::NoButton);
    static void press(QWidget *viewport, const QPoint &pos);
    static void release(QWidget *viewport, const QPoint &pos);
    // Hovers the picture shown in the rectangle and presses its right handle; returns where.
    static QPoint pressRightHandle(QWidget *viewport, const QRect &shown);
    // Returns a copy of the format. After a resize it has to be fetched again, since the copy
    // keeps the old size.
    static QTextImageFormat firstImage(const QTextDocument *document);
    // As a report opens: its pictures first, then its text, which gives them their size. The
    // picture of the given size stands at the start of the second paragraph, at the size given.
    std::unique_ptr<ExtTextEdit> makeReportWithPicture(const QSize &picture, const QSize &size);
    static double textWidth(const ExtTextEdit &editor);
    // Each paragraph with its format, and each run of letters with its own.
    static QString formats(const QTextDocument *document);

    // One folder for the files of all the tests, removed with the test object. The tests share it,
    // so a file name used twice means the later test or row writes over the earlier file.
    QTemporaryDir m_dir;
};

// Sets up what the editors share: the folder has to exist before the settings are loaded from a
// path inside it, and the resources and the font have to be in place before the first editor is
// made. The settings file does not exist yet, so the tests do not depend on the user's own
// settings.
void TestEditorImages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    initReportEditorResources();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
    // One fixed font and size, because text widths and line heights decide where the pictures
    // stand in the viewport.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
}

// Builds an editor in page mode, fills it, shows it and brings its layout up to date, so that a
// test can measure rectangles at once. The order matters: the document first, then its pictures,
// then the HTML that refers to them, and the layout after the window has its size.
std::unique_ptr<ExtTextEdit> TestEditorImages::makeEditor(const QString &html,
                                                          const QMap<QUrl, QVariant> &pictures)
{
    auto editor = std::make_unique<ExtTextEdit>(QStringLiteral("imagetest"));
    // The editor is the document's parent, so the document goes away with it and the tests free
    // nothing themselves.
    editor->setDocument(new QTextDocument(editor.get()));
    editor->addImageResources(pictures);
    editor->setUsePageMode(true);
    editor->resize(1000, 700);
    editor->loadHtml(html.isEmpty() ? QStringLiteral(
                         "<p>First paragraph of text.</p><p>Second paragraph.</p><p>Third.</p>")
                                    : html,
                     QStringLiteral("Pictures"));
    editor->show();
    // QVERIFY cannot be used here, as it leaves the function with a plain return and this one has
    // a result. The null pointer passes the failure on to the caller's own QVERIFY.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    editor->updateDocument();
    // Delivers the events already queued by showing and laying out, so they do not arrive in the
    // middle of a test and move what it has measured.
    QCoreApplication::sendPostedEvents();
    return editor;
}

// Inserts the picture through dropImage at the editor's text cursor, then scrolls to the top and
// asks the editor for the rectangle. The document needs at least two paragraphs, since block
// numbers count from 0 and block 1 is the second. Rectangles measured before this call no longer
// hold, as the picture moves the text.
QRect TestEditorImages::addPicture(ExtTextEdit &editor, const QSize &size, bool underlined)
{
    QImage picture(size, QImage::Format_RGB32);
    // A colour of its own in each channel; copyAndContextMenu looks for exactly this one in the
    // copied picture.
    picture.fill(QColor(30, 140, 90));
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    editor.setTextCursor(cursor);
    editor.dropImage(QUrl(QStringLiteral("test://picture")), picture);
    if (underlined) {
        // The cursor is set to the start of the paragraph again, because inserting the picture
        // carried it along to behind the picture. A picture takes one character in the document,
        // so moving on by one with the anchor kept selects just the picture.
        cursor.setPosition(editor.document()->findBlockByNumber(1).position());
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontUnderline(true);
        // Merging adds the underline and leaves the other properties, so the picture keeps its
        // name and its size. Setting the format instead would make it lose them.
        cursor.mergeCharFormat(format);
    }
    // The scroll range follows the sheets from the next paint on; the test does not wait for it.
    editor.updateDocument();
    editor.verticalScrollBar()->setValue(0);
    // A cursor directly before the picture: imageRect takes the place from the cursor and the size
    // from the format.
    QTextCursor before(editor.document()->findBlockByNumber(1));
    return editor.imageRect(before, firstImage(editor.document()));
}

// Builds the event by hand so that the held buttons can be chosen. A move has no button that
// caused it, hence Qt::NoButton in front of the held ones. sendEvent returns after the event is
// handled, so the caller may check the frame and the cursor shape right away.
void TestEditorImages::move(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

void TestEditorImages::press(QWidget *viewport, const QPoint &pos)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
}

void TestEditorImages::release(QWidget *viewport, const QPoint &pos)
{
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pos);
}

// The size goes into the tag's width and height and the picture's pixels may differ from it, as
// with 1600x400 pixels given the size 1200x300. The address in the tag and the key in the map have
// to be the same, or the text would not find its picture.
std::unique_ptr<ExtTextEdit> TestEditorImages::makeReportWithPicture(const QSize &picture, const QSize &size)
{
    QImage image(picture, QImage::Format_RGB32);
    image.fill(QColor(30, 140, 90));
    return makeEditor(QStringLiteral("<p>First paragraph of text.</p><p><img src=\"reportimage://chart\" "
                                     "width=\"%1\" height=\"%2\">Second paragraph.</p><p>Third.</p>")
                          .arg(size.width())
                          .arg(size.height()),
                      { { QUrl(QStringLiteral("reportimage://chart")), image } });
}

// The room for a line on the sheet: the page's width less the left and right margins of the root
// frame. It follows the page margins once updateDocument has run, and it may have a fraction,
// which callers cut or round when they compare it with a picture's size.
double TestEditorImages::textWidth(const ExtTextEdit &editor)
{
    const QTextFrameFormat root = editor.document()->rootFrame()->frameFormat();
    return editor.document()->pageSize().width() - root.leftMargin() - root.rightMargin();
}

// Works through the steps a user takes: the first move shows the frame, the second reaches the
// handle, then the button goes down. It stays down on return, so the caller has to call release.
// Further positions are counted from the point returned.
QPoint TestEditorImages::pressRightHandle(QWidget *viewport, const QRect &shown)
{
    move(viewport, shown.center());
    // QRect::right() is the last column inside the rectangle, so one less still lies within the
    // handle's band. Half the height keeps the point away from the corner handles.
    const QPoint start(shown.right() - 1, shown.center().y());
    move(viewport, start);
    press(viewport, start);
    return start;
}

// Walks the paragraphs in document order and the fragments within each. Without a picture it
// returns an empty format, with no name and a width of 0, so a comparison with an expected name or
// size then fails instead of crashing.
QTextImageFormat TestEditorImages::firstImage(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
    return QTextImageFormat();
}

// Pastes the same picture into two editors in turn. The names have to differ across editors, so
// the number cannot come from a counter held by each editor: the first gets 1 and the second 2.
void TestEditorImages::pastedNamesCountPerProcess()
{
    // The first pictures pasted in this process, into two editors.
    auto first = makeEditor();
    auto second = makeEditor();
    QVERIFY(first && second);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (ExtTextEdit *editor : { first.get(), second.get() }) {
        auto *data = new QMimeData;
        data->setImageData(picture);
        // The clipboard takes the data over, so it is not deleted here, and a new object is made
        // for the second editor.
        QApplication::clipboard()->setMimeData(data);
        editor->moveCursor(QTextCursor::End);
        editor->paste();
    }
    QCOMPARE(firstImage(first->document()).name(), QStringLiteral("dropped_image_1"));
    QCOMPARE(firstImage(second->document()).name(), QStringLiteral("dropped_image_2"));
    QCOMPARE(firstImage(first->document()).width(), 30.0);
    QCOMPARE(firstImage(first->document()).height(), 20.0);
    // Comparing the images covers size, pixel format and pixels, so the picture has to come
    // through the clipboard unchanged.
    QCOMPARE(first->getFragmentImage(firstImage(first->document())), picture);
}

// Drops five addresses at once: a picture, a text, a remote address, a missing file and a file
// that is a picture by its ending alone. The first two have to arrive and the rest must leave no
// text behind, without stopping the good ones before them.
void TestEditorImages::dropFiles()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    QImage picture(40, 25, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString png = m_dir.filePath(QStringLiteral("dropped.png"));
    QVERIFY(picture.save(png));
    const QString text = m_dir.filePath(QStringLiteral("notes.dat"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the text has a zero byte inside: 13 bytes before it, the
        // zero, and 17 after it make 31. Without the length the array would end at the zero, and
        // the file would not hold the part that has to stay out.
        file.write(QByteArray("Dropped t\xc3\xa9xt\0hidden after zero", 31));
    }
    const QString fakePng = m_dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(fakePng);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

    editor->moveCursor(QTextCursor::End);
    auto *data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(png), QUrl::fromLocalFile(text),
                    QUrl(QStringLiteral("https://example.org/remote.png")),
                    QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing.txt"))),
                    QUrl::fromLocalFile(fakePng) });
    const QPoint at = editor->cursorRect().center();
    // A drop is preceded by the enter and move events, as in a real drag, so that the text edit
    // can accept the drag at this place before the data arrives.
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->viewport(), &enter);
    QDragMoveEvent over(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->viewport(), &over);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->viewport(), &drop);
    // Drop events point to the data without owning it, unlike the clipboard, so it is freed here,
    // after the last event that uses it.
    delete data;

    const QTextImageFormat image = firstImage(editor->document());
    // A dropped picture is named after its file's address, which is how the document finds its
    // pixels again; a pasted one gets a counted name instead.
    QCOMPARE(image.name(), QUrl::fromLocalFile(png).toString());
    QCOMPARE(editor->getFragmentImageSize(image), QSize(40, 25));
    const QString plain = editor->toPlainText();
    QVERIFY2(plain.contains(QString::fromUtf8("Dropped t\xc3\xa9xt")), qPrintable(plain));
    QVERIFY(!plain.contains(QLatin1String("hidden")));
    QVERIFY(!plain.contains(QLatin1String("example.org")));
    QVERIFY(!plain.contains(QLatin1String("not a picture")));
}

void TestEditorImages::pastedHtmlReadsNoFile_data()
{
    // The two columns make four rows: pasted or dropped, with a plain picture file or with a
    // device that can be read without end.
    QTest::addColumn<bool>("drop");
    QTest::addColumn<bool>("device");
    QTest::newRow("pasted, a picture file") << false << false;
    QTest::newRow("dropped, a picture file") << true << false;
    QTest::newRow("pasted, /dev/zero") << false << true;
    QTest::newRow("dropped, /dev/zero") << true << true;
}

// HTML from the clipboard or a drop names local files: the editor opens none of them (a watched
// file sees no open), shows the alert picture instead, and a device that never ends is no wait.
void TestEditorImages::pastedHtmlReadsNoFile()
{
    QFETCH(bool, drop);
    QFETCH(bool, device);
    auto editor = makeEditor();
    QVERIFY(editor);
    QImage picture(33, 22, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    // The flag becomes 0 or 1 in the name. The two rows with the same way in share a file, which
    // is simply saved again.
    const QString watched = m_dir.filePath(QStringLiteral("watched-%1.png").arg(drop));
    QVERIFY(picture.save(watched));
    const QString path = device ? QStringLiteral("/dev/zero") : watched;
    // Not blocking is essential: the test expects no event, and a blocking read at the end would
    // then wait for ever.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    // The watch begins after the picture was saved, so the test's own writing does not count. In
    // the device rows it also runs, though the HTML names the device there; what those rows add is
    // that pasting, painting and printing come to an end.
    QVERIFY(inotify_add_watch(watcher, QFile::encodeName(watched).constData(), IN_OPEN | IN_ACCESS) >= 0);
    const QString url = QUrl::fromLocalFile(path).toString();
    // The address is used in three ways, and arg() fills in all three places. The picture without
    // a size is the hardest case, as the layout needs its dimensions from somewhere; the second
    // has a size already, and the third is a style sheet and not a picture.
    const QString html = QStringLiteral("<p>Pasted <img src=\"%1\"> and <img src=\"%1\" width=\"40\" "
                                        "height=\"30\"><link rel=\"stylesheet\" href=\"%1\"></p>")
                             .arg(url);

    editor->moveCursor(QTextCursor::End);
    auto *data = new QMimeData;
    data->setHtml(html);
    if (drop) {
        const QPoint at = editor->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &enter);
        QDragMoveEvent over(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &over);
        QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &dropped);
        delete data;
    } else {
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(editor.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY2(editor->toPlainText().contains(QLatin1String("Pasted")), qPrintable(editor->toPlainText()));
    // Laid out and painted, as the user sees it, then printed as a PDF.
    editor->updateDocument();
    // Grabbing paints the editor, so pictures that would be loaded at painting time are asked for
    // here, while the watch is running.
    QVERIFY(!editor->grab().isNull());
    const QTextImageFormat image = firstImage(editor->document());
    QCOMPARE(QUrl(image.name()), QUrl::fromLocalFile(path));
    // The name still holds the file's address, while the pixels behind it are the alert picture.
    // Checking both shows that the reference was kept and not followed.
    QCOMPARE(editor->document()->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>(),
             ExtTextBrowser::errorPicture());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("pasted.pdf")));
    // Printing may lay the document out anew and ask for its pictures again, so it has to happen
    // before the watch is read.
    QVERIFY(editor->print(&printer, 0, 0, QPrinter::FirstPageFirst, 1, false));

    char events[4096];
    const ssize_t read = ::read(watcher, events, sizeof events);
    // Saved at once, because closing the descriptor may change errno.
    const int error = errno;
    ::close(watcher);
    QCOMPARE(read, ssize_t(-1));
    // A result of -1 with EAGAIN means that no event is waiting: the file was neither opened nor
    // read since the watch began. Another error would mean that the watch itself failed and proves
    // nothing.
    QCOMPARE(error, EAGAIN);
}

// A dropped text file is read up to its first zero byte, and at most so much: a device without
// end inserts nothing and returns, a text beyond the limit is not inserted.
void TestEditorImages::droppedTextIsBounded()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    const QString before = editor->toPlainText();
    editor->moveCursor(QTextCursor::End);
    // The first byte of this device is a zero already, so the text before it is empty and the
    // document stays as it was.
    editor->dropTextFile(QUrl::fromLocalFile(QStringLiteral("/dev/zero")));
    QCOMPARE(editor->toPlainText(), before);
    const QString large = m_dir.filePath(QStringLiteral("large.txt"));
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit, without a zero byte in it. The text must be left out as a
        // whole; cutting it at the limit would insert text and fail the comparison below.
        QVERIFY(file.write(QByteArray(ExtTextEdit::MaxDroppedTextBytes + 1, 'a')) > 0);
    }
    editor->dropTextFile(QUrl::fromLocalFile(large));
    QCOMPARE(editor->toPlainText(), before);
    const QString small = m_dir.filePath(QStringLiteral("small.txt"));
    {
        QFile file(small);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'b'));
    }
    editor->dropTextFile(QUrl::fromLocalFile(small));
    // On the sheets a word longer than the text is wide may break, with a hyphen where it breaks.
    const QChar softHyphen(0x00ad);
    QVERIFY(editor->toPlainText().contains(softHyphen));
    // With the soft hyphens taken out, the text has to be the old one followed by all 1000
    // letters. They come last because the cursor was moved to the end, and neither of the two
    // rejected files may have moved it.
    QCOMPARE(editor->toPlainText().remove(softHyphen), before + QString(1000, QLatin1Char('b')));
}

// Writes a document as text so that two of them can be compared and a difference read in the
// test's output. A numbered item gives a line like "[properties] item 1 of 2 <one|properties>",
// and paragraphs end with a line break.
QString TestEditorImages::formats(const QTextDocument *document)
{
    const auto properties = [](const QTextFormat &format) {
        QStringList out;
        // A QMap runs through its keys in order, so equal formats give equal text, whatever order
        // their properties were set in.
        const QMap<int, QVariant> all = format.properties();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            // Which list a paragraph is in is written beside it as its item's number: the list's
            // index is the document's own.
            if (it.key() == QTextFormat::ObjectIndex)
                continue;
            QString value = it.value().toString();
            // Brushes have no text form and would all look alike as an empty value, so their
            // colour is written instead.
            if (it.value().canConvert<QBrush>() && value.isEmpty())
                value = it.value().value<QBrush>().color().name();
            out << QStringLiteral("%1=%2").arg(it.key(), 0, 16).arg(value);
        }
        return out.join(QLatin1Char(','));
    };
    QString out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        out += QStringLiteral("[%1]").arg(properties(block.blockFormat()));
        if (const QTextList *list = block.textList())
            out += QStringLiteral(" item %1 of %2").arg(list->itemNumber(block) + 1).arg(list->count());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out += QStringLiteral(" <%1|%2>")
                       .arg(it.fragment().text(), properties(it.fragment().charFormat()));
        out += QLatin1Char('\n');
    }
    return out;
}

// The positions count characters from the start of the document. In "Bold plain text", 2 lies
// inside the bold word, 15 is the paragraph's end, and 0 to 5 takes in the bold word with the
// plain space after it. In the list, 3 is the end of "one". The loop adds seven places for pasting
// and the same seven for dropping, 14 rows in all.
void TestEditorImages::plainTextTakesThePlacesFormat_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("dropped");

    // Pasted, the text lands as in the text edit's own paste; dropped in a file, as if typed there.
    const QString centred = QStringLiteral("<p align=\"center\"><b>Bold</b> plain text</p><p>Next</p>");
    const QString rtl = QStringLiteral("<p dir=\"rtl\">abc def</p><p>Next</p>");
    const QString list = QStringLiteral("<ol><li>one</li><li>two</li></ol><p>Next</p>");
    for (const bool dropped : { false, true }) {
        const char *how = dropped ? "dropped" : "pasted";
        QTest::addRow("%s in bold, two lines", how) << centred << 2 << 2 << "x\ny" << false << dropped;
        QTest::addRow("%s at a centred paragraph's start", how)
            << centred << 0 << 0 << "x\ny" << false << dropped;
        QTest::addRow("%s over a bold word", how) << centred << 0 << 5 << "x" << false << dropped;
        // The anchor is at 5 and the cursor at 0. The result has to be that of the row above, so
        // the format must come from the selected text's start and not from the side the cursor is
        // on.
        QTest::addRow("%s over a bold word selected backwards", how)
            << centred << 5 << 0 << "x" << false << dropped;
        QTest::addRow("%s after Bold chosen with nothing selected", how)
            << centred << 15 << 15 << "x" << true << dropped;
        QTest::addRow("%s in a right-to-left paragraph, two lines", how)
            << rtl << 3 << 3 << "a\nb" << false << dropped;
        QTest::addRow("%s at a numbered item's end, two lines", how)
            << list << 3 << 3 << "x\ny" << false << dropped;
    }
}

// A plain QTextEdit serves as the measure: both get the same HTML, selection and text, and then
// their formats and cursor positions are compared. The expected result is thus Qt's own behaviour
// and is not written down here.
void TestEditorImages::plainTextTakesThePlacesFormat()
{
    QFETCH(QString, html);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, dropped);

    auto editor = makeEditor();
    QVERIFY(editor);
    // Read by the document itself, as in the plain text edit below, so that a difference at the
    // end comes from the inserting and not from the loading.
    editor->document()->setHtml(html);
    // What the text edit does with the same text at the same place: its own paste, or typing.
    QTextEdit plain;
    plain.setHtml(html);
    for (QTextEdit *edit : { static_cast<QTextEdit *>(editor.get()), &plain }) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(from);
        // The anchor stays at the first position, so equal positions give a bare cursor and a
        // smaller second one a backward selection.
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        if (bold) {
            QTextCharFormat format;
            format.setFontWeight(QFont::Bold);
            // With nothing selected this sets the format of the next text typed. It has to follow
            // setTextCursor, as placing the cursor takes the current format from the text around
            // it again.
            edit->mergeCurrentCharFormat(format);
        }
    }
    if (dropped) {
        const QString file = m_dir.filePath(QStringLiteral("typed.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write(text.toUtf8()) > 0);
        // Closed before the drop, so that the text is on the disk and not still in the file
        // object's buffer when the editor reads it.
        out.close();
        editor->dropTextFile(QUrl::fromLocalFile(file));
        plain.textCursor().insertText(text);
    } else {
        auto *data = new QMimeData;
        data->setText(text);
        QApplication::clipboard()->setMimeData(data);
        editor->setFocus();
        // The editor pastes by key and the plain one by its own method, both from the same
        // clipboard data, which the first paste leaves in place.
        QTest::keyClick(editor.get(), Qt::Key_V, Qt::ControlModifier);
        plain.paste();
    }
    QCOMPARE(formats(editor->document()), formats(plain.document()));
    QCOMPARE(editor->textCursor().position(), plain.textCursor().position());
}

// Three ways in at four places make 12 rows. The last place combines the table's cell with a list,
// where both have to be restored.
void TestEditorImages::undoGivesTheCursorBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("intoCell");
    QTest::addColumn<bool>("intoList");
    for (const char *how : { "plain text", "rich text", "a dropped file" }) {
        QTest::addRow("%s", how) << QString::fromLatin1(how) << false << false;
        QTest::addRow("%s into a table's cell", how) << QString::fromLatin1(how) << true << false;
        QTest::addRow("%s into a numbered item", how) << QString::fromLatin1(how) << false << true;
        QTest::addRow("%s into a numbered item in a cell", how) << QString::fromLatin1(how) << true << true;
    }
}

// Pastes at a place far down, undoes it with one key press and redoes it with another. The HTML,
// the cursor and roughly the scroll position have to come back. One press has to be enough, so the
// whole paste must be a single undo step, even when it spans two paragraphs.
void TestEditorImages::undoGivesTheCursorBack()
{
    QFETCH(QString, how);
    QFETCH(bool, intoCell);
    QFETCH(bool, intoList);

    // A report long enough to scroll, a table far down in it; a numbered list in the paragraph far
    // down and in the table's right cell.
    const QString list = QStringLiteral("<ol><li>first item</li><li>second item</li></ol>");
    QString html;
    // The list replaces the paragraph numbered 100. The 100 paragraphs before it have the numbers
    // 0 to 99, so block 100 is the list's first item in those rows and a plain paragraph in the
    // others.
    for (int i = 0; i < 120; ++i)
        html += i == 100 && intoList ? list : QStringLiteral("<p>Paragraph %1 of the report.</p>").arg(i);
    html += QStringLiteral("<table border=\"1\" width=\"400\"><tr><td>left cell</td><td>%1</td></tr></table>"
                           "<p>After the table.</p>")
                .arg(intoList ? list : QStringLiteral("right cell"));
    auto editor = makeEditor(html);
    QVERIFY(editor);
    const QString before = editor->toHtml();
    // The paragraph far down, or the end of the table's right cell.
    QTextCursor at(editor->document()->findBlockByNumber(100));
    if (intoCell) {
        QTextTable *table = nullptr;
        // Keeps the first table found. Other child frames fail the cast and are passed over.
        for (QTextFrame *frame : editor->document()->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable *>(frame);
        QVERIFY(table);
        // Row 0, column 1 is the right cell. With a list in it, its first position is inside the
        // first item, so the check below holds for the cell as well.
        at = table->cellAt(0, 1).firstCursorPosition();
    }
    // In a list, its first item.
    QCOMPARE(bool(at.currentList()), intoList);
    at.movePosition(QTextCursor::EndOfBlock);
    const int position = at.position();
    editor->setTextCursor(at);
    editor->ensureCursorVisible();
    // Read after the cursor was brought into view. It has to be above 0, or an undo that jumps to
    // the top could not be told from one that stays.
    const int scrolled = editor->verticalScrollBar()->value();
    QVERIFY2(scrolled > 0, "the place of the paste lies below the first screen");

    if (how == QLatin1String("a dropped file")) {
        const QString file = m_dir.filePath(QStringLiteral("undo.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(out.write("pasted\nwords") > 0);
        out.close();
        editor->dropTextFile(QUrl::fromLocalFile(file));
    } else {
        auto *data = new QMimeData;
        if (how == QLatin1String("rich text"))
            data->setHtml(QStringLiteral("<b>pasted</b> words"));
        else
            data->setText(QStringLiteral("pasted\nwords"));
        QApplication::clipboard()->setMimeData(data);
        editor->setFocus();
        QTest::keyClick(editor.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY(editor->toPlainText().contains(QLatin1String("pasted")));
    QVERIFY(editor->toPlainText().contains(QLatin1String("words")));
    // The state right after the paste, kept for the redo at the end.
    const QString pasted = editor->toHtml();
    const int after = editor->textCursor().position();
    editor->setFocus();
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->toHtml(), before);
    QCOMPARE(editor->textCursor().position(), position);
    // Half the old value leaves room for small shifts when the cursor is brought into view again,
    // while a jump to the top gives 0 and fails.
    QVERIFY2(editor->verticalScrollBar()->value() > scrolled / 2,
             qPrintable(QStringLiteral("Undo scrolled to %1 from %2")
                            .arg(editor->verticalScrollBar()->value())
                            .arg(scrolled)));
    // Redo brings the paste back and leaves the cursor where the paste left it.
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->toHtml(), pasted);
    QCOMPARE(editor->textCursor().position(), after);
}

// Runs the insert command three times: with a good file, with the dialog cancelled and with a file
// that is no picture. The last two have to leave the HTML exactly as the first left it.
void TestEditorImages::insertImageFromFile()
{
    // Answers the dialogs in place of a user, so nothing waits for input. An answer has to be set
    // before the call that opens the dialog, because the dialog is asked for inside that call.
    auto dialogs = ScriptedDialogHandler::install();
    auto editor = makeEditor();
    QVERIFY(editor);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The space in the name may be written encoded or plain in an address, which is why the
    // picture's name is compared as a QUrl below and not as a string.
    const QString path = m_dir.filePath(QStringLiteral("insert me.jpg"));
    QVERIFY(picture.save(path));
    dialogs->handler->answerFile(path);
    editor->insertImage();
    QCOMPARE(dialogs->handler->fileRequests.size(), 1);
    QCOMPARE(dialogs->handler->fileRequests[0].caption, QStringLiteral("Select an image"));
    QCOMPARE(dialogs->handler->fileRequests[0].filter, QStringLiteral("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    const QTextImageFormat image = firstImage(editor->document());
    QCOMPARE(QUrl(image.name()), QUrl::fromLocalFile(path));
    QCOMPARE(editor->getFragmentImageSize(image), QSize(64, 48));

    // Cancelled, or a file that is no picture: nothing is inserted.
    const QString before = editor->toHtml();
    // No answer is set for this call, which stands for a cancelled dialog.
    editor->insertImage();
    const QString broken = m_dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("garbage");
    // Closed so that the bytes are on the disk: an empty file would be rejected as well, but for
    // another reason than the one tested.
    file.close();
    dialogs->handler->answerFile(broken);
    editor->insertImage();
    QCOMPARE(editor->toHtml(), before);
}

// The points lie on both sides of the handles' limits. At the left edge, x = 16 belongs to a
// handle and x = 17 does not, so the band covers the seven columns 10 to 16; on the right, 103 to
// 109 is the matching band. A corner needs both directions within a band, so (16, 16) is a corner
// while (17, 16) is the top edge.
void TestEditorImages::dragCorner_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Corner>("corner");
    // Frame (10, 10) to (109, 89), corners inclusive.
    QTest::newRow("top-left corner") << QPoint(10, 10) << ExtTextEdit::DragTopLeft;
    QTest::newRow("top-left inner edge") << QPoint(16, 16) << ExtTextEdit::DragTopLeft;
    QTest::newRow("top-right") << QPoint(103, 16) << ExtTextEdit::DragTopRight;
    QTest::newRow("bottom-left") << QPoint(16, 83) << ExtTextEdit::DragBottomLeft;
    QTest::newRow("bottom-right") << QPoint(109, 89) << ExtTextEdit::DragBottomRight;
    QTest::newRow("top") << QPoint(17, 16) << ExtTextEdit::DragTop;
    QTest::newRow("bottom") << QPoint(60, 83) << ExtTextEdit::DragBottom;
    QTest::newRow("left") << QPoint(16, 17) << ExtTextEdit::DragLeft;
    QTest::newRow("right") << QPoint(103, 50) << ExtTextEdit::DragRight;
    QTest::newRow("inside") << QPoint(17, 17) << ExtTextEdit::DragNone;
    QTest::newRow("outside") << QPoint(9, 50) << ExtTextEdit::DragNone;
    QTest::newRow("below") << QPoint(60, 90) << ExtTextEdit::DragNone;
}

void TestEditorImages::dragCorner()
{
    QFETCH(QPoint, point);
    QFETCH(Corner, corner);
    QCOMPARE(ExtTextEdit::getDragCorner(point, QRect(10, 10, 100, 80)), corner);
    // Indexed by the enumerator's number, with nine entries for 0 to 8, so this table depends on
    // the order in which the enumerators are declared. The first is the plain text cursor; after
    // it, opposite handles stand four entries apart and share a shape.
    const Qt::CursorShape shapes[] = { Qt::IBeamCursor,     Qt::SizeHorCursor,   Qt::SizeFDiagCursor,
                                       Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                       Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor };
    QCOMPARE(ExtTextEdit::getDragCursor(corner), shapes[int(corner)]);
}

// Follows the frame through hovering, leaving and scrolling without a button pressed. The frame
// has to match the picture exactly and vanish as soon as the mouse is off the picture or the
// picture moves away under it.
void TestEditorImages::hoverShowsFrame()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(200, 100));
    // Loaded larger than any of the sizes the user gives it below.
    QVERIFY2(shown.width() > 150 && shown.width() < 400, qPrintable(QString::number(shown.width())));
    QWidget *viewport = editor->viewport();
    move(viewport, shown.center());
    QVERIFY(editor->rubberBand()->isVisible());
    QCOMPARE(editor->rubberBand()->geometry(), shown);
    // The title carries the size during a drag, as dragHandles checks, and stays empty while the
    // mouse just hovers.
    QVERIFY(editor->rubberBand()->windowTitle().isEmpty());
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    move(viewport, shown.topLeft() + QPoint(1, 1));
    QCOMPARE(viewport->cursor().shape(), Qt::SizeFDiagCursor);
    QImage grab = editor->grab().toImage();
    // The rectangle counts from the viewport and the grab from the editor's own corner, so it is
    // shifted by the viewport's position. The saved picture is for looking at; no check depends on
    // it.
    grab.copy(shown.adjusted(-60, -60, 60, 60).translated(editor->viewport()->pos()))
        .save(m_dir.filePath(QStringLiteral("reports-imageframe.png")));
    // Off the picture: idle again.
    move(viewport, QPoint(shown.right() + 300, shown.bottom() + 200));
    QVERIFY(!editor->rubberBand()->isVisible());
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    // Scrolling ends hovering.
    move(viewport, shown.center());
    QVERIFY(editor->rubberBand()->isVisible());
    // Chooses a value that differs from the current one, since setting the same value again
    // scrolls nothing and sends no signal.
    editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->value() == 0 ? 5 : 0);
    QVERIFY(!editor->rubberBand()->isVisible());
}

// The moves run across the handle's direction too. Edge handles have to ignore that part, such as
// the 7 in (-20, 7) for the left one, and corner handles have to take the height from the
// horizontal part alone, such as -33 in (-33, 50).
void TestEditorImages::dragHandles_data()
{
    QTest::addColumn<Corner>("corner");
    QTest::addColumn<QPoint>("grip"); // relative to the frame: x, y of 0..2 for left/middle/right
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("left") << ExtTextEdit::DragLeft << QPoint(0, 1) << QPoint(-20, 7);
    QTest::newRow("top-left") << ExtTextEdit::DragTopLeft << QPoint(0, 0) << QPoint(30, 9);
    QTest::newRow("top") << ExtTextEdit::DragTop << QPoint(1, 0) << QPoint(11, -15);
    QTest::newRow("top-right") << ExtTextEdit::DragTopRight << QPoint(2, 0) << QPoint(25, 0);
    QTest::newRow("right") << ExtTextEdit::DragRight << QPoint(2, 1) << QPoint(-41, 3);
    QTest::newRow("bottom-right") << ExtTextEdit::DragBottomRight << QPoint(2, 2) << QPoint(-33, 50);
    QTest::newRow("bottom") << ExtTextEdit::DragBottom << QPoint(1, 2) << QPoint(9, 22);
    QTest::newRow("bottom-left") << ExtTextEdit::DragBottomLeft << QPoint(0, 2) << QPoint(-17, 4);
}

// Drags each handle once and works out the expected frame on its own, from the picture's rectangle
// before the drag. The frame, its title and finally the stored size all have to agree with it.
void TestEditorImages::dragHandles()
{
    QFETCH(Corner, corner);
    QFETCH(QPoint, grip);
    QFETCH(QPoint, delta);
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(200, 100));
    QWidget *viewport = editor->viewport();
    move(viewport, shown.center());
    QVERIFY(editor->rubberBand()->isVisible());

    // Two pixels inside the edges, well within the handles' bands; the middle values are far
    // enough from the corners to hit an edge handle. The row's grip picks one entry from each
    // array.
    const int xs[] = { shown.left() + 2, shown.center().x(), shown.right() - 2 };
    const int ys[] = { shown.top() + 2, shown.center().y(), shown.bottom() - 2 };
    const QPoint start(xs[grip.x()], ys[grip.y()]);
    move(viewport, start);
    press(viewport, start);
    QCOMPARE(editor->dragCorner(), corner);
    move(viewport, start + delta, Qt::LeftButton);

    // The frame follows the table of handles (integer division toward zero).
    const int w0 = shown.width();
    const int h0 = shown.height();
    const int dx = delta.x();
    const int dy = delta.y();
    // The right and bottom edges are the last column and row inside the frame, so the width is x2
    // - x1 + 1.
    int x1 = shown.left(), y1 = shown.top(), x2 = shown.right(), y2 = shown.bottom();
    switch (corner) {
    case ExtTextEdit::DragLeft:
        x1 += dx;
        break;
    case ExtTextEdit::DragTopLeft:
        x1 += dx;
        // With a frame of 200x100 and a move of 30 to the right, the top sinks by 100 * 30 / 200 =
        // 15, which gives 170x85.
        y1 += (h0 * dx) / w0;
        break;
    case ExtTextEdit::DragTop:
        y1 += dy;
        break;
    case ExtTextEdit::DragTopRight:
        x2 += dx;
        // The minus sign belongs inside the product, because the cut goes toward zero: for 200x100
        // and a move of 25, -2500 / 200 gives -12, and the frame becomes 225x112.
        y1 += (-h0 * dx) / w0;
        break;
    case ExtTextEdit::DragRight:
        x2 += dx;
        break;
    case ExtTextEdit::DragBottomRight:
        x2 += dx;
        // For 200x100 and a move of -33, -3300 / 200 is cut to -16, so the frame becomes 167x84.
        // The vertical move of 50 plays no part.
        y2 += (h0 * dx) / w0;
        break;
    case ExtTextEdit::DragBottom:
        y2 += dy;
        break;
    case ExtTextEdit::DragBottomLeft:
        x1 += dx;
        // Moving left makes the picture larger, hence the opposite sign: for 200x100 and a move of
        // -17, 1700 / 200 is cut to 8, and the frame becomes 217x108.
        y2 += (-h0 * dx) / w0;
        break;
    case ExtTextEdit::DragNone:
        break;
    }
    const QRect expected = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    QCOMPARE(editor->rubberBand()->geometry(), expected);
    QCOMPARE(editor->rubberBand()->windowTitle(),
             QStringLiteral("%1x%2").arg(expected.width()).arg(expected.height()));
    if (corner == ExtTextEdit::DragBottomRight || corner == ExtTextEdit::DragTopLeft) {
        // Corners keep the proportions up to the integer cut.
        QVERIFY(qAbs(expected.height() * w0 - expected.width() * h0) <= w0);
    }

    release(viewport, start + delta);
    QVERIFY(!editor->rubberBand()->isVisible());
    QCOMPARE(editor->dragCorner(), ExtTextEdit::DragNone);
    const QTextImageFormat image = firstImage(editor->document());
    QCOMPARE(QSize(int(image.width()), int(image.height())), expected.size());
    // The stored picture keeps its pixels.
    QCOMPARE(editor->getFragmentImage(image).size(), QSize(200, 100));
}

// Pulls the right handle past the left edge. The frame has to turn over and keep a positive width,
// and the picture has to take that width.
void TestEditorImages::dragTurnsOver()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(120, 80));
    QWidget *viewport = editor->viewport();
    move(viewport, shown.center());
    const QPoint start(shown.right() - 1, shown.center().y());
    move(viewport, start);
    press(viewport, start);
    move(viewport, start - QPoint(170, 0), Qt::LeftButton);
    const QRect frame = editor->rubberBand()->geometry();
    QVERIFY(frame.width() > 0);
    // The right edge starts 119 columns after the left one and moves 170 back, so it ends 51
    // columns before it. Both end columns belong to the turned frame, which makes 52, the same as
    // 170 - 120 + 2.
    QCOMPARE(frame.width(), 170 - 120 + 2);
    QCOMPARE(editor->rubberBand()->windowTitle(), QStringLiteral("%1x80").arg(frame.width()));
    release(viewport, start - QPoint(170, 0));
    QCOMPARE(firstImage(editor->document()).width(), double(frame.width()));
    QCOMPARE(firstImage(editor->document()).height(), 80.0);
}

// A key press ends the drag without applying it, and Shift alone is enough. The button is still
// down at that moment, so the release that follows must find no drag to complete: the picture
// keeps its 120x80.
void TestEditorImages::keyDuringDragCancels()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(120, 80));
    QWidget *viewport = editor->viewport();
    move(viewport, shown.center());
    const QPoint start = shown.bottomRight() - QPoint(1, 1);
    move(viewport, start);
    press(viewport, start);
    move(viewport, start + QPoint(40, 40), Qt::LeftButton);
    QVERIFY(editor->rubberBand()->isVisible());
    QTest::keyClick(editor.get(), Qt::Key_Shift);
    QVERIFY(!editor->rubberBand()->isVisible());
    QCOMPARE(editor->dragCorner(), ExtTextEdit::DragNone);
    release(viewport, start + QPoint(40, 40));
    QCOMPARE(firstImage(editor->document()).width(), 120.0);
    QCOMPARE(firstImage(editor->document()).height(), 80.0);
}

// An underlined picture gets no frame, so the mouse over it has to act as over text.
void TestEditorImages::underlinedPictureIgnored()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(120, 80), true);
    QWidget *viewport = editor->viewport();
    move(viewport, shown.center());
    QVERIFY(!editor->rubberBand()->isVisible());
    // A plain click is handled as text: the cursor moves next to the picture.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, shown.center() + QPoint(40, 0));
    QCOMPARE(editor->textCursor().block().blockNumber(), 1);
    QCOMPARE(firstImage(editor->document()).width(), 120.0);
}

void TestEditorImages::twinPictureResizedAlone_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<bool>("byDialog");
    QTest::newRow("drag the first") << 0 << false;
    QTest::newRow("drag the second") << 1 << false;
    QTest::newRow("dialog on the second") << 1 << true;
}

// The same picture inserted twice in a row: the two share one text fragment, and resizing one of
// them leaves the other as it is.
void TestEditorImages::twinPictureResizedAlone()
{
    QFETCH(int, picked);
    QFETCH(bool, byDialog);
    auto dialogs = ScriptedDialogHandler::install();
    auto editor = makeEditor();
    QVERIFY(editor);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(30, 140, 90));
    // This handle stays valid while pictures are put into the paragraph, since the paragraph
    // itself remains; its position and fragments are read anew below.
    const QTextBlock block = editor->document()->findBlockByNumber(1);
    editor->setTextCursor(QTextCursor(block));
    editor->dropImage(QUrl(QStringLiteral("test://twin")), picture);
    editor->dropImage(QUrl(QStringLiteral("test://twin")), picture);
    editor->updateDocument();
    editor->verticalScrollBar()->setValue(0);
    // Makes sure the setup is the hard case: two pictures with equal formats in one fragment of
    // two characters. If they were in separate fragments, changing one alone would be no test.
    QCOMPARE(block.begin().fragment().length(), 2);

    QTextCursor before(editor->document());
    // The pictures take one character each, so adding 0 or 1 puts the cursor directly before the
    // chosen one.
    before.setPosition(block.position() + picked);
    const QRect shown = editor->imageRect(before, firstImage(editor->document()));
    QCOMPARE(shown.size(), QSize(120, 80));
    QWidget *viewport = editor->viewport();
    // What the dialog has to give: a width of 60 with the ratio kept makes a height of 60 * 80 /
    // 120 = 40. Dragging the right handle leaves the height alone, so that branch replaces it with
    // the frame's 60x80.
    QSize resized(60, 40);
    if (byDialog) {
        dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
            auto *resize = qobject_cast<ResizeImageDialog *>(dialog);
            QVERIFY(resize);
            resize->widthBox()->setValue(60);
        });
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, shown.center());
        // A failed check inside the lambda leaves just the lambda, and a dialog that did not open
        // would not run it at all. Counting the dialogs covers the second case.
        QCOMPARE(dialogs->handler->dialogs.size(), 1);
    } else {
        move(viewport, shown.center());
        QVERIFY(editor->rubberBand()->isVisible());
        QCOMPARE(editor->rubberBand()->geometry(), shown);
        const QPoint start(shown.right() - 1, shown.center().y());
        move(viewport, start);
        press(viewport, start);
        QCOMPARE(editor->dragCorner(), ExtTextEdit::DragRight);
        move(viewport, start - QPoint(60, 0), Qt::LeftButton);
        resized = editor->rubberBand()->size();
        release(viewport, start - QPoint(60, 0));
        QCOMPARE(resized, QSize(60, 80));
    }

    QList<QSize> sizes;
    for (auto it = editor->document()->findBlockByNumber(1).begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().isImageFormat())
            continue;
        const QTextImageFormat image = fragment.charFormat().toImageFormat();
        // One entry per character and not per fragment, so the list has two sizes whether the
        // pictures still share a fragment or were split when one changed.
        for (int i = 0; i < fragment.length(); ++i)
            sizes << QSize(int(image.width()), int(image.height()));
    }
    QList<QSize> expected { QSize(120, 80), QSize(120, 80) };
    expected[picked] = resized;
    QCOMPARE(sizes, expected);
}

// The opening size of 200x100 gives the heights: 50 wide makes 25 high, and the width of 40000,
// held at 15000 by the box, makes 7500. The cancelled row changes the box too, but the picture has
// to stay as it was.
void TestEditorImages::resizeDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("accepted, ratio kept") << int(QDialog::Accepted) << 50 << QSize(50, 25);
    QTest::newRow("cancelled") << int(QDialog::Rejected) << 50 << QSize(200, 100);
    // The dialog's largest size is kept as the picture's own; on the sheet it is drawn at the
    // text's width.
    QTest::newRow("clamped") << int(QDialog::Accepted) << 40000 << QSize(15000, 7500);
}

// Double-clicks the picture and answers the dialog from a lambda, which first checks what the
// dialog shows. Afterwards the picture is compared at the size it is drawn at, which is no more
// than the text's width.
void TestEditorImages::resizeDialog()
{
    QFETCH(int, result);
    QFETCH(int, width);
    QFETCH(QSize, expected);
    auto dialogs = ScriptedDialogHandler::install();
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(200, 100));
    dialogs->handler->answerDialog(result, [width](QDialog *dialog) {
        auto *resize = qobject_cast<ResizeImageDialog *>(dialog);
        QVERIFY(resize);
        QCOMPARE(resize->windowTitle(), QStringLiteral("Resize image"));
        QCOMPARE(resize->widthBox()->value(), 200);
        QCOMPARE(resize->heightBox()->value(), 100);
        QVERIFY(resize->keepRatioBox()->isChecked());
        resize->widthBox()->setValue(width);
        QCOMPARE(resize->widthBox()->value(), qMin(width, ResizeImageDialog::MaxSide));
    });
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, {}, shown.center());
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    const QTextImageFormat image = firstImage(editor->document());
    const QTextFrameFormat root = editor->document()->rootFrame()->frameFormat();
    const int text = int(editor->document()->pageSize().width() - root.leftMargin() - root.rightMargin());
    // A size wider than the text is scaled down in proportion: 15000x7500 on a text 700 wide would
    // be drawn as 700x350. The checks allow one pixel for rounding.
    const QSize drawn
        = expected.width() <= text ? expected : QSize(text, expected.height() * text / expected.width());
    QVERIFY2(qAbs(image.width() - drawn.width()) <= 1 && qAbs(image.height() - drawn.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
}

void TestEditorImages::resizedPictureKeepsSizeOnNewMargins_data()
{
    QTest::addColumn<bool>("byDialog");
    QTest::addColumn<int>("width"); // the width dialled, or the right handle's move
    QTest::newRow("handle dragged narrower") << false << -120;
    QTest::newRow("dialog, narrower") << true << 80;
    QTest::newRow("dialog, wider than the narrowed text") << true << 600;
}

// A picture of the report, resized by the user, keeps the user's size when the margins change
// (not the size it was loaded at); where the text becomes narrower than that, it is drawn at the
// text's width, and wider margins give the user's size back.
void TestEditorImages::resizedPictureKeepsSizeOnNewMargins()
{
    QFETCH(bool, byDialog);
    QFETCH(int, width);
    auto dialogs = ScriptedDialogHandler::install();
    auto loaded = makeReportWithPicture(QSize(400, 200), QSize(200, 100));
    QVERIFY(loaded);
    ExtTextEdit *edited = loaded.get();
    // The local name hides the member function, so the call inside has to name the class. The
    // width is worked out at each call and so follows the margins.
    const auto textWidth = [edited] { return TestEditorImages::textWidth(*edited); };
    const double wide = textWidth();
    QVERIFY2(wide > 600, qPrintable(QString::number(wide)));
    edited->verticalScrollBar()->setValue(0);
    const QRect shown = edited->imageRect(QTextCursor(edited->document()->findBlockByNumber(1)),
                                          firstImage(edited->document()));
    // Loaded larger than any of the sizes the user gives it below.
    QVERIFY2(shown.width() > 150 && shown.width() < 400, qPrintable(QString::number(shown.width())));
    QWidget *viewport = edited->viewport();
    if (byDialog) {
        dialogs->handler->answerDialog(QDialog::Accepted, [width](QDialog *dialog) {
            auto *resize = qobject_cast<ResizeImageDialog *>(dialog);
            QVERIFY(resize);
            resize->widthBox()->setValue(width);
        });
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, shown.center());
        QCOMPARE(dialogs->handler->dialogs.size(), 1);
    } else {
        const QPoint start = pressRightHandle(viewport, shown);
        QCOMPARE(edited->dragCorner(), ExtTextEdit::DragRight);
        move(viewport, start + QPoint(width, 0), Qt::LeftButton);
        release(viewport, start + QPoint(width, 0));
    }
    const auto size = [edited] {
        const QTextImageFormat image = firstImage(edited->document());
        return QSize(qRound(image.width()), qRound(image.height()));
    };
    const QSize resized = size();
    // The dialog sets the width itself, while the handle adds its move to the width shown. The
    // check above that the picture is wider than 150 keeps the width positive after a move of
    // -120.
    QCOMPARE(resized.width(), byDialog ? width : shown.width() + width);

    // Page setup: 35 mm on each side, as the window passes it on.
    const QMarginsF margins = edited->getPageMargins();
    // Puts the first margins back even if a check below returns early. It is declared after the
    // editor, so it runs before the editor is destroyed.
    const auto restore = qScopeGuard([edited, margins] { edited->setPageMargins(margins); });
    edited->setPageMargins(QMarginsF(35, margins.top(), 35, margins.bottom()));
    edited->updateDocument();
    const double narrow = textWidth();
    QVERIFY2(narrow < wide - 100 && narrow > 300, qPrintable(QString::number(narrow)));
    // Whichever is smaller decides: the user's width where it fits, otherwise the text's. The
    // height is then checked through cross products, with a tolerance that comes to about one
    // pixel of height.
    const int drawnWidth = qMin(resized.width(), int(narrow));
    QVERIFY2(
        qAbs(size().width() - drawnWidth) <= 1
            && qAbs(size().height() * resized.width() - resized.height() * size().width()) <= resized.width(),
        qPrintable(
            QStringLiteral("%1x%2 on a text %3 wide").arg(size().width()).arg(size().height()).arg(narrow)));

    // Back to the first margins: the user's size again.
    edited->setPageMargins(margins);
    edited->updateDocument();
    // Compared exactly, without a tolerance: the user's size has to be kept as it was, as working
    // it back from the narrower drawn size could be off by rounding.
    QCOMPARE(size(), resized);
}

void TestEditorImages::untouchedPictureFollowsNewMargins_data()
{
    QTest::addColumn<bool>("byDialog");
    QTest::newRow("resize dialog cancelled") << true;
    QTest::newRow("handle pressed and released without a move") << false;
}

// A picture wider than the text is drawn at the text's width. Opening its resize dialog and
// cancelling, or clicking a handle without moving it, is no resize: the picture keeps its own
// size, leaves no undo step, and wider margins draw it wider again.
void TestEditorImages::untouchedPictureFollowsNewMargins()
{
    QFETCH(bool, byDialog);
    auto dialogs = ScriptedDialogHandler::install();
    // The picture has the proportions 4 to 1 and is made wider than any text width in this test,
    // so its drawn width has to follow the margins both times.
    auto loaded = makeReportWithPicture(QSize(1600, 400), QSize(1200, 300));
    QVERIFY(loaded);
    ExtTextEdit *edited = loaded.get();
    const auto textWidth = [edited] { return TestEditorImages::textWidth(*edited); };
    const QMarginsF margins = edited->getPageMargins();
    const auto restore = qScopeGuard([edited, margins] { edited->setPageMargins(margins); });
    edited->setPageMargins(QMarginsF(35, margins.top(), 35, margins.bottom()));
    edited->updateDocument();
    const double narrow = textWidth();
    QVERIFY2(narrow > 300 && narrow < 1100, qPrintable(QString::number(narrow)));
    QVERIFY2(qAbs(firstImage(edited->document()).width() - narrow) <= 1,
             qPrintable(QString::number(firstImage(edited->document()).width())));
    // Cleared after the margins and the layout have settled, so that an undo step found below can
    // come from nothing but the dialog or the click.
    edited->document()->clearUndoRedoStacks();
    edited->verticalScrollBar()->setValue(0);
    const QRect shown = edited->imageRect(QTextCursor(edited->document()->findBlockByNumber(1)),
                                          firstImage(edited->document()));
    QWidget *viewport = edited->viewport();
    if (byDialog) {
        dialogs->handler->answerDialog(
            QDialog::Rejected, [](QDialog *dialog) { QVERIFY(qobject_cast<ResizeImageDialog *>(dialog)); });
        // The menu belongs to the caller, and the smart pointer frees it. It has to live until its
        // action has run.
        std::unique_ptr<QMenu> menu(edited->createImageContextMenu(shown.center()));
        QVERIFY(menu);
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("Resize image..."));
        menu->actions().last()->trigger();
        QCOMPARE(dialogs->handler->dialogs.size(), 1);
    } else {
        const QPoint start = pressRightHandle(viewport, shown);
        QCOMPARE(edited->dragCorner(), ExtTextEdit::DragRight);
        // Released where it was pressed, with no move in between, so the frame has the size it
        // started with.
        release(viewport, start);
        QCOMPARE(edited->dragCorner(), ExtTextEdit::DragNone);
    }
    QVERIFY(!edited->document()->isUndoAvailable());

    edited->setPageMargins(QMarginsF(10, margins.top(), 10, margins.bottom()));
    edited->updateDocument();
    const double wider = textWidth();
    QVERIFY2(wider > narrow + 100 && wider < 1200, qPrintable(QString::number(wider)));
    const QTextImageFormat image = firstImage(edited->document());
    // The drawn width has to reach the new text width. Four times the height may differ from the
    // width by 4, which is one pixel of height at proportions of 4 to 1.
    QVERIFY2(
        qAbs(image.width() - wider) <= 1 && qAbs(image.height() * 4 - image.width()) <= 4,
        qPrintable(
            QStringLiteral("%1x%2 on a text %3 wide").arg(image.width()).arg(image.height()).arg(wider)));
}

// The resize dialog accepted with the size it showed: that size is the user's, as any other
// accepted size. The picture, wider than the text and drawn at its width, keeps it on wider
// margins instead of growing back to the size it was loaded at.
void TestEditorImages::acceptedSizeStaysOnNewMargins()
{
    auto dialogs = ScriptedDialogHandler::install();
    auto loaded = makeReportWithPicture(QSize(1600, 400), QSize(1200, 300));
    QVERIFY(loaded);
    ExtTextEdit *edited = loaded.get();
    const QMarginsF margins = edited->getPageMargins();
    const auto restore = qScopeGuard([edited, margins] { edited->setPageMargins(margins); });
    edited->setPageMargins(QMarginsF(35, margins.top(), 35, margins.bottom()));
    edited->updateDocument();
    const double narrow = textWidth(*edited);
    QVERIFY2(narrow > 300 && narrow < 1100, qPrintable(QString::number(narrow)));
    edited->document()->clearUndoRedoStacks();
    edited->verticalScrollBar()->setValue(0);
    const QRect shown = edited->imageRect(QTextCursor(edited->document()->findBlockByNumber(1)),
                                          firstImage(edited->document()));
    QCOMPARE(shown.width(), int(narrow));
    dialogs->handler->answerDialog(QDialog::Accepted, [shown](QDialog *dialog) {
        auto *resize = qobject_cast<ResizeImageDialog *>(dialog);
        QVERIFY(resize);
        // The boxes open with the size drawn on the sheet and not with the larger one the picture
        // was loaded at. The lambda changes nothing, so accepting hands back exactly this size.
        QCOMPARE(resize->widthBox()->value(), shown.width());
        QCOMPARE(resize->heightBox()->value(), shown.height());
    });
    QTest::mouseDClick(edited->viewport(), Qt::LeftButton, {}, shown.center());
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    // Accepting counts as a change although the numbers are the same, and it can be undone. This
    // is what sets it apart from the cancelled dialog in untouchedPictureFollowsNewMargins.
    QVERIFY(edited->document()->isUndoAvailable());

    edited->setPageMargins(QMarginsF(10, margins.top(), 10, margins.bottom()));
    edited->updateDocument();
    QVERIFY(textWidth(*edited) > narrow + 100);
    const QTextImageFormat image = firstImage(edited->document());
    QCOMPARE(QSize(qRound(image.width()), qRound(image.height())), shown.size());
}

// Tries the dialog's boxes alone, without an editor or a picture. The proportions come from the
// size it opens with, here 300 to 200, and stay the same whatever the boxes hold later.
void TestEditorImages::resizeDialogRules()
{
    ResizeImageDialog dialog(nullptr, QSize(300, 200));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.maximumSize(), QSize(300, 300));
    dialog.heightBox()->setValue(100);
    // 100 * 300 / 200 = 150.
    QCOMPARE(dialog.widthBox()->value(), 150);
    // Ratio off: boxes are independent; ticking it again sets the height from the width.
    dialog.keepRatioBox()->click();
    dialog.heightBox()->setValue(170);
    QCOMPARE(dialog.widthBox()->value(), 150);
    dialog.keepRatioBox()->click();
    // 150 * 200 / 300 = 100: the opening proportions apply again, and not those of the 150x170
    // that stood in the boxes.
    QCOMPARE(dialog.heightBox()->value(), 100);
    dialog.widthBox()->setValue(0);
    // The width box goes no lower than 1, so a picture cannot be given an empty side here.
    QCOMPARE(dialog.widthBox()->value(), 1);

    // An opening size with a zero side: the boxes do not follow each other.
    ResizeImageDialog flat(nullptr, QSize(0, 40));
    flat.widthBox()->setValue(90);
    QCOMPARE(flat.heightBox()->value(), 40);
    flat.heightBox()->setValue(10);
    QCOMPARE(flat.widthBox()->value(), 90);
}

void TestEditorImages::copyAndContextMenu()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    const QRect shown = addPicture(*editor, QSize(90, 60));
    // Emptied first, so that the picture found below can come from nowhere but the menu's action.
    QApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu(editor->createImageContextMenu(shown.center()));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // Counts from the end of the menu: the separator and the two picture entries come last, and
    // what stands in front of them is left open.
    QVERIFY(actions.size() >= 3);
    QVERIFY(actions[actions.size() - 3]->isSeparator());
    QCOMPARE(actions[actions.size() - 2]->text(), QStringLiteral("Copy image to clipboard"));
    QCOMPARE(actions.last()->text(), QStringLiteral("Resize image..."));
    actions[actions.size() - 2]->trigger();
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(90, 60));
    QCOMPARE(copied.pixelColor(10, 10), QColor(30, 140, 90));
    // Away from the picture there is no picture menu at all, and the result is null, which callers
    // have to expect.
    QVERIFY(!editor->createImageContextMenu(QPoint(shown.right() + 300, shown.bottom() + 300)));
}

// Resizes a picture, then reads the editor's HTML into a second editor that was given the same
// picture. The size has to travel in the HTML, while the pixels come from the resource and stay at
// their full 200x100.
void TestEditorImages::roundTrip()
{
    auto editor = makeEditor();
    QVERIFY(editor);
    addPicture(*editor, QSize(200, 100));
    const QTextCursor before(editor->document()->findBlockByNumber(1));
    // setCurrentImageSize is not told which picture is meant, so the picture is looked up first,
    // through a point inside it.
    QVERIFY(editor->imageForPosition(editor->imageRect(before, firstImage(editor->document())).center()));
    editor->setCurrentImageSize(QSize(144, 72));
    const QString html = editor->toHtml();
    const QVariant picture
        = editor->document()->resource(QTextDocument::ImageResource, QUrl("test://picture"));

    ExtTextEdit copy(QStringLiteral("imagetest"));
    copy.setDocument(new QTextDocument(&copy));
    // The pictures are not part of the HTML, which just names them, so they are handed over
    // separately and before the text that refers to them.
    copy.addImageResources({ { QUrl(QStringLiteral("test://picture")), picture } });
    // The HTML of an edited document holds pixel sizes already: it is read as it stands.
    QVERIFY(html.contains(QLatin1String("width=\"144\"")));
    copy.setHtml(html);
    const QTextImageFormat image = firstImage(copy.document());
    QCOMPARE(image.name(), QStringLiteral("test://picture"));
    QCOMPARE(copy.getFragmentImageSize(image), QSize(144, 72));
    QCOMPARE(copy.getFragmentImage(image).size(), QSize(200, 100));
    QCOMPARE(copy.toPlainText(), editor->toPlainText());
}

// Makes a main function with a QApplication, which the widgets, the clipboard and the font need.
// The moc file is included after it because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestEditorImages)
#include "tst_editorimages.moc"
