// The labels dialog: its table, adding one label or a run at an interval, editing, deleting, the
// modified flag as the change report, and label texts that cannot break the data text.

#include "addlabeldialog.h"
#include "formhandlers.h"
#include "labelsdialog.h"
#include "labelsintervaldialog.h"
#include "scripteddialoghandler.h"

#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Samples every `step` seconds from 10:00:00 UTC (the tests run with TZ=UTC).
QVector<LinePlotValue> samples(int count, int step, const QMap<int, QString> &labels = {})
{
    // Ten o'clock sharp keeps the expected texts easy to work out: with a step of 1, sample 903
    // lies 15 min 3 s later and reads 10:15:03. The cast to qint32 fits for this date.
    const qint32 t0 = qint32(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0), Qt::UTC).toSecsSinceEpoch());
    QVector<LinePlotValue> out;
    for (int i = 0; i < count; ++i) {
        LinePlotValue v;
        v.value = i;
        v.time = t0 + i * step;
        // QMap::value() gives an empty string for an index that is not in the map, so those
        // samples carry no label.
        v.label = labels.value(i);
        out.append(v);
    }
    return out;
}

// Turns the labels into "index:text" strings in sample order, so one comparison checks position,
// text and number of labels together. A series labelled "keep" at 0 and "1 min" at 5 gives
// "0:keep", "5:1 min".
QStringList labelled(const QVector<LinePlotValue> &values)
{
    QStringList out;
    for (int i = 0; i < values.size(); ++i)
        if (values[i].hasLabel())
            out.append(QStringLiteral("%1:%2").arg(i).arg(values[i].label));
    return out;
}

// Clicks the rows as a user does, holding Ctrl for every row after the first (which also takes an
// already selected row out of the selection).
void clickRows(QTableWidget *table, const QList<int> &rows)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (int row : rows) {
        const QModelIndex index = table->model()->index(row, 1);
        // A row outside the viewport has a visual rectangle outside it too, and the click would
        // miss. Scrolling has to come before visualRect() is asked.
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, table->visualRect(index).center());
        modifiers = Qt::ControlModifier;
    }
}

// Finds the table by its object name, so renaming it in the form breaks the tests. Test functions
// with a local variable named table have to call this as ::table.
QTableWidget *table(const LabelsDialog &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("LabelsTable"));
}

