/*
 * Drives the colour picker, the order list, the folder chooser, the small text editor, the style
 * editor and other forms through clicks, drags, keys and actions, then checks what they show,
 * store and emit. Modal dialogs never wait for a user: a test installs a scripted handler first,
 * queues its answers, triggers the widget and then counts the requests. Results that arrive
 * through the event loop are awaited with a timeout. The tests share the application's
 * configuration, above all the chooser's stored path, and the application style sheet, so a test
 * sets the value it depends on before it starts.
 */
#include "appconfig.h"
#include "datefilterpopup.h"
#include "debuglogger.h"
#include "editimagewindow.h"
#include "editstyleform.h"
#include "ellipse.h"
#include "formhandlers.h"
#include "itemorderlist.h"
#include "itemorderlistcontrol.h"
#include "lumetraresources.h"
#include "rcolorpicker.h"
#include "rcolorpickerpopup.h"
#include "scripteddialoghandler.h"
#include "selectdirdialog.h"
#include "smalltexteditorwidget.h"
#include "styledebug.h"
#include "utils.h"
#include "widgettest.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

namespace {

// A note as the editor stores it: the body of the HTML Qt writes for this rich text.
QString editorNote(const QString &html)
{
    // The round trip through QTextDocument gives the markup Qt itself would write, so the editor
    // is fed the same form it produces and not hand-written HTML.
    QTextDocument document;
    document.setHtml(html);
    return cutHtmlBody(document.toHtml());
}

} // namespace

// The slots run in the order they are declared, with initTestCase() first, and a slot with a _data
// partner runs once per row. The widgets are built anew inside the tests, so no selection, text or
// popup is carried over.
class TestFormWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standardColours();
    void popupSizes_data();
    void popupSizes();
    void pickerChoice();
    void pickerOpensOnClickOnly_data();
    void pickerOpensOnClickOnly();
    void pickerPopupStaysOnScreen_data();
    void pickerPopupStaysOnScreen();
    void pickerPicture();
    void orderListArrows();
    void orderListMoves();
    void orderListStoredOrder_data();
    void orderListStoredOrder();
    void orderListNoEmpty();
    void folderCancelKeepsPath();
    void folderFilter();
    void newFolderNames_data();
    void newFolderNames();
    void noStoredPathOpensDocuments();
    void editorBodyOnly();
    void editorBoldWord();
    void editorAlignmentFollowsCursor();
    void editorCancelledDialogs();
    void editorActionsRunOnce_data();
    void editorActionsRunOnce();
    void styleKey();
    void styleApplyShowsTheDisabledButton();
    void formHandlers_data();
    void formHandlers();
    void formButtonsRunOnce_data();
    void formButtonsRunOnce();

private:
    // Opens a chooser, waits until its tree is ready and runs fill before answering.
    QString runChooser(const QString &filter, int answer, const std::function<void(SelectDirDialog *)> &fill);

    // Keeps the configuration file and the log folder of the run. It must outlive the tests, as
    // the two singletons are pointed into it once and not changed again.
    QTemporaryDir m_home;
};

void TestFormWidgets::initTestCase()
{
    widgettest::pinFont();
    lumetraInitResources();
    // Checked before its path is used: without a valid folder the configuration and the logs would
    // end up somewhere else.
    QVERIFY(m_home.isValid());
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
}

// The first 216 entries are a cube with six levels per channel in steps of 51. Red changes
// fastest, then blue, then green, so the index is r + 6 * b + 36 * g: index 36 is one step of
// green, and 5 + 30 + 180 = 215 is white. The other 40 are greys, rising from black to 249, so
// white appears in the cube only.
void TestFormWidgets::standardColours()
{
    const QVector<QColor> colors = RColorPickerPopup::standardColors();
    QCOMPARE(colors.size(), 256);
    QCOMPARE(colors.at(0), QColor(0, 0, 0));
    QCOMPARE(colors.at(1), QColor(51, 0, 0));
    QCOMPARE(colors.at(6), QColor(0, 0, 51));
    QCOMPARE(colors.at(36), QColor(0, 51, 0));
    QCOMPARE(colors.at(215), QColor(255, 255, 255));
    QCOMPARE(colors.at(216), QColor(0, 0, 0));
    QCOMPARE(colors.at(219), QColor(19, 19, 19));
    QCOMPARE(colors.at(255), QColor(249, 249, 249));
}

void TestFormWidgets::popupSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QSize>("size");
    // Sixteen swatches fit in a row at a pitch of 16, so 256 colours make 16 rows and five make
    // one. The heights differ by 15 * 16 = 240, from 25 to 265. The key button adds 45 to either,
    // and the width doesn't depend on the number of colours.
    QTest::newRow("standard") << 256 << true << QSize(267, 310);
    QTest::newRow("standard without key") << 256 << false << QSize(267, 265);
    QTest::newRow("five") << 5 << true << QSize(267, 70);
    QTest::newRow("five without key") << 5 << false << QSize(267, 25);
}

void TestFormWidgets::popupSizes()
{
    QFETCH(int, count);
    QFETCH(bool, key);
    QFETCH(QSize, size);
    RColorPicker picker;
    picker.setCustomColorList(QVector<QColor>(count, Qt::red));
    picker.setButtonKeyVisible(key);
    // The live popup and the static calculation are both compared with the same size, so neither
    // can drift away from the other.
    QCOMPARE(picker.popup()->size(), size);
    QCOMPARE(RColorPickerPopup::popupSize(count, key), size);
}

