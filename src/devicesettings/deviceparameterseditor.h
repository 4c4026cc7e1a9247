#pragma once

// The form of the connected device's own parameters (gain, black level, voltages...): one row per
// parameter of the device controller's parameter model with a field that suits its type, a button
// that writes the values to the device, named presets of whole value sets and a return to fixed
// defaults. Built entirely from the model, so it follows whatever the device generation reports.
// Edits still to be applied when the editor goes are dropped: the model takes back the values the
// device holds for the parameters this editor changed, and only those. The mouse wheel over a
// field not clicked or tabbed into scrolls the list (WheelGuard).
// The presets (settings group "Presets", key "presetlist", one JSON object) are stored by Save and
// Delete and read again whenever the combo is refilled or the editor is shown, so two editors alive
// at once see each other's presets and never write an old copy over them; preset names stay inside
// that JSON value and never become settings keys.

#include <QJsonObject>
#include <QModelIndex>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVector>

class DeviceController;
class DeviceParameter;
class DeviceParametersModel;
class QComboBox;
class QFormLayout;
class QLabel;
class QToolButton;

class DeviceParametersEditor : public QScrollArea
{
    Q_OBJECT

public:
    // Edits the parameters of the program's device controller.
    explicit DeviceParametersEditor(QWidget *parent = nullptr);
    ~DeviceParametersEditor() override;

    // How long the editor waits for the device to confirm a write it took before it gives the form
    // back with "Apply changes" on. A write the device layer refuses (it is busy) gives it back at
    // once.
    void setWriteTimeout(int msecs) { m_writeTimeout.setInterval(msecs); }

    // For tests and the dialogs around the editor.
    QWidget *parametersPanel() const { return m_paramsPanel; }
    QWidget *controlsPanel() const { return m_controlsPanel; }
    QFormLayout *parametersForm() const { return m_paramsLayout; }
    QWidget *field(const QString &name) const;
    QToolButton *applyButton() const { return m_applyButton; }
    QToolButton *resetButton() const { return m_resetButton; }
    QToolButton *loadButton() const { return m_loadButton; }
    QToolButton *saveButton() const { return m_saveButton; }
    QToolButton *deleteButton() const { return m_deleteButton; }
    QComboBox *presetsCombo() const { return m_presetsCombo; }
    QJsonObject presets() const { return m_presets; }

    static constexpr int DefaultWriteTimeout = 15000;

    // As wide as its rows and buttons ask, so that it never scrolls sideways, and as high as its
    // buttons and first few rows: a dialog that takes its least size shows a short list whole and
    // scrolls a long one rather than grow past the screen.
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void writeParameters();
    void countChanged();
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void textEdited(const QString &text);
    void intValueChanged(int value);
    void doubleValueChanged(double value);
    void paramsSent();
    void resetToDefaults();
    void currentPresetIndexChanged(int row);
    void loadPreset();
    void savePreset();
    void deletePreset();
    void writeTimedOut();

private:
    QToolButton *createButton(const QString &text) const;
    // The editor's own texts and the rows' parameter names in the language now chosen.
    void retranslate();
    static QString rowLabel(const DeviceParameter *parameter);
    void setModelParameter(const QObject *field, const QVariant &value);
    void loadPresets();
    void savePresets() const;
    // Refills the combo from the stored presets. The chosen preset stays chosen; when it is gone
    // (deleted in another editor) "User defined" is chosen, except after this editor's own Delete,
    // which keeps the row number (the next preset, clamped to the list).
    void reloadPresetsCombo(bool keepRow = false);

    DeviceController *m_controller;
    DeviceParametersModel *m_model;
    QWidget *m_paramsPanel = nullptr;
    QWidget *m_controlsPanel = nullptr;
    QFormLayout *m_paramsLayout = nullptr;
    QToolButton *m_applyButton = nullptr;
    QToolButton *m_resetButton = nullptr;
    QLabel *m_presetsLabel = nullptr;
    QComboBox *m_presetsCombo = nullptr;
    QJsonObject m_presets;
    QToolButton *m_loadButton = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QTimer m_writeTimeout;
    // The parameters this editor has set in the model since it last asked for a write that the
    // device layer took: the ones it puts back when it goes without applying them.
    QSet<QString> m_unapplied;
};
