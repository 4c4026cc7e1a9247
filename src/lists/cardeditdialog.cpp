/*
 * Fills a form from the model's card, or leaves it blank for id -1, and turns the form into a
 * fresh CardItem when the accept button is clicked. The item goes to the model through append or
 * editDiff, after which the dialog waits: the model's beginLoading and endLoading signals drive
 * the overlay, and a successful answer to either request closes it.
 */
#include "cardeditdialog.h"

#include "carditem.h"
#include "cardsjsonmodel.h"
#include "ui_cardeditdialog.h"

#include "../app/dialogseam.h"
#include "../app/overlaywidget.h"
#include "../app/utilsgui.h"
#include "../widgets/datecombowidget.h"

#include <QPushButton>

cardEditDialog::cardEditDialog(CardsJSONModel *cardsModel, int id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::cardEditDialog)
    , model(cardsModel)
    , cardId(id)
{
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->setupUi(this);
    birthdayEdit = new DateComboWidget(0, this);
    birthdayEdit->setObjectName(QStringLiteral("BirthdayEdit"));
    birthdayEdit->setExpanding();
    // Built in code, the date widget takes the field of row 2, the third row counting from 0.
    ui->formLayout->setWidget(2, QFormLayout::FieldRole, birthdayEdit);
    centerWindowOnDesktop(this);

    // Stays false for a new card and for an id the model no longer has, so male is preselected.
    bool female = false;
    if (cardId != -1) {
        setWindowTitle(tr("Edit Person"));
        const auto card = qSharedPointerObjectCast<CardItem>(model->getItem(cardId));
        if (card) {
            ui->NameEdit->setText(card->name());
            female = card->sex() != 0;
            birthdayEdit->setDate(card->birthday());
            ui->CommentsEdit->setPlainText(card->comments());
        }
    }
    (female ? ui->FemaleRadioButton : ui->MaleRadioButton)->setChecked(true);

    // Created after the form's widgets, so it is stacked above them when shown.
    overlay = new OverlayWidget(this);
    overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
    overlay->hide();

    connect(model, &JSONModel::beginLoading, this, &cardEditDialog::beginCardsLoading);
    connect(model, &JSONModel::endLoading, this, &cardEditDialog::endCardsLoading);
}

cardEditDialog::~cardEditDialog()
{
    delete ui;
}

void cardEditDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // The box reports a click on each of its buttons here, and only the accept button may save.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QString name = ui->NameEdit->text().trimmed();
    // The text is already trimmed, so a name of blanks counts as empty. Nothing has been sent at
    // this point and the form stays open.
    if (name.isEmpty()) {
        DialogSeam::information(this, windowTitle(), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    const bool female = ui->FemaleRadioButton->isChecked();
    auto item = QSharedPointer<CardItem>::create();
    item->setName(name);
    item->setSex(female ? 1 : 0);
    item->setBirthday(birthdayEdit->getDate());
    item->setComments(ui->CommentsEdit->toPlainText().trimmed());

    if (cardId == -1) {
        item->setLabel(0);
        model->append(item);
        return;
    }
    // The card can have left the model while the dialog was open; with nothing to compare against,
    // the edit is given up.
    const auto stored = qSharedPointerObjectCast<CardItem>(model->getItem(cardId));
    if (!stored) {
        reject();
        return;
    }
    // The form shows neither id nor label, so both come from the stored card. Otherwise a card
    // with label 3 would be compared as one with label 0.
    item->setId(stored->id());
    item->setLabel(stored->label());
    // False closes the dialog at once; otherwise it stays open until endCardsLoading.
    if (!model->editDiff(stored, item))
        accept();
}

void cardEditDialog::beginCardsLoading()
{
    // Removes the error text an earlier attempt may have left.
    overlay->setText(QString());
    overlay->show();
}

void cardEditDialog::endCardsLoading(bool isError, const QString &errorString,
                                     JSONRequest::JSONRequestType rtype)
{
    if (isError) {
        overlay->setText(errorString);
        overlay->show();
        return;
    }
    overlay->hide();
    // The model is shared with the card list, so its other requests end here too and must not
    // close the dialog.
    if (rtype == JSONRequest::Append || rtype == JSONRequest::SetSomeFields)
        accept();
}
