#include "deviceparameterseditor.h"

#include "appconfig.h"
#include "devicecontroller.h"
#include "deviceparameter.h"
#include "deviceparametersmodel.h"
#include "dialogseam.h"
#include "wheelguard.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

const char kParamProperty[] = "param";
const QString kPresetsKey = QStringLiteral("Presets/presetlist");
// The parameter rows the editor keeps in view at its smallest (a small device's whole list).
constexpr int MinimumRowsShown = 3;

} // namespace

DeviceParametersEditor::DeviceParametersEditor(QWidget *parent)
    : QScrollArea(parent)
    , m_controller(DeviceController::instance())
    , m_model(m_controller->parameters())
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea{ border-width: 0 }"));
    // Its fields and buttons are the Tab stops: one on the list itself would land on nothing to be
    // seen, and a press on a row's label would give it focus, and the column around it would bring
    // the whole list into view under the pointer.
    setFocusPolicy(Qt::NoFocus);
    // Tab into the list from outside (the list scrolled elsewhere, by the wheel or an earlier round
    // of Tab) shows the field reached: the scroll area's own following works only for a Tab that
    // starts inside it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget() && widget()->isAncestorOf(now) && WheelGuard::tabKeyUnderWay())
            ensureWidgetVisible(now);
    });

    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);

    m_paramsPanel = new QWidget(content);
    m_paramsLayout = new QFormLayout(m_paramsPanel);
    m_paramsLayout->setContentsMargins(0, 0, 0, 0);
    m_paramsLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addWidget(m_paramsPanel);

    m_controlsPanel = new QWidget(content);
    auto *controls = new QFormLayout(m_controlsPanel);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_applyButton = createButton(QString());
    controls->addRow(m_applyButton);
    m_presetsLabel = new QLabel(m_controlsPanel);
    controls->addRow(m_presetsLabel);
    m_presetsCombo = new QComboBox(m_controlsPanel);
    controls->addRow(m_presetsCombo);
    auto *presetButtons = new QHBoxLayout;
    presetButtons->setContentsMargins(0, 0, 0, 0);
    presetButtons->setSpacing(8);
    m_loadButton = createButton(QString());
    m_saveButton = createButton(QString());
    m_deleteButton = createButton(QString());
    presetButtons->addWidget(m_loadButton);
    presetButtons->addWidget(m_saveButton);
    presetButtons->addWidget(m_deleteButton);
    controls->addRow(presetButtons);
    m_resetButton = createButton(QString());
    controls->addRow(m_resetButton);
    retranslate();
    column->addWidget(m_controlsPanel);
    column->addStretch();
    setWidget(content);
    // Scrolling the list, wherever the editor sits, never changes a device parameter on the way.
    WheelGuard::install(this);

    connect(m_applyButton, &QToolButton::clicked, this, &DeviceParametersEditor::writeParameters);
    connect(m_resetButton, &QToolButton::clicked, this, &DeviceParametersEditor::resetToDefaults);
    connect(m_loadButton, &QToolButton::clicked, this, &DeviceParametersEditor::loadPreset);
    connect(m_saveButton, &QToolButton::clicked, this, &DeviceParametersEditor::savePreset);
    connect(m_deleteButton, &QToolButton::clicked, this, &DeviceParametersEditor::deletePreset);
    connect(m_presetsCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DeviceParametersEditor::currentPresetIndexChanged);

    m_writeTimeout.setSingleShot(true);
    m_writeTimeout.setInterval(DefaultWriteTimeout);
    connect(&m_writeTimeout, &QTimer::timeout, this, &DeviceParametersEditor::writeTimedOut);

    loadPresets();
    reloadPresetsCombo();
    connect(m_model, &DeviceParametersModel::countChanged, this, &DeviceParametersEditor::countChanged);
    connect(m_model, &DeviceParametersModel::dataChanged, this, &DeviceParametersEditor::dataChanged);
    connect(m_controller, &DeviceController::paramsSent, this, &DeviceParametersEditor::paramsSent);
    countChanged();
}

