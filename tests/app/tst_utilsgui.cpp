#include "appconfig.h"
#include "colorcontrast.h"
#include "fakethemechangedetector.h"
#include "programcolors.h"
#include "scripteddialoghandler.h"
#include "thememanager.h"
#include "toolbarlook.h"
#include "toolbaroverflow.h"
#include "utilsgui.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#endif

#include <atomic>
#include <thread>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleOption>
#include <QSplitter>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Stand-ins for the export writers: only what openOutFile needs of them.
struct FakeWriter
{
    virtual ~FakeWriter() = default;
    virtual bool open(const QString &path)
    {
        opened = path;
        return true;
    }
    virtual QString kind() const = 0;
    QString opened;
};
struct FakeCsv : FakeWriter
{
    explicit FakeCsv(QObject *) { }
    QString kind() const override { return "csv"; }
};
struct FakeExcel : FakeWriter
{
    explicit FakeExcel(QObject *) { }
    QString kind() const override { return "xlsx"; }
};
} // namespace

#ifdef Q_OS_UNIX
namespace {
// While set, every change of the process's file creation mask is answered at once by a file that
// another thread makes in this folder, and its permissions are kept in the list.
std::atomic<const char *> g_madeDuringMaskChange { nullptr };
QVector<mode_t> g_madeDuringMaskChangeModes;
} // namespace

// The program's calls of umask() come here: the mask is set as the C library sets it, and what a
// file made meanwhile by another thread gets is seen.
extern "C" mode_t umask(mode_t mask) noexcept
{
    const mode_t old = mode_t(syscall(SYS_umask, mask & 0777));
    const char *folder = g_madeDuringMaskChange.load();
    if (folder && mask != old) {
        std::thread maker([folder] {
            const QByteArray path = QByteArray(folder) + "/made-meanwhile";
            const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0666);
            struct stat info {};
            if (fd >= 0 && ::fstat(fd, &info) == 0)
                g_madeDuringMaskChangeModes.append(info.st_mode & 0777);
            if (fd >= 0)
                ::close(fd);
            ::unlink(path.constData());
        });
        maker.join();
    }
    return old;
}
#endif

#ifdef Q_OS_LINUX
namespace {
// For its life, this thread may not pass over file permissions (which root may): folders and
// files read-only to it are so for their owner too. The process keeps the power and the thread
// gets it back at the end; other threads keep it throughout.
class NoPermissionOverride
{
public:
    NoPermissionOverride()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_reduced = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~NoPermissionOverride()
    {
        if (m_reduced)
            syscall(SYS_capset, &m_header, m_saved);
    }
    NoPermissionOverride(const NoPermissionOverride &) = delete;
    NoPermissionOverride &operator=(const NoPermissionOverride &) = delete;

private:
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_reduced = false;
};
} // namespace
#endif

class TestUtilsGui : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rememberedFolder();
    void menuFrameInside_data();
    void menuFrameInside();
    void cancelledDialog();
    void exportFileKind_data();
    void exportFileKind();
    void pdfName_data();
    void pdfName();
    void pdfNotWritten_data();
    void pdfNotWritten();
    void pdfKeepsTheFileMask_data();
    void pdfKeepsTheFileMask();
    void pdfThroughLinks_data();
    void pdfThroughLinks();
    void pdfInAFolderNotWritable_data();
    void pdfInAFolderNotWritable();
    void question_data();
    void question();
    void placement_data();
    void placement();
    void downloadIcon();
    void counterBadge();
    void fontSizes();
    void toolBarOrder();
    void toolBarOrderOfASharedKey();
    void separators();
    void soloMenuClick();
    void firstVisibleAction();
    void correctedToolBar();
    void overflowStandsOut_data();
    void overflowStandsOut();
    void overflowSqueezesNoButton_data();
    void overflowSqueezesNoButton();
    void overflowPointsTheReadingWay_data();
    void overflowPointsTheReadingWay();
    void toolBarControlsInTheTheme_data();
    void toolBarControlsInTheTheme();
    void logoOnEitherTheme_data();
    void logoOnEitherTheme();
    void smallWidgets();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestUtilsGui::init()
{
    QFile::remove(m_dir.filePath("config.ini"));
    AppConfig::instance()->load(m_dir.filePath("config.ini"));
    m_dialogs = ScriptedDialogHandler::install();
}

void TestUtilsGui::cleanup()
{
    m_dialogs.reset();
    AppConfig::free();
}

void TestUtilsGui::rememberedFolder()
{
    (*m_dialogs)->answerFile("/a/b/c.csv");
    QCOMPARE(getSaveFileName(nullptr, "Save", "x.csv", "*.csv"), QStringLiteral("/a/b/c.csv"));
    QCOMPARE((*m_dialogs)->fileRequests.at(0).startPath, QDir::homePath() + QDir::separator() + "x.csv");
    QCOMPARE((*m_dialogs)->fileRequests.at(0).kind, FileDialogRequest::Save);
    QCOMPARE(AppConfig::instance()->stringValue("fnamedialog/currentpath"), QStringLiteral("/a/b"));

    (*m_dialogs)->answerFile("/a/b/d.kvx");
    getOpenFileName(nullptr, "Open", "y.kvx", "*.kvx");
    QCOMPARE((*m_dialogs)->fileRequests.at(1).startPath,
             QStringLiteral("/a/b") + QDir::separator() + "y.kvx");
    QCOMPARE((*m_dialogs)->fileRequests.at(1).kind, FileDialogRequest::Open);
}

