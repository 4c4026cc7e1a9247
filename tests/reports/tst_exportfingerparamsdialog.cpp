// The finger-parameter export dialog: rows, clicks that toggle, select/unselect all, the two
// selections, and the refusal of an empty choice on OK.

#include "exportfingerparamsdialog.h"
#include "fingerpropertylist.h"
#include "formhandlers.h"
#include "scripteddialoghandler.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Drives a real ExportFingerParamsDialog and checks what a user would see and get from it. Each
// test builds its own dialog from generated sector names, finds the lists and buttons by object
// name through the static helpers, and then compares check states, the two selections or the
// dialog result. Tests that click into a list show the dialog first and wait until it is exposed,
// because the click position comes from the laid-out rows. Tests that press OK install a scripted
// dialog handler beforehand and read the recorded message requests from it.
class TestExportFingerParamsDialog : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void selections_data();
    void selections();
    void clickToggles();
    void okRefusesEmptyChoice_data();
    void okRefusesEmptyChoice();
    void picture();
    void formHandlers();

private:
    // The name is the widget's object name. An unknown name gives a null pointer, which the
    // callers use unchecked, so renaming a list in the form breaks the tests here.
    static QListWidget *list(ExportFingerParamsDialog &dialog, const char *name)
    {
        return dialog.findChild<QListWidget *>(QLatin1String(name));
    }
    // Scrolls first, because visualItemRect is measured in the viewport and a row outside it would
    // put the click where no mouse event can hit it. The event goes to the viewport, the widget
    // that takes mouse input for an item view.
    static void click(QListWidget *list, int row)
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static void clickButton(ExportFingerParamsDialog &dialog, const char *name)
    {
        dialog.findChild<QToolButton *>(QLatin1String(name))->click();
    }
    // Numbers start at 1, so a count of 3 gives "Sector 1" to "Sector 3", and a count of 0 gives
    // an empty list.
    static QStringList sectorNames(int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral("Sector %1").arg(i);
        return names;
    }
    // Pictures of what the test shows, for a developer to look at while it runs.
    QTemporaryDir m_pictures;
};

void TestExportFingerParamsDialog::rows()
{
    ExportFingerParamsDialog dialog(sectorNames(3));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export options"));
    QListWidget *sectors = list(dialog, "SectorsList");
    QListWidget *params = list(dialog, "ParamsList");
    // Three sector names plus the leading "Whole image" row.
    QCOMPARE(sectors->count(), 4);
    QCOMPARE(sectors->item(0)->text(), QStringLiteral("Whole image"));
    QCOMPARE(sectors->item(3)->text(), QStringLiteral("Sector 3"));
    QCOMPARE(params->count(), 15);
    const QStringList names = FingerPropertyList::instance()->propertyNames();
    for (int row = 0; row < params->count(); ++row) {
        QCOMPARE(params->item(row)->text(), names[row]);
        QCOMPARE(params->item(row)->checkState(), Qt::Checked);
        // A user-checkable item would be toggled by the view itself when its box is clicked. With
        // the flag off, the toggling that clickToggles sees has to come from the dialog.
        QVERIFY(!(params->item(row)->flags() & Qt::ItemIsUserCheckable));
    }
    // "Whole image" in row 0 is reported as -1, and a sector in row n as n - 1, so the indexes fit
    // the list of names given to the constructor.
    QCOMPARE(dialog.selectedSectors(), (QVector<int> { -1, 0, 1, 2 }));
    QCOMPARE(dialog.selectedParameters(),
             (QStringList { "area", "areaC", "normArea", "midIntensity", "innerArea", "innerNoiseArea",
                            "innerNoiseAreaPercent", "energyAbs", "energyI", "outerFormCoeff", "coeffEntropy",
                            "innerContourLength", "innerContourRadius", "outerContourLength",
                            "outerContourRadius" }));
    // Every row fits without scrolling.
    QVERIFY(sectors->minimumHeight() >= sectors->sizeHintForRow(0) * 4);
}

void TestExportFingerParamsDialog::selections_data()
{
    QTest::addColumn<int>("sectorCount");
    QTest::addColumn<QVector<int>>("sectorRows");
    QTest::addColumn<QVector<int>>("paramRows");
    QTest::addColumn<QVector<int>>("sectors");
    QTest::addColumn<QStringList>("params");
    QTest::newRow("whole image and areaC")
        << 3 << QVector<int> { 0 } << QVector<int> { 1 } << QVector<int> { -1 } << QStringList { "areaC" };
    // Sixteen names make seventeen rows, so row 16 is the last one and maps to sector index 15.
    // Parameter rows 0 and 14 are the first and last of fifteen, which covers both ends of both
    // lists.
    QTest::newRow("rows 1 and 16 of sixteen")
        << 16 << QVector<int> { 1, 16 } << QVector<int> { 0, 14 } << QVector<int> { 0, 15 }
        << QStringList { "area", "outerContourRadius" };
}

