#include "appconfig.h"
#include "datafile.h"
#include "debuglogger.h"
#include "editdocumentwindow.h"
#include "energycomparereport.h"
#include "energyfullreport.h"
#include "exttextedit.h"
#include "pagedefaults.h"
#include "paramsreport.h"
#include "reportprinter.h"
#include "reportscans.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

// The reports as the report window makes them: each report kind (full scan, comparison,
// parameters) in every language is loaded into the window, shown on its sheets and saved through
// the window's own "Save as PDF"; the PDF holds every word of the PDF the report itself writes.
// The two PDFs of a report that loses text are kept in testhome/tst_reportwindowtext to be looked
// at.
namespace {

// Keeps the named PDFs in testhome/tst_reportwindowtext when the test function has failed by the
// time this goes.
class FailedPdfsKept
{
public:
    explicit FailedPdfsKept(QStringList paths)
        : m_paths(std::move(paths))
    {
    }
    ~FailedPdfsKept()
    {
        if (!QTest::currentTestFailed())
            return;
        for (const QString &path : qAsConst(m_paths)) {
            const QString kept = QDir(QStringLiteral(LUMETRA_TEST_OUT)).filePath(QFileInfo(path).fileName());
            QFile::remove(kept);
            QFile::copy(path, kept);
        }
    }

private:
    QStringList m_paths;
};

// Gives the report's stored page setup its factory margins back when this goes.
class FactoryMarginsRestored
{
public:
    explicit FactoryMarginsRestored(QString settingsName)
        : m_settingsName(std::move(settingsName))
    {
    }
    ~FactoryMarginsRestored()
    {
        ReportPrinter stored(m_settingsName);
        stored.setPageMargins(PageDefaults::pageMargins());
    }

private:
    QString m_settingsName;
};

} // namespace

class TestReportWindowText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void windowKeepsText_data();
    void windowKeepsText();
    void editedWindowKeepsText_data();
    void editedWindowKeepsText();
    void undoneDeletionKeepsReport_data();
    void undoneDeletionKeepsReport();
    void textInsideMargins_data();
    void textInsideMargins();
    void pasteKeepsReport_data();
    void pasteKeepsReport();
    void pasteKeepsFitting_data();
    void pasteKeepsFitting();
    void pasteFitsWhereItLands_data();
    void pasteFitsWhereItLands();

private:
    std::unique_ptr<Report> makeReport(const QString &kind);
    static QStringList words(const QString &pdfPath);
    // The size of every letter in the document's tables, in the order they stand.
    static QVector<qreal> tableTextSizes(QTextDocument *document);
    static void compareSizes(const QVector<qreal> &actual, const QVector<qreal> &expected, const char *when);
    // The report in its window, shown, as the results and comparison windows open it: the pictures
    // first, then the text. Null (and the test failed) when it does not show.
    std::unique_ptr<EditDocumentWindow> openWindow(Report &report, const QString &title);
    // Page setup: `side` mm on the left and on the right, typed into the dialog.
    static void setSideMargins(EditDocumentWindow *window, int side);
    // The window's PDF written to `path` through its "Save as PDF".
    static void saveWindowPdf(EditDocumentWindow *window, const QString &path);
    static int pictureCount(const QString &pdfPath);
    // "list item", "table cell", "heading" or "paragraph"; empty for a paragraph without text.
    static QString blockKind(const QTextBlock &block);
    static QVector<int> lineCounts(const QTextDocument *document);
    // A click at the start of the paragraph, scrolled into view first.
    static void clickAtStart(ExtTextEdit *editor, const QTextBlock &block);
    // Opens the report in the window, lets `edit` do what a user does there and compares the
    // window's PDF with the report's own.
    // With `insideText`, both PDFs also draw nothing in the side margins of their pages.
    void compareWindowWithReport(const QString &code, const QString &kind, const QString &name,
                                 const std::function<void(EditDocumentWindow *)> &edit,
                                 bool insideText = false);
    // Every paragraph's, letter run's, table's and picture's format, with where the sheets place
    // each table and its columns: one line each, "paragraph ...", "letters ..." or "table ...".
    static QStringList formatLines(QTextDocument *document);
    // Select all, Cut, Paste through the window's keys and actions, then Undo and Redo: the paste
    // is one step.
    static void cutAllAndPaste(EditDocumentWindow *window);
    // The widths the sheets give the tables of the root frame, and the pictures' sizes.
    static QList<int> tableWidths(EditDocumentWindow *window);
    static QStringList pictureSizes(QTextDocument *document);
    // Nothing of the window's PDF is drawn beside the text.
    void checkPdfInsideText(EditDocumentWindow *window, const QString &name);
    // The window's PDF holds `word` with all its letters, whole or broken with hyphens.
    void checkPdfHoldsWord(EditDocumentWindow *window, const QString &name, const QString &word);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<DataFile> m_scans[2];
    std::unique_ptr<QTranslator> m_translator;
};

void TestReportWindowText::initTestCase()
{
    QVERIFY(m_dir.isValid());
    reportscans::startWithScans(m_server, m_dir,
                                { { QStringLiteral("Boris Ivanov"), 0 }, { QStringLiteral("Anna Berg"), 1 } },
                                m_scans);
    if (QTest::currentTestFailed())
        return;
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    QVERIFY(QDir().mkpath(QStringLiteral(LUMETRA_TEST_OUT)));
}

void TestReportWindowText::cleanupTestCase()
{
    reportscans::stopWithScans(m_server, m_scans, 2);
}

void TestReportWindowText::cleanup()
{
    reportscans::removeLanguage(m_translator);
}

std::unique_ptr<Report> TestReportWindowText::makeReport(const QString &kind)
{
    if (kind == QLatin1String("full")) {
        auto report = std::make_unique<EnergyFullReport>(false, true, true, true, true);
        reportscans::fillFullReport(*report, m_scans[0].get());
        return report;
    }
    if (kind == QLatin1String("compare")) {
        auto report = std::make_unique<EnergyCompareReport>(false, true, true, false, false);
        reportscans::fillCompareReport(*report, m_scans[0].get(), m_scans[1].get());
        return report;
    }
    auto report = std::make_unique<ParamsReport>(false);
    report->setDataFileList({ m_scans[0].get(), m_scans[1].get() });
    report->setReportValue(QStringLiteral("CHAKRASHEADER"),
                           QCoreApplication::translate("FullReportOptionsDialog", "Chakras"));
    return report;
}

