#pragma once

// Lets the user choose which modules of an energy report are built and in which order. The
// choice is stored under the caller's prefix + "tabs" as an ordered list of (module id, checked)
// pairs when OK is pressed, and applied the next time: ids the report does not offer are skipped,
// modules the stored list does not name keep their own relative order. A report that offers
// fewer modules (a scan without some results) keeps the stored entries of the others in place.

#include <QDialog>
#include <QList>
#include <QPair>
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

    // The list stored after OK: the rows as shown, with each stored entry of a module the report
    // did not offer put back behind the entry it followed in the stored list.
    static QList<QPair<QString, bool>> mergedOrder(const QList<QPair<QString, bool>> &stored,
                                                   const QList<QPair<QString, bool>> &shown);

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    std::unique_ptr<Ui_FullReportOptionsDialog> m_ui;
    QString m_prefix;
};