// The presets are stored as each change is made, not when the editor goes: the capture settings
// dialog and the parentless device form may both hold an editor, and the one closed last would
// otherwise write back its old copy over a preset saved in the other.
DeviceParametersEditor::~DeviceParametersEditor()
{
    // An edit that was never applied is no value of the device's: the model, which the next editor
    // and the captures read, takes back what the device holds, or a form opened again would show
    // the edit as the device's with nothing to apply. A write still under way, this editor's or
    // another's (which carries this editor's edits too), brings its values, or the model would
    // keep the old value once that write lands with the new one. Only this editor's own edits go:
    // another editor alive (the capture settings beside the device form) keeps its edits of
    // other parameters to apply.
    if (m_unapplied.isEmpty())
        return;
    disconnect(m_model, nullptr, this, nullptr);
    const QVariantMap device = m_controller->deviceValues();
    for (auto it = device.cbegin(); it != device.cend(); ++it) {
        if (m_unapplied.contains(it.key()))
            m_model->setParameter(it.key(), it.value());
    }
}

void DeviceParametersEditor::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    reloadPresetsCombo();
}

QSize DeviceParametersEditor::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    const QWidget *content = widget();
    if (!content)
        return hint;
    const QSize inner = content->sizeHint();
    const int frame = 2 * frameWidth();
    // Room for the vertical scroll bar, which a shorter window still brings.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // All the rows of a short list; a long one (a device may have many parameters) scrolls rather
    // than make the window taller than the screen: the editor asks for the height of its first
    // rows only, with the buttons below them.
    int height = inner.height();
    if (m_paramsLayout->rowCount() > MinimumRowsShown) {
        int rows = 0;
        for (int row = 0; row < MinimumRowsShown; ++row) {
            int tallest = 0;
            for (QFormLayout::ItemRole role : { QFormLayout::LabelRole, QFormLayout::FieldRole })
                if (const QLayoutItem *item = m_paramsLayout->itemAt(row, role))
                    tallest = std::max(tallest, item->sizeHint().height());
            rows += tallest + (row > 0 ? m_paramsLayout->verticalSpacing() : 0);
        }
        height = std::min(height, height - m_paramsPanel->sizeHint().height() + rows);
    }
    return hint.expandedTo(QSize(inner.width() + bar + frame, height + frame));
}

bool DeviceParametersEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The rows measure again (new rows, texts, a style applied at show): so does the editor, which
    // asks for their size.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void DeviceParametersEditor::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    // The device configuration form lives beside the login dialog, whose language may change while
    // the form is open.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DeviceParametersEditor::retranslate()
{
    m_applyButton->setText(tr("Apply changes"));
    m_presetsLabel->setText(tr("Presets"));
    m_loadButton->setText(tr("Load"));
    m_saveButton->setText(tr("Save"));
    m_deleteButton->setText(tr("Delete"));
    m_resetButton->setText(tr("Reset to defaults"));
    if (m_presetsCombo->count() > 0)
        m_presetsCombo->setItemText(0, tr("User defined"));
    for (int row = 0; row < m_paramsLayout->rowCount(); ++row) {
        QLayoutItem *fieldItem = m_paramsLayout->itemAt(row, QFormLayout::FieldRole);
        QLayoutItem *labelItem = m_paramsLayout->itemAt(row, QFormLayout::LabelRole);
        auto *label = labelItem ? qobject_cast<QLabel *>(labelItem->widget()) : nullptr;
        if (!label || !fieldItem || !fieldItem->widget())
            continue;
        if (const DeviceParameter *p
            = m_model->findParameter(fieldItem->widget()->property(kParamProperty).toString()))
            label->setText(rowLabel(p));
    }
}

QString DeviceParametersEditor::rowLabel(const DeviceParameter *parameter)
{
    // The description is looked up in the language chosen at the moment it is asked for.
    return parameter->description().isEmpty() ? parameter->name() : parameter->description();
}

QToolButton *DeviceParametersEditor::createButton(const QString &text) const
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

QWidget *DeviceParametersEditor::field(const QString &name) const
{
    for (int row = 0; row < m_paramsLayout->rowCount(); ++row) {
        QLayoutItem *item = m_paramsLayout->itemAt(row, QFormLayout::FieldRole);
        if (item && item->widget() && item->widget()->property(kParamProperty).toString() == name)
            return item->widget();
    }
    return nullptr;
}