void TestFormWidgets::pickerChoice()
{
    QWidget window;
    auto *picker = new RColorPicker(&window);
    QCOMPARE(picker->text(), QStringLiteral("Select..."));
    QCOMPARE(picker->minimumWidth(), 80);
    // colorChanged is meant for the user's choice: setting the colour from code updates the icon
    // but must not emit.
    QSignalSpy changed(picker, &RColorPicker::colorChanged);
    picker->setColor(Qt::blue);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
    window.show();
    // The window has to be on screen before the click, because the popup's place is worked out
    // from the button's global position.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(picker, Qt::LeftButton);
    RColorPickerPopup *popup = picker->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    // Below the button (the offscreen platform may add its window frame).
    QVERIFY((popup->geometry().topLeft() - picker->mapToGlobal(QPoint(0, picker->height()))).manhattanLength()
            <= 4);
    // Clicks the middle of swatch 1, which is (51, 0, 0) in the standard list. The 22 is the top
    // of the swatch area inside the popup.
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, RColorPickerPopup::swatchRect(1, 22).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker->color(), QColor(51, 0, 0));
    // The same colour again still reports.
    picker->popup()->show();
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, RColorPickerPopup::swatchRect(1, 22).center());
    QCOMPARE(changed.count(), 2);
    // "More..." cancelled: nothing, and the popup stays.
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerDialog(QDialog::Rejected);
    // The Rejected answer is queued before the click on the button, since the colour dialog is
    // answered while that click is still being handled.
    popup->show();
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                      RColorPickerPopup::moreButtonRect(256, popup->width()).center());
    QCOMPARE((*dialogs)->dialogs.size(), 1);
    QCOMPARE(changed.count(), 2);
    QVERIFY(popup->isVisible());
    popup->close();
}

void TestFormWidgets::pickerOpensOnClickOnly_data()
{
    // Where the pointer goes while the button is held (none: it stays where it was pressed) and
    // where it is let go, relative to the button's size; a point off the button is right of it.
    QTest::addColumn<QVector<QPointF>>("drag");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("opens");
    // Points are fractions of the button's size, so the rows hold for any font and style. On a
    // button 80 pixels wide, 1.8 means x = 144, well to the right of it.
    const QPointF inside(0.5, 0.5);
    const QPointF outside(1.8, 0.5);
    QTest::newRow("click") << QVector<QPointF>() << inside << true;
    QTest::newRow("dragged off, let go off the button") << QVector<QPointF> { outside } << outside << false;
    QTest::newRow("dragged below, let go there")
        << QVector<QPointF> { QPointF(0.5, 3.0) } << QPointF(0.5, 3.0) << false;
    // Leaving the button isn't final: what decides is where the mouse button is let go, so coming
    // back before the release still counts as a click.
    QTest::newRow("dragged off and back, let go on the button")
        << QVector<QPointF> { outside, inside } << inside << true;
}