QPushButton *button(const LabelsDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// Sends a real press and release, so the click takes the same way as a user's, through the enabled
// state and the connected slot. A dialog opened by that slot is answered before this returns,
// which is why answers are queued before the click.
void click(const LabelsDialog &dialog, const char *name)
{
    QTest::mouseClick(button(dialog, name), Qt::LeftButton);
}

// Mouse clicks need a laid-out window, so tests show the dialog through this before they click.
// The result is false when the window is not exposed in time; callers check it with QVERIFY.
bool showDialog(LabelsDialog &dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Asserts instead of using QVERIFY, because QVERIFY leaves the function with a plain return and
// this one has to return a value.
template<class T> T *child(QDialog *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

} // namespace

class TestLabelsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as test functions in the order declared. A slot ending in
    // _data is not a test itself: it fills the rows for the function of the same name, which then
    // runs once per row.
    void freshDialog();
    void tableRows();
    void addLabel_data();
    void addLabel();
    void addLabelsAtInterval_data();
    void addLabelsAtInterval();
    void editLabel();
    void deleteRows();
    void cancelledCommandsChangeNothing();
    void formHandlers();

private:
    // Pictures of what the test shows, for a developer to look at while it runs.
    QTemporaryDir m_pictures;
};

void TestLabelsDialog::freshDialog()
{
    LabelsDialog dialog;
    QVERIFY(!dialog.isWindowModified());
    QVERIFY(dialog.windowTitle().contains(QStringLiteral("Labels")));
    // Asks isHidden() and not isVisible(): the dialog has not been shown yet, so isVisible() would
    // be false for every button and prove nothing.
    QVERIFY(button(dialog, "AddLabelsButton")->isHidden());
    QVERIFY(!button(dialog, "EditButton")->isEnabled());
    QVERIFY(!button(dialog, "DeleteButton")->isEnabled());
    QVERIFY(!button(dialog, "GotoButton")->isEnabled());
    QCOMPARE(table(dialog)->columnCount(), 2);
    QCOMPARE(table(dialog)->horizontalHeaderItem(0)->text(), QStringLiteral("Time"));
    QCOMPARE(table(dialog)->horizontalHeaderItem(1)->text(), QStringLiteral("Text"));
    dialog.setCanAddIntervals();
    QVERIFY(!button(dialog, "AddLabelsButton")->isHidden());
    QVERIFY(showDialog(dialog));

    // An empty series: the add commands do nothing at all.
    auto guard = ScriptedDialogHandler::install();
    click(dialog, "AddLabelButton");
    click(dialog, "AddLabelsButton");
    // The handler records each dialog it is asked to run, so an empty list shows that both
    // commands returned before opening a picker.
    QVERIFY(guard->handler->dialogs.isEmpty());
    QVERIFY(!dialog.isWindowModified());
}

void TestLabelsDialog::tableRows()
{
    // 10:15:03 and 10:20:41 are samples 903 and 1241 of a series sampled every second from 10:00.
    QVector<LinePlotValue> values = samples(2000, 1, { { 903, "A" }, { 1241, "B" } });
    LabelsDialog dialog;
    dialog.addLabels(&values);
    QTableWidget *table = ::table(dialog);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("10:15:03"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("10:20:41"));
    // The time cell carries the sample's index under Qt::UserRole, because the row number says
    // nothing about the place in the series: row 1 stands for sample 1241.
    QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toInt(), 903);
    QCOMPARE(table->item(1, 0)->data(Qt::UserRole).toInt(), 1241);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("B"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    dialog.setCanAddIntervals();
    QVERIFY(showDialog(dialog));
    clickRows(table, { 1 });
    if (qEnvironmentVariableIsSet("LUMETRA_COMPARE_SHOTS")) {
        dialog.grab().save(m_pictures.filePath(QStringLiteral("compare-labelsdialog.png")));
    }
    QVERIFY(button(dialog, "EditButton")->isEnabled());
    QVERIFY(button(dialog, "GotoButton")->isEnabled());
    QCOMPARE(dialog.selectedIndex(), 1241);
    // "Go to" accepts the dialog.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    click(dialog, "GotoButton");
    QCOMPARE(accepted.count(), 1);
    // Accepting hid the dialog, so it is shown again before the next clicks.
    QVERIFY(showDialog(dialog));
    // Ctrl+click takes the only selected row out of the selection.
    clickRows(table, { 1, 1 });
    QVERIFY(table->selectedItems().isEmpty());
    QVERIFY(!button(dialog, "EditButton")->isEnabled());
    QVERIFY(!button(dialog, "DeleteButton")->isEnabled());
    QVERIFY(!button(dialog, "GotoButton")->isEnabled());

    // A second addLabels() replaces the rows of the first: a series without labels brings the
    // table from two rows to none.
    QVector<LinePlotValue> none = samples(10, 1);
    dialog.addLabels(&none);
    QCOMPARE(table->rowCount(), 0);
}

// Offsets are seconds after the first sample. Ten samples 10 s apart cover 0 to 90, so 90 is
// sample 9 and 40 is sample 4. An offset of 25 lies midway between sample 2 at 20 s and sample 3
// at 30 s, and the later one is expected to take the label.
void TestLabelsDialog::addLabel_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("labelledIndex");
    QTest::newRow("offset 0") << 0 << 10 << 0;
    QTest::newRow("largest offset") << 90 << 10 << 9;
    QTest::newRow("between samples") << 25 << 10 << 3;
    QTest::newRow("exactly on a sample") << 40 << 10 << 4;
}

void TestLabelsDialog::addLabel()
{
    QFETCH(int, offset);
    QFETCH(int, step);
    QFETCH(int, labelledIndex);
    auto guard = ScriptedDialogHandler::install();
    QVector<LinePlotValue> values = samples(10, step, { { 5, "old" } });
    LabelsDialog dialog;
    dialog.addLabels(&values);
    QVERIFY(showDialog(dialog));
    // Starts at a value the picker cannot match, so the comparison with 9 * step also fails when
    // the callback did not run.
    int maxTime = -1;
    // The callback is queued now and runs inside the click below. It may write to maxTime by
    // reference because that variable outlives the click.
    guard->handler->answerDialog(QDialog::Accepted, [offset, &maxTime](QDialog *d) {
        auto *picker = qobject_cast<AddLabelDialog *>(d);
        QVERIFY(picker);
        maxTime = picker->maxTime();
        // The stored text shows three clean-ups: the semicolon goes, the "!expdatasplitter!" mark
        // goes, and the outer blanks are trimmed, which leaves "Starthere".
        child<QLineEdit>(picker, "NameEdit")->setText(QStringLiteral("  Start;here!expdatasplitter!  "));
        // The picker takes minutes and seconds apart: an offset of 90 becomes 30 seconds and 1
        // minute.
        child<QSpinBox>(picker, "SecondSpin")->setValue(offset % 60);
        child<QSpinBox>(picker, "MinuteSpin")->setValue(offset / 60);
    });
    click(dialog, "AddLabelButton");
    // One click, one picker.
    QCOMPARE(guard->handler->dialogs.size(), 1);
    // Ten samples have nine steps between them, so the largest offset is 90 s at a step of 10, not
    // 100.
    QCOMPARE(maxTime, 9 * step);
    QVERIFY(dialog.isWindowModified());
    QCOMPARE(dialog.values[labelledIndex].label, QStringLiteral("Starthere"));
    // A new label on sample 5 would replace "old" and leave one row. The data rows hit samples 0,
    // 9, 3 and 4, so "old" has to survive beside the new label.
    QCOMPARE(dialog.values[5].label,
             labelledIndex == 5 ? QStringLiteral("Starthere") : QStringLiteral("old"));
    QCOMPARE(table(dialog)->rowCount(), labelledIndex == 5 ? 1 : 2);
}

