/*
 * Drives the log viewer window, and the password prompt that stands in front of it, the way a user
 * would. init points the shared DebugLogger at a fresh temporary folder, so a test that needs a
 * log writes it with writeLog first and creates the ViewLogsWindow afterwards. Dialogs are
 * answered from a queue in the ScriptedDialogHandler, which has to be filled before the call that
 * opens the dialog. Child widgets are looked up by object name, so renaming one in the form breaks
 * the tests that use it. DebugLogger and AppConfig outlive a single test, and whatever is changed
 * there has to be set again or removed.
 */
#include "appconfig.h"
#include "debuginfoactions.h"
#include "debuglogger.h"
#include "formhandlers.h"
#include "logviewer.h"
#include "programlook.h"
#include "screenwalk.h"
#include "scripteddialoghandler.h"
#include "viewlogswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

namespace {

// Pads the second to two digits, so stamp(1) gives "2026-12-14 10:00:01:000|". Callers with more
// than sixty lines pass i % 60 to keep the prefix at one length.
QString stamp(int second)
{
    return QStringLiteral("2026-12-14 10:00:%1:000|").arg(second, 2, 10, QLatin1Char('0'));
}

// Answers the access-code prompt with the given entry and records how the prompt looked.
struct CodeEntry
{
    QString title;
    QString label;
    // Starts as Normal, which differs from the expected Password, so a prompt that was never shown
    // fails the comparison.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
};

// Returns the callback for answerDialog; it only fills in the text, while accepting or cancelling
// is the separate first argument of answerDialog. The code is copied into the lambda, but seen
// stays a bare pointer, so the CodeEntry has to live until the prompt has been answered.
std::function<void(QDialog *)> typeCode(const QString &code, CodeEntry *seen)
{
    return [code, seen](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        // A failing QVERIFY returns from this lambda only; the test that queued it runs on with
        // seen unfilled.
        QVERIFY(input);
        seen->title = input->windowTitle();
        seen->label = input->labelText();
        seen->echo = input->textEchoMode();
        input->setTextValue(code);
    };
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row. A
// slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestViewLogsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensCurrentLog();
    void missingLogOpensEmpty();
    void searchControls();
    void quickNavigation();
    void clearAll_data();
    void clearAll();
    void accessCode_data();
    void accessCode();
    void accessCodeAskedOncePerWindow();
    void accessCodeFromSettings();
    void saveDebugInfo();
    void formHandlers();
    void rightToLeftLinesBeginInView_data();
    void rightToLeftLinesBeginInView();

private:
    void writeLog(const QStringList &lines);

    // Replaced by init, which removes the previous folder with its files; until then the files of
    // a finished test stay on disk, also during cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestViewLogsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The logger is a shared instance and would otherwise keep the path of the previous test,
    // whose folder the assignment above has just removed.
    DebugLogger::instance()->setLogPath(m_dir->filePath(QStringLiteral("logs")));
}

// Deletes the viewers a test left open, such as the two of accessCodeAskedOncePerWindow or one
// behind a failed check. Windows on a test's stack are already gone by now, so they are not
// deleted twice.
void TestViewLogsWindow::cleanup()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<ViewLogsWindow *>(window))
            delete window;
    }
}

