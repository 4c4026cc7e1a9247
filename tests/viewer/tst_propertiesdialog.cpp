// The scan properties dialog on its own: its form, the read-only and edit modes, the check of
// the name (trimmed for the check, handed back as typed) and the ways out.

#include "appconfig.h"
#include "formhandlers.h"
#include "propertiesdialog.h"
#include "scripteddialoghandler.h"
#include "ui_propertiesdialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void readOnly();
    void editAndSave_data();
    void editAndSave();
    void cancelRejects();
    void sexSwitchesOnlyAfterEdit();
    void birthdayInTheLanguagesOrder_data();
    void birthdayInTheLanguagesOrder();
    void formHandlers();

private:
    // Gives birthdayInTheLanguagesOrder() a settings file of its own, apart from the user's.
    QTemporaryDir m_home;
    // Lives from init() to cleanup(), so each test, and each data row, starts with empty lists of
    // recorded requests.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestPropertiesDialog::init()
{
    m_dialogs = ScriptedDialogHandler::install();
}

void TestPropertiesDialog::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the handler never stays installed into
    // the next one.
    m_dialogs.reset();
}

// Each row names a child widget, its row, column and column span in the grid, and its text. "File
// name", for example, is the child "label" in row 1, column 0, one column wide.
void TestPropertiesDialog::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");
    QTest::addColumn<QString>("text");
    QTest::newRow("General") << "label_15" << 0 << 0 << 2 << "<b><font size=\"+2\">General</font></b>";
    QTest::newRow("File name") << "label" << 1 << 0 << 1 << "<b>File name</b>";
    // The text the form itself starts with. No scan is handed to the dialog in this test, so
    // nothing has replaced it yet.
    QTest::newRow("file name value") << "FilenameLabel" << 1 << 1 << 1 << "TextLabel";
    QTest::newRow("Created") << "label_11" << 2 << 0 << 1 << "<b>Created</b>";
    QTest::newRow("created value") << "CreatedLabel" << 2 << 1 << 1 << "TextLabel";
    QTest::newRow("Modified") << "label_13" << 3 << 0 << 1 << "<b>Modified</b>";
    QTest::newRow("modified value") << "ModifiedLabel" << 3 << 1 << 1 << "TextLabel";
    // The text stays empty for widgets that are not labels, since form() compares it for QLabel
    // alone.
    QTest::newRow("line") << "line" << 4 << 0 << 2 << "";
    QTest::newRow("User info") << "label_16" << 5 << 0 << 1 << "<b><font size=\"+2\">User info</font></b>";
    QTest::newRow("edit box") << "widget" << 5 << 1 << 1 << "";
    QTest::newRow("Name") << "label_3" << 6 << 0 << 1 << "<b>Name</b>";
    QTest::newRow("name edit") << "NameEdit" << 6 << 1 << 1 << "";
    QTest::newRow("Sex") << "label_7" << 7 << 0 << 1 << "<b>Sex</b>";
    QTest::newRow("sex box") << "SexWidget" << 7 << 1 << 1 << "";
    QTest::newRow("Birthday") << "label_9" << 8 << 0 << 1 << "<b>Birthday</b>";
    QTest::newRow("birthday edit") << "BirthdayEdit" << 8 << 1 << 1 << "";
    QTest::newRow("line 2") << "line_2" << 9 << 0 << 2 << "";
    QTest::newRow("Add a Note") << "label_17" << 10 << 0 << 1 << "<b>Add a Note</b>";
    QTest::newRow("note") << "CommentsEdit" << 11 << 0 << 2 << "";
    QTest::newRow("buttons") << "buttonBox" << 12 << 0 << 2 << "";
}

