// The paged report editor: viewport margins, the document laid out by the report printer, the
// painted sheets and gaps in both themes, the scroll range, wheel forwarding, loading HTML with
// resources, and printing to PDF and to the page image device.

#include "appconfig.h"
#include "colorcontrast.h"
#include "exttextedit.h"
#include "imagepageddevice.h"
#include "pageelement.h"
#include "reporteditorresources.h"
#include "reportprinter.h"
#include "resizeimagedialog.h"
#include "thememanager.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPdfWriter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(QMargins)

class TestExtTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewportMargins_data();
    void viewportMargins();
    void pageLayout();
    void resizeKeepsPageSize();
    void paintedSheets_data();
    void paintedSheets();
    void childWindowsKeepThemeText();
    void storedPageNumberChoice_data();
    void storedPageNumberChoice();
    void scrollRange();
    void wheelOverSurround();
    void loadHtmlWithResources();
    void printToPdf();
    void printToImages();
    void floatedPicturesKeepTextBeside_data();
    void floatedPicturesKeepTextBeside();
    void wideTableFitsTheSheet();
    void copiedTextHasNoJoiners();
    void movedTextKeepsJoiners();

private:
    static QString paragraphs(int count);
    static QString run(const QString &program, const QStringList &arguments);
    // A shown page-mode editor holding the given HTML, settled.
    std::unique_ptr<ExtTextEdit> makeEditor(const QString &html, const QSize &size,
                                            const QString &settings = QStringLiteral("editortest"));

    QTemporaryDir m_dir;
};

void TestExtTextEdit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    initReportEditorResources();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    QApplication::setFont(font);
    QVERIFY(QDir().mkpath(QStringLiteral(LUMETRA_TEST_OUT)));
}

QString TestExtTextEdit::paragraphs(int count)
{
    QString html;
    for (int i = 1; i <= count; ++i)
        html += QStringLiteral("<p>Paragraph %1 of the report, long enough to fill a line or two of the page "
                               "with ordinary words.</p>")
                    .arg(i);
    return html;
}

QString TestExtTextEdit::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::unique_ptr<ExtTextEdit> TestExtTextEdit::makeEditor(const QString &html, const QSize &size,
                                                         const QString &settings)
{
    auto editor = std::make_unique<ExtTextEdit>(settings);
    editor->setDocument(new QTextDocument(editor.get()));
    editor->setUsePageMode(true);
    editor->resize(size);
    editor->loadHtml(html, QStringLiteral("Report title"));
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    editor->updateDocument();
    QCoreApplication::sendPostedEvents();
    return editor;
}

void TestExtTextEdit::viewportMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("horizontalBar");
    QTest::addColumn<QMargins>("margins");
    // A4 at 96 DPI: Wi 793, Hi 1122; a vertical bar of 16.
    QTest::newRow("narrow: no side margins") << 794 << 600 << 1 << 0 << QMargins(0, 10, 0, 10);
    QTest::newRow("wide: centred") << 1000 << 600 << 1 << 0 << QMargins(94, 10, 95, 10);
    QTest::newRow("20 px left: bottom 10") << 1000 << 2264 << 2 << 0 << QMargins(94, 10, 95, 10);
    QTest::newRow("21 px left: bottom takes it") << 1000 << 2265 << 2 << 0 << QMargins(94, 10, 95, 9);
    QTest::newRow("tall editor, bar visible") << 1000 << 1500 << 1 << 16 << QMargins(94, 10, 95, 350);
}

void TestExtTextEdit::viewportMargins()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pages);
    QFETCH(int, horizontalBar);
    QFETCH(QMargins, margins);
    ExtTextEdit::ViewportGeometry geometry;
    geometry.editorWidth = width;
    geometry.editorHeight = height;
    geometry.verticalBar = 16;
    geometry.horizontalBar = horizontalBar;
    geometry.pageWidth = 793;
    geometry.pageHeight = 1122;
    geometry.pageCount = pages;
    QCOMPARE(ExtTextEdit::pageModeViewportMargins(geometry), margins);
}