// Replaces the current log with the given lines, each ended by a newline. The last newline adds an
// empty block in the viewer, so three lines show as four blocks. The file is closed on return,
// which puts the text on disk before a window reads it.
void TestViewLogsWindow::writeLog(const QStringList &lines)
{
    QFile file(DebugLogger::instance()->getLogName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

void TestViewLogsWindow::opensCurrentLog()
{
    writeLog({ stamp(1) + QString(25, QLatin1Char('-')), stamp(1) + QStringLiteral("Start Lumetra!"),
               stamp(2) + QStringLiteral("Calibration started") });
    // Created on the heap because the window deletes itself on close; the QPointer turns null when
    // that happens.
    QPointer<ViewLogsWindow> window = new ViewLogsWindow;
    QCOMPARE(window->objectName(), QStringLiteral("ViewLogsWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("View logs"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    LogViewer *view = window->logView();
    QCOMPARE(view->document()->blockCount(), 4);
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(view->logFolder(), DebugLogger::instance()->getLogPath());
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("QuickNavCombo"));
    // Three log lines give two entries, and an entry may carry its own wording: "Start
    // application" stands nowhere in the log, only its time stamp does.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), stamp(1) + QStringLiteral("Start application"));
    QCOMPARE(combo->maxVisibleItems(), 20);
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("SearchEdit"))->placeholderText(),
             QStringLiteral("Type to search..."));

    // The window shows the file as it was when it opened.
    DebugLogger::instance()->write(QStringLiteral("written later"));
    QVERIFY(!view->toPlainText().contains(QStringLiteral("written later")));

    window->close();
    // Qt deletes a closed window through deleteLater, so the pointer turns null only once events
    // have been processed.
    QTRY_VERIFY(window.isNull());
}

void TestViewLogsWindow::missingLogOpensEmpty()
{
    // The result is not checked, because a file that was never there serves the test just as well.
    QFile::remove(DebugLogger::instance()->getLogName());
    ViewLogsWindow window;
    // A window on the stack must not be deleted by Qt when it closes, so the attribute is switched
    // off here and in the tests below.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.logView()->toPlainText().isEmpty());
    QCOMPARE(window.findChild<QComboBox *>(QStringLiteral("QuickNavCombo"))->count(), 0);
}

void TestViewLogsWindow::searchControls()
{
    writeLog({ stamp(1) + QStringLiteral("Device Ready"), stamp(2) + QStringLiteral("device ready"),
               stamp(3) + QStringLiteral("devices") });
    ViewLogsWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LogViewer *view = window.logView();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("SearchEdit"));
    auto *down = window.findChild<QToolButton *>(QStringLiteral("SearchDownButton"));
    auto *up = window.findChild<QToolButton *>(QStringLiteral("SearchUpButton"));
    auto *caseCheck = window.findChild<QCheckBox *>(QStringLiteral("CaseSensitiveCheck"));
    auto *wordsCheck = window.findChild<QCheckBox *>(QStringLiteral("WholeWordsCheck"));

    edit->setText(QStringLiteral("device"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(view->textCursor().blockNumber(), 0);
    QCOMPARE(view->textCursor().selectedText(), QStringLiteral("Device"));

    caseCheck->setChecked(true);
    down->click();
    QCOMPARE(view->textCursor().blockNumber(), 1);
    down->click();
    QCOMPARE(view->textCursor().blockNumber(), 2);

    wordsCheck->setChecked(true);
    up->click(); // backward, whole word: "devices" does not count
    QCOMPARE(view->textCursor().blockNumber(), 1);
    up->click(); // wraps past the top to the end, then finds the same line again
    QCOMPARE(view->textCursor().blockNumber(), 1);
}

void TestViewLogsWindow::quickNavigation()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << stamp(i % 60) + QStringLiteral("line %1").arg(i);
    lines[150] = stamp(9) + QStringLiteral("Calibration complete");
    writeLog(lines);
    ViewLogsWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("QuickNavCombo"));
    QCOMPARE(combo->count(), 1);
    // The only entry may already be current, and a combo box reports no change when it is set to
    // the same index. Going through -1 makes the next call a real change.
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(0);
    QCOMPARE(window.logView()->textCursor().blockNumber(), 150);
}

void TestViewLogsWindow::clearAll_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("yes clears") << int(QMessageBox::Yes) << true;
    QTest::newRow("no keeps everything") << int(QMessageBox::No) << false;
}

