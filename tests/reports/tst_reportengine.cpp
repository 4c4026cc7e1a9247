/*
 * Tests how a report turns a template into HTML, with small templates whose whole output can be
 * compared letter by letter. Most tests set values, flags, modules or a scan first and call
 * content() last, because the text is built once and then kept until reset(). The order in which
 * values are first set is part of the expected results, since it decides which markers inside
 * other values get filled. Other tests check which pictures a document agrees to load, which HTML
 * tags survive in outside text, and that the built-in templates and their language variants agree.
 * Some need a Linux system, for inotify, and the xmllint program.
 */
#include "report.h"
#include "reportdocument.h"
#include "reporthtml.h"
#include "vantrareport.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFont>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A report whose template the test writes.
class TemplateReport : public Report
{
public:
    explicit TemplateReport(const QString &text)
        : Report(nullptr)
    {
        setTemplateText(text);
    }
};

// Maps one base template name to another in the "Report names" context, as a language's
// translation file does, and another base name to a variant the program does not carry.
class VariantTranslator : public QTranslator
{
public:
    // For other contexts and names the result is a null string, which makes Qt go on to the next
    // translator and in the end to the source text itself. An empty but non-null string would
    // count as a translation.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("Report names"))
            return QString();
        if (QLatin1String(sourceText) == QLatin1String("vantra_report.html"))
            return QStringLiteral("nutri_report.html");
        if (QLatin1String(sourceText) == QLatin1String("params.html"))
            return QStringLiteral("params_xx.html");
        return QString();
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator() then returns
    // false. templateVariant() checks that result, so this override is needed.
    bool isEmpty() const override { return false; }
};

// The ordered structure of a template: markers, conditional and module comments.
QStringList templateStructure(const QString &text)
{
    // The word ifdef has to be followed directly by the end of the comment. A condition still
    // holding its marker, such as <!--ifdef[%G%]-->, therefore adds [%G%] to the list and not the
    // comment around it. Both module_x and module_x_end match the last alternative.
    static const QRegularExpression token(
        QStringLiteral("\\[%[A-Z0-9_]+%\\]|<!--(?:ifdef|endif|modules|modulesend|module_\\w+)-->"));
    QStringList result;
    auto it = token.globalMatch(text);
    while (it.hasNext())
        result.append(it.next().captured(0));
    return result;
}

// A file that can't be opened gives an empty string. Two missing files would compare equal, so
// check for text before relying on a comparison.
QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The template engine: markers, conditional and module blocks, the content cache, template
// variants, the pictures a report document may load, and a lint over the built-in templates.
class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order of their declaration. A slot ending in _data is
    // no test of its own: it fills the table of rows for the slot with the same name, which then
    // runs once for each row.
    void markers_data();
    void markers();
    void escapedValuesAndLaterMarkers();
    void conditionalBlocks_data();
    void conditionalBlocks();
    void modules_data();
    void modules();
    void cacheAndReset();
    void emptyDataFileList();
    void templateVariant();
    void documentPictures();
    void textLaidOutAsInTheWindow();
    void pdfTitleReadsNoPicture();
    void descriptionAllowList_data();
    void descriptionAllowList();
    void partnerLinkText_data();
    void partnerLinkText();
    void templateLint();
};

// The names and values are parallel lists, so a name can come twice and the order of setting is
// part of the row.
void TestReportEngine::markers_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    const QString text = QStringLiteral("<p>[%A%]|[%B%]|[%UNSET%]|[%lower%]|[%%]|[%A%]</p>");
    // Markers are replaced one after the other, in the order the values were first set: a value
    // that holds a later marker is filled in, one that holds an earlier marker keeps it.
    QTest::newRow("later marker in a value") << QStringList { QStringLiteral("A"), QStringLiteral("B") }
                                             << QStringList { QStringLiteral("x[%B%]"), QStringLiteral("42") }
                                             << QStringLiteral("<p>x42|42|[%UNSET%]|[%lower%]|[%%]|x42</p>");
    // B has its turn first and turns the middle field into 42. A then brings in x[%B%], and no
    // later pass looks for B again, so that marker is left in the result.
    QTest::newRow("earlier marker in a value")
        << QStringList { QStringLiteral("B"), QStringLiteral("A") }
        << QStringList { QStringLiteral("42"), QStringLiteral("x[%B%]") }
        << QStringLiteral("<p>x[%B%]|42|[%UNSET%]|[%lower%]|[%%]|x[%B%]</p>");
    // Setting a value again keeps its first place in the order.
    QTest::newRow("set again keeps its turn")
        << QStringList { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A") }
        << QStringList { QStringLiteral("old"), QStringLiteral("42"), QStringLiteral("y[%B%]") }
        << QStringLiteral("<p>y42|42|[%UNSET%]|[%lower%]|[%%]|y42</p>");
    // The inserted text is not searched again for the same marker. Otherwise this value would
    // double with each pass and the replacement would never end.
    QTest::newRow("value holding its own marker")
        << QStringList { QStringLiteral("A") } << QStringList { QStringLiteral("[%A%][%A%]") }
        << QStringLiteral("<p>[%A%][%A%]|[%B%]|[%UNSET%]|[%lower%]|[%%]|[%A%][%A%]</p>");
}

