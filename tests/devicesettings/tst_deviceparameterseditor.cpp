#include "appconfig.h"
#include "deviceparameterseditor.h"
#include "deviceparametersmodel.h"
#include "devicesettingsrig.h"
#include "lumetraresources.h"
#include "scripteddialoghandler.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <limits>
#include <memory>

using namespace DeviceSettingsRig;

namespace {

DeviceParameter *param(DeviceParameter::Type type, const char *name, const char *description, QVariant value,
                       QVariant min = {}, QVariant max = {}, bool readOnly = false)
{
    auto *p = new DeviceParameter(type, QLatin1String(name), QLatin1String(description), min, max, readOnly);
    p->setValue(value);
    return p;
}

// The model copies what it is given, as it does with a driver's parameters.
void setParameters(DeviceController &controller, const QVector<DeviceParameter *> &params)
{
    controller.parameters()->setValues(params);
    qDeleteAll(params);
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class TestDeviceParametersEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsFollowTheModel();
    void noParametersHidesBothPanels();
    void editsTheProgramsController();
    void editsReachTheModelAndApplyWritesTheDevice();
    void presetsAreNamedKeptAndStored();
    void deletingPresetsMovesTheSelection();
    void twoEditorsKeepEachOthersPresets_data();
    void twoEditorsKeepEachOthersPresets();
    void loadWritesThePresetToTheDevice();
    void loadReadsThePresetTheOtherEditorChanged_data();
    void loadReadsThePresetTheOtherEditorChanged();
    void resetSetsOnlyTheParametersTheDeviceHas();
    void droppedWriteGivesTheFormBack();
    void textsFollowALanguageSwitch();

private:
    void saveAs(DeviceParametersEditor &editor, const QString &name);

    QTemporaryDir m_dir;
    int m_run = 0;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestDeviceParametersEditor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("device.ini")));
}

void TestDeviceParametersEditor::init()
{
    ++m_run;
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config%1.ini").arg(m_run)));
    m_dialogs.reset(); // restores the interactive handler before the next one goes in
    m_dialogs = ScriptedDialogHandler::install();
}

void TestDeviceParametersEditor::saveAs(DeviceParametersEditor &editor, const QString &name)
{
    (*m_dialogs)->answerDialog(QDialog::Accepted, [name](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        QCOMPARE(input->windowTitle(), QStringLiteral("Name"));
        QCOMPARE(input->labelText(), QStringLiteral("Please enter name"));
        input->setTextValue(name);
    });
    editor.saveButton()->click();
}