// Times are seconds after the first sample, and the interval is in minutes. The new labels are
// numbered from 1, with a blank between number and suffix.
void TestLabelsDialog::addLabelsAtInterval_data()
{
    QTest::addColumn<QVector<int>>("times");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("expected");

    QVector<int> regular;
    for (int i = 0; i < 16; ++i)
        regular.append(i * 60);
    QTest::newRow("every 5 minutes") << regular << 5 << "min"
                                     << QStringList { "0:keep", "5:1 min", "10:2 min", "15:3 min" };
    // Shows that each interval counts from the sample labelled last, not from the start. The first
    // sample at or after 300 s is at 310; 310 + 300 = 610 leads to 620; 620 + 300 = 920 leads to
    // 1000. Counting from the start would have taken the sample at 900 instead.
    QTest::newRow("irregular sampling") << QVector<int> { 0, 200, 310, 500, 620, 700, 900, 1000 } << 5 << "x"
                                        << QStringList { "0:keep", "2:1 x", "4:2 x", "7:3 x" };
    QTest::newRow("empty suffix") << QVector<int> { 0, 60, 120 } << 1 << ""
                                  << QStringList { "0:keep", "1:1 ", "2:2 " };
    // Sixty minutes are 3600 s and the series ends at 900 s, so no label is added. The "h" is only
    // suffix text and does not change the unit. The test still expects the modified flag after the
    // accepted picker.
    QTest::newRow("interval longer than the series") << regular << 60 << "h" << QStringList { "0:keep" };
}

void TestLabelsDialog::addLabelsAtInterval()
{
    QFETCH(QVector<int>, times);
    QFETCH(int, minutes);
    QFETCH(QString, suffix);
    QFETCH(QStringList, expected);
    auto guard = ScriptedDialogHandler::install();
    QVector<LinePlotValue> values = samples(times.size(), 1, { { 0, "keep" } });
    // Replaces the even times with the row's own. Each list starts with 0, so the first pass
    // leaves values[0].time as it was, and the later passes can go on using it as the base.
    for (int i = 0; i < times.size(); ++i)
        values[i].time = values[0].time + times[i];
    LabelsDialog dialog;
    dialog.setCanAddIntervals();
    dialog.addLabels(&values);
    QVERIFY(showDialog(dialog));
    guard->handler->answerDialog(QDialog::Accepted, [minutes, suffix](QDialog *d) {
        auto *picker = qobject_cast<LabelsIntervalDialog *>(d);
        QVERIFY(picker);
        child<QSpinBox>(picker, "IntervalSpinBox")->setValue(minutes);
        child<QLineEdit>(picker, "SuffixEdit")->setText(suffix);
    });
    click(dialog, "AddLabelsButton");
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QVERIFY(dialog.isWindowModified());
    QCOMPARE(labelled(dialog.values), expected);
    QCOMPARE(table(dialog)->rowCount(), expected.size());
}

