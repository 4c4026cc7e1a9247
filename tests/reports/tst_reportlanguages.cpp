#include "appconfig.h"
#include "datafile.h"
#include "energycomparereport.h"
#include "energyfullreport.h"
#include "languagemanager.h"
#include "reportprinter.h"
#include "reportscans.h"
#include "reporttext.h"
#include "serverfixture.h"
#include "vantrafullreport.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The full-scan and comparison reports of two stand-in scans, made as PDF with a language
// installed from the program's own translation files: the language's template variant is used,
// its headings reach the PDF's text together with the scans' values, right-to-left text is laid
// out right to left, and CJK letters are drawn with a face that has them (whichever of the
// installed faces that is). The first two pages of each PDF are
// written as pictures (testhome/tst_reportlanguages) to be looked at.
class TestReportLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void reports_data();
    void reports();
    void tablesKeepWordsWhole_data();
    void tablesKeepWordsWhole();
    void italicTextIsDrawn_data();
    void italicTextIsDrawn();
    void tablesFitTheText_data();
    void tablesFitTheText();

private:
    void installLanguage(const QString &code);
    static QList<QTextTable *> tables(QTextFrame *frame);
    static QString firstHeading(const QString &templateText);
    static QString comparable(const QString &text);
    static void checkHeaderBand(const QString &name);
    static void checkOwnTexts(const QString &html, const QString &code);
    static void checkCjkLettersDrawn(Report &report, const QString &name);
    void fill(EnergyFullReport &report);
    void fill(EnergyCompareReport &report);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<DataFile> m_scans[2];
    std::unique_ptr<QTranslator> m_translator;
};

void TestReportLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    reportscans::startWithScans(m_server, m_dir,
                                { { QStringLiteral("Boris Ivanov"), 0 }, { QStringLiteral("Anna Berg"), 1 } },
                                m_scans);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QDir().mkpath(QStringLiteral(LUMETRA_TEST_OUT)));
}

void TestReportLanguages::cleanupTestCase()
{
    reportscans::stopWithScans(m_server, m_scans, 2);
}

void TestReportLanguages::init()
{
    m_translator.reset();
}

void TestReportLanguages::cleanup()
{
    reportscans::removeLanguage(m_translator);
}

// The text of the template's first "subhead" paragraph that is fixed text (no marker, no tag).
QString TestReportLanguages::firstHeading(const QString &templateText)
{
    static const QRegularExpression subhead(
        QStringLiteral("<p[^>]*class=\"subhead[^\"]*\"[^>]*>([^<\\[]+)</p>"));
    const QRegularExpressionMatch match = subhead.match(templateText);
    QTextDocument decode;
    decode.setHtml(match.captured(1));
    return match.hasMatch() ? decode.toPlainText().trimmed() : QString();
}

