#pragma once

// Asks for the name and colour of one label. The name is returned exactly as typed.

#include "labelitem.h"

#include <QDialog>
#include <QSharedPointer>

class QAbstractButton;
class RColorPicker;

namespace Ui {
class editCardLabelDialog;
}

class editCardLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit editCardLabelDialog(QWidget *parent = nullptr);
    ~editCardLabelDialog() override;

    void setLabelItem(const QSharedPointer<LabelItem> &item);
    QSharedPointer<LabelItem> getLabelItem() const;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:

    Ui::editCardLabelDialog *ui;
    RColorPicker *colorPicker;
};
