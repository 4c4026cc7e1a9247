/*
 * Fills two check lists, one of sectors and one of finger properties, and turns the checked rows
 * back into sector indices and property names. The rows themselves hold the selection: clicks and
 * the select buttons change check states, and the getters read them on demand. A row's position
 * gives it its meaning, so the order in which the constructor adds rows matters to both getters.
 */
#include "exportfingerparamsdialog.h"

#include "dialogseam.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "ui_exportfingerparamsdialog.h"
#include "utilsgui.h"

#include <QLayout>
#include <QListWidget>
#include <QPushButton>

ExportFingerParamsDialog::ExportFingerParamsDialog(const QStringList &sectorNames, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_ExportFingerParamsDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Without sector names both lists stay empty, so the selection check in on_buttonBox_clicked
    // does not let the dialog through.
    if (!sectorNames.isEmpty()) {
        addRow(m_ui->SectorsList, tr("Whole image"));
        for (const QString &name : sectorNames)
            addRow(m_ui->SectorsList, name);
        fitToRows(m_ui->SectorsList);
        connect(m_ui->SectorsList, &QListWidget::itemClicked, this, &ExportFingerParamsDialog::onItemClicked);

        for (const QString &name : FingerPropertyList::instance()->propertyNames())
            addRow(m_ui->ParamsList, name);
        fitToRows(m_ui->ParamsList);
        connect(m_ui->ParamsList, &QListWidget::itemClicked, this, &ExportFingerParamsDialog::onItemClicked);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

ExportFingerParamsDialog::~ExportFingerParamsDialog() = default;

void ExportFingerParamsDialog::addRow(QListWidget *list, const QString &text)
{
    // Constructing the item with the list as parent appends it and makes the list its owner.
    auto *item = new QListWidgetItem(text, list);
    // With the flag left on, a click on the box would toggle it in the view and again in
    // onItemClicked, ending where it began.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
}

void ExportFingerParamsDialog::fitToRows(QListWidget *list)
{
    // Row 0's height stands for every row: 5 rows of 20 px with a 1 px frame give a height of 102.
    const int frame = list->frameWidth();
    list->setMinimumSize(int(list->sizeHintForColumn(0) * 1.5 + 2 * frame),
                         list->sizeHintForRow(0) * list->count() + 2 * frame);
}

void ExportFingerParamsDialog::setAllChecked(QListWidget *list, bool checked)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QVector<int> ExportFingerParamsDialog::selectedSectors() const
{
    QVector<int> sectors;
    for (int row = 0; row < m_ui->SectorsList->count(); ++row) {
        // Row 0 is the whole image: rows 0 and 2 checked give -1 and 1, the latter being the
        // second sector name.
        if (m_ui->SectorsList->item(row)->checkState() == Qt::Checked)
            sectors.append(row - 1);
    }
    return sectors;
}

QStringList ExportFingerParamsDialog::selectedParameters() const
{
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    QStringList keys;
    // Rows pair with properties by position, so propertyNames() and items() must keep the same
    // order.
    for (int row = 0; row < m_ui->ParamsList->count() && row < properties.size(); ++row) {
        if (m_ui->ParamsList->item(row)->checkState() == Qt::Checked)
            keys.append(properties[row]->propertyName());
    }
    return keys;
}

void ExportFingerParamsDialog::onItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ExportFingerParamsDialog::on_SelectAllSectorsButton_clicked()
{
    setAllChecked(m_ui->SectorsList, true);
}

void ExportFingerParamsDialog::on_UnselectAllSectorsButton_clicked()
{
    setAllChecked(m_ui->SectorsList, false);
}

void ExportFingerParamsDialog::on_SelectAllParamsButton_clicked()
{
    setAllChecked(m_ui->ParamsList, true);
}

void ExportFingerParamsDialog::on_UnselectAllParamsButton_clicked()
{
    setAllChecked(m_ui->ParamsList, false);
}

void ExportFingerParamsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // The signal comes for every button; rejection has its own connection in the constructor.
    if (m_ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    if (selectedSectors().isEmpty() || selectedParameters().isEmpty()) {
        DialogSeam::information(this, windowTitle(), tr("Please select at least one parameter and sector"));
        return;
    }
    accept();
}