void TestUtilsGui::cancelledDialog()
{
    AppConfig::instance()->setValue("fnamedialog/currentpath", "/keep");
    QVERIFY(getOpenFileName(nullptr, "Open", "y", "*").isEmpty());
    QCOMPARE(AppConfig::instance()->stringValue("fnamedialog/currentpath"), QStringLiteral("/keep"));
    std::shared_ptr<FakeWriter> file = std::make_shared<FakeCsv>(nullptr);
    FakeWriter *before = file.get();
    const bool opened = openOutFile<FakeCsv, FakeExcel>(file, nullptr, "export");
    QVERIFY(!opened);
    QCOMPARE(file.get(), before);
    QTextDocument doc;
    saveToPDF(nullptr, "report", &doc);
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

void TestUtilsGui::exportFileKind_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("kind");
    QTest::newRow("xlsx capitals") << "/t/a.XLSX"
                                   << "xlsx";
    QTest::newRow("no extension") << "/t/a"
                                  << "csv";
    QTest::newRow("txt") << "/t/a.txt"
                         << "csv";
}

void TestUtilsGui::exportFileKind()
{
    QFETCH(QString, chosen);
    QFETCH(QString, kind);
    (*m_dialogs)->answerFile(chosen);
    std::shared_ptr<FakeWriter> file;
    const bool opened = openOutFile<FakeCsv, FakeExcel>(file, nullptr, "export");
    QVERIFY(opened);
    QCOMPARE(file->kind(), kind);
    QCOMPARE(file->opened, chosen);
    QCOMPARE((*m_dialogs)->fileRequests.at(0).caption, QStringLiteral("Export to CSV"));
    QCOMPARE((*m_dialogs)->fileRequests.at(0).filter,
             QStringLiteral("CSV files (*.csv);;Excel files (*.xlsx)"));
}

void TestUtilsGui::pdfName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "report"
                               << "report.pdf";
    QTest::newRow("upper-case suffix") << "report.PDF"
                                       << "report.PDF";
    QTest::newRow("other suffix") << "report.out"
                                  << "report.out";
}

void TestUtilsGui::pdfName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir dir;
    (*m_dialogs)->answerFile(dir.filePath(chosen));
    QTextDocument doc;
    doc.setHtml("<p>Hello PDF</p>");
    saveToPDF(nullptr, "base", &doc);
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    QFile pdf(dir.filePath(written));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // Readable as any new file is, and nothing else left in the folder.
    QFile probe(dir.filePath(QStringLiteral("probe")));
    QVERIFY(probe.open(QIODevice::WriteOnly));
    QCOMPARE(pdf.permissions(), probe.permissions());
    probe.close();
    probe.remove();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { written });
    QCOMPARE((*m_dialogs)->fileRequests.at(0).startPath.endsWith("base.pdf"), true);
    // A4 less 50 points each way.
    QVERIFY(qAbs(doc.pageSize().width() - (595.28 - 50)) < 1);
}

void TestUtilsGui::pdfNotWritten_data()
{
    QTest::addColumn<QString>("chosen");
    // Bytes the chosen file holds before; null: there is no such file.
    QTest::addColumn<QByteArray>("before");
    // How many bytes a file may take before every write fails, as on a full disk (-1: no limit).
    QTest::addColumn<int>("writesFail");
    // Whether the chosen path is there afterwards.
    QTest::addColumn<bool>("thereAfter");
    QTest::newRow("no such folder") << "missing/report.pdf" << QByteArray() << -1 << false;
    QTest::newRow("a folder of that name") << "folder.pdf" << QByteArray() << -1 << true;
    // The file made for the print is taken away again, not left behind empty.
    QTest::newRow("new file, print fails") << "report.pdf" << QByteArray() << 0 << false;
    // A file that was there before is the user's: it stays as it was, also when the print stops
    // part-way and what it wrote is no whole PDF.
    QTest::newRow("file there before, print fails") << "report.pdf" << QByteArray("old") << 0 << true;
    QTest::newRow("file there before, print stops part-way")
        << "report.pdf" << QByteArray("old") << 1024 << true;
}

// A chosen file that cannot be written is reported, naming it.
void TestUtilsGui::pdfNotWritten()
{
    QFETCH(QString, chosen);
    QFETCH(QByteArray, before);
    QFETCH(int, writesFail);
    QFETCH(bool, thereAfter);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    const QString path = dir.filePath(chosen);
    if (!before.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    (*m_dialogs)->answerFile(path);
    QTextDocument doc;
    doc.setHtml("<p>Hello PDF</p>");
    if (writesFail >= 0) {
#ifdef Q_OS_UNIX
        // No byte beyond the limit may be written to a file for the length of the save: opening
        // still works, every write past it fails (EFBIG, its signal ignored).
        rlimit saved {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit none = saved;
        none.rlim_cur = rlim_t(writesFail);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
        {
            const auto restore = qScopeGuard([&] {
                setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, oldHandler);
            });
            saveToPDF(nullptr, "base", &doc);
        }
#else
        QSKIP("Failing writes are made with a file size limit, which this platform lacks.");
#endif
    } else {
        saveToPDF(nullptr, "base", &doc);
    }
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    const MessageRequest request = (*m_dialogs)->messageRequests.first();
    QCOMPARE(request.kind, MessageRequest::Warning);
    QCOMPARE(request.title, QStringLiteral("Save as PDF"));
    QVERIFY2(request.text.contains(QDir::toNativeSeparators(path)), qPrintable(request.text));
    QCOMPARE(QFileInfo::exists(path), thereAfter);
    if (!before.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
    // Nothing half written is left beside it.
    const QStringList left = thereAfter && !before.isNull() ? QStringList { QFileInfo(path).fileName() }
                                                            : QStringList();
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), left);
}

void TestUtilsGui::pdfKeepsTheFileMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("022") << 022;
    QTest::newRow("027") << 027;
    QTest::newRow("077") << 077;
}

