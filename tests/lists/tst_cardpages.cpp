// The card list page and the card and label dialogs against the stand-in server over real HTTP:
// adding and editing cards (only changed fields go out, a stored sex other than 0 opens as Female
// and is saved as 1), server errors on the dialog's overlay, labels added, edited and
// deleted, the label filter and label menus, search and letters, deleting and pasting scans.

#include "accountstore.h"
#include "alphabetwidget.h"
#include "appconfig.h"
#include "cardeditdialog.h"
#include "cardlabelsdialog.h"
#include "cardlistjsontable.h"
#include "cardlistwidget.h"
#include "cardsjsonmodel.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "datecombowidget.h"
#include "debuglogger.h"
#include "editcardlabeldialog.h"
#include "expcutmimedata.h"
#include "formhandlers.h"
#include "jsontableview.h"
#include "jsontablewidget.h"
#include "labeljsonmodel.h"
#include "listmodeltester.h"
#include "listresources.h"
#include "lumetraresources.h"
#include "multicolumnpopup.h"
#include "multicolumnpopupbutton.h"
#include "networkmanager.h"
#include "overlaywidget.h"
#include "pagemenuslots.h"
#include "rcolorpicker.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "ui_cardlistwidget.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QtTest>

// Spins the event loop until the model has no request running and none queued, for up to 30
// seconds. Both parts are needed: between two queued requests the model could look idle for a
// moment. The argument is evaluated again on each poll and must be an object, hence the star
// before page.cardsModel. On a timeout the macro returns from the calling function, so it fits
// only functions that return void.
#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).isBusy() && (model).queuedCount() == 0, 30000)

namespace {

// Finds a descendant at any depth by object name and type. On a miss it returns null after a
// warning; many callers use the result unchecked, so that warning is what names the widget that
// was renamed or has another type.
template<typename T> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("missing child %s", name);
    return found;
}

// Clicks the real OK button, so the dialog's own button box handler runs, just as for a user. The
// call is synchronous and works on a dialog that was never shown, but a disabled button ignores
// it.
void pressOk(QDialog *dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Returns the first entry whose data equals the value, or null. Separators are skipped because
// their empty data also converts to 0, which is the value the label menus use for "Empty label".
QAction *entryWithValue(QMenu *menu, int value)
{
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->data().toInt() == value)
            return action;
    return nullptr;
}

} // namespace

// Runs its slots in the order they are declared, against one server that keeps its data between
// them. Cards and labels stored by an earlier test are still there in later ones, so new test
// cards must not match the searches that expect a single row ("Cl", "Dmi", "B"). Each test builds
// its own models and dialogs, which leaves the server's content, request log and faults as the
// shared state.
class TestCardPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these three by name: the first once before the tests, the other two around
    // every test function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void addCardChecksAndTrims();
    void editSendsChangedFieldsOnly();
    void birthdayPickersFillTheRow();
    void birthdayGridsRunTheReadingWay_data();
    void birthdayGridsRunTheReadingWay();
    void storedSexTwoSavedAsFemale();
    void serverErrorOnOverlayThenRetry();
    void labelDialogs();
    void pageStateAndSearch();
    void labelFilterAndLabelMenu();
    void deleteAsksWithEscapedName();
    void pasteMovesOnlyOwnCut();
    void readOnlyPicker();
    void menuSlots_data();
    void menuSlots();
    void formHandlers_data();
    void formHandlers();
    void form_data();
    void form();

private:
    // Hands out the server's own log by reference, so clear() on it resets the counts that calls()
    // reports.
    RequestLog &requests() { return m_server.server().core().requests(); }
    // The parameters of the logged requests for one method, in the order used by last() and by the
    // label order check. The result is a copy: call it again after further requests to see them.
    QVector<QJsonObject> calls(const char *method) { return requests().calls(QString::fromLatin1(method)); }

    // Lives for the whole run, so stored cards and labels carry over from test to test.
    ServerFixture m_server;
    // The client's home for the run, removed again when the test object is destroyed.
    QTemporaryDir m_home;
};

// Sets up in a fixed order: the directory and the server must be there before the client is
// connected to them. A failure here makes Qt Test skip all the tests.
void TestCardPages::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    initListResources();
    connectClientToStandIn(m_server, m_home);
    // The names start with five different letters, so that a letter or a short search can single
    // out one card. The shared birthday is read back later as 3 February 1980.
    for (const char *name : { "Anna", "Boris", "Clara", "Dmitri", "Erik" })
        QVERIFY(m_server.addCard(QString::fromLatin1(name), 0, QStringLiteral("1980-02-03")) > 0);
}

// Empties the log so that a test can expect absolute counts, such as one cards_editCard, whatever
// ran before it.
void TestCardPages::init()
{
    requests().clear();
}

// Runs also after a failed check, which leaves the test function early. Without it a fault set by
// that test would break the requests of the next one.
void TestCardPages::cleanup()
{
    m_server.server().core().faults().clear();
}