// Runs once per row with a new dialog, so the checks of title, size and grid are repeated for each
// row before its own widget is looked up.
void TestPropertiesDialog::form()
{
    QFETCH(QString, object);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    QFETCH(QString, text);
    PropertiesDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("PropertiesDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dialog.size(), QSize(339, 376));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The cast gives null for a layout of another type, which the next check catches before the
    // grid is used.
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(grid->spacing(), 4);
    QCOMPARE(grid->contentsMargins(), QMargins(8, 8, 8, 8));

    auto *widget = dialog.findChild<QWidget *>(object);
    QVERIFY(widget);
    // indexOf() gives -1 for a widget the grid does not hold directly. Finding the child by name
    // is therefore not enough: one nested in another box would be found and still fail here.
    const int index = grid->indexOf(widget);
    QVERIFY(index >= 0);
    int r = 0, c = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(index, &r, &c, &rowSpan, &colSpan);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    QCOMPARE(colSpan, columnSpan);
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
}

// Checks the state the form starts in, then switches editing off and leaves by the Close button,
// and at last switches editing on again for the same dialog.
void TestPropertiesDialog::readOnly()
{
    PropertiesDialog dialog;
    Ui::PropertiesDialog *form = dialog.form();
    QCOMPARE(form->EditButton->text(), QStringLiteral("Edit"));
    QCOMPARE(form->EditButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(form->MaleButton->text(), QStringLiteral("Male"));
    QCOMPARE(form->FemaleButton->text(), QStringLiteral("Female"));
    // Female is the choice the form starts with. Code that fills in a man has to check Male
    // itself, as sexSwitchesOnlyAfterEdit() does.
    QVERIFY(form->FemaleButton->isChecked());
    QVERIFY(form->BirthdayEdit->calendarPopup());
    // Before Edit is clicked there is nothing to save, so Close is the one button; editAndSave()
    // shows it replaced by Save and Cancel.
    QCOMPARE(form->buttonBox->standardButtons(), QDialogButtonBox::Close);

    dialog.setEditable(false);
    // setEditable(false) bars the way into edit mode by disabling the button. The fields are
    // read-only at this point in any case.
    QVERIFY(!form->EditButton->isEnabled());
    QVERIFY(form->NameEdit->isReadOnly());
    QVERIFY(form->BirthdayEdit->isReadOnly());
    QVERIFY(form->CommentsEdit->isReadOnly());
    dialog.show();
    // The spy must be connected before the click, as it records only signals emitted after it was
    // made.
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(form->buttonBox->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    // Close counts as a rejection, so a caller that saves on Accepted writes nothing after a mere
    // look at the properties.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.setEditable(true);
    QVERIFY(form->EditButton->isEnabled());
}

// The name is judged without its outer blanks: three blanks trim to nothing and are refused, while
// " Ann" trims to "Ann" and passes.
void TestPropertiesDialog::editAndSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("name") << "Ann" << true;
    QTest::newRow("leading blank kept") << " Ann" << true;
}

// Goes through Edit, a typed name and Save, then splits: a good name closes the dialog, a refused
// one leaves it open in edit mode with the focus on the name.
void TestPropertiesDialog::editAndSave()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    PropertiesDialog dialog;
    Ui::PropertiesDialog *form = dialog.form();
    dialog.setEditable(true);
    dialog.show();
    // The refusal branch checks the keyboard focus, which needs a window that is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(form->EditButton, Qt::LeftButton);
    QVERIFY(!form->EditButton->isEnabled());
    QVERIFY(!form->NameEdit->isReadOnly());
    QVERIFY(!form->BirthdayEdit->isReadOnly());
    QVERIFY(!form->CommentsEdit->isReadOnly());
    // Edit swaps the button set, so the Save button clicked below does not exist before this point
    // and must be looked up after it.
    QCOMPARE(form->buttonBox->standardButtons(), QDialogButtonBox::Save | QDialogButtonBox::Cancel);

    form->NameEdit->setText(name);
    // Takes the focus away from the name first. Otherwise the later check could pass although the
    // dialog never moved the focus back.
    form->CommentsEdit->setFocus();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(form->buttonBox->button(QDialogButtonBox::Save), Qt::LeftButton);
    if (accepted) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY((*m_dialogs)->messageRequests.isEmpty());
        // Trimming serves the check alone: " Ann" is still " Ann" in the field, and the caller
        // reads it with its blank.
        QCOMPARE(form->NameEdit->text(), name);
    } else {
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
        // The size is compared before first() is called, since first() must not be used on an
        // empty list.
        QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
        const MessageRequest message = (*m_dialogs)->messageRequests.first();
        QCOMPARE(message.kind, MessageRequest::Information);
        QCOMPARE(message.title, QStringLiteral("Properties"));
        QCOMPARE(message.text, QStringLiteral("Please enter name"));
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(message.parent.data(), &dialog);
        // The focus can settle only after events have been handled, so the check is repeated for a
        // while instead of being made once.
        QTRY_COMPARE(QApplication::focusWidget(), form->NameEdit);
        QCOMPARE(form->buttonBox->standardButtons(), QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    }
}

void TestPropertiesDialog::cancelRejects()
{
    PropertiesDialog dialog;
    Ui::PropertiesDialog *form = dialog.form();
    dialog.setEditable(true);
    dialog.show();
    QTest::mouseClick(form->EditButton, Qt::LeftButton);
    // A changed field does not hold Cancel back: the one click still ends the dialog as rejected.
    form->BirthdayEdit->setDate(QDate(1999, 9, 9));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(form->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Escape rejects as well.
    PropertiesDialog other;
    // This dialog stays out of edit mode, so Escape is tried from the read-only state, where the
    // button is Close and not Cancel.
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QSignalSpy escaped(&other, &QDialog::rejected);
    QTest::keyClick(&other, Qt::Key_Escape);
    QCOMPARE(escaped.count(), 1);
}

void TestPropertiesDialog::sexSwitchesOnlyAfterEdit()
{
    // A man, as the viewer fills it: Female is not checkable until Edit.
    PropertiesDialog dialog;
    Ui::PropertiesDialog *form = dialog.form();
    form->MaleButton->setChecked(true);
    form->FemaleButton->setCheckable(false);
    dialog.setEditable(true);
    dialog.show();
    // A button that is not checkable takes the click without changing state, so Male keeps the
    // mark.
    QTest::mouseClick(form->FemaleButton, Qt::LeftButton);
    QVERIFY(form->MaleButton->isChecked());
    QVERIFY(!form->FemaleButton->isChecked());
    // Edit has to make Female checkable again. Without that the next click would do as little as
    // the one before.
    QTest::mouseClick(form->EditButton, Qt::LeftButton);
    QTest::mouseClick(form->FemaleButton, Qt::LeftButton);
    QVERIFY(form->FemaleButton->isChecked());
    QVERIFY(!form->MaleButton->isChecked());
}

// In each row the system's own date order differs from the expected one, so a field that followed
// the system would fail. German puts the day first, for example, while the Japanese program must
// put the year first.
void TestPropertiesDialog::birthdayInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("order");
    // The order is the program language's, whatever the system's locale says.
    QTest::newRow("Japanese system, English program: month, day, year") << "ja_JP"
                                                                       << "en"
                                                                       << "mdy";
    QTest::newRow("Chinese system, German program: day, month, year") << "zh_CN"
                                                                     << "de"
                                                                     << "dmy";
    QTest::newRow("German system, Japanese program: year, month, day") << "de_DE"
                                                                      << "jp"
                                                                      << "ymd";
    QTest::newRow("American system, Japanese program: year, month, day") << "en_US"
                                                                        << "jp"
                                                                        << "ymd";
}

// The birthday field shows the date in the program language's order, the year in full (the German
// and American short forms have a two-digit year).
void TestPropertiesDialog::birthdayInTheLanguagesOrder()
{
    QFETCH(QString, system);
    QFETCH(QString, language);
    QFETCH(QString, order);
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    // Language and default locale are both set before the dialog is built, so that they are in
    // force when its date field is set up.
    AppConfig::instance()->setValue("lang/sellang", language);
    // A default-constructed QLocale is a copy of the current default, which is what has to be put
    // back.
    const QLocale before;
    QLocale::setDefault(QLocale(system));
    // A failed check returns from the function at once; the guard restores the locale on that way
    // out as well.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    PropertiesDialog dialog(nullptr);
    QDateEdit *birthday = dialog.form()->BirthdayEdit;
    // The three parts cannot be mixed up: 1990 and 23 hold no digit 4, and 23 is too large for a
    // month.
    birthday->setDate(QDate(1990, 4, 23));
    const QString shown = birthday->text();
    const int year = shown.indexOf(QStringLiteral("1990"));
    // When the year comes first, the search for the month starts behind its four digits. In
    // "1990/04/23" the year is at 0, the 4 at 6 and the day at 8.
    const int month = shown.indexOf(QLatin1Char('4'), year == 0 ? 4 : 0);
    const int day = shown.indexOf(QStringLiteral("23"));
    // indexOf() gives -1 for a part that is missing, and as a map key that would sort first and
    // pass for a position.
    QVERIFY2(year >= 0 && month >= 0 && day >= 0, qPrintable(shown));
    // QMap keeps its keys sorted, so walking through the values gives the letters in the order
    // shown. "23.04.1990" has the day at 0, the month at 4 and the year at 6, which makes "dmy".
    QMap<int, QChar> positions { { year, QLatin1Char('y') },
                                 { month, QLatin1Char('m') },
                                 { day, QLatin1Char('d') } };
    QString found;
    for (const QChar part : qAsConst(positions))
        found += part;
    QVERIFY2(found == order, qPrintable(shown));
    // Typing keeps to the same order: the first section is the one named first.
    QCOMPARE(birthday->sectionAt(0),
             order.at(0) == QLatin1Char('y')       ? QDateTimeEdit::YearSection
                 : order.at(0) == QLatin1Char('m') ? QDateTimeEdit::MonthSection
                                                   : QDateTimeEdit::DaySection);
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestPropertiesDialog::formHandlers()
{
    // Must exist before the dialog is built: Qt connects the slots by name during the form's
    // setup, and a warning given then would otherwise be missed.
    ByNameWarnings warnings;
    PropertiesDialog widget;
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // An empty result means no faults. The list names the slots that must be there, each as "on_",
    // the child's object name and the signal.
    QCOMPARE(
        byNameHandlerFaults(&widget, { "on_EditButton_clicked()", "on_buttonBox_clicked(QAbstractButton*)" }),
        QString());
}

QTEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
