// The energy comparison report over full scans computed by the stand-in server: its module list
// for each combination of flags, the legend tables (one row per scan in the scan's series colour),
// page breaks between picture paragraphs, escaped labels, the build time as "CREATED", and the
// PDF read back with pdfinfo and pdftotext.

#include "appconfig.h"
#include "chakrainformation.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "colortable.h"
#include "datafile.h"
#include "diagramparams.h"
#include "energycomparereport.h"
#include "enneagramparams.h"
#include "pagedefaults.h"
#include "reportprinter.h"
#include "reportscans.h"
#include "serverfixture.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocument>
#include <QThreadPool>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestComparisonReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void modules_data();
    void modules();
    void numbers_data();
    void numbers();
    void pictureParagraphs();
    void oneScan();
    void datesInTheProgramLanguage();
    void fiveScans();
    void centresHeads();
    void pdf();
    void legendOnNarrowText_data();
    void legendOnNarrowText();

private:
    // Gives back the background colour of each row's first cell, not the row's text, so the result
    // can be compared with a list of findSuitableColor() names. The list is empty when the marker
    // is not in the document.
    static QStringList tableRows(const QString &html, const QString &marker);

    // Started by startWithScans() with no demo data; it computes the scans and stays up until
    // cleanupTestCase().
    std::unique_ptr<ServerFixture> m_server;
    // Holds the saved scans, the settings file, the PDFs and the page pictures. It goes with the
    // test object, so output that should be looked at must be copied before the run ends.
    QTemporaryDir m_dir;
    // In the order of the people given in initTestCase(): 0 Boris, 1 Anna, 2 Carl. The tests own
    // nothing here; they pass get() to reports, which must be gone before cleanupTestCase() frees
    // the scans.
    std::unique_ptr<DataFile> m_scans[3];
};

namespace {

// A rounded shape set in by 6 pixels on white, so the picture's edge stays white and its colour
// tells pictures apart on the page.
QImage plainPicture(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before anything is
    // painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(color);
    painter.drawRoundedRect(image.rect().adjusted(6, 6, -6, -6), 20, 20);
    return image;
}

// The ids in the report's own order. modules() compares them with the expected list; other tests
// feed them back to setActiveModules() to switch on everything the flags allow.
QStringList allModules(const EnergyCompareReport &report)
{
    QStringList ids;
    for (const ReportItem &item : report.modules())
        ids.append(item.id);
    return ids;
}

} // namespace

void TestComparisonReport::initTestCase()
{
    // Without a folder the scans could not be saved, so the run stops here instead of failing
    // later with a less clear message.
    QVERIFY(m_dir.isValid());
    reportscans::startWithScans(
        m_server, m_dir,
        { { QStringLiteral("Boris"), 0 }, { QStringLiteral("Anna"), 1 }, { QStringLiteral("Carl"), 0 } },
        m_scans);
    // A QVERIFY that fails inside startWithScans() returns from that helper alone. Without this
    // check the next line could use a scan pointer that is still null.
    if (QTest::currentTestFailed())
        return;
    // A name from the account with markup in it.
    m_scans[0]->setUserName(QStringLiteral("Boris <b>Ivanov</b> & Co"));
}

