// Page layout of reports: page metrics, page elements, the report printer's page walk and
// margins, and printing to PDF and to the page image device.

#include "appconfig.h"
#include "imagepageddevice.h"
#include "pagedefaults.h"
#include "pageelement.h"
#include "pagemetrics.h"
#include "reportprinter.h"
#include "utils.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QtTest>

// Tests report pages from the smallest part up: unit conversion, page names, one element's
// geometry, storage and cached picture, then the printer's page order, margins and settings, and
// last whole prints. The prints are checked from outside, as recorded page images or as a PDF read
// back with pdfinfo and pdftotext. The tests share the AppConfig singleton, which initTestCase
// must load first, so those that store settings use prefixes of their own. Qt Test runs a _data
// method before the test of the same name to supply its rows.
Q_DECLARE_METATYPE(QMarginsF)

class TestReportPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mmToPixels_data();
    void mmToPixels();
    void pageNames_data();
    void pageNames();
    void elementMargins_data();
    void elementMargins();
    void elementPlacement_data();
    void elementPlacement();
    void elementSettings();
    void elementCache();
    void pageSequence_data();
    void pageSequence();
    void totalMargins();
    void printerSettings();
    void documentMargins();
    void imageDevice();
    void imageDeviceResolution();
    void printToImages();
    void printToPdf();
    void unpaginatedDocument_data();
    void unpaginatedDocument();

private:
    QString run(const QString &program, const QStringList &arguments);
    QTextDocument *makeDocument(ReportPrinter &printer, int paragraphs);

    // Holds the settings file and the PDFs, and is removed with its content when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the tests that follow, so they can rely on loaded settings and
// an existing picture folder. The settings file lies in a fresh temporary directory, so nothing
// stored by an earlier run can stand in for a default.
void TestReportPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // QImage::save does not create missing folders, so the folder must exist before a test writes
    // its picture.
    QVERIFY(QDir().mkpath(QStringLiteral(LUMETRA_TEST_OUT)));
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(AppConfig::instance()->isLoaded());
}

// Returns what the program wrote to standard output, decoded as UTF-8. A program that cannot be
// started or needs more than 30 seconds gives an empty string. The exit code and error output are
// not looked at, so callers notice a failed tool by the text they miss.
QString TestReportPages::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestReportPages::mmToPixels_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("pixels");
    // Millimetres become pixels by way of inches: 190.5 / 25.4 = 7.5 inches, and 7.5 x 96 = 720
    // pixels.
    QTest::newRow("header width 96") << 190.5 << 96.0 << 720.0;
    QTest::newRow("header height 96") << 21.16666667 << 96.0 << 80.0;
    QTest::newRow("header width 72") << 190.5 << 72.0 << 540.0;
    QTest::newRow("header height 72") << 21.16666667 << 72.0 << 60.0;
    QTest::newRow("logo 96") << 14.11111111 << 96.0 << 53.3333;
    QTest::newRow("A4 width 96") << 210.0 << 96.0 << 793.7008;
    QTest::newRow("A4 height 96") << 297.0 << 96.0 << 1122.5197;
    QTest::newRow("top margin 96") << 25.0 << 96.0 << 94.4882;
}

void TestReportPages::mmToPixels()
{
    QFETCH(double, mm);
    QFETCH(double, dpi);
    QFETCH(double, pixels);
    // The sizes in the table are rounded, such as 21.16666667 mm for five sixths of an inch, so
    // the result may differ by up to a thousandth of a pixel.
    QVERIFY2(qAbs(PageMetrics::mmToPxAt(mm, dpi) - pixels) < 1e-3,
             qPrintable(QString::number(PageMetrics::mmToPxAt(mm, dpi))));
    QCOMPARE(PageMetrics::mmToPx(mm, true), PageMetrics::mmToPxAt(mm, defaultDpi(false)));
}