void TestFormWidgets::pickerOpensOnClickOnly()
{
    QFETCH(QVector<QPointF>, drag);
    QFETCH(QPointF, release);
    QFETCH(bool, opens);
    QWidget window;
    // Makes the window larger than the button and moves the button off the corner, so that the
    // drag points have window around them.
    window.resize(400, 200);
    auto *picker = new RColorPicker(&window);
    picker->move(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Turns a fraction into a position in the button's own coordinates, which may lie outside its
    // rectangle.
    const auto at = [picker](const QPointF &relative) {
        return QPoint(qRound(relative.x() * picker->width()), qRound(relative.y() * picker->height()));
    };
    QSignalSpy changed(picker, &RColorPicker::colorChanged);
    QTest::mousePress(picker, Qt::LeftButton, Qt::NoModifier, at(QPointF(0.5, 0.5)));
    for (const QPointF &point : drag) {
        QTest::mouseMove(picker, at(point));
        // The window system reports the drag to the button that took the press, the left button
        // still held (QTest moves the cursor only).
        widgettest::moveMouse(picker, at(point), Qt::LeftButton);
    }
    QTest::mouseRelease(picker, Qt::LeftButton, Qt::NoModifier, at(release));
    RColorPickerPopup *popup = picker->popup();
    if (opens)
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    else
        QVERIFY(!popup->isVisible());
    // After any of these drags the button must be up again, and opening the popup alone must not
    // report a colour.
    QVERIFY(!picker->isDown());
    QCOMPARE(changed.count(), 0);
    popup->close();
}

void TestFormWidgets::pickerPopupStaysOnScreen_data()
{
    // Where the picker's top-left corner is put, measured from the available area's right and
    // bottom edges (0: at the left or top edge).
    QTest::addColumn<int>("fromRight");
    QTest::addColumn<int>("fromBottom");
    QTest::newRow("room below and right") << 0 << 0;
    // The picker is 100 wide and stands 120 from the right edge, too little for a popup 267 wide.
    // In the bottom rows, 80 minus the picker's height of 24 leaves 56 pixels below, far less than
    // the popup's height.
    QTest::newRow("right edge") << 120 << 0;
    QTest::newRow("bottom edge") << 0 << 80;
    QTest::newRow("bottom right corner") << 120 << 80;
    // The picker's lower edge on the screen's lower edge: its corner lies on no screen.
    QTest::newRow("on the bottom edge") << 0 << -1;
}

void TestFormWidgets::pickerPopupStaysOnScreen()
{
    QFETCH(int, fromRight);
    QFETCH(int, fromBottom);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    RColorPicker picker;
    // Without a frame, move() and the global coordinates refer to the same corner, so the
    // distances to the screen edges come out exact.
    picker.setWindowFlag(Qt::FramelessWindowHint);
    picker.resize(100, 24);
    // A 0 means a position 40 pixels in from the left or top edge, where there is plenty of room.
    // With an area 800 wide starting at 0, a fromRight of 120 gives x = 680.
    const int x = fromRight ? available.left() + available.width() - fromRight : available.left() + 40;
    // A negative fromBottom is a marker and not a distance: it puts the picker's lower edge flush
    // with the area's, so the corner below the button lies one pixel past the last row.
    const int y = fromBottom > 0 ? available.top() + available.height() - fromBottom
        : fromBottom < 0         ? available.top() + available.height() - picker.height()
                                 : available.top() + 40;
    picker.move(x, y);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QPoint corner = picker.mapToGlobal(QPoint(0, picker.height()));
    // The last row only makes sense if no screen contains the corner. Where the window ended up
    // elsewhere, or the screen goes on below the available area, the row is skipped and doesn't
    // fail.
    if (fromBottom < 0 && QGuiApplication::screenAt(corner))
        QSKIP("the window was not placed on the screen's lower edge");
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, picker.rect().center());
    RColorPickerPopup *popup = picker.popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 30000);
    // Where the grid was placed: the offscreen platform puts a frame of its own around every
    // window, which a popup on a desktop does not have.
    const QMargins frame = popup->windowHandle()->frameMargins();
    // geometry() leaves the window frame out, so its margins are subtracted to get back to the
    // position that was asked for. On a platform without frames for popups this changes nothing.
    const QRect placed(popup->geometry().topLeft() - QPoint(frame.left(), frame.top()), popup->size());
    // Puts the rectangle and the corner into the failure message, because the bare comparison
    // would not tell where the popup went.
    const QString where = QStringLiteral("%1,%2 %3x%4 for the corner %5,%6")
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height())
                              .arg(corner.x())
                              .arg(corner.y());
    QVERIFY2(available.contains(placed), qPrintable(where));
    // It stays at the corner along each axis where there is room, and is pushed only as far as
    // the screen's edge where there is not.
    const bool roomRight = corner.x() + placed.width() <= available.left() + available.width();
    const bool roomBelow = corner.y() + placed.height() <= available.top() + available.height();
    QVERIFY2(roomRight ? placed.x() == corner.x() : placed.right() == available.right(), qPrintable(where));
    QVERIFY2(roomBelow ? placed.y() == corner.y() : placed.bottom() == available.bottom(), qPrintable(where));
    popup->close();
}

void TestFormWidgets::pickerPicture()
{
    // The popup is painted straight into an image and never shown, so the pixels checked below
    // don't depend on the window system.
    RColorPickerPopup popup;
    QImage picture(popup.size(), QImage::Format_RGB32);
    picture.fill(popup.palette().color(QPalette::Window));
    // Stands in for the mouse: its place over swatch 20, the fifth in the second row, is what
    // makes that swatch the highlighted one.
    const QPoint pointer = RColorPickerPopup::swatchRect(20, 22).center();
    {
        // The inner scope ends the painter before the picture is scaled, saved and read.
        QPainter painter(&picture);
        popup.paintTo(painter, picture.rect(), pointer);
    }
    widgettest::savePicture(picture.scaled(picture.size() * 2), QStringLiteral("rcolorpicker"));
    QCOMPARE(popup.swatches().size(), 256);
    // Swatch 17 is the second in the second row: x = 7 + 16 and y = 22 + 16, with a side of 13,
    // which leaves 3 pixels between neighbours.
    QCOMPARE(popup.swatches().at(17).rect, QRect(7 + 16, 22 + 16, 13, 13));
    QCOMPARE(picture.pixelColor(QPoint(7 + 16 * 6 + 6, 22 + 6)), QColor(0, 0, 51));
    const QRect hovered = RColorPickerPopup::swatchRect(20, 22);
    // The highlight is drawn around the swatch and not over it. Swatch 20 covers (71, 38) to (83,
    // 50), so the points two pixels out at (69, 36) and (85, 52) must show it.
    QCOMPARE(picture.pixelColor(hovered.topLeft() - QPoint(2, 2)),
             popup.palette().color(QPalette::Highlight));
    QCOMPARE(picture.pixelColor(hovered.bottomRight() + QPoint(2, 2)),
             popup.palette().color(QPalette::Highlight));
}

// The first row offers no way up and the last no way down, so a single row has neither arrow.
// Adding a row therefore has to update the one before it, which was the last until then.
void TestFormWidgets::orderListArrows()
{
    QWidget window;
    auto *list = new ItemOrderList(&window);
    window.show();
    list->add(QStringLiteral("One"), QIcon(), QStringLiteral("one"), true);
    // isVisibleTo() asks whether the arrow would show inside the list, so the answer doesn't
    // depend on the window already being on screen.
    QVERIFY(!list->control(0)->upButton()->isVisibleTo(list));
    QVERIFY(!list->control(0)->downButton()->isVisibleTo(list));
    list->add(QStringLiteral("Two"), QIcon(), QStringLiteral("two"), false);
    QVERIFY(!list->control(0)->upButton()->isVisibleTo(list));
    QVERIFY(list->control(0)->downButton()->isVisibleTo(list));
    QVERIFY(list->control(1)->upButton()->isVisibleTo(list));
    QVERIFY(!list->control(1)->downButton()->isVisibleTo(list));
    // Enabled and nothing else: a row can't be selected or dragged as an item, so the order
    // changes through the arrows or through setOrderAndVisible().
    QCOMPARE(list->item(0)->flags(), Qt::ItemIsEnabled);
}