// The new PDF gets the permissions of any new file under the process's mask, and the mask is never
// changed meanwhile: a file another thread makes during the save gets the permissions it asked for
// less that same mask.
void TestUtilsGui::pdfKeepsTheFileMask()
{
#ifdef Q_OS_UNIX
    QFETCH(int, mask);
    QTemporaryDir dir;
    QTemporaryDir others;
    const QByteArray othersPath = QFile::encodeName(others.path());
    (*m_dialogs)->answerFile(dir.filePath(QStringLiteral("report.pdf")));
    QTextDocument doc;
    doc.setHtml("<p>Hello PDF</p>");
    const mode_t before = ::umask(mode_t(mask));
    g_madeDuringMaskChangeModes.clear();
    {
        const auto restore = qScopeGuard([&] {
            g_madeDuringMaskChange = nullptr;
            ::umask(before);
        });
        g_madeDuringMaskChange = othersPath.constData();
        saveToPDF(nullptr, "base", &doc);
    }
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath(QStringLiteral("report.pdf"))).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0666 & ~mask);
    for (const mode_t made : qAsConst(g_madeDuringMaskChangeModes))
        QCOMPARE(int(made), 0666 & ~mask);
#else
    QSKIP("File creation masks are a Unix matter.");
#endif
}

void TestUtilsGui::pdfThroughLinks_data()
{
    // Links, "name>target" each, made in this order in an empty folder with the folders "sub" and
    // "sub/deep"; the chosen name; the file that gets the PDF (empty: none, the save is refused);
    // what that file held before (null: nothing); files that hold "decoy", read-only, and stay so.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("decoys");
    QTest::newRow("link to a file") << QStringList { "link.pdf>real.pdf" } << "link.pdf"
                                    << "real.pdf" << QByteArray("old") << QStringList();
    QTest::newRow("link to a link") << QStringList { "link.pdf>real.pdf", "outer.pdf>link.pdf" }
                                    << "outer.pdf"
                                    << "real.pdf" << QByteArray("old") << QStringList();
    QTest::newRow("link into another folder") << QStringList { "link.pdf>sub/real.pdf" } << "link.pdf"
                                              << "sub/real.pdf" << QByteArray("old") << QStringList();
    QTest::newRow("link to no file yet") << QStringList { "link.pdf>new.pdf" } << "link.pdf"
                                         << "new.pdf" << QByteArray() << QStringList();
    QTest::newRow("links in a circle") << QStringList { "a.pdf>b.pdf", "b.pdf>a.pdf" } << "a.pdf"
                                       << "" << QByteArray() << QStringList();
    // The ".." of a link reached through a folder link leads up from the folder the folder link
    // leads to, not from the folder link's own place.
    QTest::newRow("link up from a linked folder")
        << QStringList { "deep>sub/deep", "sub/deep/link.pdf>../real.pdf" } << "deep/link.pdf"
        << "sub/real.pdf" << QByteArray("old") << QStringList();
    QTest::newRow("link up from a linked folder, a read-only file where its text leads")
        << QStringList { "deep>sub/deep", "sub/deep/link.pdf>../real.pdf" } << "deep/link.pdf"
        << "sub/real.pdf" << QByteArray("old") << QStringList { "real.pdf" };
    QTest::newRow("link up from a linked folder to no file yet")
        << QStringList { "deep>sub/deep", "sub/deep/link.pdf>../new.pdf" } << "deep/link.pdf"
        << "sub/new.pdf" << QByteArray() << QStringList();
    QTest::newRow("folder link up, then a link up")
        << QStringList { "sub/deep/up>..", "sub/link.pdf>../real.pdf" } << "sub/deep/up/link.pdf"
        << "real.pdf" << QByteArray("old") << QStringList { "sub/deep/real.pdf" };
    // The system does not go up out of a folder that is not there, so nothing is written.
    QTest::newRow("link up out of a missing folder")
        << QStringList { "link.pdf>missing/../out.pdf" } << "link.pdf"
        << "" << QByteArray() << QStringList();
}

// A chosen name that is a symbolic link stays that link; the file it leads to, as the system
// follows the links, gets the PDF.
void TestUtilsGui::pdfThroughLinks()
{
    QFETCH(QStringList, links);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, decoys);
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(folder.mkpath(QStringLiteral("sub/deep")));
    if (!before.isNull()) {
        QFile file(folder.filePath(written));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), qint64(before.size()));
    }
    for (const QString &decoy : decoys) {
        QFile file(folder.filePath(decoy));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("decoy"), qint64(5));
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(file.fileName()).constData(), 0444), 0);
    }
    QMap<QString, QString> targets;
    for (const QString &link : links) {
        const QStringList parts = link.split(QLatin1Char('>'));
        targets.insert(parts.at(0), parts.at(1));
        QCOMPARE(::symlink(QFile::encodeName(parts.at(1)).constData(),
                           QFile::encodeName(folder.filePath(parts.at(0))).constData()),
                 0);
    }
    (*m_dialogs)->answerFile(folder.filePath(chosen));
    QTextDocument doc;
    doc.setHtml("<p>Hello PDF</p>");
    {
#ifdef Q_OS_LINUX
        // Read-only files are so for the save also when the tests run as root.
        const NoPermissionOverride asAUser;
#endif
        saveToPDF(nullptr, "base", &doc);
    }

    if (written.isEmpty()) {
        QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
        QVERIFY((*m_dialogs)->messageRequests.first().text.contains(folder.filePath(chosen)));
    } else {
        const QList<MessageRequest> &messages = (*m_dialogs)->messageRequests;
        QVERIFY2(messages.isEmpty(), qPrintable(messages.isEmpty() ? QString() : messages.first().text));
        QFile pdf(folder.filePath(written));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QVERIFY(!QFileInfo(pdf.fileName()).isSymLink());
    }
    for (const QString &decoy : decoys) {
        QFile file(folder.filePath(decoy));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("decoy"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(file.fileName()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0444);
    }
    // Every link is still the same link, and nothing else is left in any folder.
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        QByteArray text(4096, '\0');
        const ssize_t length = ::readlink(QFile::encodeName(folder.filePath(it.key())).constData(),
                                          text.data(), size_t(text.size()));
        QVERIFY2(length > 0, qPrintable(it.key()));
        QCOMPARE(QFile::decodeName(text.left(int(length))), it.value());
    }
    QStringList expected = targets.keys() + decoys;
    if (!written.isEmpty())
        expected.append(written);
    expected.sort();
    QStringList found;
    QDirIterator walk(folder.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        if (entry.isSymLink() || !entry.isDir())
            found.append(folder.relativeFilePath(entry.filePath()));
    }
    found.sort();
    QCOMPARE(found, expected);
}