// The words of the PDF's text layer, sorted: compatibility forms folded (Arabic presentation
// forms, full-width letters) and the direction marks pdftotext puts around right-to-left runs
// removed. Lone numbers are left out, as the sheets may carry page numbers the report's own PDF
// places elsewhere.
QStringList TestReportWindowText::words(const QString &pdfPath)
{
    const QString text
        = reportscans::run(QStringLiteral("pdftotext"), { pdfPath, QStringLiteral("-") }, 120000);
    QStringList found = reportscans::pdfWords(text);
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const QString &word) { return number.match(word).hasMatch(); }),
                found.end());
    std::sort(found.begin(), found.end());
    return found;
}

QVector<qreal> TestReportWindowText::tableTextSizes(QTextDocument *document)
{
    QVector<qreal> sizes;
    std::function<void(QTextFrame *)> collect = [&](QTextFrame *parent) {
        for (QTextFrame *frame : parent->childFrames()) {
            auto *table = qobject_cast<QTextTable *>(frame);
            if (!table) {
                collect(frame);
                continue;
            }
            for (QTextBlock block = document->findBlock(table->firstPosition());
                 block.isValid() && block.position() <= table->lastPosition(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QFont font = it.fragment().charFormat().font().resolve(document->defaultFont());
                    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
                    sizes.insert(sizes.size(), it.fragment().length(), size);
                }
            }
        }
    };
    collect(document->rootFrame());
    return sizes;
}

void TestReportWindowText::compareSizes(const QVector<qreal> &actual, const QVector<qreal> &expected,
                                        const char *when)
{
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(!expected.isEmpty());
    for (int i = 0; i < actual.size(); ++i)
        QVERIFY2(qFuzzyCompare(actual.at(i), expected.at(i)),
                 qPrintable(QStringLiteral("%1: letter %2 of the tables is %3 in size, not %4")
                                .arg(QLatin1String(when))
                                .arg(i)
                                .arg(actual.at(i))
                                .arg(expected.at(i))));
}

void TestReportWindowText::windowKeepsText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    // English, the program's own texts, and the 20 translations.
    const char *const codes[] = { "en", "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                  "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    for (const char *code : codes)
        for (const char *kind : { "full", "compare" })
            QTest::addRow("%s %s", code, kind) << QString::fromLatin1(code) << QString::fromLatin1(kind);
    // The parameter tables (forty pages, two thirds of the time all rows take) in one language
    // of each script the program writes.
    for (const char *code : { "en", "ar", "jp", "ru", "el" })
        QTest::addRow("%s params", code) << QString::fromLatin1(code) << QStringLiteral("params");
}

// The window's document is the report's own document corrected for the sheets (pictures sized to
// the page, words kept whole, tables fitted to the text): laid out on the sheets and written as PDF,
// every paragraph of the report is there, down to the closing notes after the last table.
void TestReportWindowText::windowKeepsText()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    compareWindowWithReport(code, kind, QStringLiteral("%1_%2").arg(kind, code), nullptr);
}

void TestReportWindowText::editedWindowKeepsText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit");
    // Wider side margins: the tables and pictures fitted to the old text width reached past the
    // sheet's edge.
    QTest::newRow("en full, margins") << "en"
                                      << "full"
                                      << "margins";
    QTest::newRow("ar full, margins") << "ar"
                                      << "full"
                                      << "margins";
    QTest::newRow("en compare, margins") << "en"
                                         << "compare"
                                         << "margins";
    QTest::newRow("ru params, margins") << "ru"
                                        << "params"
                                        << "margins";
    // A word typed, then the margins, then Undo: the fitting to the new margins was taken back in
    // part, tables ran past the text again and the PDF lost their letters.
    QTest::newRow("ru params, typed, margins, undo") << "ru"
                                                     << "params"
                                                     << "typed margins undo";
    // Page setup again and again, then the first margins back: the tables' text, set smaller at each
    // new width from the sizes it already had, ended at a fraction of that and never grew again.
    QTest::newRow("ru compare, margins again, back") << "ru"
                                                     << "compare"
                                                     << "margins again back";
    QTest::newRow("se compare, margins again, back") << "se"
                                                     << "compare"
                                                     << "margins again back";
    // Everything deleted and brought back: the closing paragraph kept the lines it had while empty.
    QTest::newRow("en full, undo") << "en"
                                   << "full"
                                   << "undo";
    QTest::newRow("de compare, undo") << "de"
                                      << "compare"
                                      << "undo";
}

// What the user does in the window leaves every word of the report on the sheets and in the PDF.
void TestReportWindowText::editedWindowKeepsText()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    const auto userEdit = [edit](EditDocumentWindow *window) {
        ExtTextEdit *editor = window->editor();
        if (edit == QLatin1String("undo")) {
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
            QVERIFY(editor->toPlainText().isEmpty());
            QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(!editor->toPlainText().isEmpty());
            return;
        }
        const QString typed = QStringLiteral("Xyzzy ");
        auto *undo = window->findChild<QAction *>(QStringLiteral("actionUndo"));
        auto *redo = window->findChild<QAction *>(QStringLiteral("actionRedo"));
        QVERIFY(undo && redo);
        QVERIFY(!undo->isEnabled());
        if (edit == QLatin1String("typed margins undo")) {
            editor->setFocus();
            QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClicks(editor, typed);
            QVERIFY(editor->toPlainText().startsWith(typed));
            QVERIFY(undo->isEnabled());
        }
        const auto setSideMargins
            = [window](int side) { TestReportWindowText::setSideMargins(window, side); };
        const double textBefore = editor->document()->pageSize().width()
            - editor->document()->rootFrame()->frameFormat().leftMargin()
            - editor->document()->rootFrame()->frameFormat().rightMargin();
        const QVector<qreal> loadedSizes = tableTextSizes(editor->document());
        const int loadedSide = qRound(editor->getPageMargins().left());
        QCOMPARE(qRound(editor->getPageMargins().right()), loadedSide);
        setSideMargins(35);
        if (QTest::currentTestFailed())
            return;
        const QTextFrameFormat root = editor->document()->rootFrame()->frameFormat();
        const double text = editor->document()->pageSize().width() - root.leftMargin() - root.rightMargin();
        QVERIFY(text < textBefore - 50);
        if (edit == QLatin1String("margins again back")) {
            // The report's tables are wider than 35 mm margins leave: their text was set smaller.
            const QVector<qreal> fittedSizes = tableTextSizes(editor->document());
            QVERIFY(fittedSizes != loadedSizes);
            // The same margins once more, then others in between: the same margins, the same text.
            for (int side : { 35, 30, 40, 35 }) {
                setSideMargins(side);
                if (QTest::currentTestFailed())
                    return;
                if (side == 35)
                    compareSizes(tableTextSizes(editor->document()), fittedSizes, "35 mm again");
                if (QTest::currentTestFailed())
                    return;
            }
            setSideMargins(loadedSide);
            if (QTest::currentTestFailed())
                return;
            compareSizes(tableTextSizes(editor->document()), loadedSizes, "first margins back");
            if (QTest::currentTestFailed())
                return;
            // The PDF below is written on the narrow margins, from text fitted to them anew.
            setSideMargins(35);
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::sendPostedEvents();
        // Nothing of the text's own reaches past its width: tables and pictures were fitted.
        const auto allFit = [editor, text] {
            for (QTextFrame *frame : editor->document()->rootFrame()->childFrames())
                QVERIFY2(editor->document()->documentLayout()->frameBoundingRect(frame).width() <= text + 1,
                         qPrintable(QString::number(
                             editor->document()->documentLayout()->frameBoundingRect(frame).width())));
        };
        allFit();
        if (QTest::currentTestFailed())
            return;
        // The fitting is nothing the user did: Undo and Redo say what they would do.
        QCOMPARE(undo->isEnabled(), editor->document()->isUndoAvailable());
        QCOMPARE(redo->isEnabled(), editor->document()->isRedoAvailable());
        if (edit.startsWith(QLatin1String("margins"))) {
            QVERIFY(!undo->isEnabled());
            return;
        }
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(undo->isEnabled(), editor->document()->isUndoAvailable());
        allFit();
        if (QTest::currentTestFailed())
            return;
        // The typed word, where Undo left it, goes as the user takes it away.
        if (editor->toPlainText().startsWith(typed)) {
            QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < typed.size(); ++i)
                QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
        }
        QVERIFY(!editor->toPlainText().contains(typed));
    };
    compareWindowWithReport(code, kind, QStringLiteral("%1_%2_%3").arg(kind, code, edit), userEdit);
    // The next window starts from the factory layout.
    ReportPrinter stored(makeReport(kind)->settingsName());
    stored.setPageMargins(PageDefaults::pageMargins());
}

