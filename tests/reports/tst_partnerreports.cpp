#include "accountstore.h"
#include "analysisparams.h"
#include "datafile.h"
#include "reportscans.h"
#include "serverfixture.h"
#include "utils.h"
#include "vantracomparereport.h"
#include "vantrafullreport.h"
#include "vantrareport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtTest>

#include <memory>

// The partner's full-scan and comparison reports filled from scans the stand-in server computed,
// with the server's product list: markers, the biorhythm and product pages, the picture rows of
// the comparison, outside text kept as text, and the finished PDF.
class TestPartnerReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void construction();
    void fullReport();
    void fullReportPages_data();
    void fullReportPages();
    void productTable_data();
    void productTable();
    void productPictures_data();
    void productPictures();
    void compareReport_data();
    void compareReport();
    void pdf();

private:
    QString productHtml(const QByteArray &json);
    static QStringList unfilledMarkers(const QString &html);

    // Stays up after the setup has fetched everything, since fullReport() still asks it for its
    // base address.
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    // In the order the setup names them: Boris at 0, Anna at 1, Carl at 2. The tests pick by these
    // numbers and pass raw pointers to the reports, while ownership stays here.
    std::unique_ptr<DataFile> m_scans[3];
    QByteArray m_productJson;
};

void TestPartnerReports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    reportscans::startWithScans(
        m_server, m_dir,
        { { QStringLiteral("Boris"), 0 }, { QStringLiteral("Anna"), 1 }, { QStringLiteral("Carl"), 0 } },
        m_scans);
    // A failed check inside a helper only returns from the helper, so the failure has to be asked
    // for here. Without this the loop below could dereference scans that were never set.
    if (QTest::currentTestFailed())
        return;
    for (const auto &scan : m_scans)
        QVERIFY(scan->analysisParams(false)->loaded());
    // A name from the account with markup and a marker in it.
    m_scans[0]->setUserName(QStringLiteral("Boris <b>Ivanov</b> & [%SITEURL%]"));

    // The product list the server computed for a full scan of this account (the only scans the
    // fresh server holds are the three above).
    int status = 0;
    // The ids are tried in turn until one answers 200. If 2 is the first to succeed, the loop ends
    // before 3 and m_productJson keeps the answer for 2. If none does, status holds the last code
    // and the check after the loop fails.
    for (int id = 1; id <= 3 && status != 200; ++id)
        m_productJson
            = m_server->get(QStringLiteral("/nuvo/expreport.php?login=alice&pass=%1&expid=%2&type=vantra")
                                .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                                .arg(id),
                            &status);
    QCOMPARE(status, 200);
    // Status 200 alone does not show that the list has products. Later tests search for this
    // title, so its absence is caught here.
    QVERIFY(m_productJson.contains("Morning Balance Tea"));
}