// Text as compared with the PDF's text layer: compatibility forms folded (Arabic presentation
// forms, full-width letters), blanks and the direction marks pdftotext puts around
// right-to-left runs removed.
QString TestReportLanguages::comparable(const QString &text)
{
    QString folded = text.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression ignored(
        QStringLiteral("[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
    folded.remove(ignored);
    return folded;
}

// The page header of the first page's picture (60 dots per inch): everything drawn in the top
// margin (header banner and emblem) keeps clear of the page's left and right edges by about the
// side margins (10 mm), and the banner, whose rule along its foot is the band's longest line, is
// centred on the page.
void TestReportLanguages::checkHeaderBand(const QString &name)
{
    const QDir out(QStringLiteral(LUMETRA_TEST_OUT));
    QImage page(out.filePath(name + QStringLiteral("-01.png")));
    if (page.isNull())
        page = QImage(out.filePath(name + QStringLiteral("-1.png")));
    QVERIFY2(!page.isNull(), qPrintable(name + QStringLiteral(": no picture of page 1")));
    page = page.convertToFormat(QImage::Format_RGB32);
    const double dotsPerMm = page.width() / 210.0;
    // The top margin is 25 mm; the band ends a little above it.
    const int bandHeight = int(23 * dotsPerMm);
    int left = page.width();
    int right = -1;
    int ruleLeft = 0;
    int ruleRight = -1;
    for (int y = 0; y < bandHeight; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        int lineLeft = page.width();
        int lineRight = -1;
        int inked = 0;
        for (int x = 0; x < page.width(); ++x) {
            if (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) >= 3 * 235)
                continue;
            lineLeft = qMin(lineLeft, x);
            lineRight = qMax(lineRight, x);
            ++inked;
        }
        left = qMin(left, lineLeft);
        right = qMax(right, lineRight);
        if (inked > ruleRight - ruleLeft + 1) {
            ruleLeft = lineLeft;
            ruleRight = lineRight;
        }
    }
    const QString where = QStringLiteral("%1: band from %2 to %3, rule from %4 to %5, page width %6")
                              .arg(name)
                              .arg(left)
                              .arg(right)
                              .arg(ruleLeft)
                              .arg(ruleRight)
                              .arg(page.width());
    QVERIFY2(right > left && ruleRight - ruleLeft > page.width() / 2, qPrintable(where));
    const int clearance = int(8 * dotsPerMm);
    QVERIFY2(left >= clearance, qPrintable(where));
    QVERIFY2(right <= page.width() - 1 - clearance, qPrintable(where));
    QVERIFY2(qAbs(ruleLeft - (page.width() - 1 - ruleRight)) <= 3, qPrintable(where));
}

// Texts the program writes into the full-scan report itself (section titles of the conclusions,
// table headings), not taken from the template: they are in the language too.
void TestReportLanguages::checkOwnTexts(const QString &html, const QString &code)
{
    const struct
    {
        const char *context;
        const char *source;
    } own[] = { { "EnergyFullReport", "Balance Sympathetic/Parasympathetic" },
                { "EnergyFullReport", "Resilience" },
                { "EnergyFullReport", "Energy Reserve" },
                { "LifestyleParams", "Sphere of the lifestyle" },
                { "DataFile", "Name" } };
    for (const auto &text : own) {
        const QString translated = QCoreApplication::translate(text.context, text.source);
        const QString where = QStringLiteral("%1: %2 / %3").arg(code, text.context, text.source);
        // German writes "Name" as English does.
        if (code != QLatin1String("de") || qstrcmp(text.source, "Name") != 0)
            QVERIFY2(translated != QLatin1String(text.source),
                     qPrintable(where + QStringLiteral(" untranslated")));
        QVERIFY2(html.contains(translated), qPrintable(where + QStringLiteral(" not in the report")));
    }
    const QString energyAndStress = QCoreApplication::translate("EnergyFullReport", "Energy")
        + QStringLiteral(" & ") + QCoreApplication::translate("EnergyFullReport", "Stress");
    QVERIFY2(energyAndStress != QLatin1String("Energy & Stress"), qPrintable(code));
    QVERIFY2(html.contains(energyAndStress), qPrintable(energyAndStress));
}

// Every Han, hiragana and katakana letter of the report as laid onto the page (the document its
// PDF is printed from) is drawn from a face that has the letter, never as the empty box of a face
// without it. Which face that is depends on the fonts installed and is not looked at.
void TestReportLanguages::checkCjkLettersDrawn(Report &report, const QString &name)
{
    ReportPrinter printer(report.settingsName());
    std::unique_ptr<QTextDocument> document(report.createPageDocument(printer));
    QVERIFY(document->pageCount() > 1); // lays the whole document out
    int letters = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int i = 0; i < text.size(); ++i) {
            const QChar::Script script = text.at(i).script();
            if (script != QChar::Script_Han && script != QChar::Script_Hiragana
                && script != QChar::Script_Katakana)
                continue;
            ++letters;
            const QList<QGlyphRun> runs = block.layout()->glyphRuns(i, 1);
            const QString where = QStringLiteral("%1: U+%2 of \"%3\"")
                                      .arg(name)
                                      .arg(text.at(i).unicode(), 4, 16, QLatin1Char('0'))
                                      .arg(text.left(40));
            QVERIFY2(!runs.isEmpty(), qPrintable(where + QStringLiteral(" not laid out")));
            for (const QGlyphRun &run : runs) {
                const QVector<quint32> glyphs = run.glyphIndexes();
                QVERIFY2(run.rawFont().supportsCharacter(text.at(i))
                             && std::find(glyphs.cbegin(), glyphs.cend(), 0u) == glyphs.cend(),
                         qPrintable(where + QStringLiteral(" drawn with ") + run.rawFont().familyName()));
            }
        }
    }
    QVERIFY2(letters > 100, qPrintable(name));
}