void TestReportWindowText::compareWindowWithReport(const QString &code, const QString &kind,
                                                   const QString &name,
                                                   const std::function<void(EditDocumentWindow *)> &edit,
                                                   bool insideText)
{
    if (code != QLatin1String("en")) {
        reportscans::installLanguage(m_translator, code);
        if (QTest::currentTestFailed())
            return;
    }
    std::unique_ptr<Report> report = makeReport(kind);
    const QDir out(m_dir.path());
    const QString modelPath = out.filePath(name + QStringLiteral("_report.pdf"));
    const QString windowPath = out.filePath(name + QStringLiteral("_window.pdf"));
    const FailedPdfsKept keepFailed({ modelPath, windowPath });

    auto dialogs = ScriptedDialogHandler::install();
    const std::unique_ptr<EditDocumentWindow> owner = openWindow(*report, name);
    if (!owner)
        return;
    EditDocumentWindow *window = owner.get();
    if (edit) {
        edit(window);
        if (QTest::currentTestFailed())
            return;
    }
    // The report's own PDF on the page layout the window shows (lines break in the same places).
    {
        ReportPrinter stored(report->settingsName());
        stored.setPageMargins(window->editor()->getPageMargins());
    }
    QVERIFY(report->saveToPDF(modelPath, 150));
    const QStringList expected = words(modelPath);
    QVERIFY2(expected.size() > 100, qPrintable(name));
    // On the sheets: every paragraph with text has its lines, down to the last.
    int unlaid = 0;
    QString firstUnlaid;
    for (QTextBlock block = window->editor()->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty() || block.layout()->lineCount() > 0)
            continue;
        if (unlaid++ == 0)
            firstUnlaid = block.text().left(60);
    }
    QVERIFY2(unlaid == 0,
             qPrintable(QStringLiteral("%1: %2 paragraphs without lines on the sheets, the first \"%3\"")
                            .arg(name)
                            .arg(unlaid)
                            .arg(firstUnlaid)));

    saveWindowPdf(window, windowPath);
    if (QTest::currentTestFailed())
        return;
    if (insideText) {
        const QSizeF page = window->editor()->reportPrinter()->getPxPageSize();
        const QMarginsF margins = window->editor()->reportPrinter()->getTotalPageMargins();
        const QRectF body(margins.left() / page.width(), margins.top() / page.height(),
                          1 - (margins.left() + margins.right()) / page.width(),
                          1 - (margins.top() + margins.bottom()) / page.height());
        for (const QString &path : { windowPath, modelPath }) {
            const QStringList outside = reportscans::drawnOutsideText(path, body);
            QVERIFY2(outside.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2 times outside the text: %3")
                                    .arg(QFileInfo(path).fileName())
                                    .arg(outside.size())
                                    .arg(outside.mid(0, 8).join(QStringLiteral("; ")))));
        }
    }
    const QStringList written = words(windowPath);

    // Lines may break in other places on the sheets than on the report's own pages (a CJK line
    // ends a letter earlier, a full stop moves to the other end of a right-to-left line), so the
    // words are compared as the letters they are made of; the words that differ are named.
    const auto letters = [](const QStringList &words) {
        QMap<QChar, int> counts;
        for (const QString &word : words)
            for (QChar c : word)
                ++counts[c];
        return counts;
    };
    const QMap<QChar, int> expectedLetters = letters(expected);
    const QMap<QChar, int> writtenLetters = letters(written);
    int lost = 0;
    int gained = 0;
    for (auto it = expectedLetters.cbegin(); it != expectedLetters.cend(); ++it)
        lost += qMax(0, it.value() - writtenLetters.value(it.key()));
    for (auto it = writtenLetters.cbegin(); it != writtenLetters.cend(); ++it)
        gained += qMax(0, it.value() - expectedLetters.value(it.key()));
    QStringList missing;
    QStringList added;
    std::set_difference(expected.cbegin(), expected.cend(), written.cbegin(), written.cend(),
                        std::back_inserter(missing));
    std::set_difference(written.cbegin(), written.cend(), expected.cbegin(), expected.cend(),
                        std::back_inserter(added));
    const QString differ
        = QStringLiteral("%1: %2 letters missing from the window's PDF, %3 added; of %4 words, "
                         "these differ: %5 / %6")
              .arg(name)
              .arg(lost)
              .arg(gained)
              .arg(expected.size())
              .arg(missing.mid(0, 40).join(QLatin1Char(' ')), added.mid(0, 40).join(QLatin1Char(' ')));
    QVERIFY2(lost == 0, qPrintable(differ));
    // Letters only the window's PDF has are letters the report's own PDF lost.
    QVERIFY2(gained == 0, qPrintable(differ));
}

