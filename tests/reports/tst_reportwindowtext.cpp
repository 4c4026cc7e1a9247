#include "appconfig.h"
#include "datafile.h"
#include "debuglogger.h"
#include "editdocumentwindow.h"
#include "energycomparereport.h"
#include "energyfullreport.h"
#include "exttextedit.h"
#include "paramsreport.h"
#include "reportscans.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

// The reports as the report window makes them: each report kind (full scan, comparison,
// parameters) in every language is loaded into the window, shown on its sheets and saved through
// the window's own "Save as PDF"; the PDF holds every word of the PDF the report itself writes.
// The two PDFs of a report that loses text are kept in testhome/tst_reportwindowtext to be looked
// at.
class TestReportWindowText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void windowKeepsText_data();
    void windowKeepsText();

private:
    std::unique_ptr<Report> makeReport(const QString &kind);
    static QStringList words(const QString &pdfPath);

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
    QString text = reportscans::run(QStringLiteral("pdftotext"), { pdfPath, QStringLiteral("-") }, 120000)
                       .normalized(QString::NormalizationForm_KC);
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}\\x{2060}]"));
    text.remove(marks);
    QStringList found = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const QString &word) { return number.match(word).hasMatch(); }),
                found.end());
    std::sort(found.begin(), found.end());
    return found;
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
    if (code != QLatin1String("en")) {
        reportscans::installLanguage(m_translator, code);
        if (QTest::currentTestFailed())
            return;
    }
    std::unique_ptr<Report> report = makeReport(kind);
    const QDir out(m_dir.path());
    const QString name = QStringLiteral("%1_%2").arg(kind, code);
    const QString modelPath = out.filePath(name + QStringLiteral("_report.pdf"));
    const QString windowPath = out.filePath(name + QStringLiteral("_window.pdf"));
    const auto keepFailed = qScopeGuard([&] {
        if (!QTest::currentTestFailed())
            return;
        for (const QString &path : { modelPath, windowPath }) {
            const QString kept = QDir(QStringLiteral(LUMETRA_TEST_OUT)).filePath(QFileInfo(path).fileName());
            QFile::remove(kept);
            QFile::copy(path, kept);
        }
    });
    QVERIFY(report->saveToPDF(modelPath, 150));
    const QStringList expected = words(modelPath);
    QVERIFY2(expected.size() > 100, qPrintable(name));

    // As the results and comparison windows open it: the pictures first, then the text.
    auto dialogs = ScriptedDialogHandler::install();
    auto *window = new EditDocumentWindow(report->settingsName());
    std::unique_ptr<EditDocumentWindow> owner(window);
    window->addImageResources(report->resources());
    window->loadHtml(report->content(), name);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->editor()->getPageCount() > 1);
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

    QFile::remove(windowPath);
    dialogs->handler->answerFile(windowPath);
    auto *save = window->findChild<QAction *>(QStringLiteral("actionSave"));
    QVERIFY(save);
    save->trigger();
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    QVERIFY(QFile::exists(windowPath));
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
    QVERIFY2(lost == 0 && gained == 0,
             qPrintable(QStringLiteral("%1: %2 letters missing from the window's PDF, %3 added; of %4 words, "
                                       "these differ: %5 / %6")
                            .arg(name)
                            .arg(lost)
                            .arg(gained)
                            .arg(expected.size())
                            .arg(missing.mid(0, 40).join(QLatin1Char(' ')),
                                 added.mid(0, 40).join(QLatin1Char(' ')))));
}

QTEST_MAIN(TestReportWindowText)
#include "tst_reportwindowtext.moc"
