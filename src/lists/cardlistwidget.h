#pragma once

// The page of the account's person cards: a paged table with search, letter bar, label filter and
// label menus, adding, editing and deleting cards, and pasting scans cut in a scan list into a
// card. Editable on the database page; a read-only picker (no tool bar, no context menu) elsewhere.

#include "jsonrequest.h"

#include <QWidget>

#include <memory>

class AlphabetWidget;
class CardListJSONTable;
class CardsJSONModel;
class JSONTableWidget;
class LabelJSONModel;
class LabelMenus;
class QLineEdit;
class QMenu;
class QToolBar;
class Ui_CardListWidget;

class CardListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CardListWidget(bool editable, QWidget *parent = nullptr);
    ~CardListWidget() override;

    void findCard(int id);

    LabelJSONModel *labelModel = nullptr;
    CardsJSONModel *cardsModel = nullptr;
    CardListJSONTable *cardsTable = nullptr;
    JSONTableWidget *cardsTableWidget = nullptr;
    QMenu *labelFilterMenu = nullptr;
    QMenu *labelMenu = nullptr;

    // The generated form: the six actions, the search box and the layouts.
    Ui_CardListWidget *form() const { return ui.get(); }
    QToolBar *toolBar() const { return m_toolBar; }
    QLineEdit *filterEdit() const;
    AlphabetWidget *alphabet() const { return alphabetWidget; }
    QMenu *contextMenuOfTable() const { return contextMenu; }

signals:
    void onUpdateCardList();

private slots:
    void updateCardsNav();
    void endCardsLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void endCardLabelLoading(bool isError, const QString &errorString, JSONRequest::JSONRequestType rtype);
    void letterClicked(QChar letter);
    // The label menus; an entry's slot acts on the entry that sent the trigger.
    void actionSetCardLabelFilterTriggered();
    void labelsCardFilterMenuAboutToShow();
    void labelsMenuAboutToShow();
    void actionSetCardLabelTriggered();
    void actionEditCardLabelsTriggered();
    void showContextMenu(const QPoint &pos);

private slots:
    void on_QFilterEdit_textChanged(const QString &text);
    void on_actionAddCard_triggered();
    void on_actionEditCard_triggered();
    void on_actionDeleteCard_triggered();
    void on_actionPaste_triggered();

private:
    std::unique_ptr<Ui_CardListWidget> ui;
    AlphabetWidget *alphabetWidget = nullptr;
    QMenu *contextMenu = nullptr;
    LabelMenus *m_labelMenus = nullptr;
    QToolBar *m_toolBar = nullptr;
};
