#include "comparelistwindow.h"

#include "compare.h"
#include "deletebuttondelegate.h"
#include "exptypesmodel.h"
#include "ui_comparelistwindow.h"

#include "../app/iconsource.h"
#include "../app/nofocusdelegate.h"
#include "../app/utilsgui.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

CompareListWindow::CompareListWindow(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::CompareListWindow)
{
    ui->setupUi(this);
    connect(ui->ExpTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CompareListWindow::on_ExpTypeComboBox_currentIndexChanged);
    connect(ui->CompareButton, &QToolButton::clicked, this, &CompareListWindow::on_CompareButton_clicked);
    connect(ui->tableView, &QTableView::clicked, this, &CompareListWindow::on_tableView_clicked);
    setAutoFillBackground(true);
    ui->CompareButton->setEnabled(false);
    ui->ClearAllButton->setEnabled(false);

    Compare *list = Compare::instance();
    connect(ui->ClearAllButton, &QToolButton::clicked, list, &Compare::clear);

    QTableView *table = ui->tableView;
    table->setModel(list->proxyModel());
    for (int column : { CompareModel::IdColumn, CompareModel::TypeColumn, CompareModel::DtColumn,
                        CompareModel::ITypeColumn })
        table->setColumnHidden(column, true);
    table->sortByColumn(CompareModel::DtColumn, Qt::AscendingOrder);
    table->setItemDelegateForColumn(CompareModel::NameColumn, new NoFocusDelegate(this, false));
    table->setItemDelegateForColumn(CompareModel::CreatedLengthColumn, new NoFocusDelegate(this, false));
    table->setItemDelegateForColumn(
        CompareModel::DeleteColumn,
        new DeleteButtonDelegate(QStringLiteral(":/images/icons/delete.svg"), this));
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(CompareModel::NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(CompareModel::CreatedLengthColumn, QHeaderView::Stretch);
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 20));
    header->setSectionResizeMode(CompareModel::DeleteColumn, QHeaderView::Fixed);
    header->resizeSection(CompareModel::DeleteColumn, 20);
    table->verticalHeader()->setDefaultSectionSize(qMax(16, fontMetrics().height()) + 6);
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    table->setDragDropMode(QAbstractItemView::DropOnly);

    ExpTypesModel *kinds = ExpTypesModel::instance();
    if (kinds->rowCount() > 0) {
        for (int row = 0; row < kinds->rowCount(); ++row) {
            const QModelIndex index = kinds->index(row);
            ui->ExpTypeComboBox->addItem(index.data(ExpTypesModel::IconRole).value<QIcon>(),
                                         index.data(Qt::DisplayRole).toString(),
                                         index.data(ExpTypesModel::TypeRole).toInt());
        }
    } else {
        for (ExperimentTypes::Type kind :
             { ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
               ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN })
            ui->ExpTypeComboBox->addItem(IconSource::instance()->icon(int(kind)), kinds->getExpName(kind),
                                         int(kind));
    }
    ui->ExpTypeComboBox->setCurrentIndex(0);
    if (ui->ExpTypeComboBox->count() > 0)
        list->setExpType(ui->ExpTypeComboBox->itemData(0).toInt());

    connect(list, &Compare::numRowsChanged, this, &CompareListWindow::compareNumRowsChanged);
    connect(list, &Compare::expTypefilterChanged, this, &CompareListWindow::setExpTypeFilter,
            Qt::QueuedConnection);
    connect(list, &Compare::added, this, &CompareListWindow::added, Qt::QueuedConnection);
    connect(ui->AddButton, &QToolButton::clicked, this, &CompareListWindow::addClicked);
}

CompareListWindow::~CompareListWindow()
{
    delete ui;
}

void CompareListWindow::enableAddButton(bool enable)
{
    ui->AddButton->setEnabled(enable);
}

void CompareListWindow::on_ExpTypeComboBox_currentIndexChanged(int index)
{
    const int kind = ui->ExpTypeComboBox->itemData(index).toInt();
    Compare::instance()->setExpType(kind);
    ui->CompareInfoLabel->setVisible(kind == ExperimentTypes::FULL_SCAN);
}

void CompareListWindow::setExpTypeFilter(int type)
{
    if (ui->ExpTypeComboBox->currentData().toInt() == type)
        return;
    const int index = ui->ExpTypeComboBox->findData(type, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        ui->ExpTypeComboBox->setCurrentIndex(index);
}

void CompareListWindow::added(int exptype)
{
    if (exptype == Compare::instance()->expType())
        return;
    const int index = ui->ExpTypeComboBox->findData(exptype, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        ui->ExpTypeComboBox->setCurrentIndex(index);
}

void CompareListWindow::compareNumRowsChanged()
{
    Compare *list = Compare::instance();
    ui->CompareButton->setEnabled(list->proxyModel()->rowCount() > 1);
    ui->ClearAllButton->setEnabled(list->model()->rowCount() > 0);
}

void CompareListWindow::on_CompareButton_clicked()
{
    emit compare(ui->ExpTypeComboBox->currentData().toInt());
}

void CompareListWindow::on_tableView_clicked(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0 || !index.model() || index.column() != CompareModel::DeleteColumn)
        return;
    if (askQuestion(this, tr("Question"), tr("Remove from compare ?")))
        Compare::instance()->remove(index);
}