// The column "back" is the size expected when the name is turned into an id again. A0, A4 and A6
// survive the round trip. Letter and A7 have no name here, and their empty name leads back to A4.
void TestReportPages::pageNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("back");
    QTest::newRow("A4") << int(QPageSize::A4) << "A4" << int(QPageSize::A4);
    QTest::newRow("A0") << int(QPageSize::A0) << "A0" << int(QPageSize::A0);
    QTest::newRow("A6") << int(QPageSize::A6) << "A6" << int(QPageSize::A6);
    QTest::newRow("letter") << int(QPageSize::Letter) << "" << int(QPageSize::A4);
    QTest::newRow("A7") << int(QPageSize::A7) << "" << int(QPageSize::A4);
}

void TestReportPages::pageNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, back);
    QCOMPARE(PageMetrics::stringFromPageSizeId(QPageSize::PageSizeId(id)), name);
    QCOMPARE(int(PageMetrics::pageSizeIdFromString(name)), back);
    QCOMPARE(PageMetrics::pageSizeIdFromString(QStringLiteral("A5")), QPageSize::A5);
    // Names are matched with their case: "a5" is an unknown name and gives the fallback A4, not
    // A5.
    QCOMPARE(PageMetrics::pageSizeIdFromString(QStringLiteral("a5")), QPageSize::A4);

    // Uses the id that came back from the name, so the rows without a name check the metrics of
    // A4.
    PageMetrics metrics(QPageSize::PageSizeId(back), QMarginsF(10, 25, 10, 10));
    QCOMPARE(metrics.mmPageSize(), QPageSize(QPageSize::PageSizeId(back)).size(QPageSize::Millimeter));
    QCOMPARE(metrics.pxPageMargins().top(), PageMetrics::mmToPx(25, false));
}

// The room an element of 30 x 20 mm takes from the page: its height at a top or bottom edge, its
// width at a left or right one. A corner takes both, so top left gives 30 at the left and 20 at
// the top. Centre flags alone take nothing.
void TestReportPages::elementMargins_data()
{
    QTest::addColumn<int>("pagePos");
    // Test columns keep their cells as QVariant, which is why QMarginsF is declared as a metatype.
    QTest::addColumn<QMarginsF>("margins");
    QTest::newRow("top centre") << int(Qt::AlignTop | Qt::AlignHCenter) << QMarginsF(0, 20, 0, 0);
    QTest::newRow("bottom centre") << int(Qt::AlignBottom | Qt::AlignHCenter) << QMarginsF(0, 0, 0, 20);
    QTest::newRow("top left") << int(Qt::AlignTop | Qt::AlignLeft) << QMarginsF(30, 20, 0, 0);
    QTest::newRow("right vcentre") << int(Qt::AlignRight | Qt::AlignVCenter) << QMarginsF(0, 0, 30, 0);
    QTest::newRow("centre only") << int(Qt::AlignCenter) << QMarginsF();
}

void TestReportPages::elementMargins()
{
    QFETCH(int, pagePos);
    QFETCH(QMarginsF, margins);
    QCOMPARE(PageElement::marginsFor(Qt::Alignment(pagePos), QSizeF(30, 20)), margins);

    // The same rows again through an element, whose margins also depend on its picture: position
    // and size alone reserve nothing until a picture is set.
    PageElement element(QStringLiteral("Header"));
    element.setPagePos(Qt::Alignment(pagePos));
    element.setSizemm(QSizeF(30, 20));
    QCOMPARE(element.margins(), QMarginsF()); // no picture yet
    element.setImage(QImage(10, 10, QImage::Format_RGB32));
    QCOMPARE(element.margins(), margins);
    // A picture that is cleared needs no room.
    element.setImage(QImage());
    QCOMPARE(element.sizemm(), QSizeF(0, 0));
    QCOMPARE(element.margins(), QMarginsF());
}