void TestCardPages::addCardChecksAndTrims()
{
    // The guard has to stay in scope for the whole test: the plain pointer below is taken from the
    // handler it holds.
    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    CardsJSONModel model;
    model.setNumLines(20);
    SETTLE(model);

    // The id -1 opens the dialog for a new card, which shows in its title; the edit tests pass a
    // stored id instead.
    cardEditDialog dialog(&model, -1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Person"));
    QVERIFY(child<QRadioButton>(&dialog, "MaleRadioButton")->isChecked());
    auto *name = child<QLineEdit>(&dialog, "NameEdit");
    auto *note = child<QPlainTextEdit>(&dialog, "CommentsEdit");
    auto *birthday = child<DateComboWidget>(&dialog, "BirthdayEdit");
    QVERIFY(name && note && birthday);
    dialog.show();

    // A name of blanks is refused and nothing is sent.
    name->setText(QStringLiteral("   "));
    pressOk(&dialog);
    // The refusal is asked for and recorded within the click, so no waiting is needed before the
    // count is read.
    QCOMPARE(dialogs->messageRequests.size(), 1);
    QCOMPARE(dialogs->messageRequests.last().text, QStringLiteral("Please enter name"));
    QCOMPARE(dialogs->messageRequests.last().title, QStringLiteral("Add Person"));
    QCOMPARE(calls("cards_addCard").size(), 0);
    QVERIFY(dialog.isVisible());

    // Only day and month chosen: the birthday goes out empty.
    name->setText(QStringLiteral("  Frida Nord "));
    note->setPlainText(QStringLiteral("\n first visit  "));
    child<QRadioButton>(&dialog, "FemaleRadioButton")->setChecked(true);
    birthday->dayPicker()->setSelectedIndex(3);
    birthday->monthPicker()->setSelectedIndex(3);
    // With the year still unset the widget yields a null date and not a partial one; the empty
    // string checked further down comes from this.
    QCOMPARE(birthday->getDate(), QDate());
    pressOk(&dialog);
    // A dialog that has not finished has the result 0. The check must come before anything runs
    // the event loop: a dialog that closed without waiting for the answer would already hold
    // Accepted, which is 1.
    QCOMPARE(dialog.result(), 0); // waits for the server
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    const QJsonObject sent = calls("cards_addCard").last().value(QStringLiteral("fieldsarray")).toObject();
    // The blanks on both sides are gone while the one between the two words stays; the note below
    // also loses its leading line break.
    QCOMPARE(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Frida Nord"));
    QCOMPARE(sent.value(QStringLiteral("comments")).toString(), QStringLiteral("first visit"));
    QCOMPARE(sent.value(QStringLiteral("sex")).toInt(), 1);
    QCOMPARE(sent.value(QStringLiteral("birthday")).toString(), QString());
    // No label was chosen, and 0 is the same value that the "Empty label" menu entry carries.
    QCOMPARE(sent.value(QStringLiteral("label")).toInt(), 0);
    QVERIFY(!dialog.overlayWidget()->isVisible());
}

void TestCardPages::editSendsChangedFieldsOnly()
{
    CardsJSONModel model;
    // The lookup by name on the line after the wait needs the loaded rows; asked earlier, it could
    // find nothing and the id check would fail.
    model.setNumLines(20);
    SETTLE(model);
    const int id = model.findByProperty("name", QStringLiteral("Boris"));
    QVERIFY(id > 0);

    {
        cardEditDialog unchanged(&model, id);
        QCOMPARE(unchanged.windowTitle(), QStringLiteral("Edit Person"));
        QCOMPARE(child<QLineEdit>(&unchanged, "NameEdit")->text(), QStringLiteral("Boris"));
        QCOMPARE(child<DateComboWidget>(&unchanged, "BirthdayEdit")->getDate(), QDate(1980, 2, 3));
        pressOk(&unchanged);
        // Compared without waiting: with nothing changed the dialog accepts inside the click, and
        // the empty log on the next line shows that no request was made.
        QCOMPARE(unchanged.result(), int(QDialog::Accepted)); // at once
        QCOMPARE(calls("cards_editCard").size(), 0);
    }

    // A second dialog on the same card, now with one field changed. The server has to answer
    // first, so its result is awaited.
    cardEditDialog dialog(&model, id);
    child<QPlainTextEdit>(&dialog, "CommentsEdit")->setPlainText(QStringLiteral("new note"));
    pressOk(&dialog);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(calls("cards_editCard").size(), 1);
    // Compares the whole object, so any extra field would fail: the id is there to name the card
    // and the note is the one change. The outer parentheses are needed because the preprocessor
    // would otherwise split the macro's arguments at the commas inside the braces.
    QCOMPARE(calls("cards_editCard").last().value(QStringLiteral("fieldsarray")).toObject(),
             (QJsonObject { { "id", id }, { "comments", "new note" } }));
}

// The day, month and year pickers share the whole field column, as wide as the name above them;
// none is narrower than its text needs, also when a longer value is chosen.
void TestCardPages::birthdayPickersFillTheRow()
{
    CardsJSONModel model;
    model.setNumLines(20);
    SETTLE(model);
    cardEditDialog dialog(&model, -1);
    // Wide enough to leave spare room in the field column, so pickers that merely kept their
    // preferred width would fall short of the name field.
    dialog.resize(1000, 320);
    dialog.show();
    // Sizes are meaningful only after the layout has run, which is certain once the window is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *birthday = child<DateComboWidget>(&dialog, "BirthdayEdit");
    auto *name = child<QLineEdit>(&dialog, "NameEdit");
    const QList<MultiColumnPopupButton *> pickers { birthday->dayPicker(), birthday->monthPicker(),
                                                    birthday->yearPicker() };
    // Returns an empty string when all widths fit and otherwise a sentence with the numbers.
    // Comparing that with an empty string makes a failure print the widths themselves. The row may
    // differ from the name field by one pixel, but a picker may not be even one pixel narrower
    // than its hint.
    const auto checkWidths = [&]() {
        if (qAbs(birthday->width() - name->width()) > 1)
            return QStringLiteral("birthday %1 wide beside a name of %2").arg(birthday->width()).arg(name->width());
        for (MultiColumnPopupButton *picker : pickers) {
            if (picker->width() < picker->sizeHint().width())
                return QStringLiteral("%1: %2 wide for a hint of %3")
                    .arg(picker->text())
                    .arg(picker->width())
                    .arg(picker->sizeHint().width());
        }
        return QString();
    };
    QCOMPARE(checkWidths(), QString());
    birthday->setDate(QDate(1980, 9, 23));
    // Makes sure the month shows as a word. A plain "9" or "09" has at most two characters and
    // would not put the width to the test.
    QVERIFY(pickers.at(1)->text().size() > 2);
    // Polled because a changed text reaches the layout through the event loop, so the new widths
    // are not there right after setDate().
    QTRY_COMPARE(checkWidths(), QString());
}

// Both directions run the same test body; the flag also chooses which edge the first cell must
// touch.
void TestCardPages::birthdayGridsRunTheReadingWay_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The day, month and year grids of the card's birthday start where a line of text starts: the
// first cell at the top left, or top right in a right-to-left language, the next one beside it
// in the reading direction; a click there picks that first entry.
void TestCardPages::birthdayGridsRunTheReadingWay()
{
    QFETCH(bool, rightToLeft);
    // Set before the dialog is built, so that everything in it is laid out in this direction from
    // the start.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A failed check returns from the test at once, so the direction is put back by a scope guard
    // and not by a last line. It is application-wide and would otherwise mirror the pages of the
    // later tests.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    CardsJSONModel model;
    model.setNumLines(20);
    SETTLE(model);
    cardEditDialog dialog(&model, -1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *birthday = child<DateComboWidget>(&dialog, "BirthdayEdit");
    for (MultiColumnPopupButton *picker :
         { birthday->dayPicker(), birthday->monthPicker(), birthday->yearPicker() }) {
        QTest::mouseClick(picker, Qt::LeftButton);
        MultiColumnPopup *grid = picker->popup();
        QTRY_VERIFY(grid->isVisible());
        // A copy of the cells, which stays usable after the popup has closed; the last check of
        // the loop still reads it.
        const QVector<MultiColumnPopupItem> cells = grid->items();
        QVERIFY(cells.size() > 2);
        const QRect first = cells.at(0).rect;
        const QRect second = cells.at(1).rect;
        // With several columns the first two cells share a row, so their tops are equal. With one
        // column the second lies directly below: a first cell at top 1 and 20 high puts the second
        // at 21, and 21 - 20 gives 1 again.
        QCOMPARE(first.top(), second.top() - (grid->columnCount() == 1 ? first.height() : 0));
        // The first cell at the row's leading end, the second after it in the reading direction.
        const QRect inside = grid->rect().adjusted(1, 1, -1, -1);
        // The frame of one pixel is already taken off the rectangle; two more pixels of slack
        // allow for rounding when the width is divided among the columns.
        if (rightToLeft)
            QVERIFY2(first.right() >= inside.right() - 2, qPrintable(picker->text()));
        else
            QVERIFY2(first.left() <= inside.left() + 2, qPrintable(picker->text()));
        // A single column has no neighbour to the side, so the reading direction can be checked
        // only when there are more.
        if (grid->columnCount() > 1)
            QVERIFY(rightToLeft ? second.right() < first.left() : second.left() > first.right());
        // Clicks the middle of the second cell. The picker must then report the index stored in
        // that cell, which need not equal its position in the list.
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, second.center());
        QTRY_VERIFY(!grid->isVisible());
        QCOMPARE(picker->selectedIndex(), cells.at(1).index);
    }
}

void TestCardPages::storedSexTwoSavedAsFemale()
{
    // A value other than 0 or 1, as older records may hold.
    const qint64 stored = m_server.addCard(QStringLiteral("Yara"), 1);
    // The card is first stored with an ordinary value through the fixture, and its id is then used
    // to change the row directly.
    QVERIFY(stored > 0);
    {
        // Writes to the table directly, holding the database's own mutex because the server works
        // on the same database. The block ends before the model loads, so the server can take the
        // mutex again. The statement is declared after the lock and is therefore released while
        // the lock is still held.
        ServerDatabase &db = m_server.server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("UPDATE cards SET sex = 2 WHERE id = ?");
        st->bind(1, stored);
        QVERIFY(st->exec());
    }
    CardsJSONModel model;
    model.setNumLines(20);
    SETTLE(model);
    const int id = int(stored);
    // Proves that the 2 reaches the client unchanged. If it were turned into 1 on the way, the
    // checks below would pass without testing anything.
    QCOMPARE(model.getItem(id)->property("sex").toInt(), 2);

    // Opens as Female, and is saved as Female: 1.
    cardEditDialog dialog(&model, id);
    QVERIFY(child<QRadioButton>(&dialog, "FemaleRadioButton")->isChecked());
    child<QPlainTextEdit>(&dialog, "CommentsEdit")->setPlainText(QStringLiteral("only the note"));
    pressOk(&dialog);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    const QJsonObject fields = calls("cards_editCard").last().value(QStringLiteral("fieldsarray")).toObject();
    // Only the note was touched, yet the sex goes out too: the stored 2 differs from the 1 that
    // Female stands for, so it counts as a change.
    QCOMPARE(fields.value(QStringLiteral("sex")), QJsonValue(1));

    // Choosing Male (then Female again is a change too) sends the new value.
    SETTLE(model);
    // Built after the model has gone idle again, so that the dialog does not open on a card while
    // the save is still being followed up.
    cardEditDialog changed(&model, id);
    child<QRadioButton>(&changed, "MaleRadioButton")->setChecked(true);
    pressOk(&changed);
    QTRY_COMPARE(changed.result(), int(QDialog::Accepted));
    // The log now holds both edits, so last() is the one from this second dialog.
    QCOMPARE(calls("cards_editCard")
                 .last()
                 .value(QStringLiteral("fieldsarray"))
                 .toObject()
                 .value(QStringLiteral("sex")),
             QJsonValue(0));
}

void TestCardPages::serverErrorOnOverlayThenRetry()
{
    CardsJSONModel model;
    model.setNumLines(20);
    SETTLE(model);
    Fault broken;
    broken.rpcError = -32000;
    // The fault is tied to one method name. Loading the card list keeps working, and only the save
    // from the dialog fails.
    m_server.server().core().faults().setFault(QStringLiteral("cards_addCard"), broken);

    cardEditDialog dialog(&model, -1);
    dialog.show();
    child<QLineEdit>(&dialog, "NameEdit")->setText(QStringLiteral("Gustav"));
    pressOk(&dialog);
    // The text appears when the failed answer arrives, so it is polled; the checks after it can
    // then be made at once.
    QTRY_COMPARE(dialog.overlayWidget()->text(),
                 QStringLiteral("Error connect to server. Please check internet connection."));
    QVERIFY(dialog.overlayWidget()->isVisible());
    // Still 0, so the dialog was neither accepted nor closed and the typed name can be sent again.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(child<QLineEdit>(&dialog, "NameEdit")->text(), QStringLiteral("Gustav"));

    m_server.server().core().faults().clear();
    // The same dialog sends a second time. This shows that a failed attempt leaves its OK button
    // working and that the overlay goes away after success.
    pressOk(&dialog);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.overlayWidget()->isVisible());
}

void TestCardPages::labelDialogs()
{
    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();

    // The single-label dialog: blank names refused, the name kept as typed.
    {
        // Takes no model and sends nothing here: the dialog only fills a label item, which is read
        // through getLabelItem() after it was accepted.
        editCardLabelDialog edit;
        auto *name = child<QLineEdit>(&edit, "NameEdit");
        name->setText(QStringLiteral("  "));
        pressOk(&edit);
        QCOMPARE(edit.result(), 0);
        QCOMPARE(dialogs->messageRequests.size(), 1);
        QCOMPARE(dialogs->messageRequests.last().title, QStringLiteral("Edit label"));
        name->setText(QStringLiteral(" VIP "));
        child<RColorPicker>(&edit, "colorPicker")->setColor(Qt::red);
        pressOk(&edit);
        QCOMPARE(edit.result(), int(QDialog::Accepted));
        // The blanks around the name stay, unlike in the card dialog, which trims the name before
        // sending it. An all-blank name is refused in both.
        QCOMPARE(edit.getLabelItem()->name(), QStringLiteral(" VIP "));
        QCOMPARE(edit.getLabelItem()->color(), QColor(Qt::red));
        // A label that is not stored yet has the id -1, as a new card does.
        QCOMPARE(edit.getLabelItem()->id(), -1);
    }

    LabelJSONModel labels;
    // Watches the model through all the changes below. It is declared after the model and so is
    // destroyed before it.
    ListModelTester tester(&labels);
    labels.refreshData();
    SETTLE(labels);
    // Counts are compared with this number because the server may already hold labels.
    const int before = labels.rowCount();
    cardLabelsDialog dialog(&labels);
    auto *add = child<QPushButton>(&dialog, "AddButton");
    auto *editButton = child<QPushButton>(&dialog, "EditButton");
    auto *remove = child<QPushButton>(&dialog, "DeleteButton");
    QVERIFY(add->isEnabled() && editButton->isEnabled() && remove->isEnabled());
    QVERIFY(dialog.tableView()->isColumnHidden(0));

    // The answer is scripted before the click that opens the dialog. The function stands in for
    // the user: it fills the fields, and then the dialog ends with the given result.
    dialogs->answerDialog(QDialog::Accepted, [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Follow-up"));
        d->findChild<RColorPicker *>(QStringLiteral("colorPicker"))->setColor(QColor(Qt::red));
    });
    add->click();
    SETTLE(labels);
    // One click, one dialog: a handler wired twice would ask again.
    QCOMPARE(dialogs->dialogs.size(), 1);
    QCOMPARE(labels.rowCount(), before + 1);
    const QJsonObject added = calls("labels_addLabel").last().value(QStringLiteral("fieldsarray")).toObject();
    QCOMPARE(added.value(QStringLiteral("name")).toString(), QStringLiteral("Follow-up"));
    // The colour travels as a signed 32-bit ARGB number. Opaque red is 0xFF000000 + 0x00FF0000 =
    // 4294901760, and minus 2 to the power of 32 that is -65536.
    QCOMPARE(added.value(QStringLiteral("color")).toInt(), -65536);

    const int id = labels.findByProperty("name", QStringLiteral("Follow-up"));
    QVERIFY(id > 0);
    // The row is looked up by id because a reload may move it. Edit and Delete work on the table's
    // current row, so the right one has to be selected first.
    dialog.tableView()->selectRow(labels.getRowById(id));
    QCOMPARE(dialog.tableView()->currentId(), id);
    dialogs->answerDialog(QDialog::Accepted, [](QDialog *d) {
        // Inside this function a failed comparison only leaves the function itself: the test is
        // marked as failed, but the code after the click still runs.
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->text(), QStringLiteral("Follow-up"));
        d->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Control"));
    });
    editButton->click();
    SETTLE(labels);
    QCOMPARE(dialogs->dialogs.size(), 2);
    QCOMPARE(calls("labels_editLabel").size(), 1);
    // Read after the model has settled. The id is unchanged, so the label was edited in place and
    // not added again.
    QCOMPARE(labels.getItem(id)->property("name").toString(), QStringLiteral("Control"));

    dialog.tableView()->selectRow(labels.getRowById(id));
    dialogs->answerMessage(QMessageBox::No);
    // Earlier steps of this test have already left a message in the record, so the new question is
    // counted from here.
    const qsizetype asked = dialogs->messageRequests.size();
    remove->click();
    QCOMPARE(dialogs->messageRequests.size(), asked + 1);
    // Answering No must leave the server untouched; the same click answered Yes then sends the
    // request.
    QCOMPARE(calls("labels_deleteLabel").size(), 0);
    dialogs->answerMessage(QMessageBox::Yes);
    remove->click();
    SETTLE(labels);
    QCOMPARE(dialogs->messageRequests.last().text, QStringLiteral("Delete label ?"));
    QVERIFY(!labels.itemExists(id));
    // Edit needs a label to work on, so its state follows the row count, while Add is enabled in
    // either case.
    QCOMPARE(editButton->isEnabled(), labels.rowCount() > 0);
    QVERIFY(add->isEnabled());

    // A failed request disables the three buttons until the next one succeeds.
    Fault broken;
    broken.rpcError = -32000;
    // Only the loading of labels fails; the model still becomes idle after the error, which is why
    // the wait below ends.
    m_server.server().core().faults().setFault(QStringLiteral("labels_getLabels"), broken);
    labels.refreshData();
    SETTLE(labels);
    QVERIFY(!add->isEnabled() && !editButton->isEnabled() && !remove->isEnabled());
    m_server.server().core().faults().clear();
    labels.refreshData();
    SETTLE(labels);
    QVERIFY(add->isEnabled());
}