void TestReportLanguages::fill(EnergyFullReport &report)
{
    reportscans::fillFullReport(report, m_scans[0].get());
}

void TestReportLanguages::fill(EnergyCompareReport &report)
{
    reportscans::fillCompareReport(report, m_scans[0].get(), m_scans[1].get());
}

void TestReportLanguages::reports_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("cjk");
    QTest::addColumn<bool>("partnerVariant");
    QTest::newRow("German") << "de" << false << false << true;
    QTest::newRow("Arabic") << "ar" << true << false << false;
    QTest::newRow("Japanese") << "jp" << false << true << false;
}

void TestReportLanguages::reports()
{
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, cjk);
    QFETCH(bool, partnerVariant);
    installLanguage(code);
    // The program's own language switch: the application's layout direction follows the language.
    QCOMPARE(QGuiApplication::layoutDirection() == Qt::RightToLeft, rightToLeft);

    EnergyFullReport full(false, true, true, true, true);
    EnergyCompareReport compare(false, true, true, false, false);
    fill(full);
    fill(compare);
    struct Case
    {
        Report *report;
        QString kind;
    };
    const Case cases[]
        = { { &full, QStringLiteral("energy_full") }, { &compare, QStringLiteral("energy_compare") } };
    for (const Case &c : cases) {
        const QString variant = QStringLiteral("%1_%2.html").arg(c.kind, code);
        const QString html = c.report->content();
        if (c.report == &full)
            checkOwnTexts(html, code);
        const QString name = QStringLiteral("%1_%2").arg(c.kind, code);
        const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
        QVERIFY(c.report->saveToPDF(path, 150));
        // The first two pages as pictures, to be looked at.
        reportscans::run(QStringLiteral("pdftoppm"),
                         { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-l"), QStringLiteral("2"), path,
                           QDir(QStringLiteral(LUMETRA_TEST_OUT)).filePath(name) },
                         120000);
        const QString text = comparable(
            reportscans::run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }, 120000));
        checkHeaderBand(name);
        if (QTest::currentTestFailed())
            return;

        // The scans' values: the person names and the scan times.
        const DataFileList files = c.report == &full ? DataFileList { m_scans[0].get() }
                                                     : DataFileList { m_scans[0].get(), m_scans[1].get() };
        for (const DataFile *file : files) {
            QVERIFY2(text.contains(comparable(file->userName())),
                     qPrintable(name + QStringLiteral(": ") + file->userName()));
            if (c.report == &full)
                QVERIFY(text.contains(comparable(
                    file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-ddhh:mm:ss")))));
        }
        if (cjk) {
            checkCjkLettersDrawn(*c.report, name);
            if (QTest::currentTestFailed())
                return;
        }

        // The language's own template, and its first heading in the PDF's text.
        QFile file(QStringLiteral(":/reports/reports/") + variant);
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 qPrintable(variant + QStringLiteral(" is not in the program")));
        QCOMPARE(c.report->templateName(), variant);
        const QString heading = firstHeading(QString::fromUtf8(file.readAll()));
        QVERIFY2(!heading.isEmpty(), qPrintable(variant));
        QVERIFY2(html.contains(heading.toHtmlEscaped()) || html.contains(heading), qPrintable(heading));
        QString reversed = comparable(heading);
        std::reverse(reversed.begin(), reversed.end());
        QVERIFY2(
            text.contains(comparable(heading)) || (rightToLeft && text.contains(reversed)),
            qPrintable(name + QStringLiteral(": ") + heading + QStringLiteral(" not in ") + text.left(600)));

        // Right-to-left languages lay the heading out right to left.
        QTextDocument document;
        document.setHtml(html);
        bool found = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.text().trimmed() != heading)
                continue;
            found = true;
            QCOMPARE(block.textDirection() == Qt::RightToLeft, rightToLeft);
            break;
        }
        QVERIFY2(found, qPrintable(heading));
    }

    // The partner's full-scan report has its own variants in a few languages only.
    VantraFullReport partner;
    const QString partnerName = partnerVariant ? QStringLiteral("vantra_energy_full_%1.html").arg(code)
                                               : QStringLiteral("vantra_energy_full.html");
    QCOMPARE(partner.templateName(), partnerName);
    partner.setDataFile(m_scans[1].get());
    QFile partnerFile(QStringLiteral(":/reports/reports/") + partnerName);
    QVERIFY(partnerFile.open(QIODevice::ReadOnly));
    const QString partnerHeading = firstHeading(QString::fromUtf8(partnerFile.readAll()));
    QVERIFY(!partnerHeading.isEmpty());
    QVERIFY2(partner.content().contains(partnerHeading.toHtmlEscaped()), qPrintable(partnerHeading));
}

