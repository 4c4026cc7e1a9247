// The frame every result window shares, over a full scan the stand-in server computed: default
// file names, the tool bar it finds and puts into the viewer's panel at the program's icon size,
// and saving under the wait cursor.

#include "appconfig.h"
#include "appenginewidgets.h"
#include "datafile.h"
#include "expwindow.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "viewerscans.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A result window whose tool bar sits two levels down, named as the caller says.
class ToolBarWindow : public ExpWindow
{
public:
    // Nests the tool bar as window, inner widget, tool bar, so a search through the window's
    // direct children alone would miss it.
    explicit ToolBarWindow(const QString &toolBarName)
    {
        auto *layout = new QVBoxLayout(this);
        auto *inner = new QWidget(this);
        layout->addWidget(inner);
        auto *innerLayout = new QVBoxLayout(inner);
        toolBar = new QToolBar(inner);
        toolBar->setObjectName(toolBarName);
        // 40 differs from both sizes in initTopPanel_data(), 16 and 24, so a bar that was resized
        // and a bar that was left alone can be told apart.
        toolBar->setIconSize(QSize(40, 40));
        for (int i = 0; i < 3; ++i)
            toolBar->addAction(QStringLiteral("Tab %1").arg(i));
        innerLayout->addWidget(toolBar);
    }
    // Belongs to its parent widget, not to this pointer. That is first the inner widget and, after
    // initTopPanel(), the panel, so the bar then dies with the panel.
    QToolBar *toolBar = nullptr;
};

// QIcon has no comparison of its own, so the icon is drawn at a fixed size and pixel format; two
// results are then equal only if their pixels are.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestExpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void defaultSaveFileName_data();
    void defaultSaveFileName();
    void plainWindow();
    void initTopPanel_data();
    void initTopPanel();
    void toolBarOfAnotherName();
    void saveFile();

private:
    ServerFixture m_server;
    // Holds the settings, the scan and the copies written by saveFile(), and is removed together
    // with the test object.
    QTemporaryDir m_dir;
    // Path of the scan, set once in initTestCase(). The tests share the file, so a test that saves
    // must first give its document another file name.
    QString m_scan;
};

void TestExpWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before the engine widgets are made below, so that the settings in force are those
    // of the temporary folder and not the user's.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(m_server.start());
    m_scan = m_server.saveFullScan(m_dir.path(), QStringLiteral("Ann"), 1);
    // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // with an empty path.
    QVERIFY(!m_scan.isEmpty());
    AppEngineWidgets::instance();
}

void TestExpWindow::cleanupTestCase()
{
    AppEngineWidgets::free();
}

// The expected name is the creation time, then " - " and the person's name if there is one, a
// blank and the suffix if given, and a dot and the extension if given. An empty part takes its
// separator with it: no name and "png" give "2019-04-02 09_05.png".
void TestExpWindow::defaultSaveFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("picture") << "Ann"
                             << "png"
                             << ""
                             << "2019-04-02 09_05 - Ann.png";
    QTest::newRow("no person name") << ""
                                    << "png"
                                    << ""
                                    << "2019-04-02 09_05.png";
    QTest::newRow("music with suffix") << "Ann"
                                       << "mp3"
                                       << "(music)"
                                       << "2019-04-02 09_05 - Ann (music).mp3";
    QTest::newRow("bare") << "Ann"
                          << ""
                          << ""
                          << "2019-04-02 09_05 - Ann";
    QTest::newRow("suffix without extension") << ""
                                              << ""
                                              << "(all)"
                                              << "2019-04-02 09_05 (all)";
}

void TestExpWindow::defaultSaveFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    DataFile document;
    QVERIFY(document.load(m_scan));
    // The document gets UTC while the expected name holds local time. Two hours east of UTC, 09:05
    // is handed over as 07:05 and must still come out as 09_05, so the rows hold in any time zone.
    document.setCreated(QDateTime(QDate(2019, 4, 2), QTime(9, 5), Qt::LocalTime).toUTC());
    document.setUserName(name);
    ExpWindow window;
    // Without a document there is no date to build on, so the name is empty whatever extension and
    // suffix are asked for.
    QCOMPARE(window.getDefaultSaveFileName(extension, suffix), QString());
    QVERIFY(window.loadFile(&document));
    QCOMPARE(window.getDefaultSaveFileName(extension, suffix), expected);
}