void TestUtilsGui::pdfInAFolderNotWritable_data()
{
    // What the chosen file holds before (null: there is none) and its permissions; whether the
    // PDF is written.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("written");
    QTest::newRow("a file the user may write") << QByteArray("old") << 0644 << true;
    QTest::newRow("a file the user may not write") << QByteArray("old") << 0444 << false;
    QTest::newRow("no file yet") << QByteArray() << 0 << false;
}

// No file can be made in the folder: a file the user may write is printed into in place, and where
// that cannot be done either the user is told and the file keeps what it held.
void TestUtilsGui::pdfInAFolderNotWritable()
{
#ifdef Q_OS_LINUX
    QFETCH(QByteArray, before);
    QFETCH(int, mode);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(folder.mkdir(QStringLiteral("locked")));
    const QString lockedPath = folder.filePath(QStringLiteral("locked"));
    const QString path = lockedPath + QStringLiteral("/report.pdf");
    if (!before.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), qint64(before.size()));
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(lockedPath).constData(), 0555), 0);
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(lockedPath).constData(), 0755); });
    (*m_dialogs)->answerFile(path);
    QTextDocument doc;
    doc.setHtml("<p>Hello PDF</p>");
    {
        const NoPermissionOverride asAUser;
        // The folder really takes no new file from this thread (also when the tests run as root).
        QFile probe(lockedPath + QStringLiteral("/probe"));
        QVERIFY2(!probe.open(QIODevice::WriteOnly), "a read-only folder took a new file");
        saveToPDF(nullptr, "base", &doc);
    }
    QCOMPARE(QDir(lockedPath).entryList(QDir::Files | QDir::System),
             before.isNull() ? QStringList() : QStringList { QStringLiteral("report.pdf") });
    if (written) {
        QVERIFY((*m_dialogs)->messageRequests.isEmpty());
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QVERIFY(pdf.readAll().trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
        const MessageRequest request = (*m_dialogs)->messageRequests.first();
        QCOMPARE(request.kind, MessageRequest::Warning);
        QVERIFY2(request.text.contains(QDir::toNativeSeparators(path)), qPrintable(request.text));
        if (!before.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }
#else
    QSKIP("Folders are made read-only to this thread with Linux capabilities.");
#endif
}

void TestUtilsGui::question_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("closed") << int(QMessageBox::Escape) << false;
}

void TestUtilsGui::question()
{
    QFETCH(int, answer);
    QFETCH(bool, yes);
    (*m_dialogs)->answerMessage(QMessageBox::StandardButton(answer));
    QCOMPARE(askQuestion(nullptr, "Title", "Really?"), yes);
    const MessageRequest request = (*m_dialogs)->messageRequests.at(0);
    QCOMPARE(request.kind, MessageRequest::Question);
    QCOMPARE(request.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(request.defaultButton, QMessageBox::NoButton);
    QCOMPARE(request.text, QStringLiteral("Really?"));
}

void TestUtilsGui::placement_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("expected");
    // Available area (0, 20, 800, 580): right 799, bottom 599.
    QTest::newRow("inside") << QRect(10, 30, 100, 100) << QPoint(10, 30);
    QTest::newRow("past right and bottom") << QRect(750, 550, 100, 100) << QPoint(699, 499);
    QTest::newRow("larger than the area") << QRect(10, 10, 1000, 1000) << QPoint(0, 20);
    QTest::newRow("above the top") << QRect(10, 0, 50, 50) << QPoint(10, 20);
}

void TestUtilsGui::placement()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(positionWindowFitDesktop(frame, QRect(0, 20, 800, 580)), expected);
    QCOMPARE(positionWindowFitDesktop(frame, QRect()), QPoint(0, 0));

    QWidget window;
    const QRect area = getActiveScreenRect(&window);
    QVERIFY(area.isNull()); // no native window yet
    QVERIFY(windowFitDesktop(&window, 10));
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = getActiveScreenRect(&window);
    QVERIFY(!screen.isNull());
    centerWindowOnDesktop(&window);
    QCOMPARE(window.frameGeometry().left(),
             screen.left() + (screen.width() - window.frameGeometry().width()) / 2);
    const QSize free = screen.size() - window.frameGeometry().size();
    QVERIFY(windowFitDesktop(&window, qMin(free.width(), free.height()) / 2 - 1));
    // Frame plus twice the margin equal to (or beyond) the available width does not fit.
    QVERIFY(!windowFitDesktop(&window, (free.width() + 1) / 2));
}

void TestUtilsGui::downloadIcon()
{
    QWidget widget;
    const QPixmap none = getDownloadIcon(&widget, 20, -5, true);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(downloadIconKey(20, true, 0), &cached));
    QCOMPARE(downloadIconKey(20, true, -5), QStringLiteral("__dicon_20_1_0"));
    QCOMPARE(downloadIconKey(16, false, 150), QStringLiteral("__dicon_16_0_100"));
    const QImage full = getDownloadIcon(&widget, 40, 150, false).toImage();
    const QImage empty = getDownloadIcon(&widget, 40, 0, false).toImage();
    // Full pie: a point left of the centre is green; with 0 % it is not.
    QCOMPARE(full.pixelColor(5, 20), ProgramColors::PLightGreen);
    QVERIFY(empty.pixelColor(5, 20) != ProgramColors::PLightGreen);
    QVERIFY(!none.isNull());
    const QImage quarter = getDownloadIcon(&widget, 40, 25, false).toImage();
    QCOMPARE(quarter.pixelColor(28, 10), ProgramColors::PLightGreen); // upper right
    QVERIFY(quarter.pixelColor(10, 10) != ProgramColors::PLightGreen); // upper left
    QCOMPARE(getDownloadIcon(&widget, 40, 25, false).cacheKey(),
             getDownloadIcon(&widget, 40, 25, false).cacheKey());
}

