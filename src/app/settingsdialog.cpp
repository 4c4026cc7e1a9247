/*
 * Completes the form with what needs code: two colour rows, the indent of the light/dark choice
 * and the isolated font size. The constructor does this once, and changeEvent() repeats the two
 * direction-dependent steps when the layout direction changes. The colour pickers are made here,
 * so callers reach them by object name, while the other controls are reached through form(). No
 * preference is read or stored.
 */
#include "settingsdialog.h"

#include "ui_settingsdialog.h"

#include "directionisolates.h"
#include "itemorderlist.h"
#include "rcolorpicker.h"
#include "utilsgui.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabBar>

#include <algorithm>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SettingsDialog>())
{
    m_ui->setupUi(this);
    m_ui->MainTabWidget->setCurrentIndex(0);
    // A tab row wider than the dialog scrolls (long translations of the tab titles), its titles whole.
    m_ui->MainTabWidget->setUsesScrollButtons(true);
    m_ui->MainTabWidget->tabBar()->setElideMode(Qt::ElideNone);

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The light/dark choice only counts while the theme is chosen by hand.
    connect(m_ui->AutoThemeRadio, &QRadioButton::toggled, m_ui->widget, &QWidget::setDisabled);
    connect(m_ui->ManualThemeRadio, &QRadioButton::toggled, m_ui->widget, &QWidget::setEnabled);
    // toggled fires only on a change, so the two connections above do nothing for the state the
    // form starts with; it is set here once.
    m_ui->widget->setEnabled(m_ui->ManualThemeRadio->isChecked());
    indentThemeChoice();

    addColorRow(1, tr("Labels color"), QStringLiteral("LabelColor"));
    addColorRow(2, tr("Selected color"), QStringLiteral("BlockColor"));
    auto *grid = qobject_cast<QGridLayout *>(m_ui->ColorsWidget->layout());
    // The expanding spacer under both columns takes the spare height, so the colour rows 1 and 2
    // stay together above it.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 2);

    // Right to left the font size keeps its unit after it ("3 pt").
    DirectionIsolates::isolateValue(m_ui->FontSizeSpinBox);

    m_ui->FullScanTabs->setNoEmpty(true);
    m_ui->FullScanCompareTabs->setNoEmpty(true);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    centerWindowOnDesktop(this);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        indentThemeChoice();
        DirectionIsolates::isolateValue(m_ui->FontSizeSpinBox);
    }
}

void SettingsDialog::indentThemeChoice()
{
    // Taking the larger margin as the leading one makes the call repeatable: 20/8 becomes 8/20
    // right to left, and a second call reads 8/20, finds 20 and 8 again and changes nothing.
    QLayout *layout = m_ui->widget->layout();
    const QMargins margins = layout->contentsMargins();
    const int leading = std::max(margins.left(), margins.right());
    const int trailing = std::min(margins.left(), margins.right());
    if (m_ui->widget->isRightToLeft())
        layout->setContentsMargins(trailing, margins.top(), leading, margins.bottom());
    else
        layout->setContentsMargins(leading, margins.top(), trailing, margins.bottom());
}

void SettingsDialog::addColorRow(int row, const QString &label, const QString &name)
{
    auto *grid = qobject_cast<QGridLayout *>(m_ui->ColorsWidget->layout());
    auto *text = new QLabel(label, m_ui->ColorsWidget);
    auto *picker = new RColorPicker(m_ui->ColorsWidget);
    // setControlColor() and controlColor() find the picker by this name, searching all levels
    // below the dialog.
    picker->setObjectName(name);
    grid->addWidget(text, row, 0);
    grid->addWidget(picker, row, 1);
}

void SettingsDialog::setControlColor(const QString &name, const QColor &color)
{
    if (auto *picker = findChild<RColorPicker *>(name))
        picker->setColor(color);
}

QColor SettingsDialog::controlColor(const QString &name) const
{
    const auto *picker = findChild<RColorPicker *>(name);
    return picker ? picker->color() : QColor();
}
