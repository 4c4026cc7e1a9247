/*
 * Builds the panel's widgets around the shared Compare list and keeps both in step. The kind
 * selector writes the chosen kind to the list. The list's signals come back to switch the selector
 * and to enable the buttons, so several panels can work on one list. The table shows the list's
 * proxy model, and a click in its delete column removes a row after a question. Each resize
 * decides whether two of the buttons move to a second row.
 */
#include "comparelistwindow.h"

#include "compare.h"
#include "deletebuttondelegate.h"
#include "exptypesmodel.h"
#include "ui_comparelistwindow.h"

#include "../app/iconsource.h"
#include "../app/nofocusdelegate.h"
#include "../app/utilsgui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QSortFilterProxyModel>

CompareListWindow::CompareListWindow(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::CompareListWindow)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
    m_secondRow = new QWidget(this);
    m_secondRow->setObjectName(QStringLiteral("SelectExpSecondRow"));
    m_secondRowLayout = new QHBoxLayout(m_secondRow);
    m_secondRowLayout->setContentsMargins(0, 0, 0, 0);
    m_secondRowLayout->setSpacing(ui->horizontalLayout->spacing());
    m_secondRow->hide();
    // Index plus one puts the second row directly under the top widget.
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->SelectExpTopWidget) + 1, m_secondRow);
    ui->CompareButton->setEnabled(false);
    ui->ClearAllButton->setEnabled(false);

    Compare *list = Compare::instance();
    connect(ui->ClearAllButton, &QToolButton::clicked, list, &Compare::clear);

    QTableView *table = ui->tableView;
    table->setModel(list->proxyModel());
    // Hidden columns stay in the model, so sorting by DtColumn still works below.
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
    // A minimum above 20 would keep the delete column from shrinking to 20 pixels, so it is
    // lowered first: 30 becomes 20, while 16 stays 16.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 20));
    header->setSectionResizeMode(CompareModel::DeleteColumn, QHeaderView::Fixed);
    header->resizeSection(CompareModel::DeleteColumn, 20);
    // Leaves room for the 16 pixel delete icon even with a small font: a font height of 13 gives
    // rows of 22, a height of 20 gives 26.
    table->verticalHeader()->setDefaultSectionSize(qMax(16, fontMetrics().height()) + 6);
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    // Stays last because the mode rewrites the drag and drop flags: with DropOnly the table takes
    // drops but starts no drags.
    table->setDragDropMode(QAbstractItemView::DropOnly);

    ExpTypesModel *kinds = ExpTypesModel::instance();
    // Uses the kinds the model holds, or four fixed ones while it is still empty. Either way the
    // item data is the kind's number, which the lookups by findData and renameKinds rely on.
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
    // Set explicitly, because the first item added is already current and setCurrentIndex(0) then
    // signals no change. A new panel thus puts the shared list back to the first kind.
    if (ui->ExpTypeComboBox->count() > 0)
        list->setExpType(ui->ExpTypeComboBox->itemData(0).toInt());
    // The model builds its rows again on a language switch: the box takes the new names.
    connect(kinds, &QAbstractItemModel::rowsInserted, this, &CompareListWindow::renameKinds);

    connect(list, &Compare::numRowsChanged, this, &CompareListWindow::compareNumRowsChanged);
    // Queued, so the selector changes only after the code that emitted the signal has returned to
    // the event loop.
    connect(list, &Compare::expTypefilterChanged, this, &CompareListWindow::setExpTypeFilter,
            Qt::QueuedConnection);
    connect(list, &Compare::added, this, &CompareListWindow::added, Qt::QueuedConnection);
    connect(ui->AddButton, &QToolButton::clicked, this, &CompareListWindow::addClicked);
    // The list outlives every panel: one made while it holds scans starts from what it holds,
    // not from disabled buttons that would wait for the next change.
    compareNumRowsChanged();
}

CompareListWindow::~CompareListWindow()
{
    // Frees only the struct of pointers; the widgets are children of the panel and go with it.
    delete ui;
}

bool CompareListWindow::buttonsOnSecondRow() const
{
    // isVisible() would be false for as long as the panel itself is not shown; isVisibleTo() gives
    // the row's own state even then.
    return m_secondRow->isVisibleTo(this);
}

void CompareListWindow::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitTopRow();
}

