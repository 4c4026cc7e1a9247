#pragma once

// Lets the user choose which modules of an energy report are built and in which order. The
// choice is stored under the caller's prefix + "tabs" as an ordered list of (module id, checked)
// pairs when OK is pressed, and applied the next time: ids the report does not offer are skipped,
// modules the stored list does not name keep their own relative order.

#include <QDialog>
#include <QStringList>

#include <memory>

class EnergyBaseReport;
class QAbstractButton;
class Ui_FullReportOptionsDialog;

class FullReportOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // The report is only read here.
    FullReportOptionsDialog(EnergyBaseReport *report, QWidget *parent = nullptr,
                            const QString &prefix = QStringLiteral("fullreport/"));
    ~FullReportOptionsDialog() override;

    // The ids of the checked rows, in the order shown.
    QStringList modules() const;

private:
    void on_buttonBox_clicked(QAbstractButton *button);

    std::unique_ptr<Ui_FullReportOptionsDialog> m_ui;
    QString m_prefix;
};