// The position flags choose a band of the page, and the alignment places the picture inside it.
// For the header the band runs from x 40 to 740 and y 0 to 100. Its centre is (390, 50), so a
// picture of 100 x 20 starts at (340, 40).
void TestReportPages::elementPlacement_data()
{
    QTest::addColumn<int>("pagePos");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPointF>("topLeft");
    // Page 800 x 1000, margins 40, 100, 60, 50, picture 100 x 20.
    QTest::newRow("header") << int(Qt::AlignTop | Qt::AlignHCenter) << int(Qt::AlignCenter)
                            << QPointF(340, 40);
    // Same band as the header, but against its right end: 740 - 100 = 640. The right page margin
    // stays free.
    QTest::newRow("logo") << int(Qt::AlignTop | Qt::AlignHCenter) << int(Qt::AlignVCenter | Qt::AlignRight)
                          << QPointF(640, 40);
    // The bottom band runs from y 950 to 1000, so the centred picture starts at 975 - 10 = 965.
    QTest::newRow("footer") << int(Qt::AlignBottom | Qt::AlignHCenter) << int(Qt::AlignCenter)
                            << QPointF(340, 965);
    QTest::newRow("top left corner") << int(Qt::AlignTop | Qt::AlignLeft) << int(Qt::AlignLeft | Qt::AlignTop)
                                     << QPointF(0, 0);
    // The band right of the body is only 60 wide, less than the picture. The picture keeps to the
    // page's right edge, 800 - 100 = 700, and so reaches 40 into the body. Its foot stands where
    // the bottom margin begins: 950 - 20 = 930.
    QTest::newRow("right band bottom") << int(Qt::AlignRight | Qt::AlignVCenter)
                                       << int(Qt::AlignRight | Qt::AlignBottom) << QPointF(700, 930);
    // Without position flags the margins play no part, and the picture is centred on the full
    // page: 400 - 50 = 350 and 500 - 10 = 490.
    QTest::newRow("whole page") << 0 << int(Qt::AlignCenter) << QPointF(350, 490);
}

void TestReportPages::elementPlacement()
{
    QFETCH(int, pagePos);
    QFETCH(int, alignment);
    QFETCH(QPointF, topLeft);
    QCOMPARE(PageElement::placement(QRectF(0, 0, 800, 1000), QMarginsF(40, 100, 60, 50),
                                    Qt::Alignment(pagePos), Qt::Alignment(alignment), QSizeF(100, 20)),
             topLeft);
}

void TestReportPages::elementSettings()
{
    PageElement element(QStringLiteral("Header"));
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    element.setImage(picture);
    element.setSizemm(QSizeF(60, 20));
    element.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    element.setPagePos(Qt::AlignBottom | Qt::AlignHCenter);
    element.save(QStringLiteral("pages"));

    PageElement loaded(QStringLiteral("Header"));
    loaded.load(QStringLiteral("pages"));
    QCOMPARE(loaded.sizemm(), QSizeF(60, 20));
    // Alignments are stored as the numbers of Qt's flags: right 2 + vertical centre 128 = 130, and
    // for the position below, bottom 64 + horizontal centre 4 = 68. Stored settings depend on
    // these values.
    QCOMPARE(int(loaded.alignment()), 130);
    QCOMPARE(int(loaded.pagePos()), 68);
    QCOMPARE(loaded.image().size(), QSize(60, 20));
    QCOMPARE(loaded.image().pixelColor(5, 5), QColor(Qt::red));
    // Loading a picture does not count as changing it.
    QVERIFY(!loaded.imageChanged());
    // An element's settings lie in a group named from the prefix and the element's name, joined by
    // an underscore. The group must be ended again because the configuration object is shared with
    // the other tests.
    AppConfig::instance()->beginGroup(QStringLiteral("pages_Header"));
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("pagepos")), 68);
    AppConfig::instance()->endGroup();

    // A cleared picture is stored as empty text and stays cleared.
    loaded.setImage(QImage());
    loaded.save(QStringLiteral("pages"));
    PageElement cleared(QStringLiteral("Header"));
    // The element gets a picture and a size before loading, so the test shows that the stored
    // empty picture replaces them, not merely that a new element starts empty.
    cleared.setImage(picture);
    cleared.setSizemm(QSizeF(5, 5));
    cleared.load(QStringLiteral("pages"));
    QVERIFY(cleared.image().isNull());
    QCOMPARE(cleared.sizemm(), QSizeF(0, 0));

    // An empty prefix reads and writes nothing and clears the picture.
    PageElement unnamed(QStringLiteral("Footer"));
    unnamed.setImage(picture);
    unnamed.load(QString());
    QVERIFY(unnamed.image().isNull());
    QCOMPARE(unnamed.sizemm(), QSizeF(0, 0));
    QVERIFY(!unnamed.imageChanged());
    unnamed.save(QString());
    // This is the key that would appear if an empty prefix were joined to the name like any other.
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("_Footer/size")));
}