void TestCardPages::pageStateAndSearch()
{
    // True gives the editable page with its tool bar; readOnlyPicker() covers the other form.
    CardListWidget page(true);
    page.resize(400, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Before the first page: Add and Filter only.
    QVERIFY(page.form()->actionAddCard->isEnabled() && page.form()->actionFilter->isEnabled());
    QVERIFY(!page.form()->actionEditCard->isEnabled() && !page.form()->actionDeleteCard->isEnabled()
            && !page.form()->actionCardLabel->isEnabled());
    // The letter bar has nothing to offer until cards have been loaded.
    QVERIFY(page.alphabet()->letters().isEmpty());
    QVERIFY(page.toolBar()->isVisibleTo(&page));

    // The spy has to exist before the reload starts, or it could miss the signal.
    QSignalSpy updated(&page, &CardListWidget::onUpdateCardList);
    page.cardsModel->refreshData();
    SETTLE(*page.cardsModel);
    QTRY_VERIFY(updated.count() > 0);
    QVERIFY(page.cardsModel->rowCount() > 0);
    QVERIFY(page.form()->actionEditCard->isEnabled() && page.form()->actionDeleteCard->isEnabled());
    QVERIFY(!page.alphabet()->letters().isEmpty());

    // One reload per changed text.
    requests().clear();
    QTest::keyClicks(page.filterEdit(), QStringLiteral("Cl"));
    SETTLE(*page.cardsModel);
    // Two keys are two text changes, "C" and then "Cl", and each sends its own request. The wait
    // above also covers the queued one, so both are in the log by now.
    QCOMPARE(calls("cards_getCards").size(), 2);
    QCOMPARE(page.cardsModel->rowCount(), 1);

    // A letter: the find clears the search box and the label filter.
    page.cardsModel->appendLabelFilter(0, false);
    // A label filter was set just above so that its removal by the letter can be seen. The log is
    // emptied so that the search typed before is not counted.
    requests().clear();
    // Emits the letter bar's signal by name, as a click on E would. The argument must be a QChar,
    // because the lookup by name matches the parameter type exactly.
    QMetaObject::invokeMethod(page.alphabet(), "letterClicked", Q_ARG(QChar, QLatin1Char('E')));
    SETTLE(*page.cardsModel);
    QCOMPARE(calls("cards_findCard").size(), 1);
    // The letter goes out between fixed marks, E becoming ###E***, and through its own method,
    // while typed text reloads the list with cards_getCards.
    QCOMPARE(calls("cards_findCard").last().value(QStringLiteral("fname")).toString(),
             QStringLiteral("###E***"));
    QCOMPARE(page.filterEdit()->text(), QString());
    QCOMPARE(page.cardsModel->getFilter(), QString());
    // A list holding just -1 means that no label filter is set.
    QCOMPARE(page.cardsModel->getLabelFilter(), QVector<int> { -1 });
    // The table moves to the found card on its own, possibly a little after the model is idle,
    // hence the polling.
    QTRY_COMPARE(page.cardsModel->getItem(page.cardsTable->currentId())->property("name").toString(),
                 QStringLiteral("Erik"));

    // A search that matches nothing: Edit, Delete and Label off, Add and Filter on.
    page.filterEdit()->setText(QStringLiteral("no such card"));
    SETTLE(*page.cardsModel);
    QCOMPARE(page.cardsModel->rowCount(), 0);
    // The first check is polled because the actions follow the new list with a delay. Once Edit
    // has gone grey, the others can be read directly.
    QTRY_VERIFY(!page.form()->actionEditCard->isEnabled());
    QVERIFY(!page.form()->actionDeleteCard->isEnabled() && !page.form()->actionCardLabel->isEnabled());
    QVERIFY(page.form()->actionAddCard->isEnabled() && page.form()->actionFilter->isEnabled());
}

void TestCardPages::labelFilterAndLabelMenu()
{
    // Adds the label on the server, past the client's models. The server answers 0 on success; the
    // default of -1 makes a missing or non-numeric answer fail the check.
    QVERIFY(
        m_server
            .result(QStringLiteral("labels_addLabel"),
                    QJsonObject { { "isexp", false },
                                  { "fieldsarray",
                                    QJsonObject { { "id", -1 }, { "name", "Red" }, { "color", -65536 } } } })
            .toInt(-1)
        == 0);
    // The same for opaque blue: 0xFF0000FF is 4278190335, and minus 2 to the power of 32 that is
    // -16776961.
    QVERIFY(m_server
                .result(QStringLiteral("labels_addLabel"),
                        QJsonObject {
                            { "isexp", false },
                            { "fieldsarray",
                              QJsonObject { { "id", -1 }, { "name", "Blue" }, { "color", -16776961 } } } })
                .toInt(-1)
            == 0);
    CardListWidget page(true);
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Labels and cards come from two models with separate requests, so both are refreshed and both
    // awaited before the menus are used.
    page.labelModel->refreshData();
    page.cardsModel->refreshData();
    SETTLE(*page.labelModel);
    SETTLE(*page.cardsModel);
    // The add request does not give back the ids, so they are found by name.
    const auto labels = page.labelModel->getAllLabels();
    int red = -1;
    int blue = -1;
    for (const auto &label : labels) {
        if (label->name() == QLatin1String("Red"))
            red = label->id();
        if (label->name() == QLatin1String("Blue"))
            blue = label->id();
    }
    QVERIFY(red > 0 && blue > 0);

    // Label menu: "Edit labels..." last, "Empty label" before it.
    QAction *editLabels = entryWithValue(page.labelMenu, -100);
    // The value -100 marks the entry that opens the label editor. It is a command and not a
    // choice, so it carries no check mark.
    QVERIFY(editLabels && !editLabels->isCheckable());
    QVERIFY(entryWithValue(page.labelMenu, 0));

    // Three selected cards get the label in selection order.
    QVector<int> chosen;
    for (const char *name : { "Anna", "Clara", "Erik" }) {
        const int row
            = page.cardsModel->getRowById(page.cardsModel->findByProperty("name", QString::fromLatin1(name)));
        QVERIFY(row >= 0);
        // Select adds the row to what is already selected. Calling selectRow() for each name could
        // replace the previous selection and leave fewer than three cards.
        page.cardsTable->selectionModel()->select(page.cardsModel->index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        chosen.append(page.cardsModel->getIdByRow(row));
    }
    requests().clear();
    // Taken before the click, because the edits reload the model and the selection may change with
    // it.
    const QVector<int> selectionOrder = page.cardsTable->selectedIds();
    QCOMPARE(selectionOrder.size(), 3);
    QVERIFY(clickMenuEntry(&page, page.labelMenu, entryWithValue(page.labelMenu, red)));
    SETTLE(*page.cardsModel);
    const auto edits = calls("cards_editCard");
    // Three selected cards give three requests, each with the id of one card and the new label.
    QCOMPARE(edits.size(), 3);
    QVector<int> order;
    for (const QJsonObject &edit : edits) {
        const QJsonObject fields = edit.value(QStringLiteral("fieldsarray")).toObject();
        QCOMPARE(fields.value(QStringLiteral("label")).toInt(), red);
        order.append(fields.value(QStringLiteral("id")).toInt());
    }
    // Compares the ids in the order they were sent with the order the table reported, not just as
    // a set.
    QCOMPARE(order, selectionOrder);
    // The check marks are worked out when the menu is about to open. The signal is emitted by hand
    // to refresh them without showing the menu.
    emit page.labelMenu->aboutToShow();
    QVERIFY(entryWithValue(page.labelMenu, red)->isChecked());
    QVERIFY(!entryWithValue(page.labelMenu, blue)->isChecked());

    // Filter under "all": every entry checked; choosing Red leaves only Red.
    emit page.labelFilterMenu->aboutToShow();
    // Separators are let through because they can never be checked.
    for (QAction *entry : page.labelFilterMenu->actions())
        QVERIFY(entry->isSeparator() || entry->isChecked());
    QAction *redFilter = entryWithValue(page.labelFilterMenu, red);
    QVERIFY(clickMenuEntry(&page, page.labelFilterMenu, redFilter));
    SETTLE(*page.cardsModel);
    QCOMPARE(page.cardsModel->getLabelFilter(), QVector<int> { red });
    // Exactly the three cards that were given Red above.
    QCOMPARE(page.cardsModel->rowCount(), 3);

    // Adding Blue lists both; unchecking both returns to all cards.
    QAction *blueFilter = entryWithValue(page.labelFilterMenu, blue);
    // Brings the check marks up to date before trigger(), which flips the mark of a checkable
    // entry; on a stale mark it would flip the wrong way.
    emit page.labelFilterMenu->aboutToShow();
    blueFilter->trigger();
    SETTLE(*page.cardsModel);
    // The filter keeps the labels in the order they were chosen, Red before Blue.
    QCOMPARE(page.cardsModel->getLabelFilter(), (QVector<int> { red, blue }));
    emit page.labelFilterMenu->aboutToShow();
    redFilter->trigger();
    SETTLE(*page.cardsModel);
    blueFilter->trigger();
    SETTLE(*page.cardsModel);
    // Unchecking Red leaves Blue alone. Unchecking Blue would leave an empty list, and the model
    // then goes back to -1, which shows all cards.
    QCOMPARE(page.cardsModel->getLabelFilter(), QVector<int> { -1 });
    QVERIFY(page.cardsModel->rowCount() > 3);
}

void TestCardPages::deleteAsksWithEscapedName()
{
    // Stored before the page loads, with a name that a rich-text message would take for italics.
    const qint64 id = m_server.addCard(QStringLiteral("<i>Ivo</i>"));
    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    CardListWidget page(true);
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.cardsModel->refreshData();
    SETTLE(*page.cardsModel);
    QTRY_VERIFY(page.cardsModel->getRowById(int(id)) >= 0);
    page.cardsTable->selectRow(page.cardsModel->getRowById(int(id)));
    // The delete action works on the current card, so the test waits until the table has taken
    // over the selection.
    QTRY_COMPARE(page.cardsTable->currentId(), int(id));

    dialogs->answerMessage(QMessageBox::No);
    page.form()->actionDeleteCard->trigger();
    // One trigger, one question.
    QCOMPARE(dialogs->messageRequests.size(), 1);
    // Only the bold tags of the message itself remain markup. The angle brackets in the name
    // arrive as entities, so the user reads the name just as it is stored.
    QCOMPARE(dialogs->messageRequests.last().text,
             QStringLiteral("Delete user <b>&lt;i&gt;Ivo&lt;/i&gt;</b> ?"));
    QCOMPARE(calls("cards_deleteCard").size(), 0);
    dialogs->answerMessage(QMessageBox::Yes);
    page.form()->actionDeleteCard->trigger();
    SETTLE(*page.cardsModel);
    // The log was not cleared in between: one request after two triggers shows that the refused
    // one sent nothing.
    QCOMPARE(calls("cards_deleteCard").size(), 1);
    QVERIFY(!page.cardsModel->itemExists(int(id)));
}

void TestCardPages::pasteMovesOnlyOwnCut()
{
    CardListWidget page(true);
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.cardsModel->refreshData();
    SETTLE(*page.cardsModel);
    QTRY_VERIFY(page.cardsModel->rowCount() > 0);
    page.cardsTable->selectRow(0);
    QTRY_VERIFY(page.cardsTable->currentId() > 0);
    // The current card receives the pasted scans. Its id is kept because it is the second argument
    // expected in each signal.
    const int target = page.cardsTable->currentId();
    // Records what a paste does: the model emits the signal once for each moved id, with the
    // target card.
    QSignalSpy dropped(page.cardsModel, &CardsJSONModel::dropped);
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Data another program put under the list type moves nothing but is still cleared.
    const auto putForeign = [clipboard] {
        // Plain mime data with the same type and encoding as a real cut. What it lacks is the
        // ExpCutMimeData class, which is the difference the paste has to notice.
        auto *foreign = new QMimeData;
        foreign->setData(BaseListModel::mimeType(), BaseListModel::encodeIds({ 901 }));
        // The clipboard takes ownership of the data, so nothing is deleted here and each call has
        // to create a new object.
        clipboard->setMimeData(foreign);
    };
    putForeign();
    // The action is switched off when the context menu opens and not before. It can therefore
    // still be triggered here, so its handler has to check the data itself.
    QVERIFY(page.form()->actionPaste->isEnabled()); // no menu was shown yet
    page.form()->actionPaste->trigger();
    QCOMPARE(dropped.count(), 0);
    // An empty clipboard may show up as no mime data at all or as data without formats; either
    // will do.
    QVERIFY(!clipboard->mimeData() || clipboard->mimeData()->formats().isEmpty());
    // ...and the menu does not offer to paste it.
    putForeign();
    rightClick(&page, QPoint(5, 5));
    QVERIFY(!page.form()->actionPaste->isEnabled());
    // Closed so that the next right click opens the menu afresh and works out the action's state
    // again.
    page.contextMenuOfTable()->hide();

    // A cut made by the program itself: the same type and bytes as a foreign one, with the ids 11
    // and 12 also held by the object. The clipboard owns it from here on.
    clipboard->setMimeData(
        new ExpCutMimeData(BaseListModel::mimeType(), BaseListModel::encodeIds({ 11, 12 }), { 11, 12 }));
    rightClick(&page, QPoint(5, 5));
    QVERIFY(page.form()->actionPaste->isEnabled());
    page.contextMenuOfTable()->hide();
    page.form()->actionPaste->trigger();
    // Two ids give two signals, 11 and then 12, both with the same target card.
    QCOMPARE(dropped.count(), 2);
    QCOMPARE(dropped.at(0), (QList<QVariant> { 11, target }));
    QCOMPARE(dropped.at(1), (QList<QVariant> { 12, target }));
    // Cleared after use, so the same cut cannot be pasted twice; the next right click finds the
    // action disabled.
    QVERIFY(!clipboard->mimeData() || clipboard->mimeData()->formats().isEmpty());
    rightClick(&page, QPoint(5, 5));
    QVERIFY(!page.form()->actionPaste->isEnabled());
    page.contextMenuOfTable()->hide();
}

void TestCardPages::readOnlyPicker()
{
    CardListWidget page(false);
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.toolBar()->isVisibleTo(&page));
    // With this policy Qt does not emit the custom context menu signal, so a right click never
    // reaches the page's own menu, as the next two lines confirm.
    QCOMPARE(page.contextMenuPolicy(), Qt::DefaultContextMenu);
    rightClick(&page, QPoint(5, 5));
    QVERIFY(!page.contextMenuOfTable()->isVisible());
    page.cardsModel->refreshData();
    SETTLE(*page.cardsModel);
    // Searching still works in the picker: "Dmi" leaves Dmitri alone.
    QTest::keyClicks(page.filterEdit(), QStringLiteral("Dmi"));
    SETTLE(*page.cardsModel);
    QTRY_COMPARE(page.cardsModel->rowCount(), 1);
}

// Each slot of the label menus and the context menu is what the user's act reaches, and nothing
// else does its work.
void TestCardPages::menuSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    // The act is carried as an int, which a test column takes without registering a type; the test
    // casts it back to the enum.
    QTest::addColumn<int>("act");
    // Pairs each slot's signature with the user's act that has to reach it. The signatures are in
    // the form the meta-object uses, without const or reference signs.
    const struct
    {
        const char *slot;
        PageMenuAct act;
    } rows[] = {
        { "labelsCardFilterMenuAboutToShow()", PageMenuAct::OpenFilterMenu },
        { "labelsMenuAboutToShow()", PageMenuAct::OpenLabelMenu },
        { "actionSetCardLabelFilterTriggered()", PageMenuAct::ChooseFilterEntry },
        { "actionSetCardLabelTriggered()", PageMenuAct::ChooseLabelEntry },
        { "actionEditCardLabelsTriggered()", PageMenuAct::ChooseEditLabels },
        { "showContextMenu(QPoint)", PageMenuAct::RightClick },
    };
    for (const auto &row : rows)
        QTest::newRow(row.slot) << QByteArray(row.slot) << int(row.act);
}

