/*
 * Shows a label model in a table and passes additions, edits and deletions on to it. The model is
 * called only after the user has accepted the label dialog or confirmed the question. Each
 * finished load comes back through endLoading, which decides which buttons can be used.
 */
#include "cardlabelsdialog.h"

#include "colorcelldelegate.h"
#include "editcardlabeldialog.h"
#include "jsontableview.h"
#include "labeljsonmodel.h"
#include "ui_cardlabelsdialog.h"

#include "../app/dialogseam.h"
#include "../app/utilsgui.h"

cardLabelsDialog::cardLabelsDialog(LabelJSONModel *labelModel, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::cardLabelsDialog)
    , model(labelModel)
{
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);
    table = new JSONTableView(model, this);
    table->setObjectName(QStringLiteral("labelsTable"));
    // Position 0 puts the table ahead of what the form's layout already holds.
    ui->verticalLayout->insertWidget(0, table);
    // A hidden column keeps its number, so the colour delegate below still belongs to column 1.
    table->setColumnHidden(0, true);
    table->setItemDelegateForColumn(1, new ColorCellDelegate(table));
    connect(model, &JSONModel::endLoading, this, &cardLabelsDialog::endCardLabelLoading);
    centerWindowOnDesktop(this);
}

cardLabelsDialog::~cardLabelsDialog()
{
    delete ui;
}

void cardLabelsDialog::endCardLabelLoading(bool isError, const QString &, JSONRequest::JSONRequestType)
{
    // After an error all three buttons are off; after a good load without rows only Add is on, as
    // there is nothing to edit or delete.
    const bool haveRows = model->rowCount() > 0;
    ui->AddButton->setEnabled(!isError);
    ui->EditButton->setEnabled(!isError && haveRows);
    ui->DeleteButton->setEnabled(!isError && haveRows);
}

void cardLabelsDialog::on_AddButton_clicked()
{
    auto *dialog = new editCardLabelDialog(this);
    if (DialogSeam::exec(dialog) == QDialog::Accepted)
        model->append(dialog->getLabelItem());
    // Deleted by hand, and only after its label was read; as a child of this window it would
    // otherwise pile up with each click.
    delete dialog;
}

void cardLabelsDialog::on_EditButton_clicked()
{
    const int id = table->currentId();
    if (id == -1)
        return;
    // Looked up again by id, since the table's current row may no longer have a record in the
    // model.
    const auto stored = qSharedPointerObjectCast<LabelItem>(model->getItem(id));
    if (!stored)
        return;
    auto *dialog = new editCardLabelDialog(this);
    dialog->setLabelItem(stored);
    if (DialogSeam::exec(dialog) == QDialog::Accepted) {
        QSharedPointer<LabelItem> edited = dialog->getLabelItem();
        // The edited label takes over the stored id, so that the model changes the existing label.
        edited->setId(stored->id());
        model->edit(edited);
    }
    delete dialog;
}

void cardLabelsDialog::on_DeleteButton_clicked()
{
    const int id = table->currentId();
    if (id == -1)
        return;
    if (askQuestion(this, tr("Question"), tr("Delete label ?")))
        model->remove(id);
}