void TestUtilsGui::counterBadge()
{
    QPixmap base(40, 40);
    base.fill(Qt::white);
    base.setDevicePixelRatio(2.0);
    const QImage drawn = RenderCounter(base, 3, true, false).toImage();
    // Placed by the logical width (20): the badge ends at the right edge, not beyond it.
    auto isRed = [&drawn](int x, int y) {
        const QColor c = drawn.pixelColor(x, y);
        return c.red() > 200 && c.green() < 150;
    };
    QVERIFY(isRed(36, 4));
    QVERIFY(!isRed(2, 4));
    QVERIFY(!isRed(36, 38));

    QAction action;
    QPixmap plain(16, 16);
    plain.fill(Qt::blue);
    QTemporaryDir dir;
    QVERIFY(plain.save(dir.filePath("i.png")));
    setOnOffIconCounter(&action, dir.filePath("i.png"), QSize(16, 16), 0, true, true);
    QCOMPARE(action.icon().pixmap(16, 16).toImage().pixelColor(15, 0), QColor(Qt::blue));
    setOnOffIconCounter(&action, dir.filePath("i.png"), QSize(16, 16), 7, true, true);
    QVERIFY(action.icon().pixmap(16, 16).toImage().pixelColor(14, 2) != QColor(Qt::blue));
}

void TestUtilsGui::fontSizes()
{
    QFont pixels;
    pixels.setPixelSize(13);
    QCOMPARE(getFontPixelSize(pixels, nullptr), 13);
    QFont points;
    points.setPointSize(12);
    QCOMPARE(getFontPixelSize(points, nullptr), 16);
    QWidget widget;
    QCOMPARE(getFontPixelSize(points, &widget), 12 * widget.logicalDpiY() / 72);
    QCOMPARE(setupFontSize(&widget, 24).pointSize(), 24 * 72 / widget.logicalDpiY());

    QLabel label("one two three four five six");
    label.setWordWrap(true);
    label.setMargin(3);
    const QSize narrow = getLabelSize(&label, 40);
    const QSize wide = getLabelSize(&label, 1000);
    QVERIFY(narrow.height() > wide.height());
    QCOMPARE(wide.width(), 1000);
    const QPixmap grabbed = grabLabel(&label, 1000, 2.0);
    QCOMPARE(grabbed.width(), 2000);
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
}

void TestUtilsGui::toolBarOrder()
{
    QToolBar bar;
    QList<QAction *> actions;
    for (const char *key : { "a", "b", "c", "d" }) {
        QAction *action = bar.addAction(QString::fromLatin1(key));
        action->setProperty("key", QString::fromLatin1(key));
        actions << action;
    }
    int index = -1;
    QCOMPARE(getToolBarAction(&bar, "c", index), actions[2]);
    QCOMPARE(index, 2);
    QCOMPARE(getToolBarAction(&bar, "zz", index), nullptr);
    QCOMPARE(index, 4);
    QCOMPARE(getToolBarAction(&bar, 4), nullptr);

    actions[1]->setProperty("first", true);
    reorderToolBarActions(&bar, { { "d", true }, { "missing", true }, { "a", false }, { "c", true } });
    QStringList keys;
    for (QAction *a : bar.actions())
        keys << a->property("key").toString();
    // d to 0, a to 2, c to 3; then b (first) to the front.
    QCOMPARE(keys, QStringList({ "b", "d", "a", "c" }));
    QVERIFY(!actions[0]->isVisible());
    QCOMPARE(actions[0]->property("hidden").toBool(), true);
    QCOMPARE(actions[3]->property("hidden").toBool(), false);
}

void TestUtilsGui::toolBarOrderOfASharedKey()
{
    // Two actions of one key ("p" and "p2", as the two product pages) follow the one entry of
    // that key together, in their tool-bar order; the entries after it keep their order.
    QToolBar bar;
    QMap<QString, QAction *> actions;
    for (const char *name : { "a", "p", "b", "p2", "c" }) {
        QAction *action = bar.addAction(QString::fromLatin1(name));
        action->setProperty("key", QString::fromLatin1(name).left(1));
        actions.insert(QString::fromLatin1(name), action);
    }
    const auto names = [&bar] {
        QStringList result;
        for (QAction *action : bar.actions())
            result << action->text();
        return result;
    };
    reorderToolBarActions(&bar, { { "c", true }, { "p", false }, { "a", true }, { "b", true } });
    QCOMPARE(names(), QStringList({ "c", "p", "p2", "a", "b" }));
    for (const char *name : { "p", "p2" }) {
        QVERIFY(!actions.value(QString::fromLatin1(name))->isVisible());
        QVERIFY(actions.value(QString::fromLatin1(name))->property("hidden").toBool());
    }
    QVERIFY(!actions.value(QStringLiteral("a"))->property("hidden").toBool());

    reorderToolBarActions(&bar, { { "p", true }, { "b", true }, { "a", true }, { "c", true } });
    QCOMPARE(names(), QStringList({ "p", "p2", "b", "a", "c" }));
    for (const char *name : { "p", "p2" }) {
        QVERIFY(!actions.value(QString::fromLatin1(name))->property("hidden").toBool());
        QVERIFY(actions.value(QString::fromLatin1(name))->isVisible());
    }
}

void TestUtilsGui::separators()
{
    QToolBar bar;
    QList<QAction *> all;
    all << bar.addSeparator() << bar.addAction("a") << bar.addSeparator() << bar.addSeparator()
        << bar.addAction("b") << bar.addSeparator() << bar.addSeparator();
    removeEmptySeparatorsFromToolbar(&bar);
    QString shape;
    for (QAction *a : bar.actions()) {
        if (a->isVisible())
            shape += a->isSeparator() ? "|" : a->text();
    }
    QCOMPARE(shape, QStringLiteral("a|b"));
    restoreHiddenSeparatorsOnToolbar(&bar);
    for (QAction *a : all)
        QVERIFY(a->isVisible());
}