void TestReportLanguages::installLanguage(const QString &code)
{
    reportscans::installLanguage(m_translator, code);
}

QList<QTextTable *> TestReportLanguages::tables(QTextFrame *frame)
{
    QList<QTextTable *> found;
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            found.append(table);
        found += tables(child);
    }
    return found;
}

void TestReportLanguages::tablesKeepWordsWhole_data()
{
    QTest::addColumn<QString>("code");
    // English, the program's own texts, and the 20 translations.
    const char *const codes[] = { "en", "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                  "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    for (const char *code : codes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The tables of both reports as laid onto the page in the language: a line inside a cell ends
// only where a word ends (never "Окружающа" / "я" or "ジュー" / "ル"), each scan's date and time
// stand on one line, and every table still fits the page's text width.
void TestReportLanguages::tablesKeepWordsWhole()
{
    QFETCH(QString, code);
    if (code != QLatin1String("en"))
        installLanguage(code);
    // The dates are written as the chosen language writes them.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("language.ini")));
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), code);
    const auto freeConfig = qScopeGuard([] { AppConfig::free(); });
    const QLocale locale = LanguageManager::chosenLocale();
    QVERIFY2(locale.language() != QLocale::C, qPrintable(code));

    EnergyFullReport full(false, true, true, true, true);
    EnergyCompareReport compare(false, true, true, false, false);
    fill(full);
    fill(compare);
    QStringList dates;
    for (const auto &scan : m_scans)
        dates << locale.toString(scan->created().toLocalTime(), QLocale::ShortFormat);
    const QRegularExpression invisible(QStringLiteral("[\\x{2060}\\x{200e}\\x{200f}]"));

    for (Report *report : { static_cast<Report *>(&full), static_cast<Report *>(&compare) }) {
        ReportPrinter printer(report->settingsName());
        std::unique_ptr<QTextDocument> document(report->createPageDocument(printer));
        const int pages = document->pageCount(); // lays the whole document out
        QVERIFY(pages > 1);
        const QTextFrameFormat root = document->rootFrame()->frameFormat();
        const double textWidth = document->pageSize().width() - root.leftMargin() - root.rightMargin();
        const QList<QTextTable *> all = tables(document->rootFrame());
        QVERIFY(!all.isEmpty());
        int datesSeen = 0;
        for (QTextTable *table : all) {
            const QRectF box = document->documentLayout()->frameBoundingRect(table);
            QVERIFY2(box.width() <= textWidth,
                     qPrintable(QStringLiteral("%1 %2: a table %3 wide on a text width of %4")
                                    .arg(code, report->templateName())
                                    .arg(box.width())
                                    .arg(textWidth)));
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    for (QTextBlock block = cell.firstCursorPosition().block();
                         block.isValid() && block.position() < cell.lastCursorPosition().position() + 1;
                         block = block.next()) {
                        const QString text = block.text();
                        const QTextLayout *layout = block.layout();
                        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
                        QStringList lines;
                        for (int i = 0; i < layout->lineCount(); ++i)
                            lines << text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
                        const QString where = QStringLiteral("%1 %2, table row %3 column %4: %5")
                                                  .arg(code, report->templateName())
                                                  .arg(row)
                                                  .arg(column)
                                                  .arg(lines.join(QStringLiteral(" / ")));
                        for (int i = 1; i < layout->lineCount(); ++i) {
                            const int start = layout->lineAt(i).textStart();
                            words.setPosition(start);
                            QVERIFY2(text.at(start - 1).isSpace() || words.isAtBoundary(), qPrintable(where));
                        }
                        for (const QString &date : qAsConst(dates)) {
                            QString plain = text;
                            plain.remove(invisible).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
                            if (!plain.contains(date.simplified().remove(invisible)))
                                continue;
                            ++datesSeen;
                            const bool oneLine = std::any_of(lines.cbegin(), lines.cend(), [&](QString line) {
                                line.remove(invisible).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
                                return line.contains(date.simplified().remove(invisible));
                            });
                            QVERIFY2(oneLine, qPrintable(where + QStringLiteral(" breaks the date ") + date));
                        }
                    }
                }
            }
        }
        if (report == &compare)
            QVERIFY2(datesSeen >= 2, qPrintable(code));
        // A few languages' reports are written as PDF to be looked at.
        if (QStringList { QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("jp") }.contains(code)) {
            const QString kind = report == &compare ? QStringLiteral("compare") : QStringLiteral("full");
            QVERIFY(report->saveToPDF(QDir(QStringLiteral(LUMETRA_TEST_OUT))
                                          .filePath(QStringLiteral("tables_%1_%2.pdf").arg(kind, code)),
                                      150));
        }
    }
}

