// The print preview's export buttons (picture, PDF, table export) and the menu button action.

#include "customprintpreviewdialog.h"
#include "menubuttonaction.h"
#include "scripteddialoghandler.h"

#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// Each test builds its own printer and dialog, so no state passes between them except the folder.
// File and message dialogs would block an unattended run, so the export tests install a scripted
// handler that gives queued answers and records what was asked.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toolBarButtons();
    void csvExport();
    void exportToPdf();
    void exportToPicture();
    void unwritableFiles();
    void cancelledExports();
    void menuButton();

private:
    // Static and with the signature of paintRequested, so it can be connected directly or called
    // from a lambda.
    static void paintPages(QPrinter *printer);
    static QStringList toolBarTexts(QToolBar *toolBar);

    QTemporaryDir m_dir;
};

void TestPrintPreview::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestPrintPreview::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    for (int page = 1; page <= 3; ++page) {
        // A printer starts on its first page, so a break before page 1 would leave a blank sheet
        // and give 4 pages instead of 3.
        if (page > 1)
            printer->newPage();
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        painter.drawText(QRect(0, 0, printer->width(), printer->height()), Qt::AlignCenter,
                         QStringLiteral("Preview page %1").arg(page));
        // A solid block over a quarter of the width and height; exportToPicture() searches for
        // exactly this colour.
        painter.fillRect(QRect(0, 0, printer->width() / 4, printer->height() / 4), Qt::darkBlue);
    }
}

QStringList TestPrintPreview::toolBarTexts(QToolBar *toolBar)
{
    QStringList texts;
    const QList<QAction *> actions = toolBar->actions();
    for (QAction *action : actions) {
        // Hidden actions are left out, which is how the tests tell whether Export is shown;
        // separators become a bar so that the grouping can be compared too.
        if (!action->isVisible())
            continue;
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return texts;
}

void TestPrintPreview::toolBarButtons()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print preview"));
    QVERIFY(dialog.windowState() & Qt::WindowMaximized);
    QToolBar *toolBar = dialog.findChild<QToolBar *>();
    QVERIFY(toolBar);
    QCOMPARE(toolBar->property("class").toString(),
             QStringLiteral("notop_border noright_border noleft_border"));

    QStringList texts = toolBarTexts(toolBar);
    const int print = texts.indexOf(QStringLiteral("Print"));
    // Four entries have to come before Print, or the slice that starts at print - 4 would begin at
    // a negative index.
    QVERIFY(print >= 4);
    QCOMPARE(texts.mid(print - 4, 5), QStringList({ "|", "Save as picture", "Save as PDF", "|", "Print" }));
    QVERIFY(!texts.contains(QStringLiteral("Export")));

    dialog.setCSVExport(true);
    texts = toolBarTexts(toolBar);
    // The old index of Print is still right as a base: Export comes in after the slice's start, so
    // the same separator leads and the slice grows from 5 to 6 entries.
    QCOMPARE(texts.mid(print - 4, 6),
             QStringList({ "|", "Save as picture", "Save as PDF", "Export", "|", "Print" }));
    auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(dialog.csvExportAction()));
    QVERIFY(button);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QVERIFY(!dialog.csvExportAction()->icon().isNull());
    QVERIFY(QFile::exists(QStringLiteral(":/images/icons/file-pdf-box.svg")));
}

void TestPrintPreview::csvExport()
{
    QPrinter printer(QPrinter::ScreenResolution);
    CustomPrintPreviewDialog dialog(&printer);
    QSignalSpy spy(&dialog, &CustomPrintPreviewDialog::onExportToCSV);
    // Hidden, yet still emitting when triggered from code.
    dialog.csvExportAction()->trigger();
    QCOMPARE(spy.count(), 1);
}

void TestPrintPreview::exportToPdf()
{
    // The guard has to stay in a variable for the whole test, because the plain pointer taken from
    // it does not own the handler.
    auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    const QString path = m_dir.filePath(QStringLiteral("preview.pdf"));
    // Queued before the export is called, since the export asks for the file name while it runs.
    dialogs->answerFile(path);

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    // Read back instead of assumed, as Qt can fall back to PDF output when the system has no
    // printer. The export has to leave the format as it was here.
    const QPrinter::OutputFormat before = printer.outputFormat();
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Statistics"));
    int paints = 0;
    // Paints on the printer it is handed. The number of calls is only checked to be at least one,
    // as the preview may ask for pages as well.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&paints](QPrinter *target) {
        ++paints;
        paintPages(target);
    });
    dialog.exportToPDF();
    QVERIFY(paints >= 1);
    QCOMPARE(printer.outputFormat(), before);
    QCOMPARE(dialogs->fileRequests.size(), 1);
    // The suggested name comes from the window title, so changing the title to Statistics changes
    // the file name.
    QVERIFY(dialogs->fileRequests.first().startPath.endsWith(QStringLiteral("Statistics.pdf")));
    QCOMPARE(dialogs->fileRequests.first().caption, QStringLiteral("Save as PDF"));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    QVERIFY(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // If the line is missing, the capture is empty and toInt() gives 0, so the check fails as it
    // should.
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt(), 3);
    // A4 on its side in points: 297 mm / 25.4 * 72 is about 842, and 210 mm gives 595. This shows
    // that the landscape setting reached the file.
    QVERIFY2(text.contains(QStringLiteral("842 x 595")), qPrintable(text));
    QProcess pages;
    pages.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    QVERIFY(pages.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(pages.readAllStandardOutput()).contains(QStringLiteral("Preview page 3")));
}