// Painting leaves a copy of the picture, scaled to the device's pixels, in the element's cache.
// The test follows this copy through repeated painting and a change of scale. The painters stand
// in blocks of their own because painting must have ended before the image is read or painted on
// by another painter.
void TestReportPages::elementCache()
{
    PageElement element(QStringLiteral("Header"));
    element.setImage(PageDefaults::headerImage());
    QCOMPARE(element.image().size(), QSize(1080, 120));
    element.setSizemm(PageDefaults::headerSizemm());
    element.setPagePos(PageDefaults::headerPos());
    element.setAlignment(PageDefaults::headerAlignment());
    // The cached copy should have the size of the printed header in pixels, not the 1080 x 120 of
    // the source picture. Rounding may shift it by one pixel.
    const QSize box(qRound(PageMetrics::mmToPx(190.5, true)),
                    qRound(PageMetrics::mmToPx(21.16666667, false)));

    QImage page(900, 1200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        element.paint(&painter, QRectF(0, 0, 900, 1200), QMarginsF(40, 100, 40, 40));
    }
    const QImage first = element.cache();
    QVERIFY(qAbs(first.width() - box.width()) <= 1);
    {
        QPainter painter(&page);
        element.paint(&painter, QRectF(0, 0, 900, 1200), QMarginsF(40, 100, 40, 40));
    }
    // Same scale: the cached copy is reused, not rebuilt.
    QCOMPARE(element.cache().cacheKey(), first.cacheKey());

    // Twice the device pixel ratio: rebuilt at twice the size.
    QImage retina(1800, 2400, QImage::Format_ARGB32);
    // With a ratio of 2, the 1800 x 2400 pixels still measure 900 x 1200 in painter units, so the
    // same paint call as before covers the page.
    retina.setDevicePixelRatio(2);
    retina.fill(Qt::white);
    {
        QPainter painter(&retina);
        element.paint(&painter, QRectF(0, 0, 900, 1200), QMarginsF(40, 100, 40, 40));
    }
    QVERIFY(qAbs(element.cache().width() - 2 * first.width()) <= 1);
    QCOMPARE(element.cache().devicePixelRatio(), 2.0);

    // The header is drawn in the top band, centred: its middle is not white, the body below is.
    const int middleX = 450;
    page.save(QStringLiteral(LUMETRA_TEST_OUT "/element.png"));
    bool inked = false;
    for (int y = 0; y < 100 && !inked; ++y)
        inked = page.pixelColor(middleX, y) != QColor(Qt::white);
    QVERIFY(inked);
    QCOMPARE(page.pixelColor(middleX, 600), QColor(Qt::white));

    // A size of 0 x 0 with a picture draws nothing.
    PageElement footer(QStringLiteral("Footer"));
    footer.setImage(PageDefaults::headerImage());
    footer.setSizemm(QSizeF(0, 0));
    QCOMPARE(footer.margins(), QMarginsF());
    QImage blank(100, 100, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    {
        QPainter painter(&blank);
        footer.paint(&painter, QRectF(0, 0, 100, 100), QMarginsF(10, 10, 10, 10));
    }
    QVERIFY(footer.cache().isNull());
}

// From 0 to 0 stands for the whole document, and order 1 for last page first. A range given
// backwards, such as 5 to 2, is walked backwards even with order 0. Collated copies repeat the
// whole run, while uncollated ones repeat a page before going on to the next.
void TestReportPages::pageSequence_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("pages");
    QTest::newRow("all") << 0 << 0 << 0 << 1 << false << 4 << QVector<int> { 1, 2, 3, 4 };
    QTest::newRow("all last first") << 0 << 0 << 1 << 1 << false << 3 << QVector<int> { 3, 2, 1 };
    QTest::newRow("page 3") << 3 << 3 << 0 << 1 << false << 5 << QVector<int> { 3 };
    QTest::newRow("page 3 last first") << 3 << 3 << 1 << 1 << false << 5 << QVector<int> { 3 };
    QTest::newRow("5 to 2") << 5 << 2 << 0 << 1 << false << 6 << QVector<int> { 5, 4, 3, 2 };
    QTest::newRow("2 to 5 last first") << 2 << 5 << 1 << 1 << false << 6 << QVector<int> { 5, 4, 3, 2 };
    QTest::newRow("collated") << 0 << 0 << 0 << 3 << true << 2 << QVector<int> { 1, 2, 1, 2, 1, 2 };
    QTest::newRow("not collated") << 0 << 0 << 0 << 3 << false << 2 << QVector<int> { 1, 1, 1, 2, 2, 2 };
    // An explicit range is not cut at the page count: 2 to 4 of a document with two pages still
    // gives 2, 3 and 4.
    QTest::newRow("past the end") << 2 << 4 << 0 << 1 << false << 2 << QVector<int> { 2, 3, 4 };
    QTest::newRow("empty document") << 0 << 0 << 0 << 1 << false << 0 << QVector<int> {};
}