void TestCardPages::menuSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, act);
    CardListWidget page(true);
    page.resize(400, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.labelModel->refreshData();
    page.cardsModel->refreshData();
    SETTLE(*page.labelModel);
    SETTLE(*page.cardsModel);
    // Gathers what the shared check needs from this page. These are plain pointers into the page,
    // so the page has to outlive the check.
    PageMenus menus;
    menus.page = &page;
    menus.filterMenu = page.labelFilterMenu;
    menus.labelMenu = page.labelMenu;
    menus.contextMenu = page.contextMenuOfTable();
    menus.model = page.cardsModel;
    menus.view = page.cardsTable;
    // Counts the label edits sent so far. Passed as a function, it can be asked again after the
    // act and compared.
    menus.labelChanges = [this] { return calls("cards_editCard").size(); };
    checkPageMenuSlot(menus, slot.constData(), PageMenuAct(act));
}

void TestCardPages::formHandlers_data()
{
    QTest::addColumn<QString>("form");
    // The handlers a form must have, in the normalized spelling of the meta-object: a const
    // QString reference appears as plain QString. A new form needs a row here and a branch in
    // formHandlers().
    QTest::addColumn<QList<QByteArray>>("named");
    QTest::newRow("CardListWidget") << QStringLiteral("CardListWidget")
                                    << QList<QByteArray> { "on_QFilterEdit_textChanged(QString)",
                                                           "on_actionAddCard_triggered()",
                                                           "on_actionEditCard_triggered()",
                                                           "on_actionDeleteCard_triggered()",
                                                           "on_actionPaste_triggered()" };
    QTest::newRow("cardEditDialog") << QStringLiteral("cardEditDialog")
                                    << QList<QByteArray> { "on_buttonBox_clicked(QAbstractButton*)" };
    QTest::newRow("cardLabelsDialog")
        << QStringLiteral("cardLabelsDialog")
        << QList<QByteArray> { "on_AddButton_clicked()", "on_EditButton_clicked()",
                               "on_DeleteButton_clicked()" };
    QTest::newRow("editCardLabelDialog") << QStringLiteral("editCardLabelDialog")
                                         << QList<QByteArray> { "on_buttonBox_clicked(QAbstractButton*)" };
}