void TestFormWidgets::orderListMoves()
{
    QWidget window;
    auto *list = new ItemOrderList(&window);
    window.show();
    list->add(QStringLiteral("A"), QIcon(), QStringLiteral("a"), true);
    list->add(QStringLiteral("B"), QIcon(), QStringLiteral("b"), false);
    list->add(QStringLiteral("C"), QIcon(), QStringLiteral("c"), true);
    list->control(0)->downButton()->click();
    using Order = QList<QPair<QString, bool>>;
    // Waits for the new order, since the move need not be finished when click() returns. The check
    // state travels with its key: "a" stays checked in its new place.
    QTRY_COMPARE_WITH_TIMEOUT(list->order(), (Order { { "b", false }, { "a", true }, { "c", true } }), 30000);
    for (int row = 0; row < 3; ++row) {
        // Each control keeps its own row number and arrows, and both must be renewed after a move.
        // Otherwise the next click would act on the wrong row.
        QCOMPARE(list->control(row)->row(), row);
        QCOMPARE(list->control(row)->upButton()->isVisibleTo(list), row != 0);
        QCOMPARE(list->control(row)->downButton()->isVisibleTo(list), row != 2);
    }
    // Every listed key takes its own position in the list, one that names no row included: "a"
    // stays third, and "b", listed past the end, goes to the end.
    list->setOrderAndVisible({ { "c", false }, { "gone", true }, { "a", true }, { "b", true } });
    // Starting from b, a, c: "c" goes to 0 and gives c, b, a; "gone" is passed over but uses up
    // position 1; "a" goes to 2, where it already is; "b" is asked to go to 3, past the end, and
    // lands last. The result is c, a, b.
    QCOMPARE(list->order(), (Order { { "c", false }, { "a", true }, { "b", true } }));
    QCOMPARE(list->control(0)->checkBox()->text(), QStringLiteral("C"));
    // A stored order of the rows there are comes back as it was saved.
    list->setOrderAndVisible({ { "a", false }, { "c", true }, { "b", true } });
    QCOMPARE(list->order(), (Order { { "a", false }, { "c", true }, { "b", true } }));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list->control(row)->row(), row);
}

void TestFormWidgets::orderListStoredOrder_data()
{
    // Rows a, b, c, all checked, then a stored order: every key in turn goes to its position in the
    // stored list, a key that names no row is passed over, and a position past the last row is the end.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("as added") << QStringList { "a", "b", "c" } << QStringList { "a", "b", "c" };
    QTest::newRow("reversed") << QStringList { "c", "b", "a" } << QStringList { "c", "b", "a" };
    QTest::newRow("unknown key first, then as added")
        << QStringList { "x", "a", "b", "c" } << QStringList { "a", "b", "c" };
    // The unknown key shifts the others by one, and the order still comes out right. From a, b, c:
    // "c" to 1 gives a, c, b; "b" to 2 changes nothing; "a" to 3 is past the end and gives c, b,
    // a.
    QTest::newRow("unknown key first, then reversed")
        << QStringList { "x", "c", "b", "a" } << QStringList { "c", "b", "a" };
    // "b" moves to 0 and gives b, a, c; "x" and "y" use up positions 1 and 2; "a" is sent to 3 and
    // so to the end, behind "c", which isn't listed.
    QTest::newRow("two unknown keys in the middle")
        << QStringList { "b", "x", "y", "a" } << QStringList { "b", "c", "a" };
    QTest::newRow("unknown keys only") << QStringList { "x", "y" } << QStringList { "a", "b", "c" };
    // A row that isn't listed is neither removed nor hidden. It slides behind those that were
    // placed.
    QTest::newRow("part of the rows") << QStringList { "a", "c" } << QStringList { "a", "c", "b" };
}

void TestFormWidgets::orderListStoredOrder()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QWidget window;
    auto *list = new ItemOrderList(&window);
    window.show();
    for (const QString &key : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        list->add(key.toUpper(), QIcon(), key, true);
    // The stored flags: every listed row unchecked, so that each shows which pair reached it.
    QList<QPair<QString, bool>> order;
    for (const QString &key : qAsConst(stored))
        order.append(qMakePair(key, false));
    list->setOrderAndVisible(order);
    QStringList keys;
    for (int row = 0; row < list->count(); ++row) {
        // The controls are read back through their rows, which checks at once that text, key, row
        // number and arrows moved together.
        ItemOrderListControl *control = list->control(row);
        keys.append(control->key());
        QCOMPARE(control->checkBox()->text(), control->key().toUpper());
        // Rows start checked and the stored pairs uncheck them, so a row that is still checked
        // must be one the stored order didn't name.
        QCOMPARE(control->checkBox()->isChecked(), !stored.contains(control->key()));
        QCOMPARE(control->row(), row);
        QCOMPARE(control->upButton()->isVisibleTo(list), row != 0);
        QCOMPARE(control->downButton()->isVisibleTo(list), row != list->count() - 1);
    }
    QCOMPARE(keys, shown);
}