void TestUtilsGui::soloMenuClick()
{
    QMenu menu;
    QList<QAction *> items;
    for (int i = 0; i < 3; ++i) {
        QAction *a = menu.addAction(QString::number(i));
        a->setCheckable(true);
        a->setChecked(true);
        items << a;
    }
    menu.addSeparator();
    items[1]->setChecked(false); // the user unchecks one of a fully checked menu
    checkOnlyOneMenuAction(&menu, items[1]);
    QCOMPARE(items[0]->isChecked(), false);
    QCOMPARE(items[1]->isChecked(), true);
    QCOMPARE(items[2]->isChecked(), false);
    // One other entry unchecked: nothing changes.
    items[0]->setChecked(true);
    items[1]->setChecked(false);
    checkOnlyOneMenuAction(&menu, items[1]);
    QCOMPARE(items[0]->isChecked(), true);
    QCOMPARE(items[1]->isChecked(), false);
}

void TestUtilsGui::firstVisibleAction()
{
    QActionGroup group(nullptr);
    QAction hidden("h"), first("f"), second("s");
    for (QAction *a : { &hidden, &first, &second }) {
        a->setCheckable(true);
        group.addAction(a);
    }
    hidden.setVisible(false);
    second.setChecked(true);
    QSignalSpy triggered(&first, &QAction::triggered);
    QVERIFY(activateFirstvisibleAction({ &hidden, &first, &second }, true));
    QCOMPARE(triggered.count(), 0);
    QVERIFY(activateFirstvisibleAction({ &hidden, &first, &second }, false));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(first.isChecked());
    QVERIFY(!activateFirstvisibleAction({ &hidden }, false));
}

void TestUtilsGui::correctedToolBar()
{
    QToolBar bar;
    QAction *a = bar.addAction("a");
    QAction *b = bar.addAction("b");
    getActionButton(b)->setProperty("class", "left_border btn_small");
    QCOMPARE(addActionToToolBar(&bar, new QAction("c", &bar), "tabtoolbarbtn", Qt::ToolButtonTextOnly)
                 ->property("class")
                 .toString(),
             QStringLiteral("tabtoolbarbtn"));
    bar.show();
    correctToolBar(&bar, true);
    QCOMPARE(getActionButton(a)->property("class").toString(), QStringLiteral("left_border"));
    QCOMPARE(getActionButton(b)->property("class").toString(), QStringLiteral("btn_small"));
    // The menu of actions that do not fit takes the theme's colours, not a sheet of its own.
    QVERIFY(bar.styleSheet().isEmpty());
}

namespace {
// Pixels of `area` whose grey level is far from the background's: what the eye can pick out.
int pixelsStandingOut(const QImage &image, const QRect &area, const QColor &background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) >= 96)
                ++count;
    return count;
}
} // namespace

namespace {
// The rows of a test that runs in the light and in the dark theme.
void addThemeRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The theme manager with a desktop of the given appearance, set to the given theme by hand.
ThemeManager *themeSetByHand(bool desktopDark, bool dark)
{
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(desktopDark));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(dark);
    return theme;
}
} // namespace

void TestUtilsGui::overflowStandsOut_data()
{
    addThemeRows();
}

void TestUtilsGui::overflowStandsOut()
{
    QFETCH(bool, dark);
    ThemeManager *theme = themeSetByHand(dark, dark);

    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *bar = new QToolBar(&host);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(24, 24));
    layout->addWidget(bar);
    layout->addStretch();
    for (int i = 0; i < 20; ++i)
        bar->addAction(QStringLiteral("Tab number %1").arg(i));
    correctToolBar(bar, true);
    host.resize(640, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The tool bar's own extension button leads to the actions out of sight: its chevron alone,
    // at least as big as the bar's icons.
    QToolButton *more = toolBarOverflowButton(bar);
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    QCOMPARE(more->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY2(more->width() >= bar->iconSize().width() && more->height() >= bar->iconSize().height(),
             qPrintable(QStringLiteral("%1 x %2").arg(more->width()).arg(more->height())));

    // It stands out from the tool bar in either theme.
    const QImage shot = bar->grab().toImage();
    const QColor background = shot.pixelColor(1, 1);
    QCOMPARE(background.lightness() < 128, dark);
    const int standing = pixelsStandingOut(shot, more->geometry(), background);
    QVERIFY2(standing >= 60, qPrintable(QString::number(standing)));
    // The chevron is drawn in the theme's button text colour, not recoloured as a grey glyph.
    const QColor chevron = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    const QImage button = shot.copy(more->geometry());
    int chevronPixels = 0;
    int recoloured = 0;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x) {
            chevronPixels += button.pixel(x, y) == chevron.rgb() ? 1 : 0;
            recoloured += button.pixel(x, y) == QColor("#A6A6A6").rgb() ? 1 : 0;
        }
    QVERIFY2(chevronPixels >= 10, qPrintable(QString::number(chevronPixels)));
    QCOMPARE(recoloured, 0);

    // Painting it again and again leaves the pixmap cache as it was: a picture kept there before
    // (here a 64 KiB one, in a cache of 512 KiB) is still there after many paints.
    const int limit = QPixmapCache::cacheLimit();
    auto restoreLimit = qScopeGuard([limit] { QPixmapCache::setCacheLimit(limit); });
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(512);
    QPixmap kept(128, 128);
    kept.fill(Qt::darkCyan);
    QVERIFY(QPixmapCache::insert(QStringLiteral("kept before the paints"), kept));
    for (int i = 0; i < 1000; ++i)
        more->repaint();
    QPixmap found;
    QVERIFY(QPixmapCache::find(QStringLiteral("kept before the paints"), &found));

    // Its menu of the hidden actions is readable: text far from the menu's own background.
    QMenu *menu = more->menu();
    QVERIFY(menu);
    menu->popup(more->mapToGlobal(QPoint(0, more->height())));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(menu->actions().size() >= 5);
    const QImage list = menu->grab().toImage();
    const QColor menuBackground = list.pixelColor(list.width() - 3, list.height() / 2);
    const int readable = pixelsStandingOut(list, list.rect(), menuBackground);
    menu->close();
    QVERIFY2(readable >= 200, qPrintable(QString::number(readable)));
    theme->setDarkTheme(false);
}