void TestExtTextEdit::pageLayout()
{
    auto editor = makeEditor(paragraphs(120), QSize(900, 700));
    QVERIFY(editor);
    ReportPrinter *printer = editor->reportPrinter();
    QVERIFY(editor->usePageMode());
    QCOMPARE(editor->property("class").toString(), QStringLiteral("pagestexteditor"));
    QVERIFY(editor->showPageNumbers());
    QCOMPARE(editor->document()->pageSize(), printer->getPxPageSize());
    const QTextFrameFormat root = editor->document()->rootFrame()->frameFormat();
    QCOMPARE(root.topMargin(), printer->getTotalPageMargins().top());
    QCOMPARE(root.leftMargin(), printer->getTotalPageMargins().left());
    QVERIFY2(editor->getPageCount() >= 3, qPrintable(QString::number(editor->getPageCount())));
    QCOMPARE(editor->getPageCount(), editor->document()->pageCount());
    QCOMPARE(editor->document()->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Report title"));
    // The sheets are centred between the surround margins.
    const QMargins margins = editor->currentViewportMargins();
    QCOMPARE(margins.top(), 10);
    QVERIFY(qAbs(margins.left() - margins.right()) <= 1);

    // Page settings pass through to the report printer and re-lay the sheets.
    const int pages = editor->getPageCount();
    editor->setPageMargins(QMarginsF(40, 60, 40, 50));
    editor->updateDocument();
    QCOMPARE(printer->getPageMargins(), QMarginsF(40, 60, 40, 50));
    QCOMPARE(editor->document()->rootFrame()->frameFormat().leftMargin(),
             printer->getTotalPageMargins().left());
    QVERIFY(editor->getPageCount() > pages);

    // Page mode off: an unpaginated document as wide as the text area, no page numbers.
    editor->setUsePageMode(false);
    QVERIFY(!editor->showPageNumbers());
    QVERIFY(editor->property("class").toString().isEmpty());
    editor->updateDocument();
    QCOMPARE(editor->currentViewportMargins(), QMargins());
    QCOMPARE(editor->document()->pageSize().height(), -1.0);
}

void TestExtTextEdit::resizeKeepsPageSize()
{
    auto editor = makeEditor(paragraphs(40), QSize(900, 700));
    QVERIFY(editor);
    const QSizeF page = editor->reportPrinter()->getPxPageSize();
    for (int width : { 500, 1200, 640 }) {
        editor->resize(width, 700);
        QCoreApplication::sendPostedEvents();
        QTRY_COMPARE(editor->document()->pageSize(), page);
    }
    // An editor not wider than the page has no side margins.
    editor->resize(int(page.width()) + 1, 700);
    QTRY_COMPARE(editor->currentViewportMargins().left(), 0);
    QCOMPARE(editor->currentViewportMargins().right(), 0);
}

void TestExtTextEdit::paintedSheets_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestExtTextEdit::paintedSheets()
{
    QFETCH(bool, dark);
    ThemeManager::instance()->init();
    ThemeManager::instance()->setTheme(dark);
    auto editor = makeEditor(paragraphs(60), QSize(1000, 1400));
    QVERIFY(editor);
    QVERIFY(editor->getPageCount() >= 2);
    const ExtTextEdit::PageViewColors colors = ExtTextEdit::pageViewColors(dark);
    const QImage image = editor->viewport()->grab().toImage();
    image.save(m_dir.filePath(QStringLiteral("reports-editor-%1.png")
                                  .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    const QImage whole = editor->grab().toImage();
    ThemeManager::instance()->setTheme(false);

    const double pageHeight = editor->reportPrinter()->getPxPageSize().height();
    const int wi = int(editor->reportPrinter()->getPxPageSize().width());
    const QMarginsF total = editor->reportPrinter()->getTotalPageMargins();
    const int t = qMin(4, qRound(total.top()));
    const int b = qMin(4, qRound(total.bottom()));
    QCOMPARE(t + b, 8);
    // The gap band of the first sheet: from its bottom to T + B pixels further down.
    const int bottom = qRound(pageHeight) - (b + 1);
    // (The rows next to the antialiased shadow lines are blends.)
    for (int y = bottom + 2; y < bottom + t + b - 2; ++y)
        QCOMPARE(image.pixelColor(wi / 2, y), colors.surround);
    // Inside the sheets: white in both themes (a point in the left margin band of each sheet).
    QCOMPARE(image.pixelColor(5, 300), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, bottom + t + b + 150), QColor(Qt::white));
    // Text on the sheets is black in both themes.
    QCOMPARE(editor->palette().color(QPalette::Text), QColor(Qt::black));
    // The outline runs down the sheet's left edge: an antialiased line of one pixel centred on
    // the pixel edge, so half of it covers column 0 over the white sheet.
    const QColor edge = image.pixelColor(0, 300);
    QVERIFY2(qAbs(edge.red() - (colors.outline.red() + 255) / 2) <= 2, qPrintable(edge.name()));
    // The surround of the editor itself, left of the viewport.
    QCOMPARE(whole.pixelColor(2, editor->height() / 2), colors.surround);
}

void TestExtTextEdit::childWindowsKeepThemeText()
{
    // In the dark theme the sheets keep black text on white, while the editor's own context menu
    // and picture size dialog (its children) keep the theme's light text on their dark ground.
    ThemeManager::instance()->init();
    ThemeManager::instance()->setTheme(true);
    struct LightTheme
    {
        ~LightTheme() { ThemeManager::instance()->setTheme(false); }
    } restore;
    auto editor = makeEditor(paragraphs(5), QSize(900, 700));
    QVERIFY(editor);

    std::unique_ptr<QMenu> menu(editor->createStandardContextMenu(QPoint(20, 20)));
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), editor.get());
    menu->ensurePolished();
    const QPalette menuPalette = menu->palette();
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
        const double contrast = contrastRatio(menuPalette.color(role), menuPalette.color(QPalette::Window));
        QVERIFY2(
            contrast >= 4.5,
            qPrintable(QStringLiteral("role %1: %2 on %3")
                           .arg(int(role))
                           .arg(menuPalette.color(role).name(), menuPalette.color(QPalette::Window).name())));
    }

    ResizeImageDialog dialog(editor.get(), QSize(200, 100));
    dialog.ensurePolished();
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (QLabel *label : labels) {
        label->ensurePolished();
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor ground = dialog.palette().color(QPalette::Window);
        QVERIFY2(contrastRatio(text, ground) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3").arg(label->text(), text.name(), ground.name())));
    }

    // The editor itself paints black text on the white sheet.
    QCOMPARE(editor->palette().color(QPalette::Text), QColor(Qt::black));
    const QImage image = editor->viewport()->grab().toImage();
    image.save(QStringLiteral(LUMETRA_TEST_OUT "/editor-dark-text.png"));
    // The first paragraph's lines (the sheet starts at the viewport's origin, not scrolled).
    QCOMPARE(editor->verticalScrollBar()->value(), 0);
    const QRectF body
        = editor->document()->documentLayout()->blockBoundingRect(editor->document()->firstBlock());
    QVERIFY(body.top() > editor->reportPrinter()->getTotalPageMargins().top());
    // Far more near-black pixels than the text cursor alone would give.
    int dark = 0;
    for (int y = int(body.top()); y < int(body.bottom()) && y < image.height(); ++y)
        for (int x = int(body.left()); x < int(body.right()) && x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
    QVERIFY2(dark > 300, qPrintable(QString::number(dark)));
    QCOMPARE(image.pixelColor(5, 300), QColor(Qt::white));
}

void TestExtTextEdit::storedPageNumberChoice_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("stored"); // -1: nothing stored
    QTest::addColumn<bool>("shown");
    QTest::newRow("fresh settings") << QStringLiteral("numbersfresh") << -1 << true;
    QTest::newRow("unticked") << QStringLiteral("numbersoff") << 0 << false;
    QTest::newRow("ticked") << QStringLiteral("numberson") << 1 << true;
}