void TestReportPages::pageSequence()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, order);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(int, count);
    QFETCH(QVector<int>, pages);
    QCOMPARE(ReportPrinter::pageSequence(from, to, order, copies, collate, count), pages);
}

// Each side's total margin is the larger of the page margin and the room the elements need there.
// A top margin of 15 mm is therefore raised to the header's 21.17 mm, while sides without such an
// element keep the page margin, even at zero.
void TestReportPages::totalMargins()
{
    ReportPrinter printer(QStringLiteral("margins"));
    QCOMPARE(printer.getPageFormat(), QPageSize::A4);
    QCOMPARE(printer.getPageFormatName(), QStringLiteral("A4"));
    QCOMPARE(printer.getPageMargins(), PageDefaults::pageMargins());
    // With the defaults the page margins are the larger ones.
    const QMarginsF px = printer.pageMetrics().pxPageMargins();
    QCOMPARE(printer.getTotalPageMargins(), px);
    QCOMPARE(printer.pageElements().size(), 3);
    QCOMPARE(printer.pageElements().at(0)->name(), QStringLiteral("Logo"));
    QCOMPARE(printer.pageElement(QStringLiteral("Footer")), printer.pageElements().at(2));
    // Element names are matched with their case, and an unknown name gives a null pointer.
    QCOMPARE(printer.pageElement(QStringLiteral("footer")), nullptr);

    // A top margin below the header's height is raised to it.
    printer.setPageMargins(QMarginsF(10, 15, 10, 10));
    QCOMPARE(printer.getTotalPageMargins().top(), PageMetrics::mmToPx(21.16666667, false));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QCOMPARE(printer.getTotalPageMargins(), QMarginsF(0, PageMetrics::mmToPx(21.16666667, false), 0, 0));
    // An empty settings name gives no header or footer, while the logo stays.
    ReportPrinter unnamed { QString() };
    QVERIFY(unnamed.pageElement(QStringLiteral("Header"))->image().isNull());
    QVERIFY(unnamed.pageElement(QStringLiteral("Footer"))->image().isNull());
    QCOMPARE(unnamed.pageElement(QStringLiteral("Logo"))->image().size(), QSize(80, 80));
}