void TestExportFingerParamsDialog::selections()
{
    QFETCH(int, sectorCount);
    QFETCH(QVector<int>, sectorRows);
    QFETCH(QVector<int>, paramRows);
    QFETCH(QVector<int>, sectors);
    QFETCH(QStringList, params);
    ExportFingerParamsDialog dialog(sectorNames(sectorCount));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both lists start fully checked, and a click inverts a row. Clearing them first makes each
    // later click select exactly the row it hits.
    clickButton(dialog, "UnselectAllSectorsButton");
    clickButton(dialog, "UnselectAllParamsButton");
    for (int row : sectorRows)
        click(list(dialog, "SectorsList"), row);
    for (int row : paramRows)
        click(list(dialog, "ParamsList"), row);
    QCOMPARE(dialog.selectedSectors(), sectors);
    QCOMPARE(dialog.selectedParameters(), params);

    // Installed before OK is pressed, so that a refusal message would be recorded and the check
    // for an empty request list means something.
    auto dialogs = ScriptedDialogHandler::install();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestExportFingerParamsDialog::clickToggles()
{
    ExportFingerParamsDialog dialog(sectorNames(2));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *params = list(dialog, "ParamsList");
    // Row 4 starts checked, so the first click takes the selection from 15 to 14 and the second
    // one brings the check back.
    click(params, 4);
    QCOMPARE(params->item(4)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.selectedParameters().size(), 14);
    click(params, 4);
    QCOMPARE(params->item(4)->checkState(), Qt::Checked);
    clickButton(dialog, "UnselectAllParamsButton");
    QVERIFY(dialog.selectedParameters().isEmpty());
    clickButton(dialog, "SelectAllParamsButton");
    QCOMPARE(dialog.selectedParameters().size(), 15);
    clickButton(dialog, "UnselectAllSectorsButton");
    clickButton(dialog, "SelectAllSectorsButton");
    // Two sectors and the whole image. Clearing the list just before makes this count the work of
    // the select button and not of the initial state.
    QCOMPARE(dialog.selectedSectors().size(), 3);
}

void TestExportFingerParamsDialog::okRefusesEmptyChoice_data()
{
    QTest::addColumn<int>("sectorCount");
    QTest::addColumn<QString>("unselect");
    QTest::newRow("no sector") << 4 << "UnselectAllSectorsButton";
    QTest::newRow("no parameter") << 4 << "UnselectAllParamsButton";
    // Zero names make sectorNames return an empty list. OK has to refuse that dialog with the same
    // message as the other rows.
    QTest::newRow("no sector names at all") << 0 << "";
}

void TestExportFingerParamsDialog::okRefusesEmptyChoice()
{
    QFETCH(int, sectorCount);
    QFETCH(QString, unselect);
    ExportFingerParamsDialog dialog(sectorNames(sectorCount));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!unselect.isEmpty())
        dialog.findChild<QToolButton *>(unselect)->click();
    // Taken after the unselect step and before OK, so the comparison further down shows whether
    // the refusal itself touched the parameters. In the "no parameter" row both counts are 0.
    const int params = dialog.selectedParameters().size();
    auto dialogs = ScriptedDialogHandler::install();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    const MessageRequest &message = dialogs->handler->messageRequests[0];
    QCOMPARE(message.kind, MessageRequest::Information);
    QCOMPARE(message.title, QStringLiteral("Export options"));
    QCOMPARE(message.text, QStringLiteral("Please select at least one parameter and sector"));
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(dialog.isVisible());
    // A result of 0 is also what QDialog::Rejected stands for, so it is the visibility check above
    // that tells a refused OK from a closed dialog.
    QCOMPARE(dialog.result(), 0);
    // The other list keeps its checks.
    QCOMPARE(dialog.selectedParameters().size(), params);

    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The result was 0 before Cancel as well; the hidden window is what shows that Cancel closed
    // the dialog.
    QVERIFY(!dialog.isVisible());
}

void TestExportFingerParamsDialog::picture()
{
    ExportFingerParamsDialog dialog(sectorNames(5));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Unchecks one row, so the picture shows both check states.
    click(list(dialog, "SectorsList"), 2);
    QVERIFY(dialog.grab().save(m_pictures.filePath(QStringLiteral("reports-exportoptions.png"))));
}

// The four selection buttons and the button box reach their private slots by name, once.
void TestExportFingerParamsDialog::formHandlers()
{
    // Has to exist before the dialog is built, since connecting slots by name happens during
    // construction and its warnings would otherwise come too early to be collected.
    ByNameWarnings warnings;
    ExportFingerParamsDialog dialog(sectorNames(3));
    QCOMPARE(warnings.messages(), QStringList());
    // An empty string means no fault was found for the listed slots. A button or slot that is
    // renamed has to be renamed in this list too.
    QCOMPARE(
        byNameHandlerFaults(&dialog,
                            { "on_SelectAllSectorsButton_clicked()", "on_UnselectAllSectorsButton_clicked()",
                              "on_SelectAllParamsButton_clicked()", "on_UnselectAllParamsButton_clicked()",
                              "on_buttonBox_clicked(QAbstractButton*)" }),
        QString());
}

QTEST_MAIN(TestExportFingerParamsDialog)
#include "tst_exportfingerparamsdialog.moc"