void TestExpWindow::plainWindow()
{
    // The window keeps a pointer to this object, not a copy. Declared before the window, it is
    // destroyed after it.
    DataFile document;
    QVERIFY(document.load(m_scan));
    QWidget viewer;
    ExpWindow window(nullptr, &viewer);
    QCOMPARE(window.hostWidget(), &viewer);
    QVERIFY(!window.document());
    QVERIFY(!window.getToolbarWidget());
    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    window.initTopPanel(layout);
    // A window without a tool bar must leave the panel's layout untouched, with no empty item in
    // it.
    QCOMPARE(layout->count(), 0);
    QVERIFY(window.loadFile(&document));
    QCOMPARE(window.document(), &document);
    QCOMPARE(window.getUpdatedDataToServer(), QString());

    // Both ways of telling the change reach a listener; the plain form carries no sender.
    QSignalSpy changed(&window, &ExpWindow::expDataChanged);
    emit window.expDataChanged();
    emit window.expDataChanged(&window);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).value<ExpWindow *>(), nullptr);
    QCOMPARE(changed.at(1).at(0).value<ExpWindow *>(), &window);
}

void TestExpWindow::initTopPanel_data()
{
    QTest::addColumn<bool>("largeIcons");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("small icons") << false << QSize(16, 16);
    QTest::newRow("large icons") << true << QSize(24, 24);
}

void TestExpWindow::initTopPanel()
{
    QFETCH(bool, largeIcons);
    QFETCH(QSize, iconSize);
    // initTopPanel() reads this setting when it is called, so it has to be set first.
    AppEngineWidgets::instance()->setLargeIcons(largeIcons);
    ToolBarWindow window(QStringLiteral("mainToolBar"));
    QCOMPARE(window.getToolbarWidget(), window.toolBar);
    // Qt creates this button inside each QToolBar under this internal object name; the bar offers
    // no public access to it.
    auto *extension = window.toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(extension);
    // Taken before initTopPanel() runs, as the later check needs Qt's own icon to compare with.
    const QImage before = iconImage(extension->icon());
    QVERIFY(extension->text().isEmpty());

    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    window.initTopPanel(layout);
    QCOMPARE(window.toolBar->iconSize(), iconSize);
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), window.toolBar);
    // Adding the bar to the layout also changes its parent, which takes it out of the window's
    // widget tree.
    QCOMPARE(window.toolBar->parentWidget(), &panel);
    // The tool bar's extension button is made to be seen: a chevron of its own, no word beside it.
    QVERIFY(iconImage(extension->icon()) != before);
    QVERIFY(extension->text().isEmpty());
    QCOMPARE(extension->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The instance is shared by the tests, so the setting goes back to small icons for those that
    // follow.
    AppEngineWidgets::instance()->setLargeIcons(false);
}

// The counterpart of initTopPanel(): the same widget tree under another object name, which shows
// that the bar is recognised by its name and not by its type.
void TestExpWindow::toolBarOfAnotherName()
{
    ToolBarWindow window(QStringLiteral("resultsToolBar"));
    QVERIFY(!window.getToolbarWidget());
    QWidget panel;
    auto *layout = new QVBoxLayout(&panel);
    window.initTopPanel(layout);
    QCOMPARE(layout->count(), 0);
    QCOMPARE(window.toolBar->iconSize(), QSize(40, 40));
}

void TestExpWindow::saveFile()
{
    // Held for the whole test, so that a message box raised by a failing save would be recorded
    // here instead of blocking the run.
    auto dialogs = ScriptedDialogHandler::install();
    ExpWindow window;
    QVERIFY(!window.saveFile());

    DataFile document;
    QVERIFY(document.load(m_scan));
    QVERIFY(window.loadFile(&document));
    const QString copy = m_dir.filePath(QStringLiteral("copy.kvx"));
    // The document still carries the path of the shared scan. Renaming it before the save sends
    // the write to the copy and keeps the scan intact.
    document.setFileName(copy);
    document.setComments(QStringLiteral("written by the window"));
    QVERIFY(window.saveFile());
    // Qt keeps override cursors on a stack, so a null cursor here means that the wait cursor set
    // for the save was taken off again.
    QVERIFY(!QApplication::overrideCursor());
    DataFile reread;
    QVERIFY(reread.load(copy));
    QCOMPARE(reread.comments(), QStringLiteral("written by the window"));
    QCOMPARE(reread.userName(), QStringLiteral("Ann"));

    // A file that cannot be written: false, no message from the frame, the cursor back.
    document.setFileName(m_dir.filePath(QStringLiteral("no such folder/copy.kvx")));
    QVERIFY(!window.saveFile());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
}

QTEST_MAIN(TestExpWindow)
#include "tst_expwindow.moc"