void TestExtTextEdit::storedPageNumberChoice()
{
    QFETCH(QString, settings);
    QFETCH(int, stored);
    QFETCH(bool, shown);
    if (stored >= 0) {
        // The user's choice in the page setup, kept when the editor closes.
        auto editor = makeEditor(paragraphs(3), QSize(900, 700), settings);
        QVERIFY(editor);
        QVERIFY(editor->showPageNumbers());
        editor->setShowPageNumbers(stored == 1);
    }
    for (int reopen = 0; reopen < 3; ++reopen) {
        auto editor = makeEditor(paragraphs(3), QSize(900, 700), settings);
        QVERIFY(editor);
        QCOMPARE(editor->showPageNumbers(), shown);
        if (reopen == 1) {
            // Plain text has no numbers; the sheets get the choice back, and so does the next
            // opening after closing in plain text.
            editor->setUsePageMode(false);
            QVERIFY(!editor->showPageNumbers());
            editor->setUsePageMode(true);
            QCOMPARE(editor->showPageNumbers(), shown);
            editor->setUsePageMode(false);
        }
    }
}

void TestExtTextEdit::scrollRange()
{
    auto editor = makeEditor(paragraphs(60), QSize(900, 700));
    QVERIFY(editor);
    QScrollBar *bar = editor->verticalScrollBar();
    QTRY_COMPARE(bar->maximum(),
                 qRound(editor->getPageCount() * editor->reportPrinter()->getPxPageSize().height())
                     - editor->viewport()->height());

    // Shrinking the document under a scrolled view puts the sheets' range back at once, without
    // waiting for a paint.
    bar->setValue(bar->maximum());
    editor->loadHtml(paragraphs(3), QStringLiteral("Short"));
    QCOMPARE(
        bar->maximum(),
        qMax(0, qRound(editor->reportPrinter()->getPxPageSize().height()) - editor->viewport()->height()));
    QVERIFY(bar->value() <= bar->maximum());

    editor->loadHtml(paragraphs(60), QStringLiteral("Long again"));
    editor->setUsePageMode(false);
    editor->updateDocument();
    const int expected = qRound(editor->document()->size().height() - editor->viewport()->height() + 800);
    QTRY_COMPARE(bar->maximum(), expected);
    editor->setAddSpaceToBottom(false);
    editor->updateDocument();
    QCOMPARE(bar->maximum(), qRound(editor->document()->size().height() - editor->viewport()->height()));
}