void TestFormWidgets::orderListNoEmpty()
{
    QWidget window;
    auto *list = new ItemOrderList(&window);
    window.show();
    list->setNoEmpty(true);
    // Only B is checked, which makes it the last one the no-empty rule has to protect. It is moved
    // first, so that the rule is tested on a control that has changed its row.
    list->add(QStringLiteral("A"), QIcon(), QStringLiteral("a"), false);
    list->add(QStringLiteral("B"), QIcon(), QStringLiteral("b"), true);
    list->control(1)->upButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(list->control(0)->key(), QStringLiteral("b"), 30000);
    QCheckBox *moved = list->control(0)->checkBox();
    moved->click();
    // The click does uncheck the box at first; the list checks it again a moment later through the
    // event loop. Code that reads the state right after a click can thus see the empty state for a
    // short time.
    QVERIFY(!moved->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(moved->isChecked(), 30000);
}

// SelectDirDialog::path() blocks until its dialog is answered, so the handler is installed and the
// answer queued before the call. The local handler must stay in scope until path() returns.
QString TestFormWidgets::runChooser(const QString &filter, int answer,
                                    const std::function<void(SelectDirDialog *)> &fill)
{
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerDialog(answer, [fill](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        // A QVERIFY inside the lambda leaves only the lambda, not the test. It still records the
        // failure, and fill is not run with a null pointer.
        QVERIFY(chooser);
        fill(chooser);
    });
    return SelectDirDialog::path(QStringLiteral("Choose"), filter, nullptr);
}

void TestFormWidgets::folderCancelKeepsPath()
{
    QTemporaryDir folder;
    // Stored beforehand so that the chooser has a folder to open at, and so that a cancel has
    // something it could wrongly overwrite.
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), folder.path());
    const QString chosen = runChooser(QString(), QDialog::Rejected, [&folder](SelectDirDialog *chooser) {
        QCOMPARE(chooser->currentPath(), folder.path());
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose"));
    });
    QVERIFY(chosen.isEmpty());
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("selectdirdialog/currentpath"), QString()),
             folder.path());
}

// One dialog session answers OK twice: first on a folder without bitmaps, which is refused with a
// message, then on a bitmap file, which stands for the folder it is in.
void TestFormWidgets::folderFilter()
{
    QTemporaryDir root;
    QDir(root.path()).mkdir(QStringLiteral("empty"));
    QDir(root.path()).mkdir(QStringLiteral("images"));
    QFile bitmap(root.filePath(QStringLiteral("images/1R.bmp")));
    QVERIFY(bitmap.open(QIODevice::WriteOnly));
    // Two bytes are enough, because the name filter looks at the file name and not at the
    // contents.
    bitmap.write("BM");
    bitmap.close();
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), root.filePath("empty"));
    // Doesn't use runChooser(), since the callback has to read the handler's own message list.
    // Capturing by reference works because the callback runs while path() is still on the stack.
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        auto *tree = chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"));
        auto *ok = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                       ->button(QDialogButtonBox::Ok);
        QCOMPARE(chooser->model()->nameFilters(), QStringList { QStringLiteral("*.bmp") });
        // With this switched off, QFileSystemModel hides files that don't match the filter.
        // Switched on, it would list them greyed out.
        QVERIFY(!chooser->model()->nameFilterDisables());
        // OK on a folder without bitmaps: the chooser stays open and says why.
        tree->setCurrentIndex(chooser->model()->index(root.filePath("empty")));
        ok->click();
        // Rejected is also the result of a dialog that hasn't been finished, so this shows that
        // the first OK did not accept it.
        QCOMPARE(chooser->result(), int(QDialog::Rejected));
        QCOMPARE((*dialogs)->messageRequests.size(), 1);
        QCOMPARE((*dialogs)->messageRequests.first().text, QStringLiteral("Please select valid directory"));
        QCOMPARE((*dialogs)->messageRequests.first().title, QStringLiteral("Choose"));
        // OK on a bitmap file takes its folder.
        const QModelIndex file = chooser->model()->index(bitmap.fileName());
        QVERIFY(file.isValid());
        tree->setCurrentIndex(file);
        ok->click();
        QCOMPARE(chooser->chosenPath(), root.filePath("images"));
    });
    // The caller gets the folder and not the bitmap that was selected. The same folder is stored
    // for the next time, in contrast to the cancelled case.
    QCOMPARE(SelectDirDialog::path(QStringLiteral("Choose"), QStringLiteral("*.bmp"), nullptr),
             root.filePath("images"));
    QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("selectdirdialog/currentpath"), QString()),
             root.filePath("images"));
}

void TestFormWidgets::newFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("created");
    // An empty second column means that no folder may appear. Spaces around the name are cut off,
    // and a name that is blank after that, the parent folder or a name with a separator is
    // refused.
    QTest::newRow("plain") << "  scans 2026 "
                           << "scans 2026";
    QTest::newRow("blank") << "   "
                           << "";
    QTest::newRow("parent") << ".."
                            << "";
    QTest::newRow("separator") << "a/b"
                               << "";
}

