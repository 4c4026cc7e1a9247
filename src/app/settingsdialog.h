#pragma once

// The settings dialog: five tabs of display preferences (theme and icon size, chakra view, plot
// colours and parameters, and the tab order of the full-scan and comparison windows). It only
// holds the controls; SettingsOpener fills them from the components that own each preference and
// hands the values back when the dialog is accepted. Created for one run.

#include <QColor>
#include <QDialog>

#include <memory>

namespace Ui {
class SettingsDialog;
}

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // The colour pickers are named "LabelColor" and "BlockColor"; an unknown name does nothing
    // (set) or gives an invalid colour (get).
    void setControlColor(const QString &name, const QColor &color);
    QColor controlColor(const QString &name) const;

    // The form's controls, named like their object names.
    Ui::SettingsDialog *form() const { return m_ui.get(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void addColorRow(int row, const QString &label, const QString &name);
    // The light/dark choice is indented under "Manual" on the leading side: the form's margins
    // (20 leading, 8 trailing) change sides when the dialog lays out right to left.
    void indentThemeChoice();

    std::unique_ptr<Ui::SettingsDialog> m_ui;
};