void TestReportWindowText::setSideMargins(EditDocumentWindow *window, int side)
{
    auto dialogs = ScriptedDialogHandler::install();
    dialogs->handler->answerDialog(QDialog::Accepted, [side](QDialog *dialog) {
        for (const char *name : { "LeftMarginSpin", "RightMarginSpin" }) {
            auto *spin = dialog->findChild<QSpinBox *>(QLatin1String(name));
            QVERIFY(spin);
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(side));
            QCOMPARE(spin->value(), side);
        }
    });
    window->findChild<QAction *>(QStringLiteral("actionPageOptions"))->trigger();
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    QCOMPARE(window->editor()->getPageMargins().left(), double(side));
    QCOMPARE(window->editor()->getPageMargins().right(), double(side));
    QCoreApplication::sendPostedEvents();
}

std::unique_ptr<EditDocumentWindow> TestReportWindowText::openWindow(Report &report, const QString &title)
{
    auto window = std::make_unique<EditDocumentWindow>(report.settingsName());
    window->addImageResources(report.resources());
    window->loadHtml(report.content(), title);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || window->editor()->getPageCount() <= 1) {
        QTest::qFail("The report window did not show the report on its sheets", __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

void TestReportWindowText::saveWindowPdf(EditDocumentWindow *window, const QString &path)
{
    auto dialogs = ScriptedDialogHandler::install();
    QFile::remove(path);
    dialogs->handler->answerFile(path);
    auto *save = window->findChild<QAction *>(QStringLiteral("actionSave"));
    QVERIFY(save);
    save->trigger();
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    QVERIFY(QFile::exists(path));
}

// The pictures the PDF's pages draw (a picture on every page counts on every page).
int TestReportWindowText::pictureCount(const QString &pdfPath)
{
    const QStringList lines
        = reportscans::run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdfPath })
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two lines of column heads, then one line a picture.
    return lines.size() >= 2 && lines.at(0).trimmed().startsWith(QLatin1String("page")) ? lines.size() - 2
                                                                                        : -1;
}

QString TestReportWindowText::blockKind(const QTextBlock &block)
{
    if (block.text().trimmed().isEmpty())
        return QString();
    if (block.textList())
        return QStringLiteral("list item");
    if (QTextCursor(block).currentTable())
        return QStringLiteral("table cell");
    // The reports' headings are paragraphs of a larger size (14 pt, the text 9 pt).
    const QTextCharFormat first
        = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    if (first.fontPointSize() >= 12)
        return QStringLiteral("heading");
    return QStringLiteral("paragraph");
}

QVector<int> TestReportWindowText::lineCounts(const QTextDocument *document)
{
    QVector<int> counts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        counts.append(block.layout() ? block.layout()->lineCount() : -1);
    return counts;
}

void TestReportWindowText::clickAtStart(ExtTextEdit *editor, const QTextBlock &block)
{
    const QTextCursor at(block);
    QScrollBar *bar = editor->verticalScrollBar();
    bar->setValue(editor->cursorRect(at).center().y() + bar->value() - editor->viewport()->height() / 2);
    const QRect shown = editor->cursorRect(at);
    QVERIFY2(editor->viewport()->rect().contains(shown.center()), qPrintable(block.text().left(40)));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(shown.left() + 1, shown.center().y()));
    QCOMPARE(editor->textCursor().position(), block.position());
}

void TestReportWindowText::textInsideMargins_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("opened"); // the side margins stored when the window opens, mm
    QTest::addColumn<int>("side"); // the side margins then set in the page setup, mm
    // The page setup's widest side margins, a quarter of the page: tables whose whole words did not
    // fit even at their smallest text kept their width and ran past the sheet's edge (the Russian
    // full report's legend, the comparison's enneagram legend).
    QTest::newRow("ru full, 52 mm") << "ru"
                                    << "full" << 10 << 52;
    for (const char *code : { "hu", "nl", "ro", "ru", "se", "sr" })
        QTest::addRow("%s compare, 52 mm", code) << QString::fromLatin1(code) << "compare" << 10 << 52;
    // Opened on wide margins, then set narrow: a table took the width it was opened with as its
    // own and kept it on the wider text; one whose words needed more room than that, centred on
    // that width, ran into the right margin (the enneagram legend in Czech and Hungarian).
    for (const char *code : { "en", "cs", "hu" })
        QTest::addRow("%s compare, opened at 35 mm, 10 mm", code)
            << QString::fromLatin1(code) << "compare" << 35 << 10;
}

// Whatever side margins the page setup allows, the window's PDF and the report's own draw every
// word inside the text and nothing in the side margins, and the window's holds the report's words.
void TestReportWindowText::textInsideMargins()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(int, opened);
    QFETCH(int, side);
    const QString settingsName = makeReport(kind)->settingsName();
    const FactoryMarginsRestored factory(settingsName);
    {
        ReportPrinter stored(settingsName);
        QMarginsF margins = PageDefaults::pageMargins();
        margins.setLeft(opened);
        margins.setRight(opened);
        stored.setPageMargins(margins);
    }
    compareWindowWithReport(
        code, kind, QStringLiteral("%1_%2_%3_%4mm").arg(kind, code).arg(opened).arg(side),
        [this, kind, settingsName, opened, side](EditDocumentWindow *window) {
            QCOMPARE(window->editor()->getPageMargins().left(), double(opened));
            setSideMargins(window, side);
            if (QTest::currentTestFailed() || opened == side)
                return;
            // The tables as a window opened on the new margins lays them out.
            {
                ReportPrinter stored(settingsName);
                stored.setPageMargins(window->editor()->getPageMargins());
            }
            std::unique_ptr<Report> report = makeReport(kind);
            const std::unique_ptr<EditDocumentWindow> fresh = openWindow(*report, QStringLiteral("fresh"));
            if (!fresh)
                return;
            QCOMPARE(tableWidths(window), tableWidths(fresh.get()));
        },
        true);
}

void TestReportWindowText::undoneDeletionKeepsReport_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    for (const char *kind : { "full", "compare" })
        for (const char *start : { "list item", "table cell", "heading", "paragraph" })
            QTest::addRow("en %s, from a %s", kind, start)
                << QStringLiteral("en") << QString::fromLatin1(kind) << QString::fromLatin1(start);
    // As first seen: "6 - 8 Sehr hoch", Ctrl+Shift+End, Delete, Undo.
    QTest::newRow("de full, from a list item") << "de"
                                               << "full"
                                               << "list item";
    QTest::newRow("de compare, from a list item") << "de"
                                                  << "compare"
                                                  << "list item";
}