void TestReportEngine::markers()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    TemplateReport report(QStringLiteral("<p>[%A%]|[%B%]|[%UNSET%]|[%lower%]|[%%]|[%A%]</p>"));
    // The calls go in list order, which fixes the turn of each name at its first setting.
    for (int i = 0; i < names.size(); ++i)
        report.setReportValue(names.at(i), values.at(i));
    QCOMPARE(report.content(), expected);
    // An opening without its end is plain text, even when its name has a value.
    QCOMPARE(
        Report::substituteMarkers(QStringLiteral("[%A"), { { QStringLiteral("A"), QStringLiteral("1") } }),
        QStringLiteral("[%A"));
    // The first opening has no end before the second one starts, so it stays as text and the
    // complete marker after it is still found.
    QCOMPARE(Report::substituteMarkers(QStringLiteral("[%[%A%]"),
                                       { { QStringLiteral("A"), QStringLiteral("1") } }),
             QStringLiteral("[%1"));
}

// A scan's person name is outside text: it reaches the HTML escaped, and a marker written in it
// is filled in when that marker's value was first set after the name's.
void TestReportEngine::escapedValuesAndLaterMarkers()
{
    // The report keeps a pointer to the scan, so the scan is declared first and outlives it.
    DataFile file;
    file.setUserName(QStringLiteral("<b>Eve</b> & [%CREATEDDATE%] [%SITEURLNAME%] [%LATER%]"));
    file.setCreated(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::LocalTime));
    TemplateReport report(QStringLiteral("<h1>[%NAME%]</h1>"));
    report.setDataFile(&file);
    // "CREATEDDATE" is set before "NAME", "SITEURLNAME" after it.
    const QString first = report.content();
    // The value exists once content() has filled in the scan's values, so it is read afterwards.
    // If it were empty, the comparison below would also hold for a marker that was merely dropped.
    const QString site = report.reportValue(QStringLiteral("SITEURLNAME")).toString();
    QVERIFY(!site.isEmpty());
    // QString::arg() replaces a percent sign followed by a number, so %1 takes the address while
    // [%CREATEDDATE%] and [%LATER%] pass through unchanged.
    QCOMPARE(first,
             QStringLiteral("<h1>&lt;b&gt;Eve&lt;/b&gt; &amp; [%CREATEDDATE%] %1 [%LATER%]</h1>").arg(site));
    // A value set by the caller goes in as it is, without escaping. Text from outside must
    // therefore be escaped before it is handed to setReportValue(). LATER gets its turn after
    // NAME, which is why the marker in the name is now filled.
    report.setReportValue(QStringLiteral("LATER"), QStringLiteral("&lt;i&gt;"));
    report.reset();
    QCOMPARE(report.content(),
             QStringLiteral("<h1>&lt;b&gt;Eve&lt;/b&gt; &amp; [%CREATEDDATE%] %1 &lt;i&gt;</h1>").arg(site));
}

void TestReportEngine::conditionalBlocks_data()
{
    // An invalid QVariant stands for a flag that was not set at all, which has another result than
    // false.
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QString>("expected");
    const QString block1 = QStringLiteral("<!--ifdef[%F%]-->one<!--endif-->");
    // The cut goes from the condition to the nearest endif, both included. The second block, whose
    // flag G is not set, must stay whole.
    QTest::newRow("false") << QVariant(false) << QStringLiteral("a|b<!--ifdef[%G%]-->two<!--endif-->c");
    // The flag's marker becomes 1, which leaves <!--ifdef1-->, an ordinary HTML comment, and the
    // text of the block stays.
    QTest::newRow("true") << QVariant(
        true) << QStringLiteral("a<!--ifdef1-->one<!--endif-->|b<!--ifdef[%G%]-->two<!--endif-->c");
    // With no value for F neither step applies: the condition keeps its marker and the text is
    // still there.
    QTest::newRow("unset") << QVariant()
                           << QStringLiteral("a") + block1
            + QStringLiteral("|b<!--ifdef[%G%]-->two<!--endif-->c");
}