void TestReportPages::printerSettings()
{
    {
        // This printer lives only inside the block, and no save is called. Its settings must have
        // reached the configuration by the time it is destroyed, since the second printer reads
        // them from there.
        ReportPrinter printer(QStringLiteral("stored"));
        printer.setPageMargins(QMarginsF(12.7, 30, 15, 20));
        printer.setShowPageNumbers(false);
        printer.setPageNumbersAlignment(Qt::AlignTop | Qt::AlignHCenter);
        printer.setPageNumbersFontSize(9);
        printer.pageElement(QStringLiteral("Logo"))->setSizemm(QSizeF(50, 50));
    }
    AppConfig *config = AppConfig::instance();
    // Margins are stored as whole millimetres with the fraction cut off, not rounded: 12.7 becomes
    // 12, and the second printer gets 12 back.
    QCOMPARE(config->intValue(QStringLiteral("stored/pagemargin_left")), 12);
    QCOMPARE(config->intValue(QStringLiteral("stored/pagenumbersalignment")), 36);
    // The header was left alone, so it has no stored picture, and the second printer shows the
    // default one of 1080 x 120.
    QVERIFY(config->contains(QStringLiteral("stored_Header/picture")) == false);
    QVERIFY(config->contains(QStringLiteral("stored_Logo/picture")));

    ReportPrinter printer(QStringLiteral("stored"));
    QCOMPARE(printer.getPageMargins(), QMarginsF(12, 30, 15, 20));
    QVERIFY(!printer.showPageNumbers());
    QCOMPARE(int(printer.pageNumbersAlignment()), 36);
    QCOMPARE(printer.pageNumbersFontSize(), 9);
    // The logo's stored size is overridden by the defaults.
    QCOMPARE(printer.pageElement(QStringLiteral("Logo"))->sizemm(), PageDefaults::logoSizemm());
    QCOMPARE(printer.pageElement(QStringLiteral("Header"))->image().size(), QSize(1080, 120));
}

// The returned document belongs to the test object, so callers must not delete it. The numbered
// paragraphs let a test find a page's text again. The printer's page size is what splits the
// document into pages.
QTextDocument *TestReportPages::makeDocument(ReportPrinter &printer, int paragraphs)
{
    auto *document = new QTextDocument(this);
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QString html;
    for (int i = 1; i <= paragraphs; ++i)
        html += QStringLiteral("<p>Paragraph %1 of the report body text.</p>").arg(i);
    document->setHtml(html);
    printer.updateDocumentMargins(document, printer.getPxPageSize());
    return document;
}

void TestReportPages::documentMargins()
{
    ReportPrinter printer(QStringLiteral("document"));
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>text</p>"));
    printer.updateDocumentMargins(&document, printer.getPxPageSize());
    QCOMPARE(document.pageSize(), printer.getPxPageSize());
    const QTextFrameFormat format = document.rootFrame()->frameFormat();
    QCOMPARE(format.topMargin(), printer.getTotalPageMargins().top());
    QCOMPARE(format.leftMargin(), printer.getTotalPageMargins().left());

    // Equal values cause no relayout.
    QCOMPARE(document.pageCount(), 1);
    QSignalSpy changes(document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged);
    QSignalSpy updates(document.documentLayout(), &QAbstractTextDocumentLayout::update);
    printer.updateDocumentMargins(&document, printer.getPxPageSize());
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(updates.count(), 0);
}

void TestReportPages::imageDevice()
{
    ImagePagedDevice device;
    QCOMPARE(device.pageCount(), 0);
    QVERIFY(device.renderPages().isEmpty());
    QCOMPARE(device.widthMM(), 210);
    QCOMPARE(device.heightMM(), 297);
    QCOMPARE(device.logicalDpiX(), 300);
    QCOMPARE(device.width(), device.pageLayout().paintRectPixels(300).width());
    // A4 is 210 mm wide, which is 210 / 25.4 x 300 = 2480.3 pixels, so one pixel of rounding is
    // allowed.
    QVERIFY(qAbs(device.width() - 2480) <= 1);
    {
        QPainter painter(&device);
        painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
        device.newPage();
        painter.fillRect(QRect(100, 100, 100, 100), Qt::blue);
        // A page counts as soon as it is begun: this third one stays empty and is still expected
        // below.
        device.newPage();
    }
    QCOMPARE(device.pageCount(), 3);
    const QList<QImage> pages = device.renderPages();
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages.at(0).size(), QSize(device.width(), device.height()));
    QCOMPARE(pages.at(0).pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(pages.at(1).pixelColor(150, 150), QColor(Qt::blue));
    // Nothing of the first page's red square may show through on the second page.
    QCOMPARE(pages.at(1).pixelColor(50, 50), QColor(Qt::white));

    device.setBgColor(Qt::yellow);
    // An index outside 0 to 2 gives a blank page of full size in the background colour, not a null
    // image. The colour was set after recording, so it takes effect when the page is rendered.
    for (int index : { -1, 3 }) {
        const QImage blank = device.renderPage(index);
        QCOMPARE(blank.size(), QSize(device.width(), device.height()));
        QCOMPARE(blank.pixelColor(1000, 1000), QColor(Qt::yellow));
    }

    // A second painter starts a fresh recording.
    {
        QPainter painter(&device);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::green);
    }
    QCOMPARE(device.pageCount(), 1);
    QCOMPARE(device.renderPage(0).pixelColor(5, 5), QColor(Qt::green));

    device.setPageOrientation(QPageLayout::Landscape);
    QCOMPARE(device.width(), device.pageLayout().paintRectPixels(300).width());
    QVERIFY(device.width() > device.height());
    QVERIFY(device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // The device reports its printable width, not the paper's: landscape A4 is 297 mm wide, less
    // 10 mm at either side.
    QCOMPARE(device.widthMM(), 277);
}

