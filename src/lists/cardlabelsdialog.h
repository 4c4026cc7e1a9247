#pragma once

// Lists the labels of a label model with their colours and adds, edits and deletes them on the
// server. Serves card labels and scan labels alike.

#include "jsonrequest.h"

#include <QDialog>

class JSONTableView;
class LabelJSONModel;

namespace Ui {
class cardLabelsDialog;
}

class cardLabelsDialog : public QDialog
{
    Q_OBJECT

public:
    cardLabelsDialog(LabelJSONModel *model, QWidget *parent = nullptr);
    ~cardLabelsDialog() override;

    JSONTableView *tableView() const { return table; }

private slots:
    void endCardLabelLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void on_AddButton_clicked();
    void on_EditButton_clicked();
    void on_DeleteButton_clicked();

private:

    Ui::cardLabelsDialog *ui;
    JSONTableView *table;
    LabelJSONModel *model;
};