void TestPrintPreview::exportToPicture()
{
    auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    const QString path = m_dir.filePath(QStringLiteral("preview.png"));
    dialogs->answerFile(path);

    QPrinter printer(QPrinter::ScreenResolution);
    CustomPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TestPrintPreview::paintPages);
    // The dialog starts maximized, and that state has to go before a size of 800 by 600 can hold.
    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(800, 600);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QGraphicsView *view = dialog.findChild<QGraphicsView *>();
    QVERIFY(view);
    dialog.exportToPicture();
    QVERIFY(dialogs->fileRequests.first().startPath.endsWith(QStringLiteral("Print preview.png")));
    QImage picture(path);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), view->size());
    // Some page ink on a white picture.
    bool inked = false;
    // Testing every third pixel both ways still hits any solid block of 3 by 3 or more, and both
    // loops stop at the first match. The colour must be exact, so blended edge pixels do not
    // count.
    for (int y = 0; y < picture.height() && !inked; y += 3)
        for (int x = 0; x < picture.width() && !inked; x += 3)
            inked = picture.pixelColor(x, y) == QColor(Qt::darkBlue);
    QVERIFY(inked);
}

void TestPrintPreview::unwritableFiles()
{
    auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    // Answers are used in the order they are queued, so the PDF path comes first, like its export
    // below. Folders cannot be created under /proc even by root, so the writes fail for any user.
    dialogs->answerFile(QStringLiteral("/proc/no-such-folder/preview.pdf"));
    dialogs->answerFile(QStringLiteral("/proc/no-such-folder/preview.png"));
    QPrinter printer(QPrinter::ScreenResolution);
    CustomPrintPreviewDialog dialog(&printer);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TestPrintPreview::paintPages);
    dialog.exportToPDF();
    QCOMPARE(dialogs->messageRequests.size(), 1);
    QCOMPARE(dialogs->messageRequests.first().kind, MessageRequest::Warning);
    dialog.exportToPicture();
    QCOMPARE(dialogs->messageRequests.size(), 2);
}

void TestPrintPreview::cancelledExports()
{
    auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    QPrinter printer(QPrinter::ScreenResolution);
    CustomPrintPreviewDialog dialog(&printer);
    int paints = 0;
    // No answer is queued in this test. Both exports still ask for a file, but without one they
    // must stop before any page is painted and without a message.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&paints](QPrinter *) { ++paints; });
    dialog.exportToPDF();
    dialog.exportToPicture();
    QCOMPARE(paints, 0);
    QCOMPARE(dialogs->fileRequests.size(), 2);
    QVERIFY(dialogs->messageRequests.isEmpty());
}

void TestPrintPreview::menuButton()
{
    QWidget window;
    QMenu menu;
    menu.addAction(QStringLiteral("Area"));
    auto *action = new MenuButtonAction(
        &window, &menu, QIcon(QStringLiteral(":/images/icons/file-image.svg")), QStringLiteral("Plots"));
    // The tool bars are declared after their parent window, so they are destroyed first and leave
    // its child list; otherwise the window would try to delete objects on the stack.
    QToolBar first(&window);
    QToolBar second(&window);
    first.addAction(action);
    auto *button = qobject_cast<QToolButton *>(first.widgetForAction(action));
    QVERIFY(button);
    QCOMPARE(button->menu(), &menu);
    // With an instant popup a click anywhere on the button opens the menu.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->text(), QStringLiteral("Plots"));
    QCOMPARE(button->iconSize(), QSize(16, 16));
    second.addAction(action);
    auto *other = qobject_cast<QToolButton *>(second.widgetForAction(action));
    QVERIFY(other);
    QVERIFY(other != button);
    // Each tool bar gets a button of its own, and button() gives the one made last. Code that
    // changes the button through it does not reach the one in the first bar.
    QCOMPARE(action->button(), other);
}

// Creates the QApplication before the tests run; widgets cannot be built without one.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