void DeviceParametersEditor::countChanged()
{
    setEnabled(true);
    m_writeTimeout.stop();
    m_unapplied.clear();
    while (m_paramsLayout->rowCount() > 0)
        m_paramsLayout->removeRow(0);
    QVector<QWidget *> tabOrder;

    for (int row = 0; row < m_model->count(); ++row) {
        const DeviceParameter *p = m_model->parameter(row);
        if (!p)
            continue;
        const bool bounded = p->min().isValid() && p->max().isValid();
        QWidget *fieldWidget = nullptr;
        switch (p->type()) {
        case DeviceParameter::String: {
            auto *edit = new QLineEdit(p->value().toString(), m_paramsPanel);
            edit->setReadOnly(p->readOnly());
            connect(edit, &QLineEdit::textEdited, this, &DeviceParametersEditor::textEdited);
            fieldWidget = edit;
            break;
        }
        case DeviceParameter::Integer: {
            auto *spin = new QSpinBox(m_paramsPanel);
            if (bounded)
                spin->setRange(p->min().toInt(), p->max().toInt());
            else
                spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            spin->setValue(p->value().toInt());
            spin->setReadOnly(p->readOnly());
            connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
                    &DeviceParametersEditor::intValueChanged);
            fieldWidget = spin;
            break;
        }
        case DeviceParameter::Float: {
            auto *spin = new QDoubleSpinBox(m_paramsPanel);
            spin->setDecimals(2);
            if (bounded)
                spin->setRange(p->min().toDouble(), p->max().toDouble());
            else
                spin->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
            spin->setValue(p->value().toDouble());
            spin->setReadOnly(p->readOnly());
            connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                    &DeviceParametersEditor::doubleValueChanged);
            fieldWidget = spin;
            break;
        }
        }
        if (!fieldWidget)
            continue;
        fieldWidget->setMinimumWidth(40);
        fieldWidget->setProperty(kParamProperty, p->name());
        m_paramsLayout->addRow(rowLabel(p), fieldWidget);
        tabOrder.append(fieldWidget);
    }
    // Tab goes as the editor reads, from the top: the fields are made after the buttons below
    // them, and would otherwise come after them.
    tabOrder << m_applyButton << m_presetsCombo << m_loadButton << m_saveButton << m_deleteButton
             << m_resetButton;
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    const bool any = m_paramsLayout->rowCount() > 0;
    m_paramsPanel->setVisible(any);
    m_controlsPanel->setVisible(any);
    m_resetButton->setEnabled(any);
    m_applyButton->setEnabled(false);
}

void DeviceParametersEditor::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QVector<int> &roles)
{
    Q_UNUSED(roles)
    // The model's rows and the form's rows match by position. A value the model sends back is not
    // an edit of the user's: the fields are set with their signals blocked.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        QLayoutItem *item = m_paramsLayout->itemAt(row, QFormLayout::FieldRole);
        const DeviceParameter *p = m_model->parameter(row);
        if (!item || !item->widget() || !p)
            continue;
        QWidget *w = item->widget();
        const QSignalBlocker blocker(w);
        switch (p->type()) {
        case DeviceParameter::Float:
            if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
                spin->setValue(p->value().toDouble());
            break;
        case DeviceParameter::Integer:
            if (auto *spin = qobject_cast<QSpinBox *>(w))
                spin->setValue(p->value().toInt());
            break;
        case DeviceParameter::String:
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(p->value().toString());
            break;
        }
    }
}

void DeviceParametersEditor::setModelParameter(const QObject *field, const QVariant &value)
{
    if (!field)
        return;
    const QString name = field->property(kParamProperty).toString();
    m_model->setParameter(name, value);
    m_unapplied.insert(name);
    m_applyButton->setEnabled(true);
    m_presetsCombo->setCurrentIndex(0);
}

void DeviceParametersEditor::textEdited(const QString &text)
{
    setModelParameter(sender(), text);
}

void DeviceParametersEditor::intValueChanged(int value)
{
    setModelParameter(sender(), value);
}

void DeviceParametersEditor::doubleValueChanged(double value)
{
    setModelParameter(sender(), value);
}

void DeviceParametersEditor::writeParameters()
{
    if (!m_controller->writeParameters()) {
        // The device thread takes no write while it is busy (a capture or a series runs): nothing
        // was sent and no answer is coming. "Apply changes" stays on, so the values can be sent
        // once the device is idle, and they stay this editor's edits, not the device's values.
        m_applyButton->setEnabled(true);
        return;
    }
    // The write carries every edit so far; what is edited from now on (once the form is given
    // back after the wait, or while another writer's write runs) is the next write's.
    m_unapplied.clear();
    setEnabled(false);
    m_writeTimeout.start();
}

