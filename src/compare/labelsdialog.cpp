/*
 * Lets the user list, add, rename and delete the labels of a series. The dialog works on its own
 * copy in values; column 0 of each table row carries the index of its sample there, which is how
 * edits find their way back. Edits mark the window as modified, and editPlotLabels reads that flag
 * after the dialog closes to decide whether the caller gets the copy.
 */
#include "labelsdialog.h"

#include "addlabeldialog.h"
#include "dialogseam.h"
#include "labelsintervaldialog.h"
#include "labeltext.h"
#include "lineplotwidget.h"
#include "multiplotwidget.h"
#include "ui_labelsdialog.h"
#include "utilsgui.h"

#include <QDateTime>
#include <QPushButton>
#include <QSet>
#include <QTableWidgetItem>

#include <algorithm>
#include <functional>

LabelsDialog::LabelsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_LabelsDialog>())
{
    // setupUi also connects the on_... slots by object name, so renaming a widget or a slot breaks
    // the link without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    centerWindowOnDesktop(this);
    ui->EditButton->setEnabled(false);
    ui->DeleteButton->setEnabled(false);
    ui->GotoButton->setEnabled(false);
    ui->AddLabelsButton->hide();

    connect(ui->GotoButton, &QPushButton::pressed, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowModified(false);
}

// Defined here because unique_ptr needs the complete Ui_LabelsDialog type to delete it.
LabelsDialog::~LabelsDialog() = default;

void LabelsDialog::setCanAddIntervals()
{
    ui->AddLabelsButton->show();
}

void LabelsDialog::addLabels(const QVector<LinePlotValue> *source)
{
    values = source ? *source : QVector<LinePlotValue>();
    reloadTable();
}

void LabelsDialog::reloadTable()
{
    QTableWidget *table = ui->LabelsTable;
    table->setRowCount(0);
    for (int i = 0; i < values.size(); ++i) {
        const LinePlotValue &sample = values[i];
        if (!sample.hasLabel())
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        auto *time = new QTableWidgetItem(
            QDateTime::fromSecsSinceEpoch(sample.time).toLocalTime().toString(QStringLiteral("hh:mm:ss")));
        // Rows skip unlabelled samples, so a row number is not a sample index: labels at samples 3
        // and 10 make rows 0 and 1, which store 3 and 10.
        time->setData(Qt::UserRole, i);
        table->setItem(row, 0, time);
        table->setItem(row, 1, new QTableWidgetItem(sample.label));
    }
}

int LabelsDialog::selectedIndex() const
{
    const QList<QTableWidgetItem *> items = ui->LabelsTable->selectedItems();
    if (items.isEmpty())
        return -1;
    const int row = items.first()->row();
    const QTableWidgetItem *first = ui->LabelsTable->item(row, 0);
    return first ? first->data(Qt::UserRole).toInt() : -1;
}

void LabelsDialog::on_LabelsTable_itemSelectionChanged()
{
    const bool any = !ui->LabelsTable->selectedItems().isEmpty();
    ui->EditButton->setEnabled(any);
    ui->DeleteButton->setEnabled(any);
    ui->GotoButton->setEnabled(any);
}

void LabelsDialog::on_AddLabelButton_clicked()
{
    if (values.isEmpty())
        return;
    AddLabelDialog picker(this);
    picker.setMaxTime(int(qint64(values.constLast().time) - values.constFirst().time));
    if (DialogSeam::exec(&picker) != QDialog::Accepted)
        return;
    const qint64 target = qint64(values.constFirst().time) + picker.currentTime();
    const QString text = LabelText::clean(picker.label());
    // Relies on samples in time order; a label already on the chosen sample is replaced. With
    // samples at 1000, 1060 and 1120 and an offset of 90, the one at 1120 gets the label.
    for (LinePlotValue &sample : values) {
        if (sample.time >= target) {
            sample.label = text;
            break;
        }
    }
    setWindowModified(true);
    reloadTable();
}

void LabelsDialog::on_AddLabelsButton_clicked()
{
    if (values.isEmpty())
        return;
    LabelsIntervalDialog picker(this);
    if (DialogSeam::exec(&picker) != QDialog::Accepted)
        return;
    const qint64 step = qint64(picker.interval()) * 60;
    const QString suffix = LabelText::clean(picker.suffix());
    qint64 reference = values.constFirst().time;
    int n = 1;
    // Each step is measured from the sample last labelled, so uneven sampling shifts later labels.
    // With a one-minute step and samples at 0, 50, 70, 120 and 130 seconds, 70 gets number 1 and
    // 130 number 2.
    for (LinePlotValue &sample : values) {
        if (sample.time >= reference + step) {
            sample.label = QStringLiteral("%1 %2").arg(n).arg(suffix);
            ++n;
            reference = sample.time;
        }
    }
    setWindowModified(true);
    reloadTable();
}

// Changes only the first selected row; an empty text leaves its label as it was.
void LabelsDialog::on_EditButton_clicked()
{
    const QList<QTableWidgetItem *> items = ui->LabelsTable->selectedItems();
    if (items.isEmpty())
        return;
    const int row = items.first()->row();
    QTableWidgetItem *first = ui->LabelsTable->item(row, 0);
    if (!first)
        return;
    const int index = first->data(Qt::UserRole).toInt();
    if (index < 0 || index >= values.size())
        return;
    QString text;
    if (!LabelText::ask(this, values[index].label, text) || text.isEmpty())
        return;
    values[index].label = text;
    if (QTableWidgetItem *second = ui->LabelsTable->item(row, 1))
        second->setText(text);
    setWindowModified(true);
}

void LabelsDialog::on_DeleteButton_clicked()
{
    if (!askQuestion(this, tr("Question"), tr("Delete label ?")))
        return;
    // selectedItems lists cells, so two selected cells of one row must count once.
    QSet<int> distinct;
    const QList<QTableWidgetItem *> items = ui->LabelsTable->selectedItems();
    for (const QTableWidgetItem *item : items)
        distinct.insert(item->row());
    QList<int> rows = distinct.values();
    // Removing a row moves those below it up, so the highest goes first: taking row 1 before row 3
    // would leave the old row 3 at 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows)) {
        if (const QTableWidgetItem *first = ui->LabelsTable->item(row, 0)) {
            // Only the label is cleared; the sample stays, so the indexes stored in the other rows
            // remain valid.
            const int index = first->data(Qt::UserRole).toInt();
            if (index >= 0 && index < values.size())
                values[index].label.clear();
        }
        ui->LabelsTable->removeRow(row);
    }
    setWindowModified(true);
}

// Returns true and fills edited only if the dialog was marked modified, however it was closed;
// accepting it decides just whether the plot scrolls to the selected label. On false, edited is
// untouched.
bool LabelsDialog::editPlotLabels(QWidget *parent, MultiPlotWidget *plots, QVector<LinePlotValue> &edited)
{
    PlotInfo *info = plots->findFirstVisible();
    if (!info)
        return false;
    LabelsDialog dialog(parent);
    dialog.setCanAddIntervals();
    dialog.addLabels(info->plot->getSelectedValuesArray());
    if (DialogSeam::exec(&dialog) == QDialog::Accepted) {
        const int index = dialog.selectedIndex();
        if (index >= 0)
            plots->scrollToPoint(index);
    }
    if (!dialog.isWindowModified())
        return false;
    edited = dialog.values;
    // Covers every label, including those that came with the plot and were not edited.
    for (LinePlotValue &value : edited)
        value.label = LabelText::clean(value.label);
    return true;
}