void TestFormWidgets::newFolderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, created);
    QTemporaryDir root;
    SelectDirDialog chooser;
    auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("DirTreeView"));
    // The filter is set and the root made current before the button is clicked, because the new
    // folder is created inside the current one.
    chooser.setFilter(QString());
    tree->setCurrentIndex(chooser.model()->index(root.path()));
    QVERIFY(tree->currentIndex().isValid());
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerDialog(QDialog::Accepted, [name](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        QCOMPARE(input->windowTitle(), QStringLiteral("Enter folder name"));
        QCOMPARE(input->labelText(), QStringLiteral("Name"));
        input->setTextValue(name);
    });
    chooser.newFolderButton()->click();
    // Lists what is really on disk, so a refused name must leave the folder empty.
    const QStringList entries = QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(entries, created.isEmpty() ? QStringList() : QStringList { created });
    QVERIFY(QDir(QFileInfo(root.path()).absolutePath()).exists());
    if (!created.isEmpty())
        QCOMPARE(chooser.model()->filePath(tree->currentIndex()), root.filePath(created));
}

void TestFormWidgets::noStoredPathOpensDocuments()
{
    // Clears the path that earlier tests may have stored. Without this the chooser would open
    // there and not at the documents folder.
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), QString());
    SelectDirDialog chooser;
    QCOMPARE(chooser.currentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The spy is set up before show(), because the tree gets ready through the event loop and the
    // signal could otherwise be missed.
    QSignalSpy ready(&chooser, &SelectDirDialog::treeReady);
    chooser.setFilter(QString());
    chooser.show();
    QVERIFY(ready.wait(30000));
    QVERIFY(!chooser.isStartingUp());
    auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("DirTreeView"));
    // The button lies over the tree, 2 pixels below its upper edge, and must not reach beyond its
    // right side. The place is only checked once the tree is ready.
    QCOMPARE(chooser.newFolderButton()->y(), tree->geometry().top() + 2);
    QVERIFY(chooser.newFolderButton()->geometry().right() <= tree->geometry().right());
}

void TestFormWidgets::editorBodyOnly()
{
    SmallTextEditorWidget editor;
    // A whole document as Qt writes it comes back as its body.
    QTextDocument written;
    written.setHtml(QStringLiteral("<p>Hello <b>there</b></p>"));
    // Feeds in a complete document with head and body tags, the case in which storing the text
    // unchanged would nest one document in another.
    editor.setText(written.toHtml());
    const QString body = editor.text();
    QVERIFY(!body.contains(QStringLiteral("<body")));
    QVERIFY(!body.contains(QStringLiteral("</html>")));
    QVERIFY(body.contains(QStringLiteral("Hello")));
    // No white space may be left at either end from cutting the body out.
    QCOMPARE(body, body.trimmed());
    editor.clear();
    QVERIFY(!editor.text().contains(QStringLiteral("Hello")));
}

void TestFormWidgets::editorBoldWord()
{
    SmallTextEditorWidget editor;
    editor.setText(QStringLiteral("one two three"));
    auto *edit = editor.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QTextCursor cursor = edit->textCursor();
    // There is no selection, only a cursor between "t" and "w", and the action must then apply to
    // the whole word.
    cursor.setPosition(5); // inside "two"
    edit->setTextCursor(cursor);
    auto *bold = editor.findChild<QAction *>(QStringLiteral("actionBold"));
    bold->trigger();
    QTextCursor probe(edit->document());
    // charFormat() describes the character before the position, so 5, 6 and 7 cover the three
    // letters of "two", and position 2 below looks at the "n" of "one". The value 75 is the bold
    // weight in Qt 5.
    for (int position : { 5, 6, 7 }) {
        probe.setPosition(position);
        QCOMPARE(probe.charFormat().fontWeight(), 75);
    }
    probe.setPosition(2);
    QVERIFY(probe.charFormat().fontWeight() != 75);
    QVERIFY(bold->isChecked());
}

void TestFormWidgets::editorAlignmentFollowsCursor()
{
    SmallTextEditorWidget editor;
    editor.setText(editorNote(QStringLiteral("<p>left</p><p align=\"right\">right</p>")));
    auto *edit = editor.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QTextCursor cursor = edit->textCursor();
    // The end of the text lies in the right-aligned paragraph. Moving the cursor there must switch
    // the three actions, of which only one may be checked.
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    QVERIFY(editor.findChild<QAction *>(QStringLiteral("actionAlign_right"))->isChecked());
    QVERIFY(!editor.findChild<QAction *>(QStringLiteral("actionAlign_left"))->isChecked());
    QVERIFY(!editor.findChild<QAction *>(QStringLiteral("actionAlign_center"))->isChecked());
    QCOMPARE(SmallTextEditorWidget::colorMarkStyle(QColor(255, 0, 0)),
             QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid #ff0000;"));
    // A fully transparent colour means that no colour is set, so there is no line under the button
    // at all.
    QCOMPARE(SmallTextEditorWidget::colorMarkStyle(Qt::transparent), QString());
}

void TestFormWidgets::editorCancelledDialogs()
{
    SmallTextEditorWidget editor;
    editor.setText(QStringLiteral("word"));
    const QString before = editor.text();
    // One Rejected is queued for each of the three dialogs opened below. The count of three shows
    // that every action really asked, so the unchanged text isn't just the effect of actions that
    // did nothing.
    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerDialog(QDialog::Rejected);
    (*dialogs)->answerDialog(QDialog::Rejected);
    (*dialogs)->answerDialog(QDialog::Rejected);
    editor.findChild<QAction *>(QStringLiteral("actionFont_color"))->trigger();
    editor.findChild<QAction *>(QStringLiteral("actionBackground"))->trigger();
    editor.findChild<QAction *>(QStringLiteral("actionFont"))->trigger();
    QCOMPARE((*dialogs)->dialogs.size(), 3);
    QCOMPARE(editor.text(), before);
    QVERIFY(editor.fontColorButton()->styleSheet().isEmpty());

    (*dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        auto *colors = qobject_cast<QColorDialog *>(dialog);
        // The colour is chosen in the dialog itself and confirmed with accept(), the way a user
        // would do it. (0, 128, 0) is #008000 in the button's style.
        colors->setCurrentColor(QColor(0, 128, 0));
        colors->accept();
    });
    editor.findChild<QAction *>(QStringLiteral("actionFont_color"))->trigger();
    QCOMPARE(editor.fontColorButton()->styleSheet(),
             QStringLiteral("padding-bottom: -1px; border-bottom: 2px solid #008000;"));
}