void TestReportPages::imageDeviceResolution()
{
    ImagePagedDevice device;
    // The resolution is set before painting starts, and the rendered page follows it: half of 300
    // dpi gives half of 2480 x 3508 pixels.
    device.setResolution(150);
    {
        QPainter painter(&device);
        painter.drawLine(0, 0, 10, 10);
    }
    const QImage page = device.renderPage(0);
    QVERIFY(qAbs(page.width() - 2480 / 2) <= 1);
    QVERIFY(qAbs(page.height() - 3508 / 2) <= 1);
}

void TestReportPages::printToImages()
{
    ReportPrinter printer(QStringLiteral("images"));
    QTextDocument *document = makeDocument(printer, 120);
    QVERIFY(document->pageCount() >= 2);
    ImagePagedDevice device;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.print(&device, document, 0, 0, 0, 1, false);
    QCOMPARE(device.pageCount(), document->pageCount());
    const QImage page = device.renderPage(0);
    QCOMPARE(page.size(), device.pageLayout().paintRectPixels(300).size());
    page.save(m_dir.filePath(QStringLiteral("page1.png")));
    QImage small = page.scaledToWidth(620, Qt::SmoothTransformation);
    small.save(QStringLiteral(LUMETRA_TEST_OUT "/reportpage300.png"));

    // The header sits in the top band between the side margins, centred.
    const double scale = 300.0 / defaultDpi(false);
    const int headerMiddleY = qRound(printer.getTotalPageMargins().top() / 2 * scale);
    bool inked = false;
    // Samples a stretch around the page's middle, x 1240, because a single point could fall on a
    // white part of the header.
    for (int x = 1000; x < 1480 && !inked; x += 4)
        inked = page.pixelColor(x, headerMiddleY) != QColor(Qt::white);
    QVERIFY(inked);
    // The elements' caches are dropped after a run.
    for (PageElement *element : printer.pageElements())
        QVERIFY(element->cache().isNull());
}