// Everything from the start of a paragraph to the end deleted (Ctrl+Shift+End, Delete) and brought
// back (Ctrl+Z) leaves the sheets and the PDF as they were. Undone, such a deletion from a list
// item was laid out short of its end: the closing paragraph kept one line of its two, and the PDF
// lost the small logo and the "Made with" line. Several starting points of each kind, spread over
// the report; the PDF is written again where the sheets changed, and after the last.
void TestReportWindowText::undoneDeletionKeepsReport()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(QString, start);
    if (code != QLatin1String("en")) {
        reportscans::installLanguage(m_translator, code);
        if (QTest::currentTestFailed())
            return;
    }
    std::unique_ptr<Report> report = makeReport(kind);
    auto dialogs = ScriptedDialogHandler::install();
    const QString name = QStringLiteral("undo_%1_%2_%3")
                             .arg(kind, code, QString(start).replace(QLatin1Char(' '), QLatin1Char('_')));
    const std::unique_ptr<EditDocumentWindow> window = openWindow(*report, name);
    if (!window)
        return;
    ExtTextEdit *editor = window->editor();
    QTextDocument *document = editor->document();
    const QDir out(m_dir.path());
    const QString beforePath = out.filePath(name + QStringLiteral("_before.pdf"));
    const QString afterPath = out.filePath(name + QStringLiteral("_after.pdf"));
    const FailedPdfsKept keepFailed({ beforePath, afterPath });
    saveWindowPdf(window.get(), beforePath);
    if (QTest::currentTestFailed())
        return;
    const QStringList wordsBefore = words(beforePath);
    const int picturesBefore = pictureCount(beforePath);
    QVERIFY2(wordsBefore.size() > 500 && picturesBefore > 10,
             qPrintable(QStringLiteral("%1 words, %2 pictures").arg(wordsBefore.size()).arg(picturesBefore)));
    const QString text = editor->toPlainText();
    const QVector<int> lines = lineCounts(document);

    QVector<int> starts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (blockKind(block) == start)
            starts.append(block.blockNumber());
    QVERIFY2(starts.size() >= 5, qPrintable(QString::number(starts.size())));
    const int samples = qMin(int(starts.size()), 12);
    editor->setFocus();
    for (int i = 0; i < samples; ++i) {
        const QTextBlock block
            = document->findBlockByNumber(starts.at(i * (starts.size() - 1) / (samples - 1)));
        const QString from = block.text().left(40);
        const int position = block.position();
        clickAtStart(editor, block);
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        // All from there on is gone (from inside a table, the whole table goes).
        QVERIFY2(document->characterCount() <= position + 1, qPrintable(from));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), text);
        const QVector<int> linesNow = lineCounts(document);
        if (linesNow == lines && i < samples - 1)
            continue;
        saveWindowPdf(window.get(), afterPath);
        if (QTest::currentTestFailed())
            return;
        const QStringList wordsAfter = words(afterPath);
        QStringList missing;
        std::set_difference(wordsBefore.cbegin(), wordsBefore.cend(), wordsAfter.cbegin(), wordsAfter.cend(),
                            std::back_inserter(missing));
        const QString after = QStringLiteral("Deleted from \"%1\" to the end and undone: ").arg(from);
        QVERIFY2(wordsAfter == wordsBefore,
                 qPrintable(after
                            + QStringLiteral("%1 words in the PDF instead of %2, missing: %3")
                                  .arg(wordsAfter.size())
                                  .arg(wordsBefore.size())
                                  .arg(missing.mid(0, 20).join(QLatin1Char(' ')))));
        const int picturesAfter = pictureCount(afterPath);
        QVERIFY2(picturesAfter == picturesBefore,
                 qPrintable(after
                            + QStringLiteral("%1 pictures in the PDF instead of %2")
                                  .arg(picturesAfter)
                                  .arg(picturesBefore)));
        int changed = 0;
        while (changed < lines.size() && linesNow.value(changed) == lines.at(changed))
            ++changed;
        QVERIFY2(changed == lines.size(),
                 qPrintable(
                     after
                     + QStringLiteral("paragraph %1 of %2 (\"%3\") has %4 lines on the sheets instead of %5")
                           .arg(changed)
                           .arg(lines.size())
                           .arg(document->findBlockByNumber(changed).text().left(40))
                           .arg(linesNow.value(changed))
                           .arg(lines.value(changed))));
    }
}

QStringList TestReportWindowText::formatLines(QTextDocument *document)
{
    // The properties of a format (its object's index is where the document keeps it, no format).
    const auto describe = [](const QTextFormat &format) {
        QString text;
        QDebug debug(&text);
        debug.nospace().noquote();
        const QMap<int, QVariant> properties = format.properties();
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            if (it.key() == QTextFormat::ObjectIndex)
                continue;
            debug << Qt::hex << it.key() << Qt::dec << '=';
            if (it.key() == QTextFormat::TableColumnWidthConstraints)
                for (const QTextLength &length : format.toTableFormat().columnWidthConstraints())
                    debug << length.type() << ':' << length.rawValue() << ',';
            else
                debug << it.value();
            debug << ' ';
        }
        return text;
    };
    QStringList lines;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        lines.append(QStringLiteral("paragraph %1 \"%2\": direction %3, alignment %4, %5")
                         .arg(block.blockNumber())
                         .arg(block.text().left(30))
                         .arg(int(format.layoutDirection()))
                         .arg(int(format.alignment()))
                         .arg(describe(format)));
        for (auto it = block.begin(); !it.atEnd(); ++it)
            lines.append(QStringLiteral("letters %1 to %2 of paragraph %3: %4")
                             .arg(it.fragment().position() - block.position())
                             .arg(it.fragment().position() - block.position() + it.fragment().length())
                             .arg(block.blockNumber())
                             .arg(describe(it.fragment().charFormat())));
    }
    int tables = 0;
    std::function<void(QTextFrame *)> collect = [&](QTextFrame *parent) {
        for (QTextFrame *frame : parent->childFrames()) {
            collect(frame);
            auto *table = qobject_cast<QTextTable *>(frame);
            if (!table)
                continue;
            const QRectF bounds = layout->frameBoundingRect(table);
            QString columns;
            for (int column = 0; column < table->columns(); ++column) {
                const QRectF cell
                    = layout->blockBoundingRect(table->cellAt(0, column).firstCursorPosition().block());
                columns += QStringLiteral(" %1+%2").arg(cell.left(), 0, 'f', 1).arg(cell.width(), 0, 'f', 1);
            }
            lines.append(QStringLiteral("table %1 \"%2\": %3 to %4 px, columns%5, %6")
                             .arg(tables++)
                             .arg(table->cellAt(0, 0).firstCursorPosition().block().text().left(30))
                             .arg(bounds.left(), 0, 'f', 1)
                             .arg(bounds.right(), 0, 'f', 1)
                             .arg(columns, describe(table->format())));
        }
    };
    collect(document->rootFrame());
    return lines;
}

