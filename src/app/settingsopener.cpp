/*
 * Carries preferences from their owners into the dialog's controls and back. run() calls fill(),
 * shows the dialog and calls apply() only if it was accepted. Both halves get the chart and plot
 * options from chakraOptions() and plotOptions(), which fall back to hidden objects loaded from
 * the configuration when the host has none. The fallbacks live in members so that both halves can
 * share them, and run() drops them at its end. apply() stores values before it tells the open
 * windows and plot stacks to reload.
 */
#include "settingsopener.h"

#include "ui_settingsdialog.h"

#include "appconfig.h"
#include "appenginewidgets.h"
#include "dialogseam.h"
#include "itemorderlist.h"
#include "settingsdialog.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSet>

namespace {

void fillTabList(ItemOrderList *list, const QList<TabActionInfo> &tabs, const QString &key)
{
    // The stored order names a tab by its key, and the window applies one entry to every action
    // of that key: actions sharing a key are one row, or a second row could never take effect.
    QSet<QString> listed;
    for (const TabActionInfo &tab : tabs) {
        // Tabs with keys A, B, A give two rows, and row A shows the title and icon of the first A.
        if (listed.contains(tab.key))
            continue;
        listed.insert(tab.key);
        list->add(tab.title, tab.icon, tab.key, true);
    }
    // A tab the stored order does not know yet stays at the end, checked.
    list->setOrderAndVisible(AppConfig::instance()->keyValue<bool>(key));
}

void storeTabList(const ItemOrderList *list, const QString &key)
{
    // Without a window to supply the rows the list is empty; keep the stored order then.
    if (list->count() == 0)
        return;
    // Stored under the key and value type that fillTabList() reads, so the next run starts from
    // this order.
    AppConfig::instance()->setKeyValue<bool>(key, list->order());
}

} // namespace

SettingsOpener::SettingsOpener(SettingsHost &host)
    : m_host(host)
{
}

SettingsOpener::~SettingsOpener() = default;

ChakraViewOptions *SettingsOpener::chakraOptions()
{
    // The first answer is kept until run() ends, even if the host would name another chart by
    // then. The pointer does not own a chart of the host, which must therefore outlive the run.
    if (m_chakra)
        return m_chakra;
    m_chakra = m_host.chakraViewOptions();
    if (!m_chakra) {
        m_hiddenChakra = std::make_unique<StoredChakraViewOptions>();
        m_hiddenChakra->loadFromConfig(QString::fromLatin1(ChakraViewOptions::SettingsGroup));
        m_chakra = m_hiddenChakra.get();
    }
    return m_chakra;
}

PlotViewOptions *SettingsOpener::plotOptions()
{
    // Unlike the chart, the plot stack is asked for on each call, so one the host gains after
    // fill() is the one apply() writes to. The hidden object is built once and serves both halves
    // otherwise.
    if (PlotViewOptions *options = m_host.plotViewOptions())
        return options;
    if (!m_hiddenPlots) {
        m_hiddenPlots = std::make_unique<StoredPlotViewOptions>();
        m_hiddenPlots->loadFromConfig(QString::fromLatin1(PlotViewOptions::SettingsGroup));
    }
    return m_hiddenPlots.get();
}