void TestExtTextEdit::wheelOverSurround()
{
    auto editor = makeEditor(paragraphs(60), QSize(1000, 700));
    QVERIFY(editor);
    QCOMPARE(editor->verticalScrollBar()->value(), 0);
    const QPoint inSurround(3, 300);
    QWheelEvent wheel(inSurround, editor->mapToGlobal(inSurround), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QVERIFY(QCoreApplication::sendEvent(editor.get(), &wheel));
    QVERIFY(wheel.isAccepted());
    QTRY_VERIFY(editor->verticalScrollBar()->value() > 0);

    // At the end of the range the viewport passes the wheel back up; it is not handed down again.
    editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
    QWheelEvent past(inSurround, editor->mapToGlobal(inSurround), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(editor.get(), &past);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(editor->verticalScrollBar()->value(), editor->verticalScrollBar()->maximum());
}

void TestExtTextEdit::loadHtmlWithResources()
{
    ExtTextEdit editor(QStringLiteral("editortest"));
    editor.setDocument(new QTextDocument(&editor));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    editor.addImageResources({ { QUrl(QStringLiteral("reportimage://chart")), picture } });
    editor.loadHtml(
        QStringLiteral("<p>Before<img src=\"reportimage://chart\" width=\"30\" height=\"15\">after</p>"),
        QStringLiteral("Title"));
    const QVariant resource = editor.document()->resource(QTextDocument::ImageResource,
                                                          QUrl(QStringLiteral("reportimage://chart")));
    QCOMPARE(resource.value<QImage>(), picture);
    // Sizes written in points become pixels of the screen.
    QTextBlock block = editor.document()->begin();
    bool found = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat()) {
            found = true;
            QCOMPARE(int(it.fragment().charFormat().toImageFormat().width()), 30 * editor.logicalDpiX() / 72);
        }
    }
    QVERIFY(found);
}

void TestExtTextEdit::printToPdf()
{
    auto editor = makeEditor(paragraphs(90), QSize(900, 700));
    QVERIFY(editor);
    const int pages = editor->getPageCount();
    QVERIFY(pages >= 3);
    const QString path = QStringLiteral(LUMETRA_TEST_OUT "/editor.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(editor->getPageFormat()));
        editor->print(&printer, 0, 0, QPrinter::FirstPageFirst, 1, false);
    }
    const QString info = run(QStringLiteral("pdfinfo"), { path });
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("595 x 842 pts (A4)")), qPrintable(info));
    const QString text
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    QVERIFY(text.contains(QLatin1String("Paragraph 1 of the report")));
    QVERIFY(text.contains(QLatin1String("Paragraph 90 of the report")));
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(
            pageTexts.value(page - 1).contains(QRegularExpression(QStringLiteral("\\b%1\\s*$").arg(page))),
            qPrintable(pageTexts.value(page - 1).right(200)));

    // Pages 2 to 3, last first.
    const QString part = QStringLiteral(LUMETRA_TEST_OUT "/editor-part.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        printer.setFullPage(true);
        editor->print(&printer, 2, 3, QPrinter::LastPageFirst, 1, false);
    }
    const QStringList partPages
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), part, QStringLiteral("-") })
              .split(QLatin1Char('\f'));
    QVERIFY(partPages.value(0).contains(QRegularExpression(QStringLiteral("\\b3\\s*$"))));
    QVERIFY(partPages.value(1).contains(QRegularExpression(QStringLiteral("\\b2\\s*$"))));
}