void TestReportWindowText::cutAllAndPaste(EditDocumentWindow *window)
{
    ExtTextEdit *editor = window->editor();
    auto *cut = window->findChild<QAction *>(QStringLiteral("actionCut"));
    auto *paste = window->findChild<QAction *>(QStringLiteral("actionPaste"));
    auto *undo = window->findChild<QAction *>(QStringLiteral("actionUndo"));
    auto *redo = window->findChild<QAction *>(QStringLiteral("actionRedo"));
    QVERIFY(cut && paste && undo && redo);
    // Without the breaks the fitting puts into too long words: it may put them in afresh.
    const auto words = [editor] { return editor->toPlainText().remove(QChar(0x00ad)); };
    const QString text = words();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(cut->isEnabled());
    cut->trigger();
    QVERIFY(editor->toPlainText().isEmpty());
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(words(), text);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY2(editor->toPlainText().isEmpty(), "Undo did not take the whole paste back");
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(words(), text);
}

QList<int> TestReportWindowText::tableWidths(EditDocumentWindow *window)
{
    QTextDocument *document = window->editor()->document();
    QList<int> widths;
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (qobject_cast<QTextTable *>(frame))
            widths.append(qRound(document->documentLayout()->frameBoundingRect(frame).width()));
    return widths;
}

QStringList TestReportWindowText::pictureSizes(QTextDocument *document)
{
    QStringList sizes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
                sizes.append(
                    QStringLiteral("%1 x %2").arg(format.width(), 0, 'f', 1).arg(format.height(), 0, 'f', 1));
            }
    return sizes;
}

void TestReportWindowText::checkPdfInsideText(EditDocumentWindow *window, const QString &name)
{
    const QString path = QDir(m_dir.path()).filePath(name + QStringLiteral(".pdf"));
    saveWindowPdf(window, path);
    if (QTest::currentTestFailed())
        return;
    const QSizeF page = window->editor()->reportPrinter()->getPxPageSize();
    const QMarginsF margins = window->editor()->reportPrinter()->getTotalPageMargins();
    const QRectF body(margins.left() / page.width(), margins.top() / page.height(),
                      1 - (margins.left() + margins.right()) / page.width(),
                      1 - (margins.top() + margins.bottom()) / page.height());
    const QStringList outside = reportscans::drawnOutsideText(path, body);
    if (!outside.isEmpty()) {
        const QString kept = QDir(QStringLiteral(LUMETRA_TEST_OUT)).filePath(QFileInfo(path).fileName());
        QFile::remove(kept);
        QFile::copy(path, kept);
    }
    QVERIFY2(outside.isEmpty(),
             qPrintable(QStringLiteral("%1: %2 times outside the text: %3")
                            .arg(name)
                            .arg(outside.size())
                            .arg(outside.mid(0, 8).join(QStringLiteral("; ")))));
}

void TestReportWindowText::pasteKeepsReport_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    // Right to left, the reports' names and numbers stand in left-to-right paragraphs and their
    // tables are aligned left: the HTML a copy carries says neither.
    QTest::newRow("ar params") << "ar"
                               << "params";
    QTest::newRow("ar full") << "ar"
                             << "full";
}

// Select all, Cut, Paste in the report window gives back the report as it was: every paragraph,
// letter, table and picture keeps its format, the tables their columns, and the window's PDF has
// every word where it stood. Copied as HTML, the Arabic parameters report's left-to-right
// paragraphs came back right to left (names at the other side of their cells, numbers reversed)
// and the full report's tables lost their left alignment and the teeth table its column widths.
void TestReportWindowText::pasteKeepsReport()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    if (code != QLatin1String("en")) {
        reportscans::installLanguage(m_translator, code);
        if (QTest::currentTestFailed())
            return;
    }
    std::unique_ptr<Report> report = makeReport(kind);
    auto dialogs = ScriptedDialogHandler::install();
    const QString name = QStringLiteral("paste_%1_%2").arg(kind, code);
    const std::unique_ptr<EditDocumentWindow> window = openWindow(*report, name);
    if (!window)
        return;
    QTextDocument *document = window->editor()->document();
    const QDir out(m_dir.path());
    const QString beforePath = out.filePath(name + QStringLiteral("_before.pdf"));
    const QString afterPath = out.filePath(name + QStringLiteral("_after.pdf"));
    const FailedPdfsKept keepFailed({ beforePath, afterPath });
    saveWindowPdf(window.get(), beforePath);
    if (QTest::currentTestFailed())
        return;
    const QStringList formats = formatLines(document);
    cutAllAndPaste(window.get());
    if (QTest::currentTestFailed())
        return;

    const QStringList pasted = formatLines(document);
    QCOMPARE(pasted.size(), formats.size());
    QMap<QString, int> differ;
    QMap<QString, int> all;
    QStringList first;
    for (int i = 0; i < formats.size(); ++i) {
        const QString what = formats.at(i).section(QLatin1Char(' '), 0, 0);
        ++all[what];
        if (pasted.at(i) == formats.at(i))
            continue;
        ++differ[what];
        // A paragraph's direction and alignment are named on their own.
        if (what == QLatin1String("paragraph")) {
            const QString before = formats.at(i).section(QLatin1String(", "), 0, 1);
            const QString after = pasted.at(i).section(QLatin1String(", "), 0, 1);
            if (before != after)
                ++differ[QStringLiteral("paragraph direction or alignment")];
        }
        if (first.size() < 3)
            first.append(formats.at(i) + QStringLiteral("\n  now: ") + pasted.at(i));
    }
    QVERIFY2(
        differ.isEmpty(),
        qPrintable(QStringLiteral("%1 after Select all, Cut, Paste: %2 of %3 paragraphs (%4 in direction "
                                  "or alignment), %5 of %6 letter runs, %7 of %8 tables changed:\n%9")
                       .arg(name)
                       .arg(differ.value(QStringLiteral("paragraph")))
                       .arg(all.value(QStringLiteral("paragraph")))
                       .arg(differ.value(QStringLiteral("paragraph direction or alignment")))
                       .arg(differ.value(QStringLiteral("letters")))
                       .arg(all.value(QStringLiteral("letters")))
                       .arg(differ.value(QStringLiteral("table")))
                       .arg(all.value(QStringLiteral("table")))
                       .arg(first.join(QLatin1Char('\n')))));

    saveWindowPdf(window.get(), afterPath);
    if (QTest::currentTestFailed())
        return;
    const QStringList placedBefore = reportscans::placedWords(beforePath);
    const QStringList placedAfter = reportscans::placedWords(afterPath);
    QVERIFY2(placedBefore.size() > 1000, qPrintable(QString::number(placedBefore.size())));
    int moved = 0;
    QString firstMoved;
    for (int i = 0; i < qMax(placedBefore.size(), placedAfter.size()); ++i)
        if (placedBefore.value(i) != placedAfter.value(i) && moved++ == 0)
            firstMoved = placedBefore.value(i) + QStringLiteral(" now ") + placedAfter.value(i);
    QVERIFY2(moved == 0,
             qPrintable(QStringLiteral("%1: %2 of %3 words of the PDF moved, the first: %4")
                            .arg(name)
                            .arg(moved)
                            .arg(placedBefore.size())
                            .arg(firstMoved)));
}

