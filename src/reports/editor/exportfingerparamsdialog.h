#pragma once

// Lets the user choose what a finger-parameter export of one-finger scans holds: the whole image
// and any of the sectors, and any of the finger-image properties. The caller runs the dialog and
// reads the two selections after it is accepted; the dialog itself writes nothing. Rows toggle
// on a click anywhere on them (their check boxes are not user-checkable on their own).

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class Ui_ExportFingerParamsDialog;

class ExportFingerParamsDialog : public QDialog
{
    Q_OBJECT

public:
    ExportFingerParamsDialog(const QStringList &sectorNames, QWidget *parent = nullptr);
    ~ExportFingerParamsDialog() override;

    // -1 stands for the whole image, k for the caller's sector name k.
    QVector<int> selectedSectors() const;
    QStringList selectedParameters() const;

private slots:
    void onItemClicked(QListWidgetItem *item);
    // Connected by name by the form.
    void on_SelectAllSectorsButton_clicked();
    void on_UnselectAllSectorsButton_clicked();
    void on_SelectAllParamsButton_clicked();
    void on_UnselectAllParamsButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    static void addRow(QListWidget *list, const QString &text);
    static void setAllChecked(QListWidget *list, bool checked);
    static void fitToRows(QListWidget *list);

    std::unique_ptr<Ui_ExportFingerParamsDialog> m_ui;
};