void TestReportEngine::conditionalBlocks()
{
    QFETCH(QVariant, first);
    QFETCH(QString, expected);
    TemplateReport report(
        QStringLiteral("a<!--ifdef[%F%]-->one<!--endif-->|b<!--ifdef[%G%]-->two<!--endif-->c"));
    // Setting false for the unset row would remove the block, so the call is left out.
    if (first.isValid())
        report.setReportFlag(QStringLiteral("F"), first.toBool());
    QCOMPARE(report.content(), expected);
    // An unset flag reads as false, just as an invalid QVariant converts to false, so reportFlag()
    // alone can't tell the two cases apart.
    QCOMPARE(report.reportFlag(QStringLiteral("F")), first.toBool());
}

// Module z stands after the end of the module list in the template, so the rows also show what
// happens to a module outside the list.
void TestReportEngine::modules_data()
{
    QTest::addColumn<QStringList>("active");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("expected");
    const QString x = QStringLiteral("<!--module_x-->X<!--module_x_end-->");
    const QString y = QStringLiteral("<!--module_y-->Y<!--module_y_end-->");
    const QString z = QStringLiteral("<!--module_z-->Z<!--module_z_end-->");
    // With an empty selection the list is not touched, down to the line break between x and y.
    QTest::newRow("no selection keeps all") << QStringList() << QStringList()
                                            << QStringLiteral("head<!--modules-->") + x + QStringLiteral("\n")
            + y + QStringLiteral("<!--modulesend-->") + z + QStringLiteral("tail");
    // The list between the two comments is rebuilt from the selection y, x, q, z, y. The unknown q
    // adds nothing, y comes twice, and z is copied in while its original after the end comment
    // stays. The opening comment and the line break between the modules are gone.
    QTest::newRow("user order, twice, unknown, after end")
        << QStringList { QStringLiteral("y"), QStringLiteral("x"), QStringLiteral("q"), QStringLiteral("z"),
                         QStringLiteral("y") }
        << QStringList()
        << QStringLiteral("head") + y + x + z + y + QStringLiteral("<!--modulesend-->") + z
            + QStringLiteral("tail");
    // A selection that was made and then emptied is not the same as no selection: all modules
    // between the comments go, where the first row keeps them.
    QTest::newRow("selection that became empty")
        << QStringList { QStringLiteral("x") } << QStringList { QStringLiteral("x") }
        << QStringLiteral("head<!--modulesend-->") + z + QStringLiteral("tail");
}

void TestReportEngine::modules()
{
    QFETCH(QStringList, active);
    QFETCH(QStringList, removed);
    QFETCH(QString, expected);
    // Takes modules out of the selection from inside the class. In rows without an entry in the
    // removed column, run() does nothing.
    class Dropping : public TemplateReport
    {
    public:
        using TemplateReport::TemplateReport;
        QStringList drop;
        void run()
        {
            // qAsConst keeps the loop from detaching the shared list, which would copy it.
            for (const QString &id : qAsConst(drop))
                removeActiveModule(id);
        }
    };
    Dropping report(QStringLiteral("head<!--modules--><!--module_x-->X<!--module_x_end-->\n"
                                   "<!--module_y-->Y<!--module_y_end--><!--modulesend-->"
                                   "<!--module_z-->Z<!--module_z_end-->tail"));
    // The selection has to be in place before run() can take something out of it, and both have to
    // come before content(), which keeps the text it builds.
    report.setActiveModules(active);
    report.drop = removed;
    report.run();
    QCOMPARE(report.content(), expected);
}