bool SettingsOpener::run()
{
    // The dialog has a parent but is owned here; deleting it first takes it off the parent's child
    // list, so it is not deleted twice.
    auto dialog = std::make_unique<SettingsDialog>(m_host.settingsParent());
    fill(*dialog);
    const bool accepted = DialogSeam::exec(dialog.get()) == QDialog::Accepted;
    if (accepted) {
        const Ui::SettingsDialog *ui = dialog->form();
        const ThemeManager *theme = ThemeManager::instance();
        const bool automatic = ui->AutoThemeRadio->isChecked();
        // Worked out before apply() changes the theme, or there would be no difference left to
        // see. From manual dark to manual light, the mode is equal but the dark flags differ, so
        // it is true; staying automatic gives false whatever the light/dark buttons say.
        const bool restyle = automatic != theme->autoTheme()
            || (!automatic && ui->DarkThemeRadio->isChecked() != theme->dark());
        if (restyle) {
            // Another theme restyles every widget of every window, which takes a while. The closed
            // dialog leaves the screen first and what it covered is drawn again: otherwise it stays
            // on the screen all that time, as if the click on OK had not reached it, and the user
            // clicks again (into the window below, once it is gone).
            QGuiApplication::sync();
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        apply(*dialog);
        if (restyle)
            QApplication::restoreOverrideCursor();
    }
    dialog.reset();
    // This may point to the hidden chart deleted next, so it is cleared first and never left
    // dangling.
    m_chakra = nullptr;
    m_hiddenChakra.reset();
    m_hiddenPlots.reset();
    m_hiddenFullScan.reset();
    return accepted;
}

void SettingsOpener::fill(SettingsDialog &dialog)
{
    Ui::SettingsDialog *ui = dialog.form();

    ThemeManager *theme = ThemeManager::instance();
    // Both buttons of a pair are set because Qt does not let setChecked(false) clear the checked
    // button of an exclusive group; the one given true decides.
    ui->AutoThemeRadio->setChecked(theme->autoTheme());
    ui->ManualThemeRadio->setChecked(!theme->autoTheme());
    ui->LightThemeRadio->setChecked(!theme->dark());
    ui->DarkThemeRadio->setChecked(theme->dark());
    ui->LargeIconsCheck->setChecked(AppEngineWidgets::instance()->largeIcons());

    ChakraViewOptions *chakra = chakraOptions();
    ui->ChakrasRadio->setChecked(!chakra->onlyCenters());
    ui->EnergyCentersRadio->setChecked(chakra->onlyCenters());
    ui->ColorViewRadio->setChecked(!chakra->simpleView());
    ui->SimpleViewRadio->setChecked(chakra->simpleView());

    PlotViewOptions *plots = plotOptions();
    dialog.setControlColor(QStringLiteral("LabelColor"), plots->getLabelColor());
    dialog.setControlColor(QStringLiteral("BlockColor"), plots->getBlockColor());
    ui->FontSizeSpinBox->setValue(plots->getFontSize());
    ui->GraduationSpinBox->setValue(plots->getGraduation());
    ui->PrecissionSpinBox->setValue(plots->getPrecission());
    ui->ShowSecondsCheckBox->setChecked(plots->getShowSeconds());
    ui->ShowPointsCheckBox->setChecked(plots->getShowPoints());

    TabbedResultWindow *fullScan = m_host.fullScanWindow();
    if (!fullScan) {
        m_hiddenFullScan = m_host.createHiddenFullScanWindow();
        fullScan = m_hiddenFullScan.get();
    }
    // If there is still no window, the list stays empty and storeTabList() later leaves the stored
    // order alone. The same holds for the comparison tabs below.
    if (fullScan)
        fillTabList(ui->FullScanTabs, fullScan->tabActions(), QString::fromLatin1(FullScanTabsKey));
    if (TabbedResultWindow *compare = m_host.compareWindowTabs())
        fillTabList(ui->FullScanCompareTabs, compare->tabActions(), QString::fromLatin1(CompareTabsKey));
}

void SettingsOpener::apply(const SettingsDialog &dialog)
{
    const Ui::SettingsDialog *ui = dialog.form();

    ThemeManager *theme = ThemeManager::instance();
    theme->setAutoTheme(ui->AutoThemeRadio->isChecked());
    // Under the automatic theme the light/dark buttons are disabled, and their state is not passed
    // on.
    if (!ui->AutoThemeRadio->isChecked())
        theme->setDarkTheme(ui->DarkThemeRadio->isChecked());

    AppEngineWidgets *engine = AppEngineWidgets::instance();
    const bool large = ui->LargeIconsCheck->isChecked();
    if (large != engine->largeIcons())
        engine->setLargeIcons(large);
    m_host.applyIconSize(large);

    // The orders are stored before the windows below are told to reload their tabs, so the new
    // ones are already in place.
    storeTabList(ui->FullScanTabs, QString::fromLatin1(FullScanTabsKey));
    storeTabList(ui->FullScanCompareTabs, QString::fromLatin1(CompareTabsKey));

    ChakraViewOptions *chakra = chakraOptions();
    chakra->setOnlyCenters(ui->EnergyCentersRadio->isChecked());
    chakra->setSimpleView(ui->SimpleViewRadio->isChecked());
    // Saved before updateChakrasView() is called on the windows, so the configuration already
    // holds the new view by then.
    chakra->saveToConfig(QString::fromLatin1(ChakraViewOptions::SettingsGroup));

    if (TabbedResultWindow *compare = m_host.compareWindowTabs()) {
        compare->reloadTabs();
        compare->updateChakrasView();
    }
    const QList<TabbedResultWindow *> fullScanWindows = m_host.openFullScanWindows();
    for (TabbedResultWindow *window : fullScanWindows) {
        window->reloadTabs();
        window->updateChakrasView();
    }

    PlotViewOptions *plots = plotOptions();
    plots->setLabelColor(dialog.controlColor(QStringLiteral("LabelColor")));
    plots->setBlockColor(dialog.controlColor(QStringLiteral("BlockColor")));
    plots->setFontSize(ui->FontSizeSpinBox->value());
    plots->setGraduation(ui->GraduationSpinBox->value());
    plots->setPrecission(ui->PrecissionSpinBox->value());
    plots->setShowSeconds(ui->ShowSecondsCheckBox->isChecked());
    plots->setShowPoints(ui->ShowPointsCheckBox->isChecked());
    const QString plotsGroup = QString::fromLatin1(PlotViewOptions::SettingsGroup);
    plots->saveToConfig(plotsGroup);
    const QList<PlotViewOptions *> stacks = m_host.plotStacks();
    // The saved group carries the values to every stack, including when they were set on a hidden
    // object.
    for (PlotViewOptions *stack : stacks)
        stack->loadFromConfig(plotsGroup);
}