void TestReportWindowText::pasteKeepsFitting_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("paste");
    // The page setup's widest side margins, Select all, Cut, Paste, then narrow margins: the copy
    // lost the tables' and pictures' own widths and their text's own size, so the pasted tables
    // kept their full width past the sheet, and the next page setups took the fitted sizes as the
    // tables' own (smaller at every step, below the least print; never wider again).
    QTest::newRow("ru full, 52 mm, cut and paste, 10 mm") << "ru"
                                                          << "full"
                                                          << "cut all";
    // The whole report copied from a window on 10 mm margins into one on 52 mm: its tables were
    // fitted only at the next page setup.
    QTest::newRow("ru full, from 10 mm into 52 mm") << "ru"
                                                    << "full"
                                                    << "other window";
}

// Whatever a paste brings, the report fits its margins at once, as a report opened on them does,
// and page setups after it fit it as they fit a report opened there.
void TestReportWindowText::pasteKeepsFitting()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(QString, paste);
    if (code != QLatin1String("en")) {
        reportscans::installLanguage(m_translator, code);
        if (QTest::currentTestFailed())
            return;
    }
    const QString settingsName = makeReport(kind)->settingsName();
    const FactoryMarginsRestored factory(settingsName);
    {
        ReportPrinter stored(settingsName);
        stored.setPageMargins(PageDefaults::pageMargins());
    }
    auto dialogs = ScriptedDialogHandler::install();
    const QString name = QStringLiteral("paste_fitting_%1_%2_%3")
                             .arg(kind, code, QString(paste).replace(QLatin1Char(' '), QLatin1Char('_')));
    std::unique_ptr<Report> report = makeReport(kind);
    const std::unique_ptr<EditDocumentWindow> window = openWindow(*report, name);
    if (!window)
        return;
    std::unique_ptr<Report> otherReport;
    std::unique_ptr<EditDocumentWindow> other;
    if (paste == QLatin1String("other window")) {
        otherReport = makeReport(kind);
        other = openWindow(*otherReport, name + QStringLiteral(" (copied)"));
        if (!other)
            return;
    }
    ExtTextEdit *editor = window->editor();
    QTextDocument *document = editor->document();
    setSideMargins(window.get(), 52);
    if (QTest::currentTestFailed())
        return;
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    const double text = document->pageSize().width() - root.leftMargin() - root.rightMargin();
    const QList<int> widths = tableWidths(window.get());
    const QVector<qreal> sizes = tableTextSizes(document);
    const QStringList pictures = pictureSizes(document);
    QVERIFY(!widths.isEmpty() && !pictures.isEmpty());
    for (int width : widths)
        QVERIFY2(width <= text + 1, qPrintable(QStringLiteral("%1 px on %2").arg(width).arg(text)));

    if (paste == QLatin1String("cut all")) {
        cutAllAndPaste(window.get());
        if (QTest::currentTestFailed())
            return;
        // As before the cut: the same widths, the same print.
        QCOMPARE(tableWidths(window.get()), widths);
        compareSizes(tableTextSizes(document), sizes, "pasted on 52 mm");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pictureSizes(document), pictures);
    } else {
        ExtTextEdit *from = other->editor();
        from->setFocus();
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        other->findChild<QAction *>(QStringLiteral("actionCopy"))->trigger();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        window->findChild<QAction *>(QStringLiteral("actionPaste"))->trigger();
        QCoreApplication::sendPostedEvents();
        // The pasted tables as the window's own on these margins.
        QCOMPARE(tableWidths(window.get()), widths + widths);
        compareSizes(tableTextSizes(document), sizes + sizes, "pasted from 10 mm on 52 mm");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pictureSizes(document), pictures + pictures);
    }
    checkPdfInsideText(window.get(), name + QStringLiteral("_52mm"));
    if (QTest::currentTestFailed() || other)
        return;

    // Narrow margins again: as a window opened on them.
    setSideMargins(window.get(), 10);
    if (QTest::currentTestFailed())
        return;
    {
        ReportPrinter stored(settingsName);
        stored.setPageMargins(editor->getPageMargins());
    }
    std::unique_ptr<Report> freshReport = makeReport(kind);
    const std::unique_ptr<EditDocumentWindow> fresh = openWindow(*freshReport, QStringLiteral("fresh"));
    if (!fresh)
        return;
    QCOMPARE(tableWidths(window.get()), tableWidths(fresh.get()));
    compareSizes(tableTextSizes(document), tableTextSizes(fresh->editor()->document()),
                 "10 mm after the paste");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pictureSizes(document), pictureSizes(fresh->editor()->document()));
}

void TestReportWindowText::checkPdfHoldsWord(EditDocumentWindow *window, const QString &name,
                                             const QString &word)
{
    const QString path = QDir(m_dir.path()).filePath(name + QStringLiteral(".pdf"));
    saveWindowPdf(window, path);
    if (QTest::currentTestFailed())
        return;
    QString text = reportscans::run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }, 120000);
    static const QRegularExpression lineBreak(QStringLiteral("-\\s*\\n\\s*"));
    // The letters as drawn (a ligature for "ff"), the pieces of a broken word joined.
    text = text.normalized(QString::NormalizationForm_KC).replace(lineBreak, QString());
    const int at = text.indexOf(word.left(5));
    QVERIFY2(text.contains(word),
             qPrintable(QStringLiteral("%1: \"%2\" is not in the PDF whole: %3")
                            .arg(name, word, text.mid(qMax(0, at - 20), 200))));
}

void TestReportWindowText::pasteFitsWhereItLands_data()
{
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("into");
    // Side margins set in the page setup after the paste, mm: the same as before is OK without a
    // change of width.
    QTest::addColumn<QList<int>>("pageSetups");
    // A report table copied and pasted into a cell of another: fitted to the whole text width, it
    // held the table around it 150 px past the text, and no page setup fitted it.
    QTest::newRow("de full, a table into a cell, 52 mm") << "table"
                                                         << "cell" << QList<int>();
    QTest::newRow("de full, a table into a cell, 52 mm, then 10 and 52 mm")
        << "table"
        << "cell" << QList<int> { 10, 52 };
    // A word longer than the text is wide, pasted as plain text or dropped as a text file: it ran
    // past the sheet's edge and lost its last letters in the PDF, also after Page options, OK.
    QTest::newRow("de full, a long word as plain text, 52 mm") << "word"
                                                               << "paragraph" << QList<int>();
    QTest::newRow("de full, a long word as plain text, 52 mm, Page options OK")
        << "word"
        << "paragraph" << QList<int> { 52 };
    QTest::newRow("de full, a long word into a cell, 52 mm") << "word"
                                                             << "cell" << QList<int>();
    QTest::newRow("de full, a dropped text file, 52 mm") << "file"
                                                         << "paragraph" << QList<int>();
}