void TestReportEngine::cacheAndReset()
{
    TemplateReport report(QStringLiteral("[%V%]"));
    report.setReportValue(QStringLiteral("V"), QStringLiteral("one"));
    QCOMPARE(report.content(), QStringLiteral("one"));
    // The new value is stored, but the text built from the first one is returned until reset().
    report.setReportValue(QStringLiteral("V"), QStringLiteral("two"));
    QCOMPARE(report.content(), QStringLiteral("one"));
    // Drops the built text and keeps the values, so the next content() uses the one set last.
    report.reset();
    QCOMPARE(report.content(), QStringLiteral("two"));
    // Without a scan the base values stay markers.
    TemplateReport bare(QStringLiteral("[%NAME%] [%CREATED%]"));
    QCOMPARE(bare.content(), QStringLiteral("[%NAME%] [%CREATED%]"));
}

void TestReportEngine::emptyDataFileList()
{
    DataFile file;
    file.setUserName(QStringLiteral("<b>Eve</b> [%SITEURL%]"));
    TemplateReport report(QStringLiteral("[%NAME%]"));
    report.setDataFile(&file);
    const QString first = report.content();
    // The site's address is set after the name, so its marker in the name is filled.
    QCOMPARE(first,
             QStringLiteral("&lt;b&gt;Eve&lt;/b&gt; ")
                 + report.reportValue(QStringLiteral("SITEURL")).toString());
    // The spies are created after setDataFile(), so they count just the signals of the call that
    // follows.
    QSignalSpy listSpy(&report, &Report::dataFileListChanged);
    QSignalSpy fileSpy(&report, &Report::dataFileChanged);
    // An empty list announces a list change but doesn't take the current scan away, so the pointer
    // and the text stay as they were.
    report.setDataFileList({});
    QCOMPARE(listSpy.count(), 1);
    QCOMPARE(fileSpy.count(), 0);
    QCOMPARE(report.dataFile(), &file);
    QCOMPARE(report.content(), first);
}

void TestReportEngine::templateVariant()
{
    // Set up before the translator is installed, to show the plain name and text.
    Report base;
    base.setTemplateName("vantra_report.html");
    QCOMPARE(base.templateName(), QStringLiteral("vantra_report.html"));
    QVERIFY(base.templateText().contains(QStringLiteral("[%PRODUCTLIST%]")));

    VariantTranslator translator;
    // The translator has to be installed before setTemplateName(), where the variant is chosen.
    // installTranslator() doesn't take ownership, so the object must live as long as it is
    // installed.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Report variant;
    variant.setTemplateName("vantra_report.html");
    // A translation naming a variant that does not exist falls back to the base template.
    Report absent;
    absent.setTemplateName("params.html");
    // The names are compared after the removal. That the variant is still reported shows that the
    // choice was stored and is not looked up again.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(variant.templateName(), QStringLiteral("nutri_report.html"));
    QCOMPARE(variant.templateText(), readResource(QStringLiteral(":/reports/reports/nutri_report.html")));
    // If this file existed, the fallback checked below would not be used at all.
    QVERIFY(!QFile::exists(QStringLiteral(":/reports/reports/params_xx.html")));
    QCOMPARE(absent.templateName(), QStringLiteral("params.html"));
    const QString params = readResource(QStringLiteral(":/reports/reports/params.html"));
    QVERIFY(!params.isEmpty());
    QCOMPARE(absent.templateText(), params);

    Report missing;
    // An unknown template gives an empty text and no other sign of failure.
    missing.setTemplateName("no_such_template.html");
    QVERIFY(missing.templateText().isEmpty());
}