void TestDeviceParametersEditor::rowsFollowTheModel()
{
    auto controller = controllerWithoutDevice();
    DeviceParametersEditor editor;
    QVERIFY(editor.parametersPanel()->isHidden());

    auto *odd = param(DeviceParameter::Integer, "odd", "", 1);
    odd->setType(static_cast<DeviceParameter::Type>(7));
    setParameters(
        *controller,
        QVector<DeviceParameter *> {
            param(DeviceParameter::Integer, "gain", "Gain", 12, 0, 63),
            param(DeviceParameter::Integer, "half", "Half bounded", 5, 0, QVariant()),
            param(DeviceParameter::Float, "advance", "", 100.5, 1.5, 200.25),
            param(DeviceParameter::Float, "free", "Free", -3.125),
            param(DeviceParameter::String, "device_type", "Type", QStringLiteral("Lumetra"), {}, {}, true),
            odd });
    // Rows of the known types only; the label is the description, else the name.
    QCOMPARE(editor.parametersForm()->rowCount(), 5);
    auto *label
        = qobject_cast<QLabel *>(editor.parametersForm()->itemAt(2, QFormLayout::LabelRole)->widget());
    QCOMPARE(label->text(), QStringLiteral("advance"));

    auto *gain = qobject_cast<QSpinBox *>(editor.field(QStringLiteral("gain")));
    QVERIFY(gain);
    QCOMPARE(gain->minimum(), 0);
    QCOMPARE(gain->maximum(), 63);
    QCOMPARE(gain->value(), 12);
    auto *half = qobject_cast<QSpinBox *>(editor.field(QStringLiteral("half")));
    QCOMPARE(half->minimum(), std::numeric_limits<int>::min());
    QCOMPARE(half->maximum(), std::numeric_limits<int>::max());
    auto *advance = qobject_cast<QDoubleSpinBox *>(editor.field(QStringLiteral("advance")));
    QCOMPARE(advance->decimals(), 2);
    QCOMPARE(advance->minimum(), 1.5);
    QCOMPARE(advance->maximum(), 200.25);
    auto *free = qobject_cast<QDoubleSpinBox *>(editor.field(QStringLiteral("free")));
    QCOMPARE(free->minimum(), std::numeric_limits<double>::lowest());
    QCOMPARE(free->value(), -3.13);
    auto *type = qobject_cast<QLineEdit *>(editor.field(QStringLiteral("device_type")));
    QVERIFY(type->isReadOnly());
    QVERIFY(!gain->isReadOnly());
    QVERIFY(gain->minimumWidth() >= 40);
    QVERIFY(!editor.parametersPanel()->isHidden());
    QVERIFY(editor.resetButton()->isEnabled());
    QVERIFY(!editor.applyButton()->isEnabled());
    QCOMPARE(comboTexts(editor.presetsCombo()), QStringList({ "User defined" }));

    // A value the model changes by itself moves the field and is no edit of the user's.
    controller->parameters()->setParameter(QStringLiteral("gain"), 40);
    QCOMPARE(gain->value(), 40);
    QVERIFY(!editor.applyButton()->isEnabled());

    // Typing two characters changes the model twice and selects "User defined".
    setParameters(
        *controller,
        QVector<DeviceParameter *> { param(DeviceParameter::String, "mode", "Mode", QStringLiteral("fast")),
                                     param(DeviceParameter::Integer, "gain", "Gain", 12, 0, 63) });
    auto *mode = qobject_cast<QLineEdit *>(editor.field(QStringLiteral("mode")));
    QSignalSpy modelChanges(controller->parameters(), &DeviceParametersModel::dataChanged);
    QTest::keyClicks(mode, QStringLiteral("XY"));
    QCOMPARE(modelChanges.count(), 2);
    QCOMPARE(controller->parameter(QStringLiteral("mode")).toString(), QStringLiteral("fastXY"));
    QVERIFY(editor.applyButton()->isEnabled());
    QCOMPARE(editor.presetsCombo()->currentIndex(), 0);
    // A value the model bounds goes back into the field.
    qobject_cast<QSpinBox *>(editor.field(QStringLiteral("gain")))->setValue(50);
    QCOMPARE(controller->parameter(QStringLiteral("gain")).toInt(), 50);
    grab(&editor, QStringLiteral("deviceparameterseditor"));
}

// The editor edits the parameters of the program's device controller.
void TestDeviceParametersEditor::editsTheProgramsController()
{
    auto controller = controllerWithoutDevice();
    QCOMPARE(controller.get(), DeviceController::instance());
    setParameters(*controller,
                  QVector<DeviceParameter *> { param(DeviceParameter::Integer, "gain", "Gain", 12) });
    DeviceParametersEditor editor;
    QVERIFY(qobject_cast<QSpinBox *>(editor.field(QStringLiteral("gain"))));
}

void TestDeviceParametersEditor::noParametersHidesBothPanels()
{
    auto controller = controllerWithoutDevice();
    DeviceParametersEditor editor;
    QVERIFY(editor.parametersPanel()->isHidden());
    QVERIFY(editor.controlsPanel()->isHidden());
    QVERIFY(!editor.resetButton()->isEnabled());
    QVERIFY(!editor.applyButton()->isEnabled());
}

