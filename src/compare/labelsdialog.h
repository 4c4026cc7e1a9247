#pragma once

// Reviews and edits the time labels of a recording: one row per labelled sample (local clock
// time, text), adding one label at a chosen offset or a numbered run at a fixed interval, editing,
// deleting and picking a label to go to. It works on its own copy of the samples; the caller reads
// `values` back after the dialog closed when the window-modified flag is set, and scrolls to the
// picked label when the dialog was accepted ("Go to"). Column 0 keeps the sample index under
// Qt::UserRole.

#include "lineplotvalue.h"

#include <QDialog>
#include <QVector>

#include <memory>

class MultiPlotWidget;
class Ui_LabelsDialog;

class LabelsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LabelsDialog(QWidget *parent = nullptr);
    ~LabelsDialog() override;

    void setCanAddIntervals();
    void addLabels(const QVector<LinePlotValue> *source);
    void reloadTable();

    // The sample index of the first selected row, or -1.
    int selectedIndex() const;
    Ui_LabelsDialog *form() const { return ui.get(); }

    QVector<LinePlotValue> values;

    // Opens the dialog on the labels of the first visible plot of `plots` (intervals allowed) and
    // scrolls the plots to a picked label. Returns whether the labels were changed; they are then
    // in `edited`, cleaned for the data text (LabelText::clean).
    static bool editPlotLabels(QWidget *parent, MultiPlotWidget *plots, QVector<LinePlotValue> &edited);

private slots:
    // Connected by name by the form.
    void on_AddLabelsButton_clicked();
    void on_AddLabelButton_clicked();
    void on_EditButton_clicked();
    void on_DeleteButton_clicked();
    void on_LabelsTable_itemSelectionChanged();

private:
    std::unique_ptr<Ui_LabelsDialog> ui;
};
