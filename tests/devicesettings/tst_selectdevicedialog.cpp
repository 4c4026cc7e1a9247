/*
 * Drives SelectDeviceDialog through its own widgets and compares what it shows, gives back and
 * ends with. init() builds a new controller for each test run, with the USB transport at index 0
 * and the emulator at index 1, and waits until both chips are listed before a dialog is made. The
 * tests then set a stored choice with setPrefferedHardware(), click or change the combo boxes, and
 * read the choice back with prefferedHardware(). Message boxes go to the scripted handler in
 * m_dialogs, which must be installed before a test clicks OK on an empty list. cleanup() lets go
 * of the handler and then the controller, so no test inherits the device lists of the one before.
 */
#include "devicesettingsrig.h"
#include "fakeftdiapi.h"
#include "formhandlers.h"
#include "scripteddialoghandler.h"
#include "selectdevicedialog.h"
#include "vorxhardwareemulator.h"
#include "vorxhardwareftdi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceSettingsRig;

// The choice of device among the controller's transports: the emulator and a USB transport with
// two simulated chips, the second of them without a device list of its own.
class TestSelectDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyChoiceSelectsAuto();
    void storedChoiceIsSelected();
    void changingTheTransportRefillsTheDevices();
    void okWithAnEmptyListWarns();
    void missingStoredDeviceIsKeptUntilTheUserPicks();
    void withoutTransportsOnlyAutoRemains();
    void formObjectsAndHandlers();
    void eachWayOfClosingEndsOnce_data();
    void eachWayOfClosingEndsOnce();

private:
    // Holds device.ini, so the tests write their device settings to a folder that is deleted with
    // the test object.
    QTemporaryDir m_dir;
    // Shared by init(), the tests and cleanup(); the dialogs are made without it as an argument,
    // yet show its transports.
    ProgramController m_controller;
    // A pointer to a guard that itself acts as a pointer, hence the (*m_dialogs)-> in the tests
    // that read the recorded requests.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestSelectDeviceDialog::initTestCase()
{
    // A failure here ends the run: QtTest calls no test function after a failed initTestCase().
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("device.ini")));
}

// QtTest runs this before each test function and before each data row, so the four rows of
// eachWayOfClosingEndsOnce() get four controllers.
void TestSelectDeviceDialog::init()
{
    // The lambda below keeps its own copy of this shared pointer, so the simulated chips outlive
    // init().
    auto api = std::make_shared<FakeFtdiApi>();
    api->addChip("SIM0001", std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3));
    api->addChip("SIM0002", std::make_shared<DeviceSimulator>(DeviceSimulator::Gen3));
    // The order in this vector fixes the indices used everywhere below: 0 is USB, 1 is the
    // emulator.
    m_controller = programController([api]() {
        return QVector<VorxHardware *> { new VorxHardwareFTDI(api), new VorxHardwareEmulator };
    });
    // The automatic search lists the USB chips; the emulator is listed only when asked for.
    QVERIFY(QTest::qWaitFor(
        [this] {
            // The search runs while the event loop turns, so the condition is asked again until
            // both chips are there. The transport count is compared first, which keeps at(0) from
            // being reached on an empty list.
            const auto transports = m_controller->availableHardware();
            return transports.size() == 2 && transports.at(0)->items().size() == 2;
        },
        30000));
    // Without this request the emulator would have no device to offer when a test switches to it.
    m_controller->availableHardware().at(1)->listDevices();
    m_dialogs = ScriptedDialogHandler::install();
}

void TestSelectDeviceDialog::cleanup()
{
    // Released in the reverse order of init(), so the controller goes last.
    m_dialogs.reset();
    m_controller.reset();
}

void TestSelectDeviceDialog::emptyChoiceSelectsAuto()
{
    SelectDeviceDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select device"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The transport's name is read from the controller instead of being written out, so the tests
    // hold whatever the USB transport calls itself.
    const QString usb = m_controller->availableHardware().at(0)->getName();
    // Both combo boxes are already filled here, before any stored choice was handed over: the
    // constructor does it.
    QCOMPARE(dialog.typeCombo()->count(), 2);
    QCOMPARE(dialog.typeCombo()->currentText(), usb);
    QCOMPARE(dialog.typeCombo()->itemText(1), QStringLiteral("Emulator"));
    QCOMPARE(dialog.nameCombo()->currentText(), QStringLiteral("SIM0001"));
    QVERIFY(dialog.descriptionText()->isReadOnly());
    QVERIFY(!dialog.descriptionText()->toPlainText().isEmpty());

    dialog.setPrefferedHardware(QString(), QString());
    QVERIFY(dialog.autoButton()->isChecked());
    // The dialog is never shown in this test, so isVisible() would be false for every child;
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(dialog.selectedDeviceLabel()->isHidden());
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Filled with other texts first, so that the empty strings below prove that
    // prefferedHardware() wrote to both.
    QString hardware = QStringLiteral("x"), name = QStringLiteral("y");
    dialog.prefferedHardware(hardware, name);
    QVERIFY(hardware.isEmpty());
    QVERIFY(name.isEmpty());
}