void TestViewLogsWindow::clearAll()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);

    writeLog({ stamp(1) + QString(25, QLatin1Char('-')), stamp(2) + QStringLiteral("entry") });
    QFile old(DebugLogger::instance()->getLogPath() + QStringLiteral("debug_old.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Six bytes, written without text translation; the last check of the test counts them.
    old.write("older\n");
    old.close();
    // Taken before the window exists, so anything the window added to the log while opening would
    // show up in the "no" row.
    const qint64 sizeBefore = QFileInfo(DebugLogger::instance()->getLogName()).size();

    // The answer has to be queued before the click, because click() runs the whole action,
    // question included, before it returns.
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerMessage(QMessageBox::StandardButton(answer));
    ViewLogsWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString textBefore = window.logView()->toPlainText();
    window.findChild<QToolButton *>(QStringLiteral("ClearAllButton"))->click();

    QCOMPARE((*dialogs)->messageRequests.size(), 1);
    const MessageRequest request = (*dialogs)->messageRequests.first();
    QCOMPARE(request.kind, MessageRequest::Question);
    QCOMPARE(request.title, QStringLiteral("View logs"));
    QCOMPARE(request.text, QStringLiteral("Clear all?"));
    QCOMPARE(request.buttons, QMessageBox::Yes | QMessageBox::No);

    auto *combo = window.findChild<QComboBox *>(QStringLiteral("QuickNavCombo"));
    if (cleared) {
        // The file, the text, the event list and the combo box are checked one by one, since
        // clearing one does not by itself empty the others.
        QCOMPARE(QFileInfo(DebugLogger::instance()->getLogName()).size(), 0);
        QVERIFY(window.logView()->toPlainText().isEmpty());
        QVERIFY(window.logView()->getEvents().isEmpty());
        QCOMPARE(combo->count(), 0);
    } else {
        QCOMPARE(QFileInfo(DebugLogger::instance()->getLogName()).size(), sizeBefore);
        QCOMPARE(window.logView()->toPlainText(), textBefore);
        QCOMPARE(combo->count(), 1);
    }
    // Only the current file is emptied.
    QCOMPARE(QFileInfo(old).size(), 6);
}

void TestViewLogsWindow::accessCode_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("opens");

    // Until a site sets its own code, the shipped one opens the viewer.
    QTest::newRow("shipped code") << QStringLiteral("qk7351") << true << true;
    // Takes the code from defaultAccessCode, so these rows follow a change there, while the row
    // above pins the literal text.
    QTest::newRow("right code") << DebugInfoActions::defaultAccessCode() << true << true;
    // Blanks around the entry are dropped before the comparison, but case counts, as the row with
    // toUpper shows.
    QTest::newRow("right code with blanks")
        << "  " + DebugInfoActions::defaultAccessCode() + "\t" << true << true;
    QTest::newRow("wrong code") << "guess" << true << false;
    QTest::newRow("code in other case") << DebugInfoActions::defaultAccessCode().toUpper() << true << false;
    QTest::newRow("empty entry") << "" << true << false;
    // The text is right but the dialog is rejected, so this row shows that cancelling wins over
    // what was typed.
    QTest::newRow("cancelled") << DebugInfoActions::defaultAccessCode() << false << false;
}

void TestViewLogsWindow::accessCode()
{
    QFETCH(QString, entry);
    QFETCH(bool, accept);
    QFETCH(bool, opens);

    writeLog({ stamp(1) + QStringLiteral("entry") });
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Lumetra main"));
    auto dialogs = ScriptedDialogHandler::install();
    CodeEntry seen;
    (*dialogs)->answerDialog(accept ? QDialog::Accepted : QDialog::Rejected, typeCode(entry, &seen));

    DebugInfoActions actions;
    // The result is null when the code is refused or the prompt cancelled, otherwise it is the
    // open viewer.
    QPointer<ViewLogsWindow> viewer = actions.viewDebugInfo(&mainWindow);
    QCOMPARE(seen.title, QStringLiteral("Lumetra main"));
    QCOMPARE(seen.label, QStringLiteral("Please enter password"));
    QCOMPARE(seen.echo, QLineEdit::Password);
    QCOMPARE(!viewer.isNull(), opens);
    // Unlocking and opening go together; a refused attempt has to leave the object locked, so that
    // the next call asks again.
    QCOMPARE(actions.isUnlocked(), opens);
    if (viewer) {
        // Without a parent the viewer is not deleted along with the main window and depends on its
        // own deletion on close. Being application modal, it still blocks the main window.
        QVERIFY(!viewer->parentWidget());
        QCOMPARE(viewer->windowModality(), Qt::ApplicationModal);
        // Tested as a flag, because the state may also hold others, such as the active one.
        QVERIFY(viewer->windowState() & Qt::WindowMaximized);
        QVERIFY(viewer->isVisible());
        viewer->close();
        QTRY_VERIFY(viewer.isNull());
    }
}