void TestFormWidgets::editorActionsRunOnce_data()
{
    QTest::addColumn<QString>("action");
    // A format change is one undo step; a dialog is one request to the seam (answered Cancel).
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<int>("dialogs");
    // A handler that was connected twice, by name and once more by hand, would give two undo steps
    // or two dialogs, so the exact numbers matter. For the dialog actions 0 steps also means that
    // a cancel leaves the document alone.
    QTest::newRow("bold") << "actionBold" << 1 << 0;
    QTest::newRow("italic") << "actionItalic" << 1 << 0;
    QTest::newRow("align left") << "actionAlign_left" << 1 << 0;
    QTest::newRow("align center") << "actionAlign_center" << 1 << 0;
    QTest::newRow("align right") << "actionAlign_right" << 1 << 0;
    QTest::newRow("font") << "actionFont" << 0 << 1;
    QTest::newRow("font colour") << "actionFont_color" << 0 << 1;
    QTest::newRow("background") << "actionBackground" << 0 << 1;
}

void TestFormWidgets::editorActionsRunOnce()
{
    QFETCH(QString, action);
    QFETCH(int, undoSteps);
    QFETCH(int, dialogs);
    SmallTextEditorWidget editor;
    // Justified, so that every alignment is a change.
    editor.setText(editorNote(QStringLiteral("<p align=\"justify\">one two three</p>")));
    auto *edit = editor.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(5); // inside "two"
    edit->setTextCursor(cursor);
    // Setting the text may leave undo steps of its own. They are dropped so that only the action
    // is counted.
    edit->document()->clearUndoRedoStacks();
    auto seam = ScriptedDialogHandler::install();

    editor.findChild<QAction *>(action)->trigger();
    QCOMPARE(edit->document()->availableUndoSteps(), undoSteps);
    QCOMPARE((*seam)->dialogs.size(), dialogs);
}