void TestDeviceParametersEditor::editsReachTheModelAndApplyWritesTheDevice()
{
    SimulatedDevice d = connectedDevice();
    QVERIFY(CalibrationRig::waitUntilReady(*d.controller));
    DeviceParametersEditor editor;
    QTRY_VERIFY_WITH_TIMEOUT(editor.field(QStringLiteral("hi_volt")), 30000);

    // The device reports its type as read-only.
    QVERIFY(qobject_cast<QLineEdit *>(editor.field(QStringLiteral("device_type")))->isReadOnly());
    auto *power = qobject_cast<QSpinBox *>(editor.field(QStringLiteral("hi_volt")));
    power->setValue(321);
    QCOMPARE(d.controller->parameter(QStringLiteral("hi_volt")).toInt(), 321);
    QVERIFY(editor.applyButton()->isEnabled());
    QCOMPARE(editor.presetsCombo()->currentIndex(), 0);
    QSignalSpy sent(d.controller.get(), &DeviceController::paramsSent);
    editor.applyButton()->click();
    QVERIFY(!editor.isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    QVERIFY(editor.isEnabled());
    QVERIFY(!editor.applyButton()->isEnabled());
    // The device holds the new value, and reading it back gives it again.
    QCOMPARE(d.sim->paramValue(QStringLiteral("hi_volt")).toInt(), 321);
    d.controller->parameters()->setParameter(QStringLiteral("hi_volt"), 1);
    d.controller->readParams();
    QTRY_COMPARE_WITH_TIMEOUT(power->value(), 321, 30000);
}

void TestDeviceParametersEditor::presetsAreNamedKeptAndStored()
{
    auto controller = controllerWithoutDevice();
    setParameters(*controller,
                  QVector<DeviceParameter *> {
                      param(DeviceParameter::Integer, "gain", "Gain", 12),
                      param(DeviceParameter::Float, "advance", "Advance", 2.5),
                      param(DeviceParameter::String, "mode", "Mode", QStringLiteral("fast")) });
    {
        DeviceParametersEditor editor;
        saveAs(editor, QStringLiteral("  Night  "));
        QCOMPARE(comboTexts(editor.presetsCombo()), QStringList({ "User defined", "Night" }));
        QCOMPARE(editor.presetsCombo()->currentText(), QStringLiteral("Night"));
        QVERIFY(editor.deleteButton()->isEnabled());
        // Load needs a connected, idle device at the moment the row is chosen.
        QVERIFY(!editor.loadButton()->isEnabled());

        // The trimmed name again: a warning, nothing stored.
        controller->parameters()->setParameter(QStringLiteral("gain"), 99);
        saveAs(editor, QStringLiteral("Night"));
        QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
        QCOMPARE((*m_dialogs)->messageRequests.first().title, QStringLiteral("Name"));
        QCOMPARE((*m_dialogs)->messageRequests.first().text,
                 QStringLiteral("Preset with this name already exists."));
        QCOMPARE(
            editor.presets().value(QStringLiteral("Night")).toObject().value(QStringLiteral("gain")).toInt(),
            12);

        // Another letter case is another preset; the selection goes to the first case-insensitive match.
        saveAs(editor, QStringLiteral("NIGHT"));
        QCOMPARE(comboTexts(editor.presetsCombo()), QStringList({ "User defined", "NIGHT", "Night" }));
        QCOMPARE(editor.presetsCombo()->currentIndex(), 1);

        // Empty and cancelled answers change nothing.
        saveAs(editor, QStringLiteral("   "));
        editor.saveButton()->click();
        QCOMPARE(editor.presets().size(), 2);
    }
    // Stored as Base64 of the JSON object, every parameter with its own type.
    const QJsonObject stored = AppConfig::instance()->jsonValue(QStringLiteral("Presets/presetlist"));
    QCOMPARE(stored.keys(), QStringList({ "NIGHT", "Night" }));
    const QJsonObject night = stored.value(QStringLiteral("Night")).toObject();
    QCOMPARE(night.value(QStringLiteral("gain")), QJsonValue(12));
    QCOMPARE(night.value(QStringLiteral("advance")), QJsonValue(2.5));
    QCOMPARE(night.value(QStringLiteral("mode")), QJsonValue(QStringLiteral("fast")));
    // Preset names never become settings keys.
    AppConfig::instance()->beginGroup(QStringLiteral("Presets"));
    QCOMPARE(AppConfig::instance()->childKeys(), QStringList({ "presetlist" }));
    AppConfig::instance()->endGroup();

    DeviceParametersEditor again;
    QCOMPARE(comboTexts(again.presetsCombo()), QStringList({ "User defined", "NIGHT", "Night" }));
}

void TestDeviceParametersEditor::deletingPresetsMovesTheSelection()
{
    auto controller = controllerWithoutDevice();
    setParameters(*controller, QVector<DeviceParameter *> { param(DeviceParameter::Integer, "gain", "", 1) });
    DeviceParametersEditor editor;
    saveAs(editor, QStringLiteral("a"));
    saveAs(editor, QStringLiteral("b"));
    QCOMPARE(editor.presetsCombo()->currentText(), QStringLiteral("b"));

    // "No" keeps it.
    editor.deleteButton()->click();
    QCOMPARE(editor.presets().size(), 2);
    QCOMPARE((*m_dialogs)->messageRequests.last().text, QStringLiteral("Delete preset?"));
    QCOMPARE((*m_dialogs)->messageRequests.last().title, QStringLiteral("Question"));

    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    editor.deleteButton()->click();
    QCOMPARE(comboTexts(editor.presetsCombo()), QStringList({ "User defined", "a" }));
    QCOMPARE(editor.presetsCombo()->currentText(), QStringLiteral("a"));
    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    editor.deleteButton()->click();
    QCOMPARE(editor.presetsCombo()->currentIndex(), 0);
    QVERIFY(!editor.deleteButton()->isEnabled());
    QVERIFY(!editor.loadButton()->isEnabled());
}

void TestDeviceParametersEditor::twoEditorsKeepEachOthersPresets_data()
{
    QTest::addColumn<bool>("savingEditorGoesFirst");
    QTest::newRow("dialog closed before the device form") << true;
    QTest::newRow("device form closed before the dialog") << false;
}

// The device form (Ctrl+J, no parent) and the capture settings dialog each hold an editor, and both
// can be open at once.
void TestDeviceParametersEditor::twoEditorsKeepEachOthersPresets()
{
    QFETCH(bool, savingEditorGoesFirst);
    auto controller = controllerWithoutDevice();
    setParameters(*controller, QVector<DeviceParameter *> { param(DeviceParameter::Integer, "gain", "", 7) });
    AppConfig::instance()->setJson(
        QStringLiteral("Presets/presetlist"),
        QJsonObject { { QStringLiteral("Morning"), QJsonObject { { QStringLiteral("gain"), 3 } } } });
    auto form = std::make_unique<DeviceParametersEditor>();
    auto dialog = std::make_unique<DeviceParametersEditor>();
    form->show();
    form->presetsCombo()->setCurrentIndex(1);
    QCOMPARE(form->presetsCombo()->currentText(), QStringLiteral("Morning"));

    saveAs(*dialog, QStringLiteral("Evening"));
    QCOMPARE(comboTexts(dialog->presetsCombo()), QStringList({ "User defined", "Evening", "Morning" }));

    // Shown again, the form lists the new preset and keeps the one it had chosen.
    form->hide();
    form->show();
    QCOMPARE(comboTexts(form->presetsCombo()), QStringList({ "User defined", "Evening", "Morning" }));
    QCOMPARE(form->presetsCombo()->currentText(), QStringLiteral("Morning"));

    // A preset saved in the form refills it with the dialog's ones as well, and the dialog sees the
    // form's when it refills.
    saveAs(*form, QStringLiteral("Noon"));
    QCOMPARE(comboTexts(form->presetsCombo()), QStringList({ "User defined", "Evening", "Morning", "Noon" }));
    // A name the other editor took meanwhile is taken.
    saveAs(*dialog, QStringLiteral("Noon"));
    QCOMPARE((*m_dialogs)->messageRequests.last().text,
             QStringLiteral("Preset with this name already exists."));
    QCOMPARE(comboTexts(dialog->presetsCombo()),
             QStringList({ "User defined", "Evening", "Morning", "Noon" }));

    // Deleting in one editor leaves the other's presets stored.
    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    form->presetsCombo()->setCurrentIndex(form->presetsCombo()->findText(QStringLiteral("Morning")));
    form->deleteButton()->click();
    QCOMPARE(comboTexts(form->presetsCombo()), QStringList({ "User defined", "Evening", "Noon" }));
    // Its own Delete keeps the row number: the next preset.
    QCOMPARE(form->presetsCombo()->currentText(), QStringLiteral("Noon"));

    // The dialog had "Morning" chosen: shown again after the form deleted it, it chooses "User
    // defined", not the neighbour a Load would then write.
    dialog->presetsCombo()->setCurrentIndex(dialog->presetsCombo()->findText(QStringLiteral("Evening")));
    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    form->presetsCombo()->setCurrentIndex(form->presetsCombo()->findText(QStringLiteral("Evening")));
    form->deleteButton()->click();
    dialog->hide();
    dialog->show();
    QCOMPARE(comboTexts(dialog->presetsCombo()), QStringList({ "User defined", "Noon" }));
    QCOMPARE(dialog->presetsCombo()->currentIndex(), 0);
    QVERIFY(!dialog->loadButton()->isEnabled());
    saveAs(*form, QStringLiteral("Evening"));

    if (savingEditorGoesFirst) {
        dialog.reset();
        form.reset();
    } else {
        form.reset();
        dialog.reset();
    }
    const QJsonObject stored = AppConfig::instance()->jsonValue(QStringLiteral("Presets/presetlist"));
    QCOMPARE(stored.keys(), QStringList({ "Evening", "Noon" }));
    QCOMPARE(stored.value(QStringLiteral("Evening")).toObject().value(QStringLiteral("gain")), QJsonValue(7));
}

void TestDeviceParametersEditor::loadWritesThePresetToTheDevice()
{
    const QJsonObject presets { { QStringLiteral("Bright"),
                                  QJsonObject { { QStringLiteral("hi_volt"), 280 },
                                                { QStringLiteral("gain"), 20 },
                                                { QStringLiteral("unknown_to_device"), 5 } } } };
    AppConfig::instance()->setJson(QStringLiteral("Presets/presetlist"), presets);
    SimulatedDevice d = connectedDevice();
    QVERIFY(CalibrationRig::waitUntilReady(*d.controller));
    DeviceParametersEditor editor;
    QTRY_VERIFY_WITH_TIMEOUT(!d.controller->busy(), 30000);
    editor.presetsCombo()->setCurrentIndex(1);
    QVERIFY(editor.loadButton()->isEnabled());
    QSignalSpy sent(d.controller.get(), &DeviceController::paramsSent);
    editor.loadButton()->click();
    QVERIFY(!editor.isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    QCOMPARE(d.sim->paramValue(QStringLiteral("hi_volt")).toInt(), 280);
    QCOMPARE(d.sim->paramValue(QStringLiteral("gain")).toInt(), 20);
    QVERIFY(!d.controller->parameterExists(QStringLiteral("unknown_to_device")));
    QVERIFY(editor.isEnabled());
}

void TestDeviceParametersEditor::loadReadsThePresetTheOtherEditorChanged_data()
{
    QTest::addColumn<bool>("savedAgain");
    QTest::addColumn<bool>("others");
    QTest::newRow("deleted in the other editor") << false << false;
    QTest::newRow("deleted among others") << false << true;
    QTest::newRow("deleted and saved again with other values") << true << false;
}

// Both editors list "Bright"; the dialog deletes it (and maybe saves new values under the name)
// while the form's combo still shows it. Load in the form takes what is stored now.
void TestDeviceParametersEditor::loadReadsThePresetTheOtherEditorChanged()
{
    QFETCH(bool, savedAgain);
    QFETCH(bool, others);
    QJsonObject presets { { QStringLiteral("Bright"), QJsonObject { { QStringLiteral("gain"), 20 } } } };
    if (others) {
        presets.insert(QStringLiteral("Apple"), QJsonObject { { QStringLiteral("gain"), 21 } });
        presets.insert(QStringLiteral("Cherry"), QJsonObject { { QStringLiteral("gain"), 22 } });
    }
    AppConfig::instance()->setJson(QStringLiteral("Presets/presetlist"), presets);
    SimulatedDevice d = connectedDevice();
    QVERIFY(CalibrationRig::waitUntilReady(*d.controller));
    DeviceParametersEditor form;
    DeviceParametersEditor dialog;
    QTRY_VERIFY_WITH_TIMEOUT(!d.controller->busy(), 30000);
    const int bright = form.presetsCombo()->findText(QStringLiteral("Bright"));
    form.presetsCombo()->setCurrentIndex(bright);
    dialog.presetsCombo()->setCurrentIndex(bright);
    QVERIFY(form.loadButton()->isEnabled());

    (*m_dialogs)->answerMessage(QMessageBox::Yes);
    dialog.deleteButton()->click();
    const int gain = d.controller->parameters()->getValues().value(QStringLiteral("gain")).toInt();
    QVERIFY(gain != 20);
    if (savedAgain) {
        saveAs(dialog, QStringLiteral("Bright"));
        // The form's field moves off the stored value before the load.
        d.controller->parameters()->setParameter(QStringLiteral("gain"), gain + 1);
    }
    QCOMPARE(form.presetsCombo()->currentText(), QStringLiteral("Bright"));

    QSignalSpy sent(d.controller.get(), &DeviceController::paramsSent);
    form.loadButton()->click();
    if (!savedAgain) {
        // Nothing is written, and the combo no longer offers the preset; it does not move on to a
        // neighbour the user never chose, which a second Load would write.
        QVERIFY(form.isEnabled());
        QCOMPARE(d.controller->parameters()->getValues().value(QStringLiteral("gain")).toInt(), gain);
        QCOMPARE(comboTexts(form.presetsCombo()),
                 others ? QStringList({ "User defined", "Apple", "Cherry" })
                        : QStringList({ "User defined" }));
        QCOMPARE(form.presetsCombo()->currentIndex(), 0);
        QVERIFY(!form.loadButton()->isEnabled());
        return;
    }
    QVERIFY(!form.isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    QCOMPARE(d.sim->paramValue(QStringLiteral("gain")).toInt(), gain);
    QVERIFY(form.isEnabled());
}

void TestDeviceParametersEditor::resetSetsOnlyTheParametersTheDeviceHas()
{
    SimulatedDevice d = connectedDevice();
    QVERIFY(CalibrationRig::waitUntilReady(*d.controller));
    DeviceParametersEditor editor;
    QTRY_VERIFY_WITH_TIMEOUT(!d.controller->busy(), 30000);
    const QVariantMap before = d.controller->parameters()->getValues();
    QSignalSpy sent(d.controller.get(), &DeviceController::paramsSent);
    editor.resetButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    // The simulated device has "gain" and "hi_volt" of the default set, nothing else of it.
    QCOMPARE(d.sim->paramValue(QStringLiteral("gain")).toInt(), 0);
    QCOMPARE(d.sim->paramValue(QStringLiteral("hi_volt")).toInt(), 30);
    QVariantMap after = d.controller->parameters()->getValues();
    QVariantMap expected = before;
    expected.insert(QStringLiteral("gain"), 0);
    expected.insert(QStringLiteral("hi_volt"), 30);
    QCOMPARE(after.keys(), expected.keys());
    for (const QString &key : expected.keys())
        QCOMPARE(after.value(key).toString(), expected.value(key).toString());
}

void TestDeviceParametersEditor::droppedWriteGivesTheFormBack()
{
    // No device: the write request goes nowhere and no confirmation comes.
    auto controller = controllerWithoutDevice();
    setParameters(*controller, QVector<DeviceParameter *> { param(DeviceParameter::Integer, "gain", "", 1) });
    DeviceParametersEditor editor;
    editor.setWriteTimeout(200);
    qobject_cast<QSpinBox *>(editor.field(QStringLiteral("gain")))->setValue(3);
    editor.applyButton()->click();
    QVERIFY(!editor.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(editor.isEnabled(), 30000);
    // "Apply changes" stays on so that the values can be sent again.
    QVERIFY(editor.applyButton()->isEnabled());
}

// The device configuration form stays open beside the login dialog, whose language can be changed
// meanwhile: the editor's rows and buttons take the new language, and the old one back.
void TestDeviceParametersEditor::textsFollowALanguageSwitch()
{
    lumetraInitResources();
    auto controller = controllerWithoutDevice();
    auto *battery = param(DeviceParameter::Integer, "battery", "", 80, 0, 100, true);
    battery->setDescription(QStringLiteral("Battery"), QByteArrayLiteral("VorxEmulator"));
    setParameters(*controller,
                  QVector<DeviceParameter *> { battery, param(DeviceParameter::Integer, "gain", "", 1) });
    DeviceParametersEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const auto rowLabel = [&editor](int row) {
        auto *label
            = qobject_cast<QLabel *>(editor.parametersForm()->itemAt(row, QFormLayout::LabelRole)->widget());
        return label ? label->text() : QString();
    };
    const auto texts = [&]() {
        QLabel *presets = nullptr;
        for (QLabel *label : editor.controlsPanel()->findChildren<QLabel *>())
            presets = label;
        return QStringList { rowLabel(0),
                             rowLabel(1),
                             editor.applyButton()->text(),
                             presets ? presets->text() : QString(),
                             editor.presetsCombo()->itemText(0),
                             editor.loadButton()->text(),
                             editor.saveButton()->text(),
                             editor.deleteButton()->text(),
                             editor.resetButton()->text() };
    };
    const QStringList english = texts();
    QCOMPARE(english,
             QStringList({ "Battery", "gain", "Apply changes", "Presets", "User defined", "Load", "Save",
                           "Delete", "Reset to defaults" }));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_de.qm")));
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList german {
        QCoreApplication::translate("VorxEmulator", "Battery"),
        QStringLiteral("gain"),
        QCoreApplication::translate("DeviceParametersEditor", "Apply changes"),
        QCoreApplication::translate("DeviceParametersEditor", "Presets"),
        QCoreApplication::translate("DeviceParametersEditor", "User defined"),
        QCoreApplication::translate("DeviceParametersEditor", "Load"),
        QCoreApplication::translate("DeviceParametersEditor", "Save"),
        QCoreApplication::translate("DeviceParametersEditor", "Delete"),
        QCoreApplication::translate("DeviceParametersEditor", "Reset to defaults"),
    };
    // The translation has every one of them.
    for (int i : { 0, 2, 3, 4, 5, 6, 7, 8 })
        QVERIFY2(german.at(i) != english.at(i), qPrintable(german.at(i)));
    QTRY_COMPARE(texts(), german);

    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(texts(), english);
}

QTEST_MAIN(TestDeviceParametersEditor)
#include "tst_deviceparameterseditor.moc"