// QtTest calls this even when initTestCase() failed, so some scans may still be null; resetting an
// empty pointer does nothing.
void TestComparisonReport::cleanupTestCase()
{
    for (auto &scan : m_scans)
        scan.reset();
    // The scans go first and the server after them. The wait that follows keeps pool threads from
    // running on while the test object is taken down.
    m_server.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// The data rows of the table that follows `marker` (a head text) in the document.
QStringList TestComparisonReport::tableRows(const QString &html, const QString &marker)
{
    // The first occurrence counts, so a marker must be long enough not to match earlier text; the
    // callers therefore pass the head together with its tags.
    const int start = html.indexOf(marker);
    if (start < 0)
        return {};
    const int end = html.indexOf(QStringLiteral("</table>"), start);
    const QString table = html.mid(start, end - start);
    QStringList rows;
    // Matches rows that open with a coloured cell holding a single no-break space. Head rows have
    // no such cell and are passed over. The digits are lower case, as QColor::name() writes them.
    static const QRegularExpression row(
        QStringLiteral("<tr><td bgcolor=\"(#[0-9a-f]{6})\"[^>]*>&nbsp;</td>"));
    auto it = row.globalMatch(table);
    while (it.hasNext())
        rows.append(it.next().captured(1));
    return rows;
}

// The flags change the list in two ways: lifestyle and doshas each take their id out of the ten,
// and centres changes the title of the chakras module but keeps its id. So the second row expects
// eight ids and the third nine.
void TestComparisonReport::modules_data()
{
    QTest::addColumn<bool>("centres");
    QTest::addColumn<bool>("lifestyle");
    QTest::addColumn<bool>("doshas");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("chakrasTitle");
    const QStringList all { "about",         "lifestyle",     "efield",  "analysis", "areadiagram",
                            "energydiagram", "energybalance", "chakras", "doshas",   "enneagram" };
    QStringList plain = all;
    plain.removeAll(QStringLiteral("lifestyle"));
    plain.removeAll(QStringLiteral("doshas"));
    QStringList withDoshas = all;
    withDoshas.removeAll(QStringLiteral("lifestyle"));
    QTest::newRow("everything") << false << true << true << all << "Chakras";
    QTest::newRow("centres, no lifestyle, no doshas") << true << false << false << plain << "Nervous centers";
    QTest::newRow("doshas only") << false << false << true << withDoshas << "Chakras";
}

void TestComparisonReport::modules()
{
    QFETCH(bool, centres);
    QFETCH(bool, lifestyle);
    QFETCH(bool, doshas);
    QFETCH(QStringList, ids);
    QFETCH(QString, chakrasTitle);
    // The last two flags are true here and false in the other tests of this class; the expected
    // ids do not depend on them in any row.
    EnergyCompareReport report(centres, lifestyle, doshas, true, true);
    QCOMPARE(allModules(report), ids);
    QCOMPARE(report.settingsName(), QStringLiteral("energycomparereport"));
    QCOMPARE(report.templateName(), QStringLiteral("energy_compare.html"));
    QVERIFY(report.templateText().contains(QStringLiteral("<!--module_enneagram-->")));
    // The id list has been compared above, so chakras and efield are sure to come up and their
    // title checks do run.
    for (const ReportItem &item : report.modules()) {
        if (item.id == QLatin1String("chakras"))
            QCOMPARE(item.title, chakrasTitle);
        if (item.id == QLatin1String("efield"))
            QCOMPARE(item.title, QStringLiteral("Energy Field"));
        // The analysis module alone may come without an icon.
        QVERIFY2(!item.icon.isNull() || item.id == QLatin1String("analysis"), qPrintable(item.id));
    }
    // Every module the report offers has its block in the template, in the same order of ids.
    const QString text = report.templateText();
    for (const QString &id : ids)
        QVERIFY2(text.contains(QStringLiteral("<!--module_%1-->").arg(id))
                     && text.contains(QStringLiteral("<!--module_%1_end-->").arg(id)),
                 qPrintable(id));
}

// The reserve is rounded with halves going up, then a negative result is written as a dash. So
// -0.5 gives 0 and "0%", -0.6 gives -1 and "-", 2.5 gives 3 and "3%". The value -100 marks a
// missing reserve and falls under the same dash, as does a value that is not a number.
void TestComparisonReport::numbers_data()
{
    QTest::addColumn<double>("hs");
    QTest::addColumn<QString>("reserve");
    QTest::newRow("-0.4 rounds to 0") << -0.4 << "0%";
    QTest::newRow("-0.5 rounds to 0") << -0.5 << "0%";
    QTest::newRow("-0.6 rounds to -1") << -0.6 << "-";
    QTest::newRow("2.5 rounds up") << 2.5 << "3%";
    QTest::newRow("-2.5 rounds to -2") << -2.5 << "-";
    QTest::newRow("missing reserve (-100)") << -100.0 << "-";
    QTest::newRow("not a number") << qQNaN() << "-";
    QTest::newRow("67.49") << 67.49 << "67%";
}

void TestComparisonReport::numbers()
{
    QFETCH(double, hs);
    QFETCH(QString, reserve);
    QCOMPARE(EnergyCompareReport::energyReserveText(hs), reserve);
    // These four checks do not use the row's data and simply run again with each row.
    QCOMPARE(EnergyCompareReport::truncated(99.9), 99);
    QCOMPARE(EnergyCompareReport::truncated(2.9), 2);
    // Cutting goes towards zero: rounding down would give -3 here.
    QCOMPARE(EnergyCompareReport::truncated(-2.9), -2);
    // Infinity has no int value and converting it is undefined in C++, so the function has to
    // catch it and give 0.
    QCOMPARE(EnergyCompareReport::truncated(qInf()), 0);
}

// The arguments are the scan's index, its place in the list, the label, the start of the picture's
// file name and the height; the width is 540 each time. Places 0 and 1 get no page break, places 2
// and 4 do, which puts two pictures on a page.
void TestComparisonReport::pictureParagraphs()
{
    QCOMPARE(
        EnergyCompareReport::pictureParagraph(0, 0, QStringLiteral("A"), QStringLiteral("aura"), 220),
        QStringLiteral("<p align=\"center\" class=\"subdescr\">A<br /><img src=\"aura0.png\" width=\"540\" "
                       "height=\"220\" border=\"0\" /></p>"));
    QCOMPARE(
        EnergyCompareReport::pictureParagraph(4, 4, QStringLiteral("B"), QStringLiteral("balance"), 260),
        QStringLiteral("<p align=\"center\" class=\"subdescr pagebreak\">B<br /><img src=\"balance4.png\" "
                       "width=\"540\" height=\"260\" border=\"0\" /></p>"));
    // The page break follows the paragraph's place in its list, the picture its scan.
    QCOMPARE(
        EnergyCompareReport::pictureParagraph(2, 1, QStringLiteral("C"), QStringLiteral("aura"), 220),
        QStringLiteral("<p align=\"center\" class=\"subdescr\">C<br /><img src=\"aura2.png\" width=\"540\" "
                       "height=\"220\" border=\"0\" /></p>"));
    // The counterpart of the case above: scan 3 would not break by its own index, but it stands at
    // place 2 and so opens a page.
    QCOMPARE(EnergyCompareReport::pictureParagraph(3, 2, QStringLiteral("D"), QStringLiteral("aura"), 220),
             QStringLiteral("<p align=\"center\" class=\"subdescr pagebreak\">D<br /><img src=\"aura3.png\" "
                            "width=\"540\" height=\"220\" border=\"0\" /></p>"));
}

void TestComparisonReport::oneScan()
{
    EnergyCompareReport report(false, true, true, false, false);
    // The second shared scan stands alone in this list. Its colour below is therefore that of
    // index 0: colours go by place in the report's list, not by place in m_scans.
    report.setDataFileList({ m_scans[1].get() });
    report.setActiveModules(allModules(report));
    const QString label = EnergyCompareReport::scanLabel(m_scans[1].get(), QLocale());
    QVERIFY(label.startsWith(QStringLiteral("Anna ")));
    // NAMES is read after this call, since building the content is what fills the report's values.
    const QString html = report.content();
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString(), label);
    QVERIFY(!html.contains(QStringLiteral("subdescr pagebreak")));
    const QString colour = findSuitableColor(0).name();
    // Four legend tables from different modules, each found by its own head. With one scan each
    // must have exactly one row; an empty list would mean that the head or the table is missing.
    for (const QString &head :
         { QStringLiteral("<td><b>HS left</b>"), QStringLiteral("<td><b>Energy diagram</b>"),
           QStringLiteral("<td align=\"center\"><b>Physical activity</b>"),
           QStringLiteral("<p><b>Alignment</b>") })
        QCOMPARE(tableRows(html, head), QStringList { colour });
    // The energy diagram row carries the scan's rounded reserve.
    QVERIFY(html.contains(
        QStringLiteral("<td>%1</td><td>%2</td></tr>")
            .arg(label, EnergyCompareReport::energyReserveText(m_scans[1]->diagramParams(false)->hs()))));
    // Chakra energies with two decimals and alignments cut to whole per cent.
    const ChakraParam *first = m_scans[1]->chakraParams(false)->chakras().value(0);
    // value(0) gives a null pointer when the scan has no chakras, so this must come before the
    // pointer is used.
    QVERIFY(first);
    QVERIFY(html.contains(QStringLiteral("<td>%1</td>").arg(QString::number(first->value(), 'f', 2))));
    // The cast cuts the fraction off: an alignment of 67.9 has to read 67%, not 68%.
    QVERIFY(html.contains(QStringLiteral("<td>%1%</td>").arg(int(first->align()))));
}