void TestReportEngine::documentPictures()
{
    QTemporaryDir dir;
    // A real picture that can be read. When the document returns nothing for it below, the reason
    // is a refusal and not a missing file.
    const QString local = dir.filePath(QStringLiteral("secret.png"));
    QImage secret(4, 4, QImage::Format_RGB32);
    secret.fill(Qt::red);
    QVERIFY(secret.save(local));
    // Another size than the file's 4 x 4, so the sizes below tell which picture came back.
    QImage given(3, 3, QImage::Format_RGB32);
    given.fill(Qt::green);
    // The same picture as PNG bytes, for the data address below.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    given.save(&buffer, "PNG");

    // The handed-in picture is found under exactly the address it is stored with; aura.png is no
    // file on disk.
    ReportDocument document({ { QUrl(QStringLiteral("aura.png")), given } });
    QCOMPARE(document.picture(QUrl(QStringLiteral("aura.png"))).value<QImage>().size(), QSize(3, 3));
    // Built-in resources are accepted in both spellings, as a path starting with a colon and with
    // the qrc scheme.
    QCOMPARE(document.picture(QUrl(QStringLiteral(":/reports/reports/hr.png"))).value<QImage>().size(),
             QSize(540, 5));
    QCOMPARE(document.picture(QUrl(QStringLiteral("qrc:/reports/logo.png"))).value<QImage>().size(),
             QSize(80, 80));
    QCOMPARE(
        document.picture(QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())))
            .value<QImage>()
            .size(),
        QSize(3, 3));
    // Refused with the file scheme and, on the next line, as a bare path without a scheme. A check
    // of the scheme alone would miss the second form.
    QVERIFY(!document.picture(QUrl::fromLocalFile(local)).isValid());
    QVERIFY(!document.picture(QUrl(local)).isValid());
    // The address is on the local machine, so the test needs no network.
    QVERIFY(!document.picture(QUrl(QStringLiteral("http://127.0.0.1:1/x.png"))).isValid());

    // Laid out as HTML, the local file stays unloaded.
    document.setHtml(QStringLiteral("<img src=\"%1\" /><img src=\"file://%1\" />").arg(local));
    QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl::fromLocalFile(local)).isValid());
}

// Text without a face of its own is set in the same font in the report's own PDF as on the
// report window's sheets, so both break its lines alike.
void TestReportEngine::textLaidOutAsInTheWindow()
{
    // The font belongs to the whole application, so the old one has to be put back for the tests
    // that follow.
    const QFont before = QGuiApplication::font();
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    // The phrase has 26 characters, so 40 times makes 1040, enough for many lines at a width of
    // 500. A different font would then change the height.
    const QString html = QStringLiteral("<p>%1</p>").arg(QStringLiteral("Energie und Gleichgewicht ").repeated(40));
    ReportDocument report({});
    QTextDocument window;
    for (QTextDocument *document : { static_cast<QTextDocument *>(&report), &window }) {
        document->setTextWidth(500);
        document->setHtml(html);
    }
    // The sizes are taken and the font restored before the comparison, because a failing QCOMPARE
    // leaves the function at once.
    const QSizeF reportSize = report.size();
    const QSizeF windowSize = window.size();
    QGuiApplication::setFont(before);
    QCOMPARE(reportSize, windowSize);
}

namespace {
// The opens and reads of the watched file since the last call.
int watchedReads(int watch)
{
    int reads = 0;
    // The bytes are read as inotify_event records, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    // The descriptor is non-blocking: once the queue is empty, read() returns -1 and the loop
    // ends. On a blocking descriptor this would wait forever.
    while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            // Adds one for an event of either kind. The kernel merges equal events that follow
            // each other, so the sum is no exact number of reads; only zero or more than zero has
            // a meaning.
            reads += (event->mask & (IN_OPEN | IN_ACCESS)) != 0;
            // Records differ in length: a fixed head is followed by len bytes of name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return reads;
}
} // namespace

void TestReportEngine::pdfTitleReadsNoPicture()
{
    // A name with a picture in it becomes the PDF's title as text; the picture it names is never
    // opened (a device such as /dev/zero would never end).
    QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(probe));
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(probe).constData(), IN_OPEN | IN_ACCESS) >= 0);
    // The watch sees a read.
    QFile check(probe);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QVERIFY(!check.readAll().isEmpty());
    check.close();
    // Proves that the watch works, since the zeros expected below would otherwise say nothing. The
    // call also empties the queue, so the loop starts without old events.
    QVERIFY(watchedReads(watch) > 0);

    // Three ways for HTML to name a picture: an image tag, a table background and a style. Each is
    // tried as a plain path and as a file address, which makes six documents.
    const QString names[] = {
        QStringLiteral("Ann <img src=\"%1\"> Lee"),
        QStringLiteral("<table background=\"%1\"><tr><td>Ann Lee</td></tr></table>"),
        QStringLiteral("<span style=\"background-image: url(%1)\">Ann Lee</span>"),
    };
    for (const QString &name : names)
        for (const QString &source : { probe, QUrl::fromLocalFile(probe).toString() }) {
            Report report;
            report.setTemplateText(QStringLiteral("<p>page</p>"));
            // Set directly, so the markup reaches the title unescaped, unlike a name taken from a
            // scan.
            report.setReportValue(QStringLiteral("NAME"), name.arg(source));
            const QByteArray pdf = report.saveToPDF(72);
            // Without a finished PDF, the missing reads would prove nothing.
            QVERIFY(pdf.startsWith("%PDF"));
            QVERIFY2(watchedReads(watch) == 0, qPrintable(name.arg(source)));
        }
    ::close(watch);
}