void TestUtilsGui::overflowPointsTheReadingWay_data()
{
    // The window's own direction (none: it follows the program's), and the program's after the
    // tool bar was made, as a language chosen then turns it.
    QTest::addColumn<int>("window");
    QTest::addColumn<Qt::LayoutDirection>("program");
    QTest::newRow("program turned right to left") << -1 << Qt::RightToLeft;
    QTest::newRow("program turned left to right") << -1 << Qt::LeftToRight;
    QTest::newRow("left-to-right window, right-to-left program") << int(Qt::LeftToRight) << Qt::RightToLeft;
    QTest::newRow("right-to-left window, left-to-right program") << int(Qt::RightToLeft) << Qt::LeftToRight;
}

// The extension button keeps the themed chevron, pointing the way its window reads, whatever
// direction the program takes after the tool bar was made.
void TestUtilsGui::overflowPointsTheReadingWay()
{
    QFETCH(int, window);
    QFETCH(Qt::LayoutDirection, program);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QApplication::setLayoutDirection(program == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
    QMainWindow host;
    if (window >= 0)
        host.setLayoutDirection(Qt::LayoutDirection(window));
    auto *bar = host.addToolBar(QStringLiteral("bar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QPixmap square(24, 24);
    square.fill(Qt::darkCyan);
    for (int i = 0; i < 12; ++i)
        bar->addAction(QIcon(square), QStringLiteral("Action number %1").arg(i));
    markToolBarOverflow(bar);
    host.setCentralWidget(new QWidget);
    host.resize(600, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QApplication::setLayoutDirection(program);
    QCOMPARE(bar->layoutDirection(), window >= 0 ? Qt::LayoutDirection(window) : program);
    ToolBarOverflow::check(bar);
}

void TestUtilsGui::overflowSqueezesNoButton_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestUtilsGui::overflowSqueezesNoButton()
{
    // A recording window's tool bar in a long-worded language: buttons with their text, separators
    // and icon-only buttons. At no width may a shown button be narrower than its text and icon
    // need (an elided "Als Bil…eichern"), nor the overflow button cover a shown one.
    QFETCH(Qt::LayoutDirection, direction);
    QWidget host;
    host.setLayoutDirection(direction);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(&host);
    bar->setIconSize(QSize(24, 24));
    layout->addWidget(bar);
    layout->addStretch();
    QPixmap square(24, 24);
    square.fill(Qt::darkCyan);
    const QIcon icon(square);
    for (const QString &text : { QStringLiteral("Als Bild speichern"), QStringLiteral("Statistik") })
        addActionToToolBar(bar, bar->addAction(icon, text), QString(), Qt::ToolButtonTextBesideIcon);
    for (int group = 0; group < 4; ++group) {
        bar->addSeparator();
        for (int i = 0; i <= group % 3; ++i)
            bar->addAction(icon, QStringLiteral("Zoom %1.%2").arg(group).arg(i));
    }
    addActionToToolBar(bar, bar->addAction(icon, QStringLiteral("Ansicht")), QString(),
                       Qt::ToolButtonTextBesideIcon);
    correctToolBar(bar, false);
    host.resize(bar->sizeHint().width() + 40, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QToolButton *more = toolBarOverflowButton(bar);
    QVERIFY(more);

    int overflowing = 0;
    for (int width = bar->sizeHint().width() + 20; width >= bar->minimumSizeHint().width(); --width) {
        host.resize(width, 80);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QString at = QStringLiteral("at %1 px").arg(width);
        QVERIFY2(bar->width() <= width, qPrintable(at));
        const bool overflow = more->isVisible();
        overflowing += overflow ? 1 : 0;
        int shown = 0;
        for (QAction *action : bar->actions()) {
            QWidget *widget = bar->widgetForAction(action);
            if (!widget || !widget->isVisible())
                continue;
            ++shown;
            QVERIFY2(widget->width() >= widget->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 is %2 of %3 px %4")
                                    .arg(action->text())
                                    .arg(widget->width())
                                    .arg(widget->sizeHint().width())
                                    .arg(at)));
            QVERIFY2(bar->rect().contains(widget->geometry()),
                     qPrintable(action->text() + QLatin1Char(' ') + at));
            if (overflow)
                QVERIFY2(!widget->geometry().intersects(more->geometry()),
                         qPrintable(action->text() + QStringLiteral(" under the extension button ") + at));
        }
        QVERIFY2(shown > 0, qPrintable(at));
        if (overflow) {
            QVERIFY2(bar->rect().contains(more->geometry()), qPrintable(at));
            QVERIFY2(more->width() >= more->sizeHint().width() - 2, qPrintable(at));
        }
    }
    QVERIFY(overflowing > 100);
}

void TestUtilsGui::toolBarControlsInTheTheme_data()
{
    addThemeRows();
}

// A tool bar with an extension button has a style of its own over another base style; a combo box's
// drop-down arrow and a check box's box on it are still the theme's pictures, as beside it.
void TestUtilsGui::toolBarControlsInTheTheme()
{
    QFETCH(bool, dark);
    ThemeManager *theme = themeSetByHand(dark, dark);
    auto lightAgain = qScopeGuard([theme] { theme->setDarkTheme(false); });

    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *bar = new QToolBar(&host);
    layout->addWidget(bar);
    auto *besideBox = new QComboBox;
    auto *besideCheck = new QCheckBox(QStringLiteral("Beside"));
    layout->addWidget(besideBox);
    layout->addWidget(besideCheck);
    auto *barBox = new QComboBox;
    auto *barCheck = new QCheckBox(QStringLiteral("Beside"));
    for (QComboBox *box : { besideBox, barBox }) {
        box->addItems({ QStringLiteral("One"), QStringLiteral("Two") });
        box->setFixedSize(120, 26);
    }
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Action number %1").arg(i));
    bar->addWidget(barBox);
    bar->addWidget(barCheck);
    correctToolBar(bar, true);
    QVERIFY(bar->style() != QApplication::style());
    host.resize(900, 160);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    auto arrowBox = [](QComboBox *box) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_All;
        const QRect button = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        return QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(12, 12), button);
    };
    auto indicatorBox = [](QCheckBox *check) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    };
    const QImage besideArrow = besideBox->grab().toImage().copy(arrowBox(besideBox));
    QCOMPARE(barBox->grab().toImage().copy(arrowBox(barBox)), besideArrow);
    // The arrow is drawn at all: pixels of the picture's stroke stand out from the box's background.
    QVERIFY(besideArrow.pixelColor(0, 0) != besideArrow.pixelColor(6, 7));
    QCOMPARE(barCheck->grab().toImage().copy(indicatorBox(barCheck)),
             besideCheck->grab().toImage().copy(indicatorBox(besideCheck)));

    // Each window corrects its tool bar again after every file it loads: the bar keeps its one
    // style, and its buttons are not styled anew.
    const QStyle *barStyle = bar->style();
    for (int i = 0; i < 3; ++i)
        correctToolBar(bar, true);
    QCOMPARE(bar->findChildren<QProxyStyle *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(bar->style(), barStyle);
    QCOMPARE(barBox->grab().toImage().copy(arrowBox(barBox)), besideArrow);
}

void TestUtilsGui::logoOnEitherTheme_data()
{
    addThemeRows();
}

void TestUtilsGui::logoOnEitherTheme()
{
    QFETCH(bool, dark);
    ThemeManager *theme = themeSetByHand(dark, !dark);
    QLabel label;
    showToolBarLogo(&label);
    theme->setDarkTheme(dark);
    // The label follows the switch; the wordmark (right of the glowing fingertip) reads on the
    // tool bar's background of the theme.
    const QImage logo = label.pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!logo.isNull());
    QCOMPARE(logo, toolBarLogo().toImage());
    const QColor background = QApplication::palette().color(QPalette::Window);
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = logo.width() * 2 / 5; x < logo.width(); ++x) {
            const QColor pixel = logo.pixelColor(x, y);
            if (pixel.alpha() < 250)
                continue;
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
            ++count;
        }
    QVERIFY(count > 50);
    const QColor wordmark = QColor::fromRgbF(red / count, green / count, blue / count);
    const double contrast = contrastRatio(wordmark, background);
    QVERIFY2(contrast >= 4.5, qPrintable(wordmark.name() + QLatin1Char(' ') + background.name()));
    theme->setDarkTheme(false);
}