void TestComparisonReport::datesInTheProgramLanguage()
{
    // The program shows German on an American system: the scan times read the German way.
    if (!AppConfig::instance()->isLoaded())
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("language.ini")));
    // Language and default locale belong to the whole process. Both old values are kept here to be
    // put back below.
    const QString stored = AppConfig::instance()->value(QStringLiteral("lang/sellang")).toString();
    const QLocale system;
    // The default locale and the program language are made to disagree on purpose; a report that
    // took the default locale would write American dates and fail.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), QStringLiteral("de"));
    EnergyCompareReport report(false, false, false, false, false);
    report.setDataFileList({ m_scans[1].get(), m_scans[2].get() });
    report.setActiveModules({ QStringLiteral("areadiagram") });
    report.content();
    // The date and time are held on one line (no-break spaces, word joiners); the text is the same.
    const QString names = report.reportValue(QStringLiteral("NAMES"))
                              .toString()
                              .remove(QChar(0x2060))
                              .replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    // Put back before the first check: a failing QVERIFY returns at once, and the tests after this
    // one would otherwise run in German with an American default locale.
    QLocale::setDefault(system);
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), stored);

    const QLocale german(QLocale::German, QLocale::Germany);
    // Starts at 1 because the list holds Anna and Carl. Boris has markup in his name, which the
    // report writes escaped, so his plain user name would not be found.
    for (int j = 1; j <= 2; ++j) {
        const QDateTime created = m_scans[j]->created().toLocalTime();
        const QString written = german.toString(created, QLocale::ShortFormat);
        QVERIFY2(names.contains(m_scans[j]->userName() + QLatin1Char(' ') + written), qPrintable(names));
        // Makes sure that the German and the American form differ for this moment; if they were
        // equal, the check above would prove nothing.
        QVERIFY2(
            written
                != QLocale(QLocale::English, QLocale::UnitedStates).toString(created, QLocale::ShortFormat),
            qPrintable(written));
    }
}