// Whatever is pasted or dropped and wherever it lands, into a table's cell too, on the widest side
// margins the window's PDF draws every word of it inside the text; one Undo takes the paste back
// and Redo brings it fitted again; page setups after it keep it inside the text.
void TestReportWindowText::pasteFitsWhereItLands()
{
    QFETCH(QString, paste);
    QFETCH(QString, into);
    QFETCH(QList<int>, pageSetups);
    reportscans::installLanguage(m_translator, QStringLiteral("de"));
    if (QTest::currentTestFailed())
        return;
    const QString settingsName = makeReport(QStringLiteral("full"))->settingsName();
    const FactoryMarginsRestored factory(settingsName);
    {
        ReportPrinter stored(settingsName);
        stored.setPageMargins(PageDefaults::pageMargins());
    }
    auto dialogs = ScriptedDialogHandler::install();
    const QString name = QStringLiteral("paste_into_%1_%2_%3").arg(paste, into).arg(pageSetups.size());
    std::unique_ptr<Report> report = makeReport(QStringLiteral("full"));
    const std::unique_ptr<EditDocumentWindow> window = openWindow(*report, name);
    if (!window)
        return;
    ExtTextEdit *editor = window->editor();
    QTextDocument *document = editor->document();
    setSideMargins(window.get(), 52);
    if (QTest::currentTestFailed())
        return;
    auto *copy = window->findChild<QAction *>(QStringLiteral("actionCopy"));
    auto *pasteAction = window->findChild<QAction *>(QStringLiteral("actionPaste"));
    auto *undo = window->findChild<QAction *>(QStringLiteral("actionUndo"));
    auto *redo = window->findChild<QAction *>(QStringLiteral("actionRedo"));
    QVERIFY(copy && pasteAction && undo && redo);
    const auto words = [editor] { return editor->toPlainText().remove(QChar(0x00ad)); };
    const QString before = words();
    // The paragraphs and tables of the sheet itself, outside every table.
    const auto outline = [document] {
        int paragraphs = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            paragraphs += QTextCursor(block).currentFrame() == document->rootFrame() ? 1 : 0;
        return QStringLiteral("%1 paragraphs, %2 tables")
            .arg(paragraphs)
            .arg(document->rootFrame()->childFrames().size());
    };
    const QString shape = outline();

    QList<QTextTable *> tables;
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.append(table);
    QVERIFY(tables.size() >= 2);
    // The widest table is copied, into the last column of the first other table of two or more.
    QTextTable *copied = *std::max_element(tables.cbegin(), tables.cend(), [](QTextTable *a, QTextTable *b) {
        return a->columns() < b->columns();
    });
    const auto host = std::find_if(tables.cbegin(), tables.cend(), [copied](QTextTable *table) {
        return table != copied && table->columns() >= 2;
    });
    QVERIFY(host != tables.cend());
    QTextBlock target;
    if (into == QLatin1String("cell")) {
        target = document->findBlock((*host)->cellAt(0, (*host)->columns() - 1).firstPosition());
    } else {
        for (QTextBlock block = document->begin(); block.isValid() && !target.isValid(); block = block.next())
            if (blockKind(block) == QLatin1String("paragraph")
                && QTextCursor(block).currentFrame() == document->rootFrame())
                target = block;
    }
    QVERIFY(target.isValid());

    // 72 letters, more than the text on 52 mm holds in one line.
    const QString longWord
        = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänswitwenrentenauszahlungsstelle");
    if (paste == QLatin1String("table")) {
        QTextCursor selection(document);
        selection.setPosition(copied->firstPosition() - 1);
        selection.setPosition(copied->lastPosition() + 1, QTextCursor::KeepAnchor);
        editor->setTextCursor(selection);
        copy->trigger();
        clickAtStart(editor, target);
        if (QTest::currentTestFailed())
            return;
        pasteAction->trigger();
    } else if (paste == QLatin1String("word")) {
        QApplication::clipboard()->setText(longWord);
        clickAtStart(editor, target);
        if (QTest::currentTestFailed())
            return;
        pasteAction->trigger();
    } else {
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("dropped.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(longWord.toUtf8()) > 0);
        }
        clickAtStart(editor, target);
        if (QTest::currentTestFailed())
            return;
        const QRect at = editor->cursorRect(QTextCursor(target));
        const QPoint drop(at.left() + 1, at.center().y());
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDragEnterEvent enter(drop, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent over(drop, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &over);
        QDropEvent event(drop, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &event);
        QVERIFY(event.isAccepted());
    }
    QCoreApplication::sendPostedEvents();
    const QString pasted = words();
    QVERIFY2(pasted.size() > before.size(), "nothing was pasted");
    if (paste != QLatin1String("table"))
        QVERIFY(pasted.contains(longWord));
    if (into == QLatin1String("cell"))
        QCOMPARE(outline(), shape);

    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    const double text = document->pageSize().width() - root.leftMargin() - root.rightMargin();
    const QList<int> widths = tableWidths(window.get());
    for (int width : widths)
        QVERIFY2(width <= text + 1,
                 qPrintable(QStringLiteral("a table %1 px wide on %2 px of text").arg(width).arg(text)));
    checkPdfInsideText(window.get(), name + QStringLiteral("_pasted"));
    if (QTest::currentTestFailed())
        return;
    if (paste != QLatin1String("table")) {
        checkPdfHoldsWord(window.get(), name + QStringLiteral("_letters"), longWord);
        if (QTest::currentTestFailed())
            return;
    }

    // One step: Undo gives the report back as it was, Redo the paste fitted.
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(words(), before);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(words(), pasted);
    QCOMPARE(tableWidths(window.get()), widths);
    checkPdfInsideText(window.get(), name + QStringLiteral("_redone"));
    if (QTest::currentTestFailed())
        return;

    for (int side : qAsConst(pageSetups)) {
        setSideMargins(window.get(), side);
        if (QTest::currentTestFailed())
            return;
        checkPdfInsideText(window.get(), name + QStringLiteral("_then_%1mm").arg(side));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestReportWindowText)
#include "tst_reportwindowtext.moc"