void TestExtTextEdit::printToImages()
{
    auto editor = makeEditor(paragraphs(30), QSize(900, 700));
    QVERIFY(editor);
    ImagePagedDevice device;
    device.setResolution(300);
    device.setPageSize(QPageSize(QPageSize::A4));
    editor->print(&device, 0, 0, QPrinter::FirstPageFirst, 1, false);
    QCOMPARE(device.pageCount(), editor->getPageCount());
    const QImage first = device.renderPage(0);
    QVERIFY(qAbs(first.width() - 210 / 25.4 * 300) < 2);
    first.save(QStringLiteral(LUMETRA_TEST_OUT "/editor-page1.png"));
}

void TestExtTextEdit::floatedPicturesKeepTextBeside_data()
{
    QTest::addColumn<QString>("report");
    QTest::newRow("full scan") << QStringLiteral(":/reports/reports/energy_full.html");
    QTest::newRow("comparison") << QStringLiteral(":/reports/reports/energy_compare.html");
}

void TestExtTextEdit::floatedPicturesKeepTextBeside()
{
    QFETCH(QString, report);
    // The built-in report as the editor loads it (laid out, then its pictures sized for the page):
    // no line of text may run into a picture beside it, and every picture of the about page is
    // on the page.
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    auto editor = makeEditor(QString::fromUtf8(file.readAll()), QSize(900, 700));
    QVERIFY(editor);
    QTextDocument *document = editor->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QVector<QRectF> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (!name.contains(QLatin1String("infoaura")) && !name.contains(QLatin1String("device.png")))
                continue;
            // A floated picture is a frame of its own; one in flow sits in its line or table cell.
            if (auto *frame = qobject_cast<QTextFrame *>(document->objectForFormat(format)))
                pictures.append(layout->frameBoundingRect(frame));
            else {
                const QTextLine line
                    = block.layout()->lineForTextPosition(it.fragment().position() - block.position());
                QVERIFY(line.isValid());
                const QPointF origin = block.layout()->position() + line.position();
                const qreal x = line.cursorToX(it.fragment().position() - block.position());
                pictures.append(QRectF(block.layout()->position().x() + x, origin.y(),
                                       format.toImageFormat().width(), format.toImageFormat().height()));
            }
        }
    }
    QCOMPARE(pictures.size(), report.contains(QLatin1String("full")) ? 2 : 1);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            if (line.naturalTextWidth() <= 0)
                continue;
            const QRectF ink(text->position() + QPointF(line.x(), line.y()),
                             QSizeF(line.naturalTextWidth(), line.height()));
            for (const QRectF &picture : qAsConst(pictures)) {
                const QRectF overlap = ink.intersected(picture.adjusted(1, 1, -1, -1));
                QVERIFY2(overlap.isEmpty(),
                         qPrintable(QStringLiteral("\"%1\" runs into the picture at %2,%3")
                                        .arg(block.text().mid(line.textStart(), line.textLength()))
                                        .arg(picture.x())
                                        .arg(picture.y())));
            }
        }
    }
}