void TestReportEngine::descriptionAllowList_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // A tag on the list is kept and written in lower case, and an entity that is already there is
    // not escaped a second time.
    QTest::newRow("kept") << QStringLiteral("A <b>bold</b> &amp; <BR/>line")
                          << QStringLiteral("A <b>bold</b> &amp; <br/>line");
    QTest::newRow("attributes") << QStringLiteral("<b onclick=\"x\">t</b>") << QStringLiteral("<b>t</b>");
    QTest::newRow("p class") << QStringLiteral("<p class=\"lead\">Calm &amp; warm</p>")
                             << QStringLiteral("<p>Calm &amp; warm</p>");
    // A tag that is not on the list goes, but the text inside it stays.
    QTest::newRow("span with style") << QStringLiteral("<span style=\"color:red\">Tea</span> <i>now</i>")
                                     << QStringLiteral("Tea <i>now</i>");
    QTest::newRow("a href") << QStringLiteral("See <a href=\"http://x.example/?a=1&b=2\">the shop</a>.")
                            << QStringLiteral("See the shop.");
    // The greater-than sign inside the quotes doesn't end the tag. If it did, the rest of the
    // attribute would show up as text.
    QTest::newRow("quoted greater-than")
        << QStringLiteral("<span title=\"a>b\">x</span>") << QStringLiteral("x");
    QTest::newRow("image") << QStringLiteral("<img src=\"file:///etc/passwd\">") << QString();
    // For script and style the content goes together with the tags, including anything in it that
    // looks like a tag.
    QTest::newRow("script with content")
        << QStringLiteral("a<script type=\"text/javascript\">alert('<b>')</script>b") << QStringLiteral("ab");
    // Tag names match in upper or lower case, and the end tag may have a space before its bracket.
    QTest::newRow("style with content")
        << QStringLiteral("<STYLE>p { color: red }</Style >text") << QStringLiteral("text");
    // Without an end tag everything up to the end of the text is dropped.
    QTest::newRow("script not closed") << QStringLiteral("a<script>x<b>y") << QStringLiteral("a");
    QTest::newRow("comment") << QStringLiteral("a<!-- <b> -->b") << QStringLiteral("ab");
    QTest::newRow("inner text escaped")
        << QStringLiteral("<span>1 < 2 & \"3\"</span>") << QStringLiteral("1 &lt; 2 &amp; &quot;3&quot;");
    // A less-than sign followed by a space opens no tag, so both signs are escaped as text.
    QTest::newRow("not a tag") << QStringLiteral("a < b > c") << QStringLiteral("a &lt; b &gt; c");
    QTest::newRow("bare ampersand") << QStringLiteral("R&D") << QStringLiteral("R&amp;D");
}

void TestReportEngine::descriptionAllowList()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(ReportHtml::allowListed(input), expected);
}

void TestReportEngine::partnerLinkText_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("link");
    QTest::newRow("ascii")
        << QStringLiteral("https://shop.example.com/tea")
        << QStringLiteral("<a href=\"https://shop.example.com/tea\">https://shop.example.com/tea</a>");
    // The target has the UTF-8 bytes percent-encoded, so ä becomes %C3%A4 and the space %20, while
    // the link text stays readable.
    QTest::newRow("non-ascii path") << QString::fromUtf8("https://shop.example.com/Käse/Grüner Tee")
                                    << QString::fromUtf8(
                                           "<a href=\"https://shop.example.com/K%C3%A4se/Gr%C3%BCner%20Tee\">"
                                           "https://shop.example.com/Käse/Grüner Tee</a>");
    // The quotes are percent-encoded in the text as well as in the target, and the ampersand
    // becomes an entity in both.
    QTest::newRow("markup in the query")
        << QStringLiteral("https://shop.example.com/p?a=1&b=\"x\"")
        << QStringLiteral("<a href=\"https://shop.example.com/p?a=1&amp;b=%22x%22\">"
                          "https://shop.example.com/p?a=1&amp;b=%22x%22</a>");
}