void TestUtilsGui::smallWidgets()
{
    QComboBox combo;
    QCOMPARE(findIndexForComboData(&combo, 5), -1);
    combo.addItem("x", 3);
    combo.addItem("y", 5);
    QCOMPARE(findIndexForComboData(&combo, 5), 1);

    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    QPointer<QLabel> kept = new QLabel("kept", &host);
    auto *inner = new QVBoxLayout;
    inner->addWidget(kept);
    layout->addLayout(inner);
    QPointer<QLabel> removed = new QLabel("gone");
    layout->addWidget(removed);
    clearLayout(layout, false);
    QCOMPARE(layout->count(), 0);
    QVERIFY(kept);
    QVERIFY(removed);
    layout->addWidget(removed);
    clearLayout(layout, true);
    QVERIFY(!removed);

    QSplitter splitter(Qt::Vertical);
    splitter.addWidget(new QLabel("1"));
    splitter.addWidget(new QLabel("2"));
    decorateSplitter(&splitter);
    QCOMPARE(splitter.handleWidth(), 7);
    decorateSplitterHandle(&splitter, 1);
    const QList<QFrame *> grips = splitter.handle(1)->findChildren<QFrame *>();
    QCOMPARE(grips.size(), 3);
    QCOMPARE(grips.first()->size(), QSize(30, 1));

    QTabWidget tabs;
    auto *page = new QWidget;
    tabs.addTab(new QWidget, "a");
    tabs.addTab(page, "b");
    hideTab(&tabs, page);
    QCOMPARE(tabs.count(), 1);
    delete page;

    QLabel text("t");
    setTextColor(&text, Qt::red);
    QCOMPARE(text.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::red));
}

void TestUtilsGui::menuFrameInside_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("40 x 30") << QSize(40, 30);
    QTest::newRow("3 x 3") << QSize(3, 3);
}

// The pop-ups' outline lies on the widget's outermost pixels on all four sides, none outside.
void TestUtilsGui::menuFrameInside()
{
    QFETCH(QSize, size);
    QWidget widget;
    widget.resize(size);
    QPalette palette = widget.palette();
    const QColor frame(0x12, 0x34, 0x56);
    palette.setColor(QPalette::Light, frame);
    widget.setPalette(palette);
    // One pixel more on each side shows anything drawn past the widget.
    QImage image(size + QSize(2, 2), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(1, 1);
        drawMenuFrame(painter, &widget);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool outside = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            const bool edge
                = !outside && (x == 1 || y == 1 || x == image.width() - 2 || y == image.height() - 2);
            QVERIFY2(
                image.pixelColor(x, y) == (edge ? frame : QColor(Qt::white)),
                qPrintable(
                    QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name())));
        }
}

QTEST_MAIN(TestUtilsGui)
#include "tst_utilsgui.moc"