void TestReportLanguages::italicTextIsDrawn_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Russian") << "ru";
    QTest::newRow("Greek") << "el";
    QTest::newRow("Japanese") << "jp";
    QTest::newRow("English") << "en";
}

// Every letter of the reports as laid onto the page is in the face that draws it: the italic
// closing note in Arabic, whose italic face has no Arabic letters, is set upright rather than
// printed as boxes. The printed page shows it too: the note's line is not a row of boxes.
void TestReportLanguages::italicTextIsDrawn()
{
    QFETCH(QString, code);
    if (code != QLatin1String("en"))
        installLanguage(code);
    EnergyFullReport full(false, true, true, true, true);
    EnergyCompareReport compare(false, true, true, false, false);
    fill(full);
    fill(compare);
    for (Report *report : { static_cast<Report *>(&full), static_cast<Report *>(&compare) }) {
        ReportPrinter printer(report->settingsName());
        std::unique_ptr<QTextDocument> document(report->createPageDocument(printer));
        int italicLetters = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QFont font = fragment.charFormat().font().resolve(document->defaultFont());
                const QFontMetricsF metrics(font);
                const QVector<uint> characters = fragment.text().toUcs4();
                for (uint c : characters) {
                    if (!QChar::isLetter(c))
                        continue;
                    if (font.italic())
                        ++italicLetters;
                    QVERIFY2(metrics.inFontUcs4(c),
                             qPrintable(QStringLiteral("%1 %2: U+%3 of \"%4\" in %5 %6")
                                            .arg(code, report->templateName())
                                            .arg(c, 4, 16, QLatin1Char('0'))
                                            .arg(fragment.text().left(40), font.family(),
                                                 font.italic() ? QStringLiteral("italic") : QString())));
                }
            }
        }
        // Languages whose italic face has their letters keep the italic note.
        if (code != QLatin1String("ar") && code != QLatin1String("jp"))
            QVERIFY2(italicLetters > 20, qPrintable(code + QStringLiteral(": no italic text left")));
    }
}