void TestReportPages::printToPdf()
{
    ReportPrinter printer(QStringLiteral("pdf"));
    QTextDocument *document = makeDocument(printer, 120);
    const int count = document->pageCount();
    QVERIFY(count >= 2);
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    {
        // The writer must be gone before the file is read, since the PDF is completed only when
        // writing ends.
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        printer.print(&writer, document, 0, 0, 1, 2, true);
    }
    const QString info = run(QStringLiteral("pdfinfo"), { path });
    // If pdfinfo fails, the captured text is empty and converts to 0, so the comparison fails too.
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt(),
             2 * count);
    QVERIFY2(info.contains(QStringLiteral(" pts (A4)")), qPrintable(info));
    // Last page first, collated: every page ends with its own number.
    const QStringList pages = run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") })
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2 * count);
    QStringList numbers;
    for (const QString &page : pages) {
        const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        numbers.append(lines.isEmpty() ? QString() : lines.last().trimmed());
    }
    QStringList expected;
    // With three pages, for example, two collated copies printed last page first give 3, 2, 1, 3,
    // 2, 1.
    for (int pass = 0; pass < 2; ++pass)
        for (int page = count; page >= 1; --page)
            expected.append(QString::number(page));
    QCOMPARE(numbers, expected);
    QVERIFY(pages.first().contains(QStringLiteral("Paragraph")));
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-l"),
          QStringLiteral("1"), path, QStringLiteral(LUMETRA_TEST_OUT "/reportpdf") });

    // No page margins: no numbers, even when they are switched on.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The document still carries the old margins from makeDocument, so it has to be given the new
    // ones before printing again.
    printer.updateDocumentMargins(document, printer.getPxPageSize());
    const QString bare = m_dir.filePath(QStringLiteral("bare.pdf"));
    {
        QPdfWriter writer(bare);
        printer.print(&writer, document, 1, 1, 0, 1, false);
    }
    const QString text = run(QStringLiteral("pdftotext"), { bare, QStringLiteral("-") });
    // The blank after the 1 keeps paragraphs 10 to 19 and 100 to 120 from matching.
    QVERIFY(text.contains(QStringLiteral("Paragraph 1 ")));
    QVERIFY(!text.contains(
        QRegularExpression(QStringLiteral("^\\s*1\\s*$"), QRegularExpression::MultilineOption)));
}

void TestReportPages::unpaginatedDocument_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("150 dpi") << 150;
}

// A document without a page size has no pages of its own, so the printer has to lay it out for the
// device. The test measures where the ink falls on the rendered page, at two resolutions, to show
// that the margins grow with the dpi. The empty settings name leaves out header and footer, but
// the logo remains and must be kept out of the measurements.
void TestReportPages::unpaginatedDocument()
{
    QFETCH(int, dpi);
    ReportPrinter printer { QString() };
    QTextDocument document;
    QString words;
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("Loose text wrapping ");
    document.setHtml(QStringLiteral("<p>%1</p>").arg(words));
    document.setPageSize(QSizeF(0, 0));
    ImagePagedDevice device;
    device.setResolution(dpi);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.print(&device, &document, 0, 0, 0, 1, false);
    QCOMPARE(device.pageCount(), 1);
    // 2 units of device margin, and the 2 cm frame margin inside.
    QCOMPARE(device.pageLayout().margins(), QMarginsF(2, 2, 2, 2));
    const QImage page = device.renderPage(0);
    page.save(QStringLiteral(LUMETRA_TEST_OUT "/unpaginated-%1.png").arg(dpi));
    // The 2 cm frame in pixels is 236 at 300 dpi and 118 at 150 dpi. The allowance below it comes
    // to 24 and 12 pixels.
    const int frame = int(dpi / 2.54 * 2);
    const int deviceMargin = int(dpi / 25.4 * 2) + 1;
    // The text's ink below the logo band: its left edge starts 2 cm inside the printable area, and
    // it wraps 2 cm before the printable area's right edge.
    int left = page.width();
    // The starting values lie outside the page, so a page without ink fails the checks below.
    int right = -1;
    int top = page.height();
    for (int y = 0; y < page.height() / 2; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) == QColor(Qt::white))
                continue;
            if (x < page.width() / 2)
                top = qMin(top, y); // the logo sits at the right
            // The side edges are measured only from two inches down, where the logo no longer
            // interferes.
            if (y > dpi * 2) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // Ink starts below the top of its line, so a fifth of an inch is allowed: at 300 dpi the first
    // ink must lie between rows 236 and 320.
    QVERIFY2(top >= frame && top <= frame + deviceMargin + dpi / 5, qPrintable(QString::number(top)));
    QVERIFY2(left >= frame && left <= frame + deviceMargin + dpi / 30, qPrintable(QString::number(left)));
    const int rightEdge = page.width() - frame;
    // Lines wrap at whole words and end unevenly, so the longest may stop up to half an inch
    // short, but none may pass the edge.
    QVERIFY2(right <= rightEdge && right >= rightEdge - deviceMargin - dpi / 2,
             qPrintable(QString::number(right)));
}

QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