void TestFormWidgets::styleKey()
{
    const QString sheet = QStringLiteral("QWidget { color: #123456; }");
    // The sheet belongs to the whole application, so it must be gone again at the end. The test
    // does that by applying an empty text through the editor.
    qApp->setStyleSheet(sheet);
    QWidget window;
    window.show();
    auto *filter = StyleDebug::attach(QKeySequence(Qt::Key_F5));
    QList<QWidget *> editors;
    connect(filter, &StyleDebug::editorOpened, this, [&editors](QWidget *editor) { editors.append(editor); });
    // Another function key must not open an editor, while the chosen one does so with and without
    // Shift: two key presses, two windows.
    QTest::keyClick(&window, Qt::Key_F4);
    QCOMPARE(editors.size(), 0);
    QTest::keyClick(&window, Qt::Key_F5);
    QTest::keyClick(&window, Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(editors.size(), 2);
    auto *text = editors.first()->findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"));
    QCOMPARE(text->toPlainText(), sheet);
    // The window deletes itself when it is closed, so other code needn't keep hold of it. The test
    // never closes its two and therefore deletes them by hand below.
    QVERIFY(editors.first()->testAttribute(Qt::WA_DeleteOnClose));
    text->setPlainText(QString());
    editors.first()->findChild<QPushButton *>(QStringLiteral("ApplyButton"))->click();
    QVERIFY(qApp->styleSheet().isEmpty());
    for (QWidget *editor : editors)
        delete editor;
    // Takes the key handling away again, so that F5 in a later test doesn't open an editor.
    delete filter;
}

void TestFormWidgets::styleApplyShowsTheDisabledButton()
{
    // Restyling takes a while: before it starts, pending events run once, so the button is drawn
    // disabled; afterwards it is enabled again.
    EditStyleForm editor(nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *apply = editor.findChild<QPushButton *>(QStringLiteral("ApplyButton"));
    editor.findChild<QPlainTextEdit *>(QStringLiteral("StyleEdit"))->setPlainText(QString());
    int runs = 0;
    // Starts as true, so a probe that never ran couldn't pass for one that saw the button
    // disabled.
    bool enabledWhenRun = true;
    // Queued before the click, the probe waits in the event queue. It can only run when the click
    // handler lets pending events through, which is the moment to be observed.
    QMetaObject::invokeMethod(
        this,
        [&] {
            ++runs;
            enabledWhenRun = apply->isEnabled();
        },
        Qt::QueuedConnection);
    QTest::mouseClick(apply, Qt::LeftButton);
    // Checked without waiting: the run has to have happened inside the click itself.
    QCOMPARE(runs, 1);
    QVERIFY(!enabledWhenRun);
    QVERIFY(apply->isEnabled());
    QVERIFY(qApp->styleSheet().isEmpty());
}

namespace {

// The forms of this folder whose handlers Qt connects by name, made fresh for each check.
std::unique_ptr<QWidget> makeForm(const QString &form)
{
    if (form == QLatin1String("EditImageWindow"))
        return std::make_unique<EditImageWindow>();
    if (form == QLatin1String("DatefilterPopup"))
        return std::make_unique<DatefilterPopup>();
    if (form == QLatin1String("SelectDirDialog"))
        return std::make_unique<SelectDirDialog>();
    if (form == QLatin1String("SmallTextEditorWidget"))
        return std::make_unique<SmallTextEditorWidget>();
    if (form == QLatin1String("EditStyleForm")) {
        auto editor = std::make_unique<EditStyleForm>();
        // The caller owns the form through a unique_ptr. If the form also deleted itself on
        // closing, it would be destroyed twice.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        return editor;
    }
    // A name that isn't known gives null, which formHandlers() reports as a failure and doesn't
    // pass over.
    return nullptr;
}

} // namespace

void TestFormWidgets::formHandlers_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QList<QByteArray>>("named");
    // Uses the form's name both as the row title and as the key for makeForm(), so the two can't
    // differ.
    const auto add = [](const char *form, const QList<QByteArray> &named) {
        QTest::newRow(form) << QString::fromLatin1(form) << named;
    };
    // The names are spelled as the meta-object lists them: "on_", the child's object name, the
    // signal and its argument types. Renaming a child in the form or changing a signal's arguments
    // breaks the connection without a compile error, and this list is there to catch it.
    add("EditImageWindow",
        { "on_SaveAndCloseButton_clicked()", "on_EditEllipseButton_toggled(bool)",
          "on_ResetEllipseButton_clicked()" });
    add("DatefilterPopup", { "on_ApplyButton_clicked()", "on_ResetButton_clicked()" });
    add("SelectDirDialog", { "on_buttonBox_clicked(QAbstractButton*)" });
    add("SmallTextEditorWidget",
        { "on_actionFont_triggered()", "on_actionBold_triggered(bool)", "on_actionItalic_triggered(bool)",
          "on_actionAlign_left_triggered()", "on_actionAlign_center_triggered()",
          "on_actionAlign_right_triggered()", "on_actionFont_color_triggered()",
          "on_actionBackground_triggered()" });
    add("EditStyleForm", { "on_ApplyButton_clicked()" });
}

// Every handler of each form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestFormWidgets::formHandlers()
{
    QFETCH(QString, form);
    QFETCH(QList<QByteArray>, named);
    // Must exist before the form is made, because Qt prints these warnings while the form is being
    // built.
    ByNameWarnings warnings;
    std::unique_ptr<QWidget> widget = makeForm(form);
    QVERIFY(widget);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // An empty string means no faults. Otherwise the text names them, and the failed comparison
    // prints it.
    QCOMPARE(byNameHandlerFaults(widget.get(), named), QString());
}

void TestFormWidgets::formButtonsRunOnce_data()
{
    // The rows only change which button of the date filter is clicked; the checks on the other two
    // forms run the same way for both.
    QTest::addColumn<QString>("button");
    QTest::addRow("date filter Apply") << "ApplyButton";
    QTest::addRow("date filter Clear") << "ResetButton";
}

void TestFormWidgets::formButtonsRunOnce()
{
    QFETCH(QString, button);
    // One click, one filter.
    DatefilterPopup popup;
    popup.show();
    // Either button must apply the filter once and hide the popup once. A second connection would
    // show as 2, which a user would hardly notice.
    QSignalSpy applied(&popup, &DatefilterPopup::applyFilter);
    QSignalSpy hidden(&popup, &DatefilterPopup::onHide);
    popup.findChild<QPushButton *>(button)->click();
    QCOMPARE(applied.size(), 1);
    QCOMPARE(hidden.size(), 1);

    // One click on "Save and close", one acceptance.
    EditImageWindow editor;
    editor.setImage(QImage(40, 30, QImage::Format_Grayscale8), Ellipse());
    editor.show();
    QSignalSpy accepted(&editor, &QDialog::accepted);
    auto *save = editor.findChild<QToolButton *>(QStringLiteral("SaveAndCloseButton"));
    // click() does nothing on a disabled button, so it is enabled here, whatever state the editor
    // left it in.
    save->setEnabled(true);
    save->click();
    QCOMPARE(accepted.size(), 1);

    // One OK, one acceptance of the chosen folder.
    QTemporaryDir root;
    // Both the stored path and the current index point at the same folder, so OK has a valid
    // choice and doesn't end in a message.
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), root.path());
    SelectDirDialog chooser;
    chooser.setFilter(QString());
    chooser.findChild<QTreeView *>(QStringLiteral("DirTreeView"))
        ->setCurrentIndex(chooser.model()->index(root.path()));
    chooser.show();
    // Counts accepted() and not the clicks: the button box and the dialog could each accept, and
    // only one acceptance may come out.
    QSignalSpy chosen(&chooser, &QDialog::accepted);
    chooser.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chooser.chosenPath(), root.path());
}

// Supplies main() with a QApplication for the widgets. The moc output is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestFormWidgets)
#include "tst_formwidgets.moc"