// A table whose headings, kept whole, are wider than the sheet's text is set smaller on loading
// until it fits, as on the printed page; loading is not an edit to undo.
void TestExtTextEdit::wideTableFitsTheSheet()
{
    QString headings;
    for (const char *word :
         { "Umgebungsbedingungen", "Widerstandsfähigkeit", "Ernährungsgewohnheiten", "Lebensgewohnheiten" })
        headings += QStringLiteral("<td><b>%1</b></td>").arg(QString::fromUtf8(word));
    auto editor
        = makeEditor(QStringLiteral("<p>Lebensstil</p><table border=\"1\" style=\"border-style:solid\" "
                                    "cellspacing=\"-1\" cellpadding=\"3\" width=\"540\"><tr>%1</tr></table>")
                         .arg(headings),
                     QSize(900, 700));
    QVERIFY(editor);
    QTextDocument *document = editor->document();
    QTextTable *table = nullptr;
    for (QTextFrame *frame : document->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    QVERIFY(table);
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    const qreal textWidth = document->pageSize().width() - root.leftMargin() - root.rightMargin();
    const qreal width = document->documentLayout()->frameBoundingRect(table).width();
    QVERIFY2(width <= textWidth, qPrintable(QStringLiteral("%1 on %2").arg(width).arg(textWidth)));
    // Smaller than the 10 pt the editor's text is otherwise set in, the words still whole.
    const QTextBlock heading = table->cellAt(0, 1).firstCursorPosition().block();
    QVERIFY(heading.begin().fragment().charFormat().font().resolve(document->defaultFont()).pointSizeF()
            < 10);
    QCOMPARE(heading.layout()->lineCount(), 1);
    QVERIFY(!document->isUndoAvailable());
}

// The words and numbers a report holds together on its sheets, and the values a right-to-left
// report isolates, reach the clipboard as they read.
void TestExtTextEdit::copiedTextHasNoJoiners()
{
    auto editor = makeEditor(QStringLiteral("<table border=\"1\" width=\"300\"><tr><td>Sektorwerte</td>"
                                            "<td>7.98</td></tr></table><p>17.12.2026 09:15</p>"
                                            "<p dir=\"rtl\">\u0627\u0644\u0637\u0627\u0642\u0629 "
                                            "\u2066 12.5 J\u2069 \u200f</p>"),
                             QSize(900, 700));
    QVERIFY(editor);
    QVERIFY(editor->document()->toPlainText().contains(QChar(0x2060)));
    QVERIFY(editor->document()->toPlainText().contains(QChar(0x2066)));
    editor->setFocus();
    QTest::keyClick(editor.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Every flavour another program knows reads as text without them (an office program takes the
    // richest one it knows); beside them only the report editor's own flavour.
    QStringList known = copied->formats();
    known.removeAll(QStringLiteral("application/x-lumetra-report-html"));
    QCOMPARE(known, QStringList({ QStringLiteral("text/html"), QStringLiteral("text/plain") }));
    static const QRegularExpression invisible(
        QStringLiteral("[\\x{2060}\\x{2066}-\\x{2069}\\x{200e}\\x{200f}]"));
    for (const QString &text : { copied->text(), copied->html() }) {
        QVERIFY2(!text.contains(invisible), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("12.5 J")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("7.98")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("17.12.2026")), qPrintable(text));
    }

    // Pasted back into the report, the right-to-left value keeps its isolate: without it the unit
    // would stand on the number's other side ("J 12.5").
    const int isolates = editor->document()->toPlainText().count(QChar(0x2066));
    QTest::keyClick(editor.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->document()->toPlainText().count(QChar(0x2066)), 2 * isolates);
}

// Text dragged to another place of the report arrives with the joiners that hold it together;
// what the drag offers other programs has none.
void TestExtTextEdit::movedTextKeepsJoiners()
{
    auto editor = makeEditor(QStringLiteral("<table border=\"1\" width=\"300\"><tr><td>Sektorwerte</td>"
                                            "<td>7.98 ジュール</td></tr></table><p>Target line</p>"),
                             QSize(900, 700));
    QVERIFY(editor);
    QTextDocument *document = editor->document();
    auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().value(0));
    QVERIFY(table);
    const QTextTableCell cell = table->cellAt(0, 1);
    QTextCursor selection = cell.firstCursorPosition();
    selection.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    const QString moved = selection.selectedText();
    QVERIFY(moved.contains(QChar(0x2060)));
    editor->setTextCursor(selection);

    // Pressed on the selection and moved: the drag starts. (The offscreen platform ends a drag at
    // once; the drop the platform would deliver is sent below.)
    QWidget *viewport = editor->viewport();
    QTextCursor middle(document);
    middle.setPosition((selection.anchor() + selection.position()) / 2);
    const QPoint press = editor->cursorRect(middle).center() + QPoint(1, 0);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, press);
    const QPoint away = press + QPoint(0, 3 * QApplication::startDragDistance());
    QMouseEvent start(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &start);
    const QList<QDrag *> drags = editor->findChildren<QDrag *>();
    QCOMPARE(drags.size(), 1);
    const QMimeData *dragged = drags.first()->mimeData();
    QVERIFY(dragged);
    QVERIFY(!dragged->text().contains(QChar(0x2060)));
    QVERIFY(!dragged->html().contains(QChar(0x2060)));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, away);

    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    const QPoint drop = editor->cursorRect(end).center() + QPoint(2, 0);
    QDragEnterEvent enter(drop, Qt::CopyAction | Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent over(drop, Qt::CopyAction | Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &over);
    QDropEvent dropped(drop, Qt::CopyAction | Qt::MoveAction, dragged, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &dropped);
    QVERIFY(dropped.isAccepted());
    const QString target = document->lastBlock().text();
    QVERIFY2(target.startsWith(QLatin1String("Target line")) && target.endsWith(moved), qPrintable(target));
}

QTEST_MAIN(TestExtTextEdit)
#include "tst_exttextedit.moc"