void TestPartnerReports::cleanupTestCase()
{
    // The scans go while the server is still there. The wait comes last, so that tasks in the pool
    // have ended before the test object and its folder are destroyed.
    for (auto &scan : m_scans)
        scan.reset();
    m_server.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// The product table as the partner's product report makes it from a product list.
QString TestPartnerReports::productHtml(const QByteArray &json)
{
    // Made with Anna's scan even when the table ends up in another person's report. An empty list
    // still gives a page, one that says "List empty" and has no table.
    VantraReport products;
    products.setDataFile(m_scans[1].get());
    products.setJsonContent(QString::fromUtf8(json));
    return products.content();
}

// The markers left in the document, apart from the one the first scan's person has in its name.
QStringList TestPartnerReports::unfilledMarkers(const QString &html)
{
    // Only the marker right after the escaped ampersand goes, so a [%SITEURL%] elsewhere in the
    // page is still reported. The full report has filled the name's marker in, so nothing is
    // removed there; in the comparison it stays and would otherwise count as unfilled.
    const QString text = QString(html).remove(QStringLiteral("&amp; [%SITEURL%]"));
    QStringList markers;
    // Upper-case letters and digits only: [%AURALIST%] is found, [%name%] is not. Being static,
    // the pattern is built once for all calls.
    static const QRegularExpression marker(QStringLiteral("\\[%[A-Z0-9]+%\\]"));
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        markers << it.next().captured(0);
    return markers;
}

void TestPartnerReports::construction()
{
    VantraFullReport full;
    QCOMPARE(full.settingsName(), QStringLiteral("vantraenergyfullreport"));
    QCOMPARE(full.templateName(), QStringLiteral("vantra_energy_full.html"));
    QVERIFY(full.templateText().contains(QStringLiteral("[%PRODUCTLIST%]")));
    QVERIFY(full.products().isEmpty());
    // The spy is attached before the first set, and the same text is set twice: one signal means
    // that an unchanged value is not announced again.
    QSignalSpy changed(&full, &VantraFullReport::productsChanged);
    full.setProducts(QStringLiteral("<table></table>"));
    full.setProducts(QStringLiteral("<table></table>"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(full.property("products").toString(), QStringLiteral("<table></table>"));

    VantraCompareReport compare;
    QCOMPARE(compare.settingsName(), QStringLiteral("vantraenergycomparereport"));
    QCOMPARE(compare.templateName(), QStringLiteral("vantra_compare.html"));
    QVERIFY(compare.templateText().contains(QStringLiteral("[%AURALIST%]")));
    QVERIFY(full.modules().isEmpty() && compare.modules().isEmpty());
}

void TestPartnerReports::fullReport()
{
    DataFile *scan = m_scans[0].get();
    VantraFullReport report;
    report.setDataFile(scan);
    report.setProducts(productHtml(m_productJson));
    // This value becomes the height of params.png, so the tag checked below has to say 300.
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 300);
    const QString html = report.content();
    QVERIFY2(unfilledMarkers(html).isEmpty(), qPrintable(unfilledMarkers(html).join(QLatin1Char(' '))));

    // The person, escaped: no tag of the name comes alive; the marker of a value set after the
    // name's is filled in.
    const QString site = report.reportValue(QStringLiteral("SITEURL")).toString();
    // With an empty address the next check would also pass if the name's marker had merely been
    // deleted, so that is ruled out first.
    QVERIFY(!site.isEmpty());
    QVERIFY(html.contains(QStringLiteral("Boris &lt;b&gt;Ivanov&lt;/b&gt; &amp; %1<br />").arg(site)));
    QVERIFY(!html.contains(QStringLiteral("<b>Ivanov")));
    QVERIFY(html.contains(scan->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    // The expected line is worked out from the scan's own parameters, as its number depends on the
    // scan. The prefix check then makes sure that the text is not empty, which the page search
    // alone would not show.
    const QString energy = createEnergyText(scan->analysisParams(false)->energy(), true, true);
    QVERIFY(energy.startsWith(QStringLiteral("Energy ")));
    QVERIFY(html.contains(QStringLiteral("<p align=\"center\" class=\"biggerfont\">%1</p>").arg(energy)));
    QVERIFY(html.contains(QStringLiteral("<img src=\"params.png\" width=\"540\" height=\"300\"")));

    // The birthday is known: the biorhythm page of this month.
    const QDate today = QDate::currentDate();
    // getMonthName() gets a month counted from 0 while QDate counts from 1, so January is passed
    // as 0.
    QVERIFY(html.contains(QStringLiteral("<p align=\"center\" class=\"subdescr\">%1 %2</p>")
                              .arg(getMonthName(today.month() - 1))
                              .arg(today.year())));
    QVERIFY(html.contains(QStringLiteral("biorhythms.png")));

    // The products page holds the server's products, the table only (not the product report's
    // own heading), in the server's order.
    QVERIFY(html.contains(QStringLiteral("Recommended products")));
    QVERIFY(html.contains(QStringLiteral("Morning Balance Tea")));
    // indexOf() gives -1 for a missing text, so this also fails when Breathing Course is not on
    // the page at all.
    QVERIFY(html.indexOf(QStringLiteral("Morning Balance Tea"))
            < html.indexOf(QStringLiteral("Breathing Course")));
    QVERIFY(html.contains(QStringLiteral("<p><a href=\"%1/products/2\">").arg(m_server->base())));
    // The product report's heading lies outside its table. An h1 here, or a second title below,
    // would mean that its whole page had been put in.
    QCOMPARE(html.count(QStringLiteral("<h1>")), 0);
    QCOMPARE(html.count(QStringLiteral("<title>")), 1);

    // A hostile product list goes through the product report: its markup stays text and cannot
    // open or close the report's blocks.
    VantraFullReport hostile;
    hostile.setDataFile(m_scans[1].get());
    hostile.setProducts(
        productHtml("{\"items\":[{\"title\":\"<!--endif--><img src=\\\"file:///etc/passwd\\\">[%NAME%]\","
                    "\"description\":\"<!--ifdef--><script>x()</script><b>bold</b>\",\"url\":\"https://"
                    "shop.example.com/\"}]}"));
    const QString bad = hostile.content();
    QVERIFY(!bad.contains(QStringLiteral("<img src=\"file")));
    QVERIFY(!bad.contains(QStringLiteral("<script>")));
    QVERIFY(bad.contains(QStringLiteral("&lt;!--endif--&gt;")));
    // Title and description are treated differently: the tags in the title turn into text, while
    // the description keeps its bold markup and loses the script tag.
    QVERIFY(bad.contains(QStringLiteral("<b>bold</b>")));
    // The marker in the title has to stay as it is; filling it in would mean that product text is
    // read as part of the template.
    QVERIFY(bad.contains(QStringLiteral("[%NAME%]")));
    // Two is the number of closing marks that belong to the report's own blocks. The one in the
    // title is spelled with &lt; and &gt; by now and is not counted, so 3 would mean that it got
    // in as a real mark.
    QCOMPARE(bad.count(QStringLiteral("<!--endif-->")), 2);
    QVERIFY(bad.contains(QStringLiteral("href=\"https://shop.example.com/\"")));
}

void TestPartnerReports::fullReportPages_data()
{
    QTest::addColumn<bool>("birthday");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("biorhythms");
    QTest::addColumn<bool>("products");
    // A null array stands for the server's own list, which the test puts in; the other rows bring
    // their own text. In the expected columns the biorhythms follow the birthday and the products
    // follow the list, neither affecting the other.
    QTest::newRow("birthday, products") << true << QByteArray() << true << true;
    QTest::newRow("no birthday, products") << false << QByteArray() << false << true;
    QTest::newRow("birthday, empty list") << true << QByteArray(R"({"items":[]})") << true << false;
    QTest::newRow("no birthday, not json") << false << QByteArray("not json") << false << false;
}

void TestPartnerReports::fullReportPages()
{
    QFETCH(bool, birthday);
    QFETCH(QByteArray, json);
    QFETCH(bool, biorhythms);
    QFETCH(bool, products);
    DataFile scan;
    // Read anew from the file, because clearing the birthday on m_scans[1] would carry over to
    // later rows and tests. Declared before the report, the scan also outlives it.
    QVERIFY(scan.load(m_dir.filePath(QStringLiteral("Anna.kvx"))));
    if (!birthday)
        scan.setUserBirthday(QDate());
    VantraFullReport report;
    report.setDataFile(&scan);
    // "List empty" of an empty product report is no table: no products page.
    report.setProducts(productHtml(json.isNull() ? m_productJson : json));
    const QString html = report.content();
    // Flags and page text are checked separately, since a flag can be right while the block it
    // controls is still in the page.
    QCOMPARE(report.reportFlag(QStringLiteral("BIORHYTMSEXISTS")), biorhythms);
    QCOMPARE(report.reportFlag(QStringLiteral("PRODUCTSEXISTS")), products);
    QCOMPARE(html.contains(QStringLiteral(">Biorhythms</p>")), biorhythms);
    QCOMPARE(html.contains(QStringLiteral("biorhythms.png")), biorhythms);
    QCOMPARE(html.contains(QStringLiteral(">Recommended products</p>")), products);
    QCOMPARE(html.contains(QStringLiteral("Morning Balance Tea")), products);
    QVERIFY(!html.contains(QStringLiteral("List empty")));
    // Everything outside the optional pages stays.
    QVERIFY(html.contains(QStringLiteral("chakras.png")));
    QVERIFY(html.contains(QStringLiteral(":/reports/reports/hr.png")));
}

void TestPartnerReports::productTable_data()
{
    // The rows stream plain literals, which Qt Test stores as QString, so the columns have to be
    // of that type.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("table");
    QTest::newRow("one table") << "<h1>x</h1><table><tr><td>1</td></tr></table><p>after</p>"
                               << "<table><tr><td>1</td></tr></table>";
    // The cut runs from the first opening tag to the last closing one in either letter case: the
    // outer a and c go, the b between the tables stays.
    QTest::newRow("first to last") << "a<table>1</table>b<TABLE>2</TABLE>c"
                                   << "<table>1</table>b<TABLE>2</TABLE>";
    QTest::newRow("no table") << "<p>List empty</p>"
                              << "";
    // Both tags are there, but the closing one starts at 0 and the opening one at 8, so there is
    // no span to take.
    QTest::newRow("close before open") << "</table><table>"
                                       << "";
    QTest::newRow("not closed") << "<table><tr>"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPartnerReports::productTable()
{
    QFETCH(QString, html);
    QFETCH(QString, table);
    // Called on the class without a report, as the cut depends on nothing but the text.
    QCOMPARE(VantraFullReport::productTable(html), table);
}

// The picture cell of one product: sizes are numbers in pixels, fractions included; a picture
// that is not on the web gives an empty cell.
void TestPartnerReports::productPictures_data()
{
    QTest::addColumn<QJsonValue>("width");
    QTest::addColumn<QJsonValue>("height");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("cell");
    const QString web = QStringLiteral("https://shop.example.com/p.png");
    const QString img = QStringLiteral(
        "<td><img src=\"https://shop.example.com/p.png\" width=\"%1\" height=\"%2\" /></td>");
    // The longer side becomes 100 and the other keeps the proportion: 400 by 200 gives 100 by 50.
    QTest::newRow("whole") << QJsonValue(400) << QJsonValue(200) << web << img.arg(100).arg(50);
    // With the width cut to 400 the height is exactly 50. Uncut, 200 * 100 / 400.5 is 49.9, which
    // would end as 49 if its fraction were dropped.
    QTest::newRow("fraction cut") << QJsonValue(400.5) << QJsonValue(200) << web << img.arg(100).arg(50);
    // Cut to 50 by 79, the picture is scaled up until the height is 100; the width is then 50 *
    // 100 / 79 = 63.3, written as 63.
    QTest::newRow("both fractions") << QJsonValue(50.4) << QJsonValue(79.6) << web << img.arg(63).arg(100);
    // One unusable side is enough to give up on both: the height of 200 is fine, yet the picture
    // gets 100 by 100. The negative width below ends the same way.
    QTest::newRow("text is no size") << QJsonValue(QStringLiteral("400")) << QJsonValue(200) << web
                                     << img.arg(100).arg(100);
    QTest::newRow("negative") << QJsonValue(-400) << QJsonValue(200) << web << img.arg(100).arg(100);
    // A valid JSON number, but converting a double this large to int is undefined in C++, so it
    // counts as no size.
    QTest::newRow("beyond int") << QJsonValue(1e300) << QJsonValue(1e300) << web << img.arg(100).arg(100);
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << web
                            << img.arg(100).arg(100);
    QTest::newRow("not on the web") << QJsonValue(400.5) << QJsonValue(200)
                                    << QStringLiteral("file:///etc/passwd") << QStringLiteral("<td></td>");
}

void TestPartnerReports::productPictures()
{
    QFETCH(QJsonValue, width);
    QFETCH(QJsonValue, height);
    QFETCH(QString, url);
    QFETCH(QString, cell);
    QJsonObject image { { "url", url } };
    // Absent means that the key is left out of the object altogether, so an undefined value is not
    // inserted.
    if (!width.isUndefined())
        image.insert(QStringLiteral("width"), width);
    if (!height.isUndefined())
        image.insert(QStringLiteral("height"), height);
    const QJsonObject item { { "title", "Tea" }, { "description", "" }, { "url", "" }, { "image", image } };
    const QJsonObject list { { "items", QJsonArray { item } } };
    const QString html = productHtml(QJsonDocument(list).toJson());
    // Matching from the row's opening tag to the title pins the whole picture cell, so an empty
    // cell elsewhere in the table cannot satisfy the check.
    QVERIFY2(html.contains(QStringLiteral("<tr>") + cell + QStringLiteral("<td><h2>Tea</h2>")),
             qPrintable(html));
}

void TestPartnerReports::compareReport_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    // rows is half of count rounded up: a lone last scan still takes a row, so 3 scans need 2.
    QTest::newRow("one scan") << 1 << 1;
    QTest::newRow("two scans, one row") << 2 << 1;
    QTest::newRow("three scans, two rows") << 3 << 2;
}

void TestPartnerReports::compareReport()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    DataFileList files;
    for (int i = 0; i < count; ++i)
        files << m_scans[i].get();
    VantraCompareReport report;
    report.setDataFileList(files);
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 200);
    // The report writes its time in whole seconds: one made at 12:00:05.700 reads back as
    // 12:00:05.000, which can be before the test began. The lower limit is moved back to allow for
    // that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString html = report.content();
    QVERIFY2(unfilledMarkers(html).isEmpty(), qPrintable(unfilledMarkers(html).join(QLatin1Char(' '))));

    // One label per scan, escaped, in list order.
    QStringList labels;
    for (const DataFile *file : files)
        labels << (file->userName() + QLatin1Char(' ')
                   + file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                      .toHtmlEscaped();
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString(), labels.join(QStringLiteral("<br />")));
    QVERIFY(!html.contains(QStringLiteral("<b>Ivanov")));
    // Unlike in the full report, the marker inside the name stays unfilled here. The space at the
    // end is the one that parts name and date in the label.
    QVERIFY(html.contains(QStringLiteral("Boris &lt;b&gt;Ivanov&lt;/b&gt; &amp; [%SITEURL%] ")));

    // "CREATED" is when the report was made.
    const QDateTime created = QDateTime::fromString(report.reportValue(QStringLiteral("CREATED")).toString(),
                                                    QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(created >= before.addSecs(-1) && created <= QDateTime::currentDateTime().addSecs(1));

    // Pictures two to a row, numbered from 0, in both lists.
    for (const QString &name : { QStringLiteral("AURALIST"), QStringLiteral("CHAKRALIST") }) {
        const QString list = report.reportValue(name).toString();
        QCOMPARE(list.count(QStringLiteral(
                     "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"540\"><tr>")),
                 rows);
        // As many closings as openings, so a last row with a single picture does not leave its
        // table open.
        QCOMPARE(list.count(QStringLiteral("</tr></table>")), rows);
        QCOMPARE(list.count(QStringLiteral("<td>")), count);
    }
    for (int i = 0; i < count; ++i) {
        QVERIFY(html.contains(QStringLiteral("<img src=\"aura%1.png\" width=\"180\" height=\"360\"").arg(i)));
        QVERIFY(
            html.contains(QStringLiteral("<img src=\"chakras%1.png\" width=\"240\" height=\"160\"").arg(i)));
    }
    // As numbering starts at 0, count is the first number that must not appear: with two scans
    // that is aura2.png.
    QVERIFY(!html.contains(QStringLiteral("aura%1.png").arg(count)));
    if (count == 3) {
        // The third scan opens the second row.
        const QString list = report.reportValue(QStringLiteral("AURALIST")).toString();
        // The first seam between two row tables has to lie after aura1.png and before aura2.png.
        // Without a seam indexOf() gives -1 and the second check fails.
        QVERIFY(list.indexOf(QStringLiteral("</tr></table><table"))
                < list.indexOf(QStringLiteral("aura2.png")));
        QVERIFY(list.indexOf(QStringLiteral("</tr></table><table"))
                > list.indexOf(QStringLiteral("aura1.png")));
    }
    QVERIFY(report.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    QVERIFY(html.contains(QStringLiteral(">Biorhythms</p>")));

    // Without the first person's birthday the biorhythm page goes.
    DataFile first;
    // The first scan in the list decides about the page: Anna, second here, has a birthday and the
    // page still goes. Carl is loaded anew so that m_scans[2] keeps his.
    QVERIFY(first.load(m_dir.filePath(QStringLiteral("Carl.kvx"))));
    first.setUserBirthday(QDate());
    VantraCompareReport noBirthday;
    noBirthday.setDataFileList({ &first, m_scans[1].get() });
    const QString without = noBirthday.content();
    QVERIFY(!noBirthday.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    QVERIFY(!without.contains(QStringLiteral(">Biorhythms</p>")));
    QVERIFY(without.contains(QStringLiteral("chakras1.png")));
}

// Both reports as PDF with the pictures their creator would supply: the text layer carries the
// headings, the person and the products; the first pages are written as pictures to look at.
void TestPartnerReports::pdf()
{
    VantraFullReport full;
    full.setDataFile(m_scans[1].get());
    full.setProducts(productHtml(m_productJson));
    full.setReportValue(QStringLiteral("PARAMSHEIGHT"), 200);
    // The names have to match the src attributes in the page. The sizes are twice those shown
    // there: with PARAMSHEIGHT at 200, params.png takes up 540 by 200 and is supplied as 1080 by
    // 400.
    full.addImage(QStringLiteral("aura.png"), reportscans::picture(QSize(1080, 720), Qt::green));
    full.addImage(QStringLiteral("params.png"), reportscans::picture(QSize(1080, 400), Qt::yellow));
    full.addImage(QStringLiteral("chakras.png"), reportscans::picture(QSize(1080, 720), Qt::magenta));
    full.addImage(QStringLiteral("biorhythms.png"), reportscans::picture(QSize(1080, 720), Qt::cyan));
    // Called once the values, products and pictures are in. The returned text is not needed, since
    // the checks read the finished PDF.
    full.content();

    VantraCompareReport compare;
    compare.setDataFileList({ m_scans[1].get(), m_scans[2].get(), m_scans[0].get() });
    compare.setReportValue(QStringLiteral("PARAMSHEIGHT"), 200);
    for (int i = 0; i < 3; ++i) {
        // Numbered like the scans in the list and again at double size: 360 by 720 for the 180 by
        // 360 of the page.
        compare.addImage(QStringLiteral("aura%1.png").arg(i),
                         reportscans::picture(QSize(360, 720), Qt::green));
        compare.addImage(QStringLiteral("chakras%1.png").arg(i),
                         reportscans::picture(QSize(480, 320), Qt::magenta));
    }
    compare.addImage(QStringLiteral("params.png"), reportscans::picture(QSize(1080, 400), Qt::yellow));
    compare.addImage(QStringLiteral("biorhythms.png"), reportscans::picture(QSize(1080, 720), Qt::cyan));
    compare.content();

    // Holding the reports by their common base lets both go through one loop. The pointers refer
    // to the locals above and own nothing.
    struct Case
    {
        Report *report;
        QString name;
        QStringList texts;
    };
    const Case cases[] = {
        { &full,
          QStringLiteral("vantrafull"),
          { QStringLiteral("Personal Energy Field Report"), QStringLiteral("Anna"), QStringLiteral("Chakras"),
            QStringLiteral("Biorhythms"), QStringLiteral("Recommended products"),
            QStringLiteral("Morning Balance Tea") } },
        { &compare,
          QStringLiteral("vantracompare"),
          { QStringLiteral("Comparison of Energy Field Scans"), QStringLiteral("Anna"),
            QStringLiteral("Carl"), QStringLiteral("Boris <b>Ivanov</b> & [%SITEURL%]"),
            QStringLiteral("Biorhythms") } },
    };
    for (const Case &c : cases) {
        const QString path = m_dir.filePath(c.name + QStringLiteral(".pdf"));
        QVERIFY(c.report->saveToPDF(path, 150));
        // The dash makes pdftotext write to standard output instead of to a file beside the PDF.
        const QString text = reportscans::run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
        // The texts are given unescaped: a reader of the PDF has to see the name as it was typed,
        // tags and marker included.
        for (const QString &expected : c.texts)
            QVERIFY2(text.contains(expected), qPrintable(c.name + QStringLiteral(": ") + expected));
        const QString images
            = reportscans::run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
        // pdfimages prints two heading lines and then one line per picture, so more than 4 lines
        // means at least 3 pictures.
        QVERIFY2(images.count(QLatin1Char('\n')) > 4, qPrintable(images));
        // The first pages as pictures, to be looked at.
        const QString out = QDir(QStringLiteral(LUMETRA_TEST_OUT)).filePath(c.name);
        // Not in m_dir, which is deleted with the test object, so the pictures outlast the run.
        QDir().mkpath(QStringLiteral(LUMETRA_TEST_OUT));
        reportscans::run(QStringLiteral("pdftoppm"),
                         { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                           QStringLiteral("-l"), QStringLiteral("6"), path, out });
        QVERIFY(QFile::exists(out + QStringLiteral("-1.png")));
    }
}

// The moc include that follows is needed because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestPartnerReports)
#include "tst_partnerreports.moc"