void TestSelectDeviceDialog::storedChoiceIsSelected()
{
    SelectDeviceDialog dialog(nullptr);
    const QString usb = m_controller->availableHardware().at(0)->getName();
    // The second chip is stored on purpose: SIM0001 is what a new dialog shows anyway, so it could
    // not prove that the stored name was used.
    dialog.setPrefferedHardware(usb, QStringLiteral("SIM0002"));
    QVERIFY(dialog.fromListButton()->isChecked());
    QCOMPARE(dialog.nameCombo()->currentText(), QStringLiteral("SIM0002"));
    QVERIFY(!dialog.selectedDeviceLabel()->isHidden());
    // The label joins transport and device as "transport (device)" under a fixed first line.
    QCOMPARE(dialog.selectedDeviceLabel()->text(), QStringLiteral("Selected device:\n%1 (SIM0002)").arg(usb));
    grab(&dialog, QStringLiteral("selectdevicedialog"));

    // "Auto" disables the list and hides the label; the list comes back with "Select from list:".
    dialog.autoButton()->click();
    QVERIFY(!dialog.deviceList()->isEnabled());
    QVERIFY(dialog.selectedDeviceLabel()->isHidden());
    dialog.fromListButton()->click();
    QVERIFY(dialog.deviceList()->isEnabled());
    QVERIFY(!dialog.selectedDeviceLabel()->isHidden());
    QString hardware, name;
    dialog.prefferedHardware(hardware, name);
    // The trip to "Auto" and back has not lost the stored choice.
    QCOMPARE(hardware, usb);
    QCOMPARE(name, QStringLiteral("SIM0002"));

    // Cancel closes as rejected.
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSelectDeviceDialog::changingTheTransportRefillsTheDevices()
{
    SelectDeviceDialog dialog(nullptr);
    // No stored choice is handed over here, so the label has nothing to hold on to and must follow
    // the combo boxes.
    dialog.fromListButton()->click();
    // Setting the index from code emits currentIndexChanged just as a user's pick does, and that
    // signal is what refills the device list.
    dialog.typeCombo()->setCurrentIndex(1);
    QCOMPARE(dialog.nameCombo()->count(), 1);
    QCOMPARE(dialog.nameCombo()->currentText(), QStringLiteral("Emulator"));
    QCOMPARE(dialog.descriptionText()->toPlainText(), QStringLiteral("Vorx device emulator"));
    // Transport and device share the name "Emulator", hence the doubled word.
    QCOMPARE(dialog.selectedDeviceLabel()->text(), QStringLiteral("Selected device:\nEmulator (Emulator)"));
}

void TestSelectDeviceDialog::okWithAnEmptyListWarns()
{
    SelectDeviceDialog dialog(nullptr);
    dialog.fromListButton()->click();
    // A transport name the controller does not list leaves the devices empty.
    dialog.typeCombo()->addItem(QStringLiteral("Gone"));
    // Index 2 is the added entry, after USB at 0 and the emulator at 1.
    dialog.typeCombo()->setCurrentIndex(2);
    QCOMPARE(dialog.nameCombo()->count(), 0);
    QVERIFY(dialog.descriptionText()->toPlainText().isEmpty());
    // The scripted handler takes the warning, so the click returns without anyone at the screen.
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().title, QStringLiteral("Select device"));
    QCOMPARE((*m_dialogs)->messageRequests.first().text, QStringLiteral("Please select suitable device"));
    // A QDialog starts with the result 0, which is also the value of Rejected; the refused OK has
    // not turned it into Accepted.
    QCOMPARE(dialog.result(), 0);
}

void TestSelectDeviceDialog::missingStoredDeviceIsKeptUntilTheUserPicks()
{
    SelectDeviceDialog dialog(nullptr);
    const QString usb = m_controller->availableHardware().at(0)->getName();
    // Neither simulated chip has this name, as when the stored device is unplugged.
    dialog.setPrefferedHardware(usb, QStringLiteral("SIM0099"));
    QCOMPARE(dialog.selectedDeviceLabel()->text(), QStringLiteral("Selected device:\n%1 (SIM0099)").arg(usb));
    // OK gives back the device the label shows, not the first one of the list.
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QString hardware, name;
    dialog.prefferedHardware(hardware, name);
    QCOMPARE(name, QStringLiteral("SIM0099"));

    // Once the user picks a device from the list, that one is the choice.
    dialog.nameCombo()->setCurrentIndex(1);
    // QComboBox emits activated() only for a pick by the user, not for setCurrentIndex(). The test
    // sends it by hand, since it is what tells a real pick from a list that was merely refilled.
    emit dialog.nameCombo()->activated(1);
    dialog.prefferedHardware(hardware, name);
    QCOMPARE(name, QStringLiteral("SIM0002"));
    QCOMPARE(dialog.selectedDeviceLabel()->text(), QStringLiteral("Selected device:\n%1 (SIM0002)").arg(usb));
}

