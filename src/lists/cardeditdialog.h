#pragma once

// Adds a person card or edits one (name, sex, birthday, note). A new card is sent whole, an edited
// one as its changed fields only; the dialog closes when the server has confirmed, and shows the
// server's error over itself otherwise.

#include "jsonrequest.h"

#include <QDialog>

class CardsJSONModel;
class DateComboWidget;
class OverlayWidget;
class QAbstractButton;

namespace Ui {
class cardEditDialog;
}

class cardEditDialog : public QDialog
{
    Q_OBJECT

public:
    cardEditDialog(CardsJSONModel *model, int cardId, QWidget *parent = nullptr);
    ~cardEditDialog() override;

    OverlayWidget *overlayWidget() const { return overlay; }

private slots:
    void beginCardsLoading();
    void endCardsLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui::cardEditDialog *ui;
    DateComboWidget *birthdayEdit;
    CardsJSONModel *model;
    int cardId;
    OverlayWidget *overlay;
};