// Every handler of each form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestCardPages::formHandlers()
{
    QFETCH(QString, form);
    QFETCH(QList<QByteArray>, named);
    // Declared before the widget so that they are destroyed after it: two of the dialogs are given
    // a pointer to one of them.
    CardsJSONModel model;
    LabelJSONModel labels;
    // Has to be in place before the form is built, because Qt connects the handlers by name, and
    // prints its warnings, during construction.
    ByNameWarnings warnings;
    std::unique_ptr<QWidget> widget;
    if (form == QLatin1String("CardListWidget"))
        widget = std::make_unique<CardListWidget>(true);
    else if (form == QLatin1String("cardEditDialog"))
        widget = std::make_unique<cardEditDialog>(&model, -1);
    else if (form == QLatin1String("cardLabelsDialog"))
        widget = std::make_unique<cardLabelsDialog>(&labels);
    else if (form == QLatin1String("editCardLabelDialog"))
        widget = std::make_unique<editCardLabelDialog>();
    // Still null when a data row names a form that has no branch above.
    QVERIFY2(widget, qPrintable(form));
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // Returns a description of what is wrong, empty when all is well, so that a failure prints the
    // reason.
    QCOMPARE(byNameHandlerFaults(widget.get(), named), QString());
}

void TestCardPages::form_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("database page") << true;
    QTest::newRow("read-only picker") << false;
}