// The unlock is kept in the DebugInfoActions object, not in the main window passed to it. Three
// calls on the first object bring two prompts, one refused and one accepted; a second object with
// the same main window prompts again.
void TestViewLogsWindow::accessCodeAskedOncePerWindow()
{
    writeLog({ stamp(1) + QStringLiteral("entry") });
    QWidget mainWindow;
    auto dialogs = ScriptedDialogHandler::install();
    CodeEntry seen;
    (*dialogs)->answerDialog(QDialog::Accepted, typeCode(QStringLiteral("wrong"), &seen));
    (*dialogs)->answerDialog(QDialog::Accepted, typeCode(DebugInfoActions::defaultAccessCode(), &seen));

    DebugInfoActions actions;
    QVERIFY(!actions.viewDebugInfo(&mainWindow));
    QPointer<ViewLogsWindow> first = actions.viewDebugInfo(&mainWindow);
    QVERIFY(first);
    // The first viewer is still open, and the call makes another one instead of returning it.
    QPointer<ViewLogsWindow> second = actions.viewDebugInfo(&mainWindow);
    QVERIFY(second);
    QVERIFY(first != second);
    QCOMPARE((*dialogs)->dialogs.size(), 2);

    // Another main window asks again.
    DebugInfoActions other;
    // Both queued answers are used up, and an unanswered prompt counts as refused.
    QVERIFY(!other.viewDebugInfo(&mainWindow));
    QCOMPARE((*dialogs)->dialogs.size(), 3);
}

void TestViewLogsWindow::accessCodeFromSettings()
{
    // The file does not exist in the fresh folder, so the settings start without a site code, and
    // loading still counts as done.
    AppConfig::instance()->load(m_dir->filePath(QStringLiteral("config.ini")));
    QVERIFY(AppConfig::instance()->isLoaded());
    QCOMPARE(DebugInfoActions::accessCode(), DebugInfoActions::defaultAccessCode());

    AppConfig::instance()->setValue(DebugInfoActions::accessCodeKey(), QStringLiteral("site-code-42"));
    // The setting is read at each call, so a new code takes effect without a reload.
    QCOMPARE(DebugInfoActions::accessCode(), QStringLiteral("site-code-42"));
    QWidget mainWindow;
    auto dialogs = ScriptedDialogHandler::install();
    CodeEntry seen;
    (*dialogs)->answerDialog(QDialog::Accepted, typeCode(DebugInfoActions::defaultAccessCode(), &seen));
    (*dialogs)->answerDialog(QDialog::Accepted, typeCode(QStringLiteral("site-code-42"), &seen));
    DebugInfoActions actions;
    QVERIFY(!actions.viewDebugInfo(&mainWindow)); // the built-in code no longer opens it
    QVERIFY(actions.viewDebugInfo(&mainWindow));

    // An emptied setting falls back to the built-in code, never to "no code".
    AppConfig::instance()->setValue(DebugInfoActions::accessCodeKey(), QString());
    QCOMPARE(DebugInfoActions::accessCode(), DebugInfoActions::defaultAccessCode());
    // AppConfig lives on after this test; removing the key gives later tests the built-in code
    // again.
    AppConfig::instance()->remove(DebugInfoActions::accessCodeKey());
}