// The panel is at most 500 pixels wide: where the four controls do not fit side by side (long
// words in some languages), "Clear all" and "Compare" move to a row of their own instead of
// being pushed over the kind selector. The rows are decided from the panel's own width as soon
// as it changes (also the pending resize of a first show) and laid out at once, so no frame shows
// a moved button at its old place, over "Add" or the kind selector.
void CompareListWindow::fitTopRow()
{
    const QList<QWidget *> row { ui->AddButton, ui->ExpTypeComboBox, ui->ClearAllButton, ui->CompareButton };
    // Three gaps for four controls, plus the least width of each. With a spacing of 6 and widths
    // of 24, 120, 70 and 80 this is 18 + 294 = 312, so 300 available pixels split the row and 312
    // do not.
    int needed = ui->horizontalLayout->spacing() * (row.size() - 1);
    for (QWidget *widget : row)
        needed += qMax(widget->minimumWidth(), widget->minimumSizeHint().width());
    // Measured from the panel and not from the top row, so moving the buttons cannot change the
    // result and make the rows flip back and forth.
    const QRect area = contentsRect().marginsRemoved(ui->verticalLayout->contentsMargins());
    const int available = qMin(area.width(), ui->SelectExpTopWidget->maximumWidth());
    const bool split = available < needed;
    if (split == buttonsOnSecondRow())
        return;
    if (split) {
        ui->horizontalLayout->removeWidget(ui->ClearAllButton);
        // removeItem() does not delete the spacer. It must go into the other layout, which then
        // owns it.
        ui->horizontalLayout->removeItem(ui->horizontalSpacer_2);
        ui->horizontalLayout->removeWidget(ui->CompareButton);
        m_secondRowLayout->addWidget(ui->ClearAllButton);
        m_secondRowLayout->addItem(ui->horizontalSpacer_2);
        m_secondRowLayout->addWidget(ui->CompareButton);
    } else {
        m_secondRowLayout->removeWidget(ui->ClearAllButton);
        m_secondRowLayout->removeItem(ui->horizontalSpacer_2);
        m_secondRowLayout->removeWidget(ui->CompareButton);
        ui->horizontalLayout->addWidget(ui->ClearAllButton);
        ui->horizontalLayout->addItem(ui->horizontalSpacer_2);
        ui->horizontalLayout->addWidget(ui->CompareButton);
    }
    m_secondRow->setVisible(split);
    // The moved buttons keep their state; a hidden parent must not hide them for good.
    ui->ClearAllButton->show();
    ui->CompareButton->show();
    // activate() does nothing on a layout that counts as up to date, hence invalidate() first. The
    // outer layout goes before the inner ones because it gives them their space.
    ui->verticalLayout->invalidate();
    ui->verticalLayout->activate();
    ui->horizontalLayout->activate();
    m_secondRowLayout->activate();
}

void CompareListWindow::enableAddButton(bool enable)
{
    ui->AddButton->setEnabled(enable);
}

void CompareListWindow::renameKinds()
{
    const ExpTypesModel *kinds = ExpTypesModel::instance();
    // Goes by the kind number in each item, not by its position, and leaves the selection alone. A
    // kind without a name keeps its old text.
    for (int i = 0; i < ui->ExpTypeComboBox->count(); ++i) {
        const QString name
            = kinds->getExpName(ExperimentTypes::Type(ui->ExpTypeComboBox->itemData(i).toInt()));
        if (!name.isEmpty())
            ui->ExpTypeComboBox->setItemText(i, name);
    }
}

void CompareListWindow::on_ExpTypeComboBox_currentIndexChanged(int index)
{
    const int kind = ui->ExpTypeComboBox->itemData(index).toInt();
    Compare::instance()->setExpType(kind);
    ui->CompareInfoLabel->setVisible(kind == ExperimentTypes::FULL_SCAN);
}

void CompareListWindow::setExpTypeFilter(int type)
{
    // Ends the round trip: a change made in this panel comes back through the list's signal and
    // finds the selector already there.
    if (ui->ExpTypeComboBox->currentData().toInt() == type)
        return;
    const int index = ui->ExpTypeComboBox->findData(type, Qt::UserRole, Qt::MatchExactly);
    // Runs on_ExpTypeComboBox_currentIndexChanged, which also updates the list and the info label.
    // A kind the selector lacks is ignored.
    if (index >= 0)
        ui->ExpTypeComboBox->setCurrentIndex(index);
}

void CompareListWindow::added(int exptype)
{
    // Only a scan of another kind needs a switch, so that the row just added comes into view.
    if (exptype == Compare::instance()->expType())
        return;
    const int index = ui->ExpTypeComboBox->findData(exptype, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0)
        ui->ExpTypeComboBox->setCurrentIndex(index);
}

void CompareListWindow::compareNumRowsChanged()
{
    Compare *list = Compare::instance();
    // Compare counts the rows of the current kind, Clear all those of every kind. With one full
    // scan shown and two stress tests filtered out, Clear all is enabled and Compare is not.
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
    // The index comes from the table and so belongs to the proxy model, not to the source model.
    if (askQuestion(this, tr("Question"), tr("Remove from compare ?")))
        Compare::instance()->remove(index);
}