void TestSelectDeviceDialog::withoutTransportsOnlyAutoRemains()
{
    // The controller from init() has to go before the one without transports is made; cleanup()
    // then finds nothing left to reset.
    m_controller.reset();
    // Declared before the dialog, so it is destroyed after it.
    ProgramController bare = controllerWithoutDevice();
    SelectDeviceDialog dialog(nullptr);
    QVERIFY(!dialog.fromListButton()->isEnabled());
    QVERIFY(dialog.autoButton()->isChecked());
    QCOMPARE(dialog.typeCombo()->count(), 0);
    // "Auto" needs no device, so OK accepts even with both lists empty and no warning comes up.
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The dialog's form as designed: its objects with their texts, and the handlers Qt connects by
// name, each reached once; OK clicked once closes the dialog once.
void TestSelectDeviceDialog::formObjectsAndHandlers()
{
    SelectDeviceDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select device"));
    // Each row gives object name, class, property and expected value; rows with nullptr name no
    // property to compare.
    const FormObject objects[] = {
        { "verticalLayout", "QVBoxLayout", nullptr, {} },
        { "horizontalLayout", "QHBoxLayout", nullptr, {} },
        { "verticalLayout_3", "QVBoxLayout", nullptr, {} },
        { "AutoButton", "QRadioButton", "text", QStringLiteral("Auto") },
        { "FromListButton", "QRadioButton", "text", QStringLiteral("Select from list:") },
        { "SelectedDeviceLabel", "QLabel", "textFormat", int(Qt::PlainText) },
        { "DeviceList", "QFrame", nullptr, {} },
        { "formLayout_2", "QFormLayout", nullptr, {} },
        { "TypeCombo", "QComboBox", nullptr, {} },
        { "NameCombo", "QComboBox", nullptr, {} },
        { "DescriptionText", "QPlainTextEdit", "readOnly", true },
        { "buttonBox", "QDialogButtonBox", "orientation", int(Qt::Horizontal) },
    };
    // formObjectFault() returns an empty text for a match, otherwise the text shown as the failure
    // message.
    for (const FormObject &object : objects)
        QVERIFY2(formObjectFault(&dialog, object).isEmpty(), qPrintable(formObjectFault(&dialog, object)));
    QCOMPARE(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    {
        // A second dialog takes the click, so the outer one stays open for the handler check
        // below.
        SelectDeviceDialog clicked(nullptr);
        clicked.setPrefferedHardware(QString(), QString());
        QSignalSpy finished(&clicked, &QDialog::finished);
        clicked.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clicked.result(), int(QDialog::Accepted));
    }

    // The names follow Qt's pattern on_<object>_<signal>, and the signatures are spelled without
    // spaces, as the meta-object lists them. An empty result means no fault.
    QCOMPARE(byNameHandlerFaults(&dialog,
                                 { "on_buttonBox_clicked(QAbstractButton*)",
                                   "on_TypeCombo_currentIndexChanged(QString)",
                                   "on_NameCombo_currentIndexChanged(int)",
                                   "on_AutoButton_clicked()",
                                   "on_FromListButton_clicked()" }),
             QString());
}

void TestSelectDeviceDialog::eachWayOfClosingEndsOnce_data()
{
    // "how" picks the branch in the test and "result" is the QDialog code it must end with: 1 for
    // Accepted, 0 for Rejected.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Cancel clicked") << QStringLiteral("cancel") << int(QDialog::Rejected);
    QTest::newRow("OK clicked") << QStringLiteral("ok") << int(QDialog::Accepted);
    QTest::newRow("Escape") << QStringLiteral("escape") << int(QDialog::Rejected);
    QTest::newRow("close button") << QStringLiteral("close") << int(QDialog::Rejected);
}

// However the user closes the dialog, it ends once: one finished(), one accepted() or rejected().
void TestSelectDeviceDialog::eachWayOfClosingEndsOnce()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    SelectDeviceDialog dialog(nullptr);
    // The empty choice selects "Auto", so the OK row closes without depending on a listed device.
    dialog.setPrefferedHardware(QString(), QString());
    // Unlike the other tests this one shows the dialog, because it sends mouse and key events and
    // checks that the window disappears.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The spies are attached before the closing action; they count only what is emitted from here
    // on.
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // The row "close" has no branch of its own and lands in the last else.
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(finished.count(), 1);
    // The first argument of the first emission is the result code, which must agree with result().
    QCOMPARE(finished.first().first().toInt(), result);
    // For the OK row the counts are 1 and 0, for the three rejecting rows 0 and 1.
    QCOMPARE(accepted.count(), result == QDialog::Accepted ? 1 : 0);
    QCOMPARE(rejected.count(), result == QDialog::Rejected ? 1 : 0);
}

// Creates the QApplication that widgets need before running the tests.
QTEST_MAIN(TestSelectDeviceDialog)
#include "tst_selectdevicedialog.moc"