void TestLabelsDialog::editLabel()
{
    auto guard = ScriptedDialogHandler::install();
    QVector<LinePlotValue> values = samples(10, 1, { { 2, "two" }, { 6, "six" } });
    LabelsDialog dialog;
    dialog.addLabels(&values);
    QVERIFY(showDialog(dialog));
    QTableWidget *table = ::table(dialog);

    // Queues the answer for the next label question. The text found in the input is copied to
    // shown before it is overwritten, so a caller can check what the dialog offered; shown has to
    // live until the click is over.
    const auto answer = [&guard](int result, const QString &text, QString *shown = nullptr) {
        guard->handler->answerDialog(result, [text, shown](QDialog *d) {
            auto *input = qobject_cast<QInputDialog *>(d);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QStringLiteral("Label"));
            QCOMPARE(input->labelText(), QStringLiteral("Please enter label"));
            if (shown)
                *shown = input->textValue();
            input->setTextValue(text);
        });
    };

    // An empty answer changes nothing.
    clickRows(table, { 1 });
    QString shown;
    answer(QDialog::Accepted, QString(), &shown);
    click(dialog, "EditButton");
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QCOMPARE(shown, QStringLiteral("six"));
    QVERIFY(!dialog.isWindowModified());
    QCOMPARE(dialog.values[6].label, QStringLiteral("six"));

    // The same text still counts as a change.
    answer(QDialog::Accepted, QStringLiteral("six"));
    // Edits again without clicking the row, so the selection has to survive an answered question.
    // The modified flag is not reset between the steps, which is why the answer that changes
    // nothing had to come first.
    click(dialog, "EditButton");
    QVERIFY(dialog.isWindowModified());

    // Stored as typed, untrimmed, but without the data text's separators.
    answer(QDialog::Accepted, QStringLiteral(" a;b !expdatasplitter!c "));
    click(dialog, "EditButton");
    // Taking out the semicolon and the separator from " a;b !expdatasplitter!c " leaves " ab c ".
    // The outer blanks stay here, unlike in a label added through the picker.
    QCOMPARE(dialog.values[6].label, QStringLiteral(" ab c "));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral(" ab c "));
}

void TestLabelsDialog::deleteRows()
{
    auto guard = ScriptedDialogHandler::install();
    QMap<int, QString> marks;
    for (int i = 0; i < 7; ++i)
        marks.insert(i * 3, QStringLiteral("L%1").arg(i));
    QVector<LinePlotValue> values = samples(30, 1, marks);
    LabelsDialog dialog;
    dialog.addLabels(&values);
    QVERIFY(showDialog(dialog));
    QTableWidget *table = ::table(dialog);
    // Labels sit on samples 0, 3, 6 up to 18, so rows 2, 5 and 3 are samples 6, 15 and 9. They are
    // clicked out of order because removing a row moves up those below it, and the deletion must
    // still hit the rows that were selected.
    clickRows(table, { 2, 5, 3 });

    // "No" keeps everything.
    guard->handler->answerMessage(QMessageBox::No);
    click(dialog, "DeleteButton");
    QCOMPARE(table->rowCount(), 7);
    QVERIFY(!dialog.isWindowModified());
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.last().text, QStringLiteral("Delete label ?"));

    guard->handler->answerMessage(QMessageBox::Yes);
    // Uses the selection made before the "No", which therefore has to be kept.
    click(dialog, "DeleteButton");
    QCOMPARE(table->rowCount(), 4);
    QVERIFY(dialog.isWindowModified());
    QCOMPARE(labelled(dialog.values), QStringList({ "0:L0", "3:L1", "12:L4", "18:L6" }));
    // Deleting takes away labels, not samples: the series keeps its 30 values.
    QCOMPARE(dialog.values.size(), 30);
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("L4"));
}

void TestLabelsDialog::cancelledCommandsChangeNothing()
{
    auto guard = ScriptedDialogHandler::install();
    QVector<LinePlotValue> values = samples(20, 60, { { 4, "four" } });
    LabelsDialog dialog;
    dialog.setCanAddIntervals();
    dialog.addLabels(&values);
    QVERIFY(showDialog(dialog));
    // Edit and Delete are disabled without a selected row, and their clicks would then do nothing
    // for the wrong reason.
    clickRows(table(dialog), { 0 });
    // The handler answers every request with Cancel / Rejected.
    click(dialog, "AddLabelButton");
    click(dialog, "AddLabelsButton");
    click(dialog, "EditButton");
    click(dialog, "DeleteButton");
    QVERIFY(!dialog.isWindowModified());
    QCOMPARE(labelled(dialog.values), QStringList({ "4:four" }));
    // Three dialogs (add, interval, edit) and one message (delete) show that each command did ask
    // before it was cancelled.
    QCOMPARE(guard->handler->dialogs.size(), 3);
    QCOMPARE(guard->handler->messageRequests.size(), 1);
}

// The buttons and the table's selection reach their private slots by name, once.
void TestLabelsDialog::formHandlers()
{
    // Has to exist before the dialog, because Qt connects slots by name, and warns about failures,
    // while the form is being set up.
    ByNameWarnings warnings;
    LabelsDialog dialog;
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&dialog,
                                 { "on_AddLabelsButton_clicked()", "on_AddLabelButton_clicked()",
                                   "on_EditButton_clicked()", "on_DeleteButton_clicked()",
                                   "on_LabelsTable_itemSelectionChanged()" }),
             QString());
}

QTEST_MAIN(TestLabelsDialog)
#include "tst_labelsdialog.moc"