// The generated form as the page shows it: its title, the six actions with their icons, texts and
// tool tips, the first five on the tool bar and three in the context menu, the search box and the
// layouts the page fills; the add action and the search box reach their handlers once.
void TestCardPages::form()
{
    QFETCH(bool, editable);
    // Registers the icon files. They have to be available before the page is built and before the
    // expected icons are loaded for comparison.
    lumetraInitResources();
    CardListWidget page(editable);
    Ui_CardListWidget *form = page.form();
    QVERIFY(form);
    QCOMPARE(page.objectName(), QStringLiteral("CardListWidget"));
    QCOMPARE(page.windowTitle(), QStringLiteral("Card list"));

    // Gives the expected object name, icon file, text and tool tip for each action pointer of the
    // form.
    const struct
    {
        const char *name;
        QAction *action;
        const char *icon;
        const char *text;
        const char *toolTip;
    } actions[] = {
        { "actionAddCard", form->actionAddCard, "account-plus", "Add", "Add card" },
        { "actionEditCard", form->actionEditCard, "account-edit", "Edit", "Edit" },
        { "actionDeleteCard", form->actionDeleteCard, "account-remove", "Delete", "Delete" },
        { "actionCardLabel", form->actionCardLabel, "tag", "Label", "Label" },
        { "actionFilter", form->actionFilter, "account-filter", "Filter", "Filter by label" },
        { "actionPaste", form->actionPaste, "content-paste", "Paste", "Paste experiment" },
    };
    // The lookup by name must lead to the very pointer the form holds, so the object name is
    // checked along with the member.
    for (const auto &row : actions) {
        QAction *action = page.findChild<QAction *>(QString::fromLatin1(row.name));
        QVERIFY2(action && action == row.action, row.name);
        QCOMPARE(action->text(), QString::fromLatin1(row.text));
        QCOMPARE(action->toolTip(), QString::fromLatin1(row.toolTip));
        QVERIFY2(!action->isCheckable(), row.name);
        const QImage icon = action->icon().pixmap(16).toImage();
        // Checked before the comparison, since two missing icons would both give a null image and
        // compare as equal.
        QVERIFY2(!icon.isNull(), row.name);
        QVERIFY2(icon
                     == QIcon(QStringLiteral(":/images/icons/%1.svg").arg(QLatin1String(row.icon)))
                            .pixmap(16)
                            .toImage(),
                 row.name);
    }

    // The tool bar shows the first five, with the spacer between Label and Filter.
    QList<QAction *> shown;
    // Becomes the number of named actions passed before the first entry that is neither named
    // "action..." nor a separator. Add, Edit, Delete and Label come first, so the spacer is met
    // with 4 in the list and Filter follows it.
    int spacerAt = -1;
    for (QAction *action : page.toolBar()->actions()) {
        if (action->objectName().startsWith(QLatin1String("action")))
            shown.append(action);
        else if (!action->isSeparator() && spacerAt < 0)
            spacerAt = shown.size();
    }
    QCOMPARE(shown,
             (QList<QAction *> { form->actionAddCard, form->actionEditCard, form->actionDeleteCard,
                                 form->actionCardLabel, form->actionFilter }));
    QCOMPARE(spacerAt, 4);
    // Five entries in all: Edit, Paste and Delete with a separator between each pair. Their order
    // is checked one by one.
    const QList<QAction *> menu = page.contextMenuOfTable()->actions();
    QCOMPARE(menu.size(), 5);
    QCOMPARE(menu.at(0), form->actionEditCard);
    QVERIFY(menu.at(1)->isSeparator());
    QCOMPARE(menu.at(2), form->actionPaste);
    QVERIFY(menu.at(3)->isSeparator());
    QCOMPARE(menu.at(4), form->actionDeleteCard);

    // "cardsLayout": the tool bar, the search row, the table beside the letter bar.
    QCOMPARE(page.layout(), form->cardsLayout);
    QCOMPARE(form->cardsLayout->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(form->cardsLayout->count(), 3);
    QCOMPARE(form->cardsLayout->indexOf(page.toolBar()), 0);
    QCOMPARE(form->cardsLayout->indexOf(form->TopCardsWidget), 1);
    QCOMPARE(form->cardsLayout->indexOf(form->cardsHBoxWidget), 2);
    QCOMPARE(form->TopCardsWidget->objectName(), QStringLiteral("TopCardsWidget"));
    QCOMPARE(form->TopCardsWidget->layout(), form->TopCardsLayout);
    QCOMPARE(form->TopCardsLayout->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(form->TopCardsLayout->indexOf(form->QFilterEdit), 0);
    QCOMPARE(form->cardsHBoxWidget->objectName(), QStringLiteral("cardsHBoxWidget"));
    QCOMPARE(form->cardsHBoxWidget->layout(), form->cardsHBoxLayout);
    QCOMPARE(form->cardsHBoxLayout->direction(), QBoxLayout::LeftToRight);
    QCOMPARE(form->cardsHBoxLayout->count(), 2);
    QCOMPARE(form->cardsHBoxLayout->indexOf(page.cardsTableWidget), 0);
    QCOMPARE(form->cardsHBoxLayout->indexOf(page.alphabet()), 1);
    // None of the three layouts may add gaps of its own, so the parts of the page touch each
    // other.
    for (QBoxLayout *layout : std::initializer_list<QBoxLayout *> { form->cardsLayout, form->TopCardsLayout,
                                                                    form->cardsHBoxLayout }) {
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
    }
    QLineEdit *search = form->QFilterEdit;
    QCOMPARE(page.filterEdit(), search);
    QCOMPARE(search->objectName(), QStringLiteral("QFilterEdit"));
    // The box takes the keyboard only when clicked, not by tabbing to it.
    QCOMPARE(search->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(search->placeholderText(), QStringLiteral("Type to search..."));
    QCOMPARE(search->property("class").toString(),
             editable ? QStringLiteral("searchedit notop_border") : QStringLiteral("searchedit"));

    // Add opens one card dialog a click (the picker has no tool bar: its action is triggered).
    page.resize(400, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.cardsModel->refreshData();
    SETTLE(*page.cardsModel);
    const auto guard = ScriptedDialogHandler::install();
    QString opened;
    // Rejected, so no card is stored and the row counts below stay valid. The class name is noted
    // while the dialog exists, because the dialog may be gone afterwards.
    guard->handler->answerDialog(QDialog::Rejected,
                                 [&opened](QDialog *dialog) { opened = dialog->metaObject()->className(); });
    if (editable) {
        // A click on the actual tool button tests the way from the tool bar to the handler as
        // well, which triggering the action would skip.
        QWidget *add = page.toolBar()->widgetForAction(form->actionAddCard);
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
    } else {
        form->actionAddCard->trigger();
    }
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QCOMPARE(opened, QStringLiteral("cardEditDialog"));
    // One reload for one changed text.
    requests().clear();
    QTest::keyClicks(search, QStringLiteral("B"));
    // Waits first for the request to appear, then for the model to settle, and counts again below.
    // A second reload caused by a handler connected twice would show up in that last count.
    QTRY_COMPARE_WITH_TIMEOUT(calls("cards_getCards").size(), 1, 30000);
    SETTLE(*page.cardsModel);
    QCOMPARE(calls("cards_getCards").size(), 1);
    // Only Boris matches, on a server that by now also holds the cards added by earlier tests.
    QCOMPARE(page.cardsModel->rowCount(), 1);

    // Pictures are saved only when the variable names a directory. The search is cleared first so
    // that they show the full list, and a picture that cannot be written fails the test.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty()) {
        search->clear();
        SETTLE(*page.cardsModel);
        QVERIFY(page.grab().save(QDir(shots).filePath(editable ? QStringLiteral("cardlist.png")
                                                               : QStringLiteral("cardpicker.png"))));
    }
}

// Supplies main() with an application object and runs the slots of the class. The include below it
// is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCardPages)
#include "tst_cardpages.moc"