void TestReportLanguages::tablesFitTheText_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("fits");
    const QString words = QStringLiteral("<td>Umgebungsbedingungen</td><td>Widerstandsfähigkeit</td>");
    // Whole words wider than the text: set smaller until they fit.
    QTest::newRow("long words") << words << 1 << true << true;
    // Words that fit: nothing changes.
    QTest::newRow("short words") << "<td>Herz</td><td>Lunge</td>" << 0 << false << true;
    // A picture wider than the text: smaller text would not help and is not kept.
    QTest::newRow("picture") << "<td>Herz</td><td><img src=\"wide.png\" width=\"500\" height=\"10\" /></td>"
                             << 1 << false << false;
    // A hyphen is a place to break: no smaller text needed.
    QTest::newRow("hyphens") << "<td>Herz-Kreislauf-Regulation-Umgebungsbedingungen-Widerstandsfähigkeit</td>"
                             << 0 << false << true;
}

// ReportText::fitTablesToWidth on a page whose text is 300 px wide, with a table of that fixed
// width: only what needs it is changed, its words stay whole and its text is never set below the
// floor.
void TestReportLanguages::tablesFitTheText()
{
    QFETCH(QString, cells);
    QFETCH(int, changed);
    QFETCH(bool, smaller);
    QFETCH(bool, fits);
    const qreal width = 300;
    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wide.png")),
                         reportscans::picture({ 500, 10 }, Qt::cyan));
    document.setHtml(QStringLiteral("<p>Text</p><table border=\"1\" style=\"border-style:solid\" "
                                    "cellspacing=\"-1\" cellpadding=\"3\" width=\"300\"><tr>%1</tr></table>")
                         .arg(cells));
    ReportText::prepare(&document);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    document.rootFrame()->setFrameFormat(root);
    document.setPageSize(QSizeF(width, 1000));
    QFont font = document.defaultFont();
    font.setPointSizeF(12);
    document.setDefaultFont(font);
    const QList<QTextTable *> all = tables(document.rootFrame());
    QCOMPARE(all.size(), 1);
    QTextTable *table = all.first();

    QCOMPARE(ReportText::fitTablesToWidth(&document, width), changed);
    const qreal fitted = document.documentLayout()->frameBoundingRect(table).width();
    QCOMPARE(fitted <= width, fits);
    qreal smallest = 12;
    for (QTextBlock block = document.findBlock(table->firstPosition());
         block.isValid() && block.position() <= table->lastPosition(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QFont used = it.fragment().charFormat().font().resolve(document.defaultFont());
            smallest = qMin(smallest, used.pointSizeF());
        }
        const QTextLayout *layout = block.layout();
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, block.text());
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            words.setPosition(start);
            QVERIFY2(block.text().at(start - 1).isSpace() || words.isAtBoundary(), qPrintable(block.text()));
        }
    }
    QCOMPARE(smallest < 12, smaller);
    QVERIFY2(smallest >= 12 * ReportText::TableFontFloor - 0.01, qPrintable(QString::number(smallest)));
    // Fitting again changes nothing more.
    if (fits)
        QCOMPARE(ReportText::fitTablesToWidth(&document, width), 0);
}

QTEST_MAIN(TestReportLanguages)
#include "tst_reportlanguages.moc"