void TestViewLogsWindow::saveDebugInfo()
{
    QWidget mainWindow;
    // No file answer is queued for the first request, which the handler treats as a cancelled
    // dialog.
    auto dialogs = ScriptedDialogHandler::install();

    // Cancelled: no name.
    QVERIFY(DebugInfoActions::askArchiveName(&mainWindow).isEmpty());
    QCOMPARE((*dialogs)->fileRequests.size(), 1);
    const FileDialogRequest request = (*dialogs)->fileRequests.first();
    QCOMPARE(request.kind, FileDialogRequest::Save);
    QCOMPARE(request.parent.data(), &mainWindow);
    QCOMPARE(request.caption, QStringLiteral("Save debug information"));
    QCOMPARE(request.filter, QStringLiteral("Zip files (*.zip)"));
    // Checks the digits by shape only. The leading slash demands a folder in front of the name,
    // and the closing $ demands that .zip comes last.
    QVERIFY2(QRegularExpression(QStringLiteral("/Debug_information_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\d\\.zip$"))
                 .match(request.startPath)
                 .hasMatch(),
             qPrintable(request.startPath));

    // The name already ends in .zip and has to come back unchanged, without a second suffix.
    const QString target = m_dir->filePath(QStringLiteral("support.zip"));
    (*dialogs)->answerFile(target);
    QCOMPARE(DebugInfoActions::askArchiveName(&mainWindow), target);
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestViewLogsWindow::formHandlers()
{
    // Has to exist before the window, because Qt gives its warnings while the window's constructor
    // connects the handlers.
    ByNameWarnings warnings;
    ViewLogsWindow widget;
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The faults come back as text, and an empty text means none; comparing strings prints the
    // faults when the check fails.
    QCOMPARE(byNameHandlerFaults(&widget,
                                 { "on_SearchEdit_returnPressed()", "on_SearchDownButton_clicked()",
                                   "on_SearchUpButton_clicked()", "on_ClearAllButton_clicked()" }),
             QString());
}

void TestViewLogsWindow::rightToLeftLinesBeginInView_data()
{
    QTest::addColumn<bool>("longLines");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("lines wider than the view, maximised") << true << true;
    QTest::newRow("lines wider than the view, made smaller") << true << false;
    QTest::newRow("short lines, maximised") << false << true;
}

// Right to left the log's English lines still begin at the view's left edge, beside the vertical
// scroll bar that stands there: the window maximised as the program shows it, or made smaller on
// the small screen, has each line's first letter whole in the view.
void TestViewLogsWindow::rightToLeftLinesBeginInView()
{
    QFETCH(bool, longLines);
    QFETCH(bool, maximised);
    QStringList lines;
    for (int i = 0; i < 80; ++i)
        lines << stamp(i % 60) + QStringLiteral("Line %1 of the log").arg(i)
                + (longLines && i % 5 == 0 ? QStringLiteral(" and more").repeated(20) : QString());
    writeLog(lines);
    // Set up before the window, so that the window is built right to left. As an earlier local it
    // is also destroyed after the window.
    const SmallScreen::ProgramLook look(QStringLiteral("ar"), false);
    QVERIFY(look.isLoaded());
    ViewLogsWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.isRightToLeft());
    if (maximised) {
        window.showMaximized();
    } else {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SmallScreen::ScreenWalk walk;
        walk.fitToScreen(&window, QStringLiteral("log viewer"));
    }
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LogViewer *view = window.logView();
    QScrollBar *down = view->verticalScrollBar();
    QTRY_VERIFY(down->isVisible());
    // Long lines are not wrapped, so the horizontal bar shows exactly in the rows with long lines;
    // otherwise a row would not test what its name says.
    QCOMPARE(view->horizontalScrollBar()->isVisible(), longLines);
    // The scroll bar's edge towards the text, in the window.
    const int barEdge = down->mapTo(&window, QPoint(down->width(), 0)).x();
    // With the bar on the right, barEdge would lie near the window's right side and the comparison
    // with left below would mean nothing.
    QVERIFY2(barEdge < window.width() / 2, "the vertical scroll bar stands on the left");

    const QFontMetrics metrics(view->font());
    const QRect shown = view->viewport()->rect();
    int checked = 0;
    // Starts at the block under the view's top left corner and stops at the first one below the
    // lower edge, so only lines in view are measured.
    for (QTextBlock block = view->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        // A new cursor on a block stands before its first character, so the rectangle tells where
        // the line begins, in viewport coordinates.
        const QRect start = view->cursorRect(QTextCursor(block));
        if (start.top() >= shown.bottom())
            break;
        const QString text = block.text();
        if (text.isEmpty())
            continue;
        const int left = view->viewport()->mapTo(&window, start.topLeft()).x();
        const int right = left + metrics.horizontalAdvance(text.at(0));
        // left and barEdge are in window coordinates, start and shown in those of the viewport.
        // right - left is the first character's width: with start.x() 4, left 20 and right 28, the
        // character ends at 12 in the viewport.
        QVERIFY2(left >= barEdge && start.x() >= shown.left() && start.x() + right - left <= shown.right(),
                 qPrintable(QStringLiteral("line %1 begins at %2..%3; the scroll bar ends at %4")
                                .arg(block.blockNumber())
                                .arg(left)
                                .arg(right)
                                .arg(barEdge)));
        ++checked;
    }
    // Keeps the test from passing when the loop ended early and measured next to nothing.
    QVERIFY(checked >= 10);
    // Pictures are saved only when the variable names a folder; the row's name becomes part of the
    // file name.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(
            QStringLiteral("logs-ar-%1.png").arg(QLatin1String(QTest::currentDataTag()))));
}

// The windows need a full QApplication, which this macro creates.
QTEST_MAIN(TestViewLogsWindow)
#include "tst_viewlogswindow.moc"