void TestComparisonReport::fiveScans()
{
    // CREATED has whole seconds only. A report built at 10:00:05.3 reads 10:00:05.0, which may lie
    // before a start taken at 10:00:05.2; one second of slack covers that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EnergyCompareReport report(false, true, true, false, false);
    // Five entries from three scans: Anna and Carl come twice. Picture names, page breaks and
    // colours must follow the place in the list, so a repeated scan still gets its own picture and
    // row.
    DataFileList list { m_scans[0].get(), m_scans[1].get(), m_scans[2].get(), m_scans[1].get(),
                        m_scans[2].get() };
    report.setDataFileList(list);
    report.setActiveModules({ QStringLiteral("efield"), QStringLiteral("energybalance"),
                              QStringLiteral("enneagram"), QStringLiteral("energydiagram") });
    const QString html = report.content();
    // Scans 2 and 4 start a new page; 0, 1 and 3 do not.
    for (const QString &picture : { QStringLiteral("aura"), QStringLiteral("balance") }) {
        for (int i = 0; i < 5; ++i) {
            const QString src = QStringLiteral("<img src=\"%1%2.png\"").arg(picture).arg(i);
            const int at = html.indexOf(src);
            QVERIFY2(at > 0, qPrintable(src));
            // Searches backwards from the picture for the paragraph it stands in. The text looked
            // for stops before the closing quote, so it fits the class both with and without the
            // page break.
            const int open = html.lastIndexOf(QStringLiteral("<p align=\"center\" class=\"subdescr"), at);
            const bool pageBreak = html.mid(open, at - open).contains(QStringLiteral(" pagebreak\""));
            QCOMPARE(pageBreak, i == 2 || i == 4);
        }
    }
    // The legend rows are in the scans' series colours, in list order.
    QStringList colours;
    // The expected colours are taken by index, so the comparison covers the number of rows, their
    // order and their colours at once.
    for (int i = 0; i < 5; ++i)
        colours.append(findSuitableColor(i).name());
    QCOMPARE(tableRows(html, QStringLiteral("<td><b>Energy diagram</b>")), colours);
    // The enneagram table: colour, name and the nine types of the first scan in type order.
    const int start = html.indexOf(QStringLiteral("<td><b>Color</b></td><td><b>Name</b></td><td><b>"));
    QVERIFY(start > 0);
    const QString head = html.mid(start, html.indexOf(QStringLiteral("</tr>"), start) - start);
    // Eleven cells: colour, name and the nine types.
    QCOMPARE(head.count(QStringLiteral("<td>")), 11);
    QVERIFY(head.contains(
        QStringLiteral("<td><b>%1</b></td><td><b>%2</b></td>")
            .arg(m_scans[0]->enneagramParams()->title(0), m_scans[0]->enneagramParams()->title(1))));
    // The person's name is text.
    QVERIFY(html.contains(QStringLiteral("Boris &lt;b&gt;Ivanov&lt;/b&gt; &amp; Co")));
    QVERIFY(!html.contains(QStringLiteral("<b>Ivanov")));
    // Five labels are joined by four line breaks.
    QCOMPARE(report.reportValue(QStringLiteral("NAMES")).toString().count(QStringLiteral("<br>")), 4);
    // Modules that are not chosen leave no block.
    QVERIFY(!html.contains(QStringLiteral("diagram.png")));
    QVERIFY(!html.contains(QStringLiteral("About Lumetra")));
    // "CREATED" is the time the report was built, not the scans' time.
    const QDateTime created = QDateTime::fromString(report.reportValue(QStringLiteral("CREATED")).toString(),
                                                    QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // An invalid date, as from a missing or differently written CREATED, would not pass this
    // comparison either.
    QVERIFY2(created >= before, qPrintable(created.toString()));
    QVERIFY(m_scans[0]->created() < before);
}

void TestComparisonReport::centresHeads()
{
    // With centres on, the heads are the numbers 1 to 7; with it off, they are the chakra names.
    for (const bool centres : { false, true }) {
        EnergyCompareReport report(centres, false, false, false, false);
        report.setDataFileList({ m_scans[0].get(), m_scans[2].get() });
        report.setActiveModules({ QStringLiteral("chakras") });
        QVERIFY(!report.content().isEmpty());
        const QString list = report.reportValue(QStringLiteral("CHAKRALIST")).toString();
        const int at = list.indexOf(QStringLiteral("<p><b>Alignment</b></p>"));
        QVERIFY(at > 0);
        // Just the first row of the alignment table, from its heading to the first row end, so
        // that a name found in another table does not count.
        const QString head = list.mid(at, list.indexOf(QStringLiteral("</tr>"), at) - at);
        const QVector<ChakraInfo *> info = ChakraInformation::instance()->items();
        // Checked before the loop, which reads seven entries by index.
        QCOMPARE(info.size(), 7);
        for (int k = 0; k < 7; ++k) {
            const QString name = centres ? QString::number(k + 1) : info[k]->name();
            QVERIFY2(head.contains(QStringLiteral("<td><b>%1</b></td>").arg(name)), qPrintable(name));
        }
        // Summary, energy and alignment tables, each with one row per scan.
        QCOMPARE(list.count(QStringLiteral("</table>")), 3);
        // Three tables with two scans each make six coloured rows.
        QCOMPARE(list.count(QStringLiteral("<tr><td bgcolor=")), 6);
        QVERIFY(list.startsWith(QStringLiteral("<table border=\"1\"")));
    }
}

void TestComparisonReport::pdf()
{
    EnergyCompareReport report(false, true, true, false, false);
    // Three scans are enough to bring in a page break: the third picture of a kind stands at place
    // 2.
    report.setDataFileList({ m_scans[0].get(), m_scans[1].get(), m_scans[2].get() });
    report.setActiveModules(allModules(report));
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("Analysis"));
    report.setReportValue(QStringLiteral("BALANCELEGEND"), QStringLiteral("1 Liver 2 Kidneys"));
    for (const char *marker : { "PARAMSWIDTH", "DOSHASWIDTH", "LIFESTYLEWIDTH" })
        report.setReportValue(QLatin1String(marker), 486);
    for (const char *marker : { "PARAMSHEIGHT", "DOSHASHEIGHT", "LIFESTYLEHEIGHT" })
        report.setReportValue(QLatin1String(marker), 200);
    report.addImage(QStringLiteral("logo.png"), QImage(QStringLiteral(":/images/logo@2x.png")));
    // File names must be those that the report's HTML asks for, here the prefix and the scan's
    // index. The sizes are three times the 540 x 220 and 540 x 260 at which the paragraphs show
    // the pictures, so they are not distorted.
    for (int i = 0; i < 3; ++i) {
        report.addImage(QStringLiteral("aura%1.png").arg(i),
                        plainPicture({ 1620, 660 }, findSuitableColor(i)));
        report.addImage(QStringLiteral("balance%1.png").arg(i),
                        plainPicture({ 1620, 780 }, findSuitableColor(i)));
    }
    for (const char *name : { "chakras.png", "diagram.png", "diagrami.png" })
        report.addImage(QLatin1String(name), plainPicture({ 1620, 1080 }, Qt::cyan));
    for (const char *name : { "params.png", "doshas.png", "lifestyle.png" })
        report.addImage(QLatin1String(name), plainPicture({ 2160, 888 }, Qt::green));
    report.addImage(QStringLiteral("enneagram.png"), plainPicture({ 1500, 1500 }, Qt::yellow));
    for (int i = 1; i <= 6; ++i)
        report.addImage(QStringLiteral("lifestyle_%1.png").arg(i), plainPicture({ 160, 160 }, Qt::magenta));

    const QString html = report.content();
    // Template markers look like [%NAME%]. One left in the finished HTML means that no value was
    // put in its place, and the message shows which.
    static const QRegularExpression leftover(QStringLiteral("\\[%([A-Z0-9_]+)%\\]"));
    QVERIFY2(!leftover.match(html).hasMatch(), qPrintable(leftover.match(html).captured(0)));

    const QString path = m_dir.filePath(QStringLiteral("compare.pdf"));
    QVERIFY(report.saveToPDF(path, 150));
    const QString info = reportscans::run(QStringLiteral("pdfinfo"), { path });
    // When pdfinfo cannot run or does not end in time, the output is empty, the number reads as 0
    // and the page check below fails.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    // Cover and at least one page per module (lifestyle and chakras two, energy field and
    // balance with three scans two each).
    QVERIFY2(pages >= 14, qPrintable(info));
    // pdfinfo pads its labels to a fixed column, so the spaces are part of the text looked for.
    QVERIFY2(info.contains(QStringLiteral("Creator:         Lumetra")), qPrintable(info));
    // The title is the plain name, not the report's HTML for it.
    QVERIFY2(info.contains(QStringLiteral("Title:           Boris <b>Ivanov</b> & Co - ")), qPrintable(info));
    // The first pages as pictures, to be looked at.
    reportscans::run(QStringLiteral("pdftoppm"),
                     { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                       QStringLiteral("-l"), QStringLiteral("16"), path,
                       m_dir.filePath(QStringLiteral("cmpreports-report")) });
    // Words only: the large cover title wraps.
    const QString text = reportscans::run(QStringLiteral("pdftotext"),
                                          { QStringLiteral("-layout"), path, QStringLiteral("-") })
                             .simplified();
    // Line breaks and runs of blanks have become single blanks, so a phrase is found even where
    // the page wraps it. The name must appear with its tags as visible characters, which shows
    // that the escaping held up to the PDF.
    for (const QString &expected :
         { QStringLiteral("Comparison of Energy Field Scans"), QStringLiteral("About Lumetra"),
           QStringLiteral("Energy Field"), QStringLiteral("Area diagram"), QStringLiteral("Energy diagram"),
           QStringLiteral("Energy balance"), QStringLiteral("Doshas"), QStringLiteral("Enneagram"),
           QStringLiteral("Boris <b>Ivanov</b> & Co"), QStringLiteral("Anna"), QStringLiteral("Carl"),
           QStringLiteral("HS left"), QStringLiteral("Physical activity"), QStringLiteral("Deviation"),
           QStringLiteral("1 Liver 2 Kidneys"), QStringLiteral("Lumetra is not a medical device") })
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

void TestComparisonReport::legendOnNarrowText_data()
{
    // "en" stands for the program's own texts and installs no translation; the other codes name a
    // translation file.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("sideMargin");
    QTest::newRow("en, 10 mm") << "en" << 10;
    QTest::newRow("en, 35 mm") << "en" << 35;
    // The longest type names.
    QTest::newRow("ru, 35 mm") << "ru" << 35;
    QTest::newRow("se, 35 mm") << "se" << 35;
    // Right to left. pdftotext gives its words in pieces where a vowel sign stands, so the legend
    // is looked for as letters.
    QTest::newRow("ar, 35 mm") << "ar" << 35;
    // The page setup's widest side margins: the smallest print is not enough, the longest names
    // are broken (with a hyphen), so the legend is looked for as letters there too.
    for (const char *code : { "hu", "nl", "ro", "ru", "se", "sr" })
        QTest::addRow("%s, 52 mm", code) << QString::fromLatin1(code) << 52;
}

// The enneagram page of the report's own PDF with the side margins stored for the report: every
// word of the legend's eleven columns is there to be read, and nothing of the page's body (the
// picture, the legend, its borders and colour cells) is drawn in the side margins.
void TestComparisonReport::legendOnNarrowText()
{
    QFETCH(QString, code);
    QFETCH(int, sideMargin);
    std::unique_ptr<QTranslator> translator;
    // Declared after the translator, so it runs before the translator is destroyed, and it runs on
    // each way out, including a failed check.
    const auto english = qScopeGuard([&] { reportscans::removeLanguage(translator); });
    if (code != QLatin1String("en")) {
        reportscans::installLanguage(translator, code);
        // As in initTestCase(), a failure inside the helper does not end this function by itself.
        if (QTest::currentTestFailed())
            return;
    }
    // Two tests may need the settings, and either can be run on its own; whichever comes first
    // loads the file from the temporary folder.
    if (!AppConfig::instance()->isLoaded())
        AppConfig::instance()->load(m_dir.filePath(QStringLiteral("language.ini")));
    EnergyCompareReport report(false, true, true, false, false);
    reportscans::fillCompareReport(report, m_scans[0].get(), m_scans[1].get());
    // Must follow the filling helper, which switches on every module. One module keeps the PDF to
    // the cover and the legend's page.
    report.setActiveModules({ QStringLiteral("enneagram") });
    // The margins are stored under the report's settings name and would outlast this row. The
    // guard writes the defaults back on every way out; it is declared after the report because it
    // still asks it for that name.
    const auto factory = qScopeGuard([&] {
        ReportPrinter stored(report.settingsName());
        stored.setPageMargins(PageDefaults::pageMargins());
    });
    QMarginsF body;
    QSizeF page;
    {
        // The changed margins have to be stored before the PDF is made. The full margins and the
        // page size are read from the same object, as the pixel check below needs their ratios.
        ReportPrinter stored(report.settingsName());
        QMarginsF margins = PageDefaults::pageMargins();
        margins.setLeft(sideMargin);
        margins.setRight(sideMargin);
        stored.setPageMargins(margins);
        body = stored.getTotalPageMargins();
        page = stored.getPxPageSize();
    }
    // Code and margin in the name keep the rows' files apart, so the search for sheets below does
    // not pick up another row's pictures.
    const QString name = QStringLiteral("enneagram_%1_%2").arg(code).arg(sideMargin);
    const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
    QVERIFY(report.saveToPDF(pdf, 150));

    QStringList written
        = reportscans::pdfWords(reportscans::run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }));
    // Turns the legend's HTML into the text a reader sees. It is read after saveToPDF(), since
    // nothing earlier in this test builds the report's content.
    QTextDocument legend;
    legend.setHtml(report.reportValue(QStringLiteral("ENNEAGRAMLEGEND")).toString());
    QStringList expected = reportscans::pdfWords(legend.toPlainText());
    // Two scans with nine values each and eleven heads are 29 words, and the scans' labels must
    // add more. Without this, an empty legend would pass with nothing missing.
    QVERIFY2(expected.size() > 2 * 9 + 11, qPrintable(expected.join(QLatin1Char(' '))));
    if (code == QLatin1String("ar") || sideMargin > 35) {
        // Breaks words into single characters and drops vowel signs. What the PDF has in addition,
        // such as a hyphen at a break, does no harm: only the expected letters are looked up.
        const auto letters = [](const QStringList &words) {
            QStringList all;
            for (const QString &word : words)
                for (const QChar c : word)
                    if (c.category() != QChar::Mark_NonSpacing)
                        all.append(c);
            return all;
        };
        written = letters(written);
        expected = letters(expected);
    }
    // Each word of the legend takes one of the PDF's (the cover names the scans too).
    QStringList missing;
    // A found word is taken out, so repeats count: a value that stands twice in the legend must be
    // in the PDF twice.
    for (const QString &word : qAsConst(expected)) {
        const int at = written.indexOf(word);
        if (at < 0)
            missing.append(word);
        else
            written.removeAt(at);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 words of the legend missing: %3")
                            .arg(missing.size())
                            .arg(expected.size())
                            .arg(missing.join(QLatin1Char(' ')))));

    // The sheets as pictures: between the header's band and the footer's, the side margins are
    // white.
    const QString prefix = m_dir.filePath(name);
    reportscans::run(QStringLiteral("pdftoppm"),
                     { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), pdf, prefix });
    const QStringList sheets = QDir(m_dir.path()).entryList({ name + QStringLiteral("-*.png") });
    // The cover and the enneagram page; a third sheet would mean that the legend ran over.
    QCOMPARE(sheets.size(), 2);
    for (const QString &sheet : sheets) {
        const QImage image(m_dir.filePath(sheet));
        QVERIFY(!image.isNull());
        // The margin's share of the page, turned into pixels of the sheet. With a margin of a
        // sixth and a sheet 331 pixels wide, 55.17 is cut to 55 and less one gives 54; the right
        // bound becomes 331 - 1 - 54 = 276. The pixel given away allows for rounding at the text's
        // edge.
        const int left = int(body.left() / page.width() * image.width()) - 1;
        // Mirrors the left bound, which holds because both side margins were set to the same
        // width.
        const int right = image.width() - 1 - left;
        const int top = int(body.top() / page.height() * image.height()) + 1;
        const int bottom = int((1 - body.bottom() / page.height()) * image.height()) - 1;
        // The column loop jumps over the text when it reaches left - 1. With left at 0 it would
        // never do so and would take the text itself for a stray mark.
        QVERIFY(left > 0 && right > left && bottom > top);
        // With the bounds 54 and 276, x runs from 0 to 53, then from 277 to 330. A grey value
        // above 240 passes as white, which leaves room for faint shades from drawing the page
        // small.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); x = x == left - 1 ? right + 1 : x + 1)
                QVERIFY2(
                    qGray(image.pixel(x, y)) > 240,
                    qPrintable(QStringLiteral("%1: drawn at %2, %3 of %4 × %5; the text runs from %6 to %7")
                                   .arg(sheet)
                                   .arg(x)
                                   .arg(y)
                                   .arg(image.width())
                                   .arg(image.height())
                                   .arg(left)
                                   .arg(right)));
    }
}

// The tests paint pictures and lay out text, which need the GUI application object this macro
// creates; the variant without a GUI would not do.
QTEST_MAIN(TestComparisonReport)
#include "tst_comparisonreport.moc"