void DeviceParametersEditor::paramsSent()
{
    m_writeTimeout.stop();
    setEnabled(true);
    // The device holds the values of the write that was asked for; an edit made since it was
    // asked (once the form was given back, or while another writer's write ran) is still to be
    // applied, and stays in its field and the model.
    m_applyButton->setEnabled(!m_unapplied.isEmpty());
}

void DeviceParametersEditor::writeTimedOut()
{
    // The device never confirmed: the form comes back with "Apply changes" still on, so the
    // values can be sent again.
    setEnabled(true);
    m_applyButton->setEnabled(true);
}

void DeviceParametersEditor::resetToDefaults()
{
    static const std::pair<const char *, int> defaults[]
        = { { "blacklevel", 27 }, { "gain", 0 },        { "voltage", 190 },
            { "frequency", 10 },  { "pulsewidth", 30 }, { "hi_volt", 30 } };
    for (const auto &entry : defaults) {
        m_model->setParameter(QLatin1String(entry.first), entry.second);
        m_unapplied.insert(QLatin1String(entry.first));
    }
    writeParameters();
}

void DeviceParametersEditor::currentPresetIndexChanged(int row)
{
    m_loadButton->setEnabled(row > 0 && m_controller->connected() && !m_controller->busy());
    m_deleteButton->setEnabled(row > 0);
}

void DeviceParametersEditor::loadPreset()
{
    // The other editor may have deleted or replaced the preset since the combo was filled: the
    // stored presets decide, and a preset that is gone leaves the combo.
    loadPresets();
    const QJsonValue preset = m_presets.value(m_presetsCombo->currentText());
    if (!preset.isObject()) {
        reloadPresetsCombo();
        // Not a neighbour the user never chose, which a second Load would write.
        m_presetsCombo->setCurrentIndex(0);
        return;
    }
    const QVariantMap values = preset.toObject().toVariantMap();
    m_model->setValues(values);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_unapplied.insert(it.key());
    writeParameters();
}

void DeviceParametersEditor::savePreset()
{
    QInputDialog input(this);
    input.setWindowTitle(tr("Name"));
    input.setLabelText(tr("Please enter name"));
    input.setTextValue(QString());
    if (DialogSeam::exec(&input) != QDialog::Accepted)
        return;
    const QString name = input.textValue().trimmed();
    if (name.isEmpty())
        return;
    loadPresets();
    if (m_presets.contains(name)) {
        DialogSeam::warning(this, tr("Name"), tr("Preset with this name already exists."));
        // The name may come from the other editor: list it here too.
        reloadPresetsCombo();
        return;
    }
    m_presets.insert(name, QJsonObject::fromVariantMap(m_model->getValues()));
    savePresets();
    reloadPresetsCombo();
    const int row = m_presetsCombo->findText(name, Qt::MatchFixedString);
    if (row >= 0)
        m_presetsCombo->setCurrentIndex(row);
}

void DeviceParametersEditor::deletePreset()
{
    if (DialogSeam::question(this, tr("Question"), tr("Delete preset?")) != QMessageBox::Yes)
        return;
    loadPresets();
    m_presets.remove(m_presetsCombo->currentText());
    savePresets();
    reloadPresetsCombo(true);
}

void DeviceParametersEditor::loadPresets()
{
    m_presets = AppConfig::instance()->jsonValue(kPresetsKey);
}

void DeviceParametersEditor::savePresets() const
{
    AppConfig::instance()->setJson(kPresetsKey, m_presets);
}

void DeviceParametersEditor::reloadPresetsCombo(bool keepRow)
{
    // Another editor may have saved or deleted presets since this one last read them.
    loadPresets();
    int row = 0;
    {
        const QSignalBlocker blocker(m_presetsCombo);
        row = m_presetsCombo->currentIndex();
        const QString current = row > 0 ? m_presetsCombo->currentText() : QString();
        m_presetsCombo->clear();
        m_presetsCombo->addItem(tr("User defined"));
        for (const QString &name : m_presets.keys())
            m_presetsCombo->addItem(name);
        // A preset the other editor added above the chosen one must not move the choice to
        // another preset, and one it deleted must not hand the choice to a neighbour that a Load
        // would then write.
        const int same = current.isEmpty()
            ? -1
            : m_presetsCombo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (same > 0)
            row = same;
        else if (!current.isEmpty() && !keepRow)
            row = 0;
    }
    row = qMax(0, qMin(row, m_presetsCombo->count() - 1));
    m_presetsCombo->setCurrentIndex(row);
    currentPresetIndexChanged(m_presetsCombo->currentIndex());
}