// The link text shows the product page's address as the partner gave it; the target is encoded.
void TestReportEngine::partnerLinkText()
{
    QFETCH(QString, url);
    QFETCH(QString, link);
    QJsonObject item { { QStringLiteral("title"), QStringLiteral("Tea") }, { QStringLiteral("url"), url } };
    DataFile file;
    VantraReport report;
    report.setDataFile(&file);
    report.setJsonContent(QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("items"), QJsonArray { item } } }).toJson()));
    const QString html = report.content();
    QVERIFY2(html.contains(QStringLiteral("<p>") + link + QStringLiteral("</p>")), qPrintable(html));
}

void TestReportEngine::templateLint()
{
    Report init; // loads the resources
    QStringList bases;
    QStringList all;
    QDirIterator it(QStringLiteral(":/reports/reports"), { QStringLiteral("*.html") });
    while (it.hasNext()) {
        const QString path = it.next();
        all.append(path);
        // A name ending in an underscore and two small letters counts as a variant and is left out
        // of the bases.
        if (!QFileInfo(path).completeBaseName().contains(QRegularExpression(QStringLiteral("_[a-z]{2}$"))))
            bases.append(path);
    }
    // Guards against an empty folder listing, with which the loop below would pass without
    // checking a file.
    QVERIFY(bases.contains(QStringLiteral(":/reports/reports/energy_full.html")));
    // The language codes are listed one by one, so a new language has to be added here before its
    // variants are compared. The first group holds the path without the code, from which the base
    // name is made.
    static const QRegularExpression variantName(
        QStringLiteral("^(.*)_(ar|bs|cn|cs|de|el|es|fr|hu|it|jp|nl|pt|ro|ru|se|sl|sr|tw)\\.html$"));
    // Only addresses of built-in resources match; a picture handed in under a bare name such as
    // aura.png is not looked for.
    static const QRegularExpression picture(QStringLiteral("src=\"(:/[^\"]+)\""));
    for (const QString &path : qAsConst(all)) {
        const QString text = readResource(path);
        QVERIFY2(!text.isEmpty(), qPrintable(path));
        // Every variant has the markers and blocks of its base, in the same order.
        const QRegularExpressionMatch variant = variantName.match(path);
        if (variant.hasMatch()) {
            const QString base = variant.captured(1) + QStringLiteral(".html");
            QVERIFY2(all.contains(base), qPrintable(path));
            QCOMPARE(templateStructure(text), templateStructure(readResource(base)));
        }
        // Every built-in picture a template names exists.
        auto pictures = picture.globalMatch(text);
        while (pictures.hasNext()) {
            const QString resource = pictures.next().captured(1);
            // The picture is really loaded, so a file that exists but can't be decoded fails too.
            QVERIFY2(!QImage(resource).isNull(), qPrintable(path + QStringLiteral(": ") + resource));
        }
        // Well-formed, so the structure above is what a reader sees.
        QTemporaryFile copy;
        // xmllint is a separate program and can't read Qt resources, so it gets a copy on disk.
        // The file stays after close() and is removed with the object.
        QVERIFY(copy.open());
        copy.write(text.toUtf8());
        copy.close();
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), QStringLiteral("--nonet"), copy.fileName() });
        // Also false when xmllint can't be started, so a machine without it fails this test.
        QVERIFY(xmllint.waitForFinished(30000));
        QVERIFY2(xmllint.exitCode() == 0,
                 qPrintable(path + QString::fromUtf8(xmllint.readAllStandardError())));
    }
    // The structure reader itself sees a drifted variant.
    const QString energy = readResource(QStringLiteral(":/reports/reports/energy_full.html"));
    QString drifted = energy;
    // One letter less in a marker must be enough to make the structures differ. If the template
    // lost this marker, nothing would be replaced and the check would fail as well.
    drifted.replace(QStringLiteral("[%AURADESCR%]"), QStringLiteral("[%AURADESC%]"));
    QVERIFY(templateStructure(drifted) != templateStructure(energy));
    QCOMPARE(templateStructure(energy).count(QStringLiteral("<!--modules-->")), 1);
    // Counts the end comments, one for each module, so a module added to or taken from the
    // template changes this number.
    QCOMPARE(templateStructure(energy)
                 .filter(QRegularExpression(QStringLiteral("^<!--module_\\w+_end-->$")))
                 .size(),
             16);
}

// Creates an application object with GUI support, which fonts and pictures need. The class with
// Q_OBJECT stands in a source file, so the moc output has to be included below it.
QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
