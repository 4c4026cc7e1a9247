/*
 * Drives the two label dialogs through their child widgets, found by object name, and reads the
 * outcome back through the dialogs' own getters and signals. No dialog is ever shown: values are
 * set on the spin boxes and line edits directly and the buttons are clicked in code. Each test
 * builds its own dialogs, so no state passes from one test to the next.
 */
#include "addlabeldialog.h"
#include "formhandlers.h"
#include "labelsintervaldialog.h"
#include "scripteddialoghandler.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The two label dialogs: the position bounded by the recording's length, the name required, and
// the interval dialog's defaults and limits.
class TestLabelDialogs : public QObject
{
    Q_OBJECT
private slots:
    void maxTime_data();
    void maxTime();
    void nameRequired();
    void separatorsRemoved();
    void intervalDialog();
    void formHandlers();
};

// The last three columns list hours, minutes, seconds. A field below the leading one may go up to
// 60, while the leading one stops at the recording's length: 3630 s gives 1, 60, 60. Typing
// 1:05:00 (3900 s) is over that length, so 1:00:30 is held.
void TestLabelDialogs::maxTime_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<bool>("minutes");
    QTest::addColumn<QVector<int>>("maxima");
    QTest::addColumn<QVector<int>>("typed");
    QTest::addColumn<QVector<int>>("held");
    QTest::newRow("1 h 0 min 30 s") << 3630 << true << true << QVector<int> { 1, 60, 60 }
                                    << QVector<int> { 1, 5, 0 } << QVector<int> { 1, 0, 30 };
    QTest::newRow("2 min 5 s") << 125 << false << true << QVector<int> { 0, 2, 60 }
                               << QVector<int> { 0, 2, 50 } << QVector<int> { 0, 2, 5 };
    QTest::newRow("40 s") << 40 << false << false << QVector<int> { 0, 0, 40 } << QVector<int> { 0, 0, 40 }
                          << QVector<int> { 0, 0, 40 };
}

void TestLabelDialogs::maxTime()
{
    QFETCH(int, max);
    QFETCH(bool, hours);
    QFETCH(bool, minutes);
    QFETCH(QVector<int>, maxima);
    QFETCH(QVector<int>, typed);
    QFETCH(QVector<int>, held);
    AddLabelDialog dialog;
    dialog.setMaxTime(max);
    auto *hour = dialog.findChild<QSpinBox *>(QStringLiteral("HourSpin"));
    auto *minute = dialog.findChild<QSpinBox *>(QStringLiteral("MinuteSpin"));
    auto *second = dialog.findChild<QSpinBox *>(QStringLiteral("SecondSpin"));
    // isHidden() is asked instead of isVisible(), because children of a dialog that was never
    // shown all count as not visible.
    QCOMPARE(!hour->isHidden(), hours);
    QCOMPARE(!minute->isHidden(), minutes);
    QVERIFY(!second->isHidden());
    QCOMPARE(hour->maximum(), maxima[0]);
    QCOMPARE(minute->maximum(), maxima[1]);
    QCOMPARE(second->maximum(), maxima[2]);
    // The seconds go in first, so the total passes the limit only when a larger field follows:
    // with 125 s allowed, 50 s is fine until 2 min makes it 170 s, and 2:05 must be left.
    second->setValue(typed[2]);
    hour->setValue(typed[0]);
    minute->setValue(typed[1]);
    QCOMPARE(hour->value(), held[0]);
    QCOMPARE(minute->value(), held[1]);
    QCOMPARE(second->value(), held[2]);
    QCOMPARE(dialog.currentTime(), held[0] * 3600 + held[1] * 60 + held[2]);
    QVERIFY(dialog.currentTime() <= max);
}

void TestLabelDialogs::nameRequired()
{
    auto guard = ScriptedDialogHandler::install();
    AddLabelDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Please enter label"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // A name made of blanks counts as no name: OK then asks for a message and must not accept the
    // dialog.
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("   "));
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests[0].title, QStringLiteral("Edit label"));
    QCOMPARE(guard->handler->messageRequests[0].text, QStringLiteral("Please enter name"));
    QCOMPARE(accepted.count(), 0);
    // Rejected is also the result of a dialog that nobody has closed yet, so the accepted count
    // above is the check that tells whether OK went through.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(QStringLiteral("  Eyes closed "));
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    // The label comes back without the blanks around it, but with the one inside.
    QCOMPARE(dialog.label(), QStringLiteral("Eyes closed"));
    QCOMPARE(guard->handler->messageRequests.size(), 1);

    AddLabelDialog cancelled;
    QSignalSpy rejected(&cancelled, &QDialog::rejected);
    cancelled.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(rejected.count(), 1);
}

// The marker texts are cut out wherever they stand and the rest closes up; an ordinary semicolon
// stays.
void TestLabelDialogs::separatorsRemoved()
{
    AddLabelDialog dialog;
    dialog.findChild<QLineEdit *>(QStringLiteral("NameEdit"))
        ->setText(QStringLiteral("a!expdatasplitter!b;c"));
    QCOMPARE(dialog.label(), QStringLiteral("ab;c"));
    LabelsIntervalDialog interval;
    interval.findChild<QLineEdit *>(QStringLiteral("SuffixEdit"))
        ->setText(QStringLiteral("x!expdatasplitter_int!y"));
    QCOMPARE(interval.suffix(), QStringLiteral("xy"));
}

void TestLabelDialogs::intervalDialog()
{
    LabelsIntervalDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Labels interval"));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->value(), 5);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("SuffixEdit"))->text(), QStringLiteral("Label"));
    // The spin box pulls values into 1 to 10000, so 0 reads back as 1 and 20000 as 10000.
    dialog.findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->setValue(0);
    QCOMPARE(dialog.interval(), 1);
    dialog.findChild<QSpinBox *>(QStringLiteral("IntervalSpinBox"))->setValue(20000);
    QCOMPARE(dialog.interval(), 10000);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
}

// OK and Cancel reach the label dialog's private slot by name, once.
void TestLabelDialogs::formHandlers()
{
    // The collector is created before the dialog, so that warnings given while the dialog is being
    // built are caught too.
    ByNameWarnings warnings;
    AddLabelDialog dialog;
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&dialog, { "on_buttonBox_clicked(QAbstractButton*)" }), QString());
}

QTEST_MAIN(TestLabelDialogs)
#include "tst_labeldialogs.moc"
