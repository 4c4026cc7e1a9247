/*
 * Builds the card page, with its tool bar, search field, table and letter bar, around one
 * CardsJSONModel and a second model for labels. User actions become model calls, some directly and
 * some through cardsTable, m_labelMenus or a dialog. Answers return by signal: onUpdateList
 * refreshes buttons and letters, a finished find drops the filters, and a label load can rebuild
 * the label menus. When not editable, the tool bar is hidden and the context menu is left
 * unconnected.
 */
#include "cardlistwidget.h"
#include "ui_cardlistwidget.h"

#include "cardeditdialog.h"
#include "cardlabelsdialog.h"
#include "cardlistjsontable.h"
#include "cardsjsonmodel.h"
#include "expcutmimedata.h"
#include "jsontablewidget.h"
#include "labeljsonmodel.h"
#include "labelmenus.h"

#include "../app/appenginewidgets.h"
#include "../app/dialogseam.h"
#include "../app/utilsgui.h"
#include "../widgets/alphabetwidget.h"
#include "userdata.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QSize cardPageIconSize()
{
    // The fixed 16 by 16 lets the widget be built when no AppEngineWidgets exists.
    return AppEngineWidgets::exists() ? AppEngineWidgets::instance()->iconSize() : QSize(16, 16);
}

} // namespace

CardListWidget::CardListWidget(bool editable, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_CardListWidget>())
{
    // The search box and the add, edit, delete and paste actions reach their handlers by name here.
    ui->setupUi(this);

    // Models; the page loads neither itself.
    labelModel = new LabelJSONModel(this);
    connect(labelModel, &JSONModel::endLoading, this, &CardListWidget::endCardLabelLoading);
    cardsModel = new CardsJSONModel(this);
    connect(cardsModel, &JSONModel::endLoading, this, &CardListWidget::endCardsLoading);

    // Tool bar.
    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setIconSize(cardPageIconSize());
    const QString right = QStringLiteral("right_border");
    addActionToToolBar(m_toolBar, ui->actionAddCard, right, Qt::ToolButtonIconOnly);
    addActionToToolBar(m_toolBar, ui->actionEditCard, right, Qt::ToolButtonIconOnly);
    addActionToToolBar(m_toolBar, ui->actionDeleteCard, right, Qt::ToolButtonIconOnly);
    // With InstantPopup a click opens the label menu at once instead of triggering the action. The
    // button is tested first because the helper's result may be null.
    if (QToolButton *button
        = addActionToToolBar(m_toolBar, ui->actionCardLabel, right, Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    // The spacer sets the filter button apart from the card actions.
    addSpacerToToolBar(m_toolBar, nullptr, -1);
    if (QToolButton *button = addActionToToolBar(m_toolBar, ui->actionFilter, QStringLiteral("left_border"),
                                                 Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    correctToolBar(m_toolBar, false);
    ui->cardsLayout->insertWidget(0, m_toolBar);

    // An editable list joins its search field to the tool bar above it.
    if (editable)
        ui->QFilterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));

    // Context menu.
    contextMenu = new QMenu(this);
    contextMenu->addAction(ui->actionEditCard);
    contextMenu->addSeparator();
    contextMenu->addAction(ui->actionPaste);
    contextMenu->addSeparator();
    contextMenu->addAction(ui->actionDeleteCard);
    if (editable) {
        // With this policy Qt sends customContextMenuRequested for a right click, which the next
        // line needs.
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &CardListWidget::showContextMenu);
    } else {
        // The bar is built in either case and only hidden here, so the rest of the class need not
        // ask whether it exists.
        m_toolBar->hide();
    }

    // Label menus.
    labelFilterMenu = new QMenu(this);
    // Asking just before the menu opens lets LabelMenus match it to the present state, which can
    // have changed since it was last open.
    connect(labelFilterMenu, &QMenu::aboutToShow, this, &CardListWidget::labelsCardFilterMenuAboutToShow);
    ui->actionFilter->setMenu(labelFilterMenu);
    labelMenu = new QMenu(this);
    connect(labelMenu, &QMenu::aboutToShow, this, &CardListWidget::labelsMenuAboutToShow);
    ui->actionCardLabel->setMenu(labelMenu);

    // The table opens at the account's own card when there is one.
    const QString login = UserData::exists() ? UserData::instance()->login() : QString();
    cardsTable = new CardListJSONTable(cardsModel, login, this);
    cardsTable->setShowGrid(false);
    cardsTable->setMultiSelect(true);
    cardsTable->setProperty("class", QStringLiteral("notop_border"));
    cardsTableWidget = new JSONTableWidget(cardsModel, cardsTable, this);
    connect(cardsTableWidget, &JSONTableWidget::onUpdateList, this, &CardListWidget::updateCardsNav);

    // Takes both menus and the table, so it comes after them. The menu slots use m_labelMenus
    // without a test, which holds because no menu can open before the constructor is done.
    m_labelMenus = new LabelMenus(cardsModel, cardsTable, labelFilterMenu, labelMenu, this);

    // Letter bar.
    alphabetWidget = new AlphabetWidget(this);
    // One average character of the bar's own font plus 10 pixels: 17 for a character 7 wide.
    alphabetWidget->setFixedWidth(alphabetWidget->fontMetrics().averageCharWidth() + 10);
    connect(alphabetWidget, &AlphabetWidget::letterClicked, this, &CardListWidget::letterClicked);
    ui->cardsHBoxLayout->addWidget(cardsTableWidget);
    ui->cardsHBoxLayout->addWidget(alphabetWidget);

    // The navigation buttons follow the (still empty) list.
    updateCardsNav();
}

// Defined here, where Ui_CardListWidget is a complete type, because unique_ptr needs that to
// delete it.
CardListWidget::~CardListWidget() = default;

QLineEdit *CardListWidget::filterEdit() const
{
    return ui->QFilterEdit;
}

void CardListWidget::findCard(int id)
{
    // The id is wrapped in marks, so 42 is searched as ###42+++. A letter search ends in ***
    // instead, and the search for the account's own card passes the plain login.
    cardsTable->findCard(QStringLiteral("###%1+++").arg(id));
}

void CardListWidget::updateCardsNav()
{
    // Loaded anew on each update, so the letters follow the model's present alphabet.
    alphabetWidget->loadAlphabet(cardsModel->alphabet());
    const bool haveRows = cardsModel->rowCount() > 0;
    // Add and Filter stay on even without rows: an empty list may be the result of a filter, and
    // the user must be able to lift it.
    ui->actionAddCard->setEnabled(true);
    ui->actionFilter->setEnabled(true);
    ui->actionEditCard->setEnabled(haveRows);
    ui->actionDeleteCard->setEnabled(haveRows);
    ui->actionCardLabel->setEnabled(haveRows);
    // Sent last, so that listeners find the buttons and letters already up to date.
    emit onUpdateCardList();
}

void CardListWidget::endCardsLoading(bool, const QString &, JSONRequest::JSONRequestType rtype)
{
    // Other requests leave the filters alone; only a find has to show its card among the
    // unfiltered ones.
    if (rtype != JSONRequest::Find)
        return;
    // Must be read before the calls below clear both filters. A label filter holding just -1
    // counts as none.
    const bool wasFiltered
        = !cardsModel->getFilter().isEmpty() || cardsModel->getLabelFilter() != QVector<int> { -1 };
    cardsModel->setFilter(QString(), false);
    cardsModel->removeLabelFilters(false);
    // Clearing a field that holds text runs on_QFilterEdit_textChanged, which sets an empty
    // filter. The model's filter is already empty by then, so this order keeps that call from
    // changing it.
    ui->QFilterEdit->clear();
    cardsTable->setFocus();
    // A find whose card is on the page already shown queues no load; the rows shown are then still
    // the filtered ones, so load the page again without the filters.
    if (wasFiltered && cardsModel->queuedCount() == 0)
        cardsModel->refreshData();
}

void CardListWidget::endCardLabelLoading(bool isError, const QString &, JSONRequest::JSONRequestType rtype)
{
    // After a failed load, or a request that does not affect the menus, the existing entries stay.
    if (isError || !LabelMenus::rebuildsAfter(rtype))
        return;
    // The entries handed back still lack handlers, so each rebuild is followed by connecting the
    // filter entries, the label entries and the edit entry.
    const LabelMenus::Entries entries = m_labelMenus->rebuild(labelModel->getAllLabels());
    for (QAction *entry : entries.filter)
        connect(entry, &QAction::triggered, this, &CardListWidget::actionSetCardLabelFilterTriggered);
    for (QAction *entry : entries.label)
        connect(entry, &QAction::triggered, this, &CardListWidget::actionSetCardLabelTriggered);
    connect(entries.editLabels, &QAction::triggered, this, &CardListWidget::actionEditCardLabelsTriggered);
}

void CardListWidget::actionSetCardLabelFilterTriggered()
{
    // One slot serves all the filter entries, and sender() tells which one fired. It is null when
    // the slot is called directly instead of by a signal.
    m_labelMenus->filterEntryTriggered(qobject_cast<QAction *>(sender()));
}

void CardListWidget::labelsCardFilterMenuAboutToShow()
{
    m_labelMenus->filterMenuAboutToShow();
}

void CardListWidget::labelsMenuAboutToShow()
{
    m_labelMenus->labelMenuAboutToShow();
}

void CardListWidget::actionSetCardLabelTriggered()
{
    m_labelMenus->labelEntryTriggered(qobject_cast<QAction *>(sender()));
}

void CardListWidget::letterClicked(QChar letter)
{
    // Clicking B searches for ###B***.
    cardsTable->findCard(QStringLiteral("###%1***").arg(letter));
}

void CardListWidget::actionEditCardLabelsTriggered()
{
    // The dialog works on this page's own label model, so changes made in it also reach
    // endCardLabelLoading and can rebuild the menus here.
    auto *dialog = new cardLabelsDialog(labelModel, this);
    DialogSeam::exec(dialog);
    delete dialog;
}

void CardListWidget::on_QFilterEdit_textChanged(const QString &text)
{
    // Runs for each change of the text, not only when the user has finished typing.
    cardsModel->setFilter(text, true);
}

void CardListWidget::on_actionAddCard_triggered()
{
    // The id -1 asks for a new card. The dialog's result is not needed, as it sends the card to
    // the model itself.
    auto *dialog = new cardEditDialog(cardsModel, -1, this);
    DialogSeam::exec(dialog);
    delete dialog;
}

void CardListWidget::on_actionEditCard_triggered()
{
    auto *dialog = new cardEditDialog(cardsModel, cardsTable->currentId(), this);
    DialogSeam::exec(dialog);
    delete dialog;
}

void CardListWidget::on_actionDeleteCard_triggered()
{
    const int id = cardsTable->currentId();
    if (id == -1)
        return;
    // The record may be missing, in which case the question shows an empty name. The name is read
    // as a property because getItem returns the base type, which is not known here to have a
    // name() getter.
    const auto card = cardsModel->getItem(id);
    const QString name = card ? card->property("name").toString() : QString();
    // The question is rich text because of the bold tag, so a name such as A<B is escaped to
    // appear as typed.
    if (askQuestion(this, tr("Question"), tr("Delete user <b>%1</b> ?").arg(name.toHtmlEscaped())))
        cardsModel->remove(id);
}

void CardListWidget::showContextMenu(const QPoint &pos)
{
    // Paste moves only this program's own Cut (see on_actionPaste_triggered): data another program
    // put under the list type offers nothing to paste.
    const auto *own = qobject_cast<const ExpCutMimeData *>(QApplication::clipboard()->mimeData());
    const QStringList types = cardsModel->mimeTypes();
    // Paste needs a current row as well, since the card in that row receives the scans. An empty
    // clipboard or another kind of data leaves own null and the entry disabled.
    ui->actionPaste->setEnabled(own && !types.isEmpty() && own->hasFormat(types.first())
                                && cardsTable->currentIndex().isValid());
    // The position is relative to this widget while popup expects screen coordinates. It also
    // returns at once, without waiting for a choice.
    contextMenu->popup(mapToGlobal(pos));
}

void CardListWidget::on_actionPaste_triggered()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QModelIndex index = cardsTable->currentIndex();
    // Without a target row nothing happens and the clipboard keeps its content, so the user can
    // select a card and paste again.
    if (!clipboard->mimeData() || !index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // Only the scans of this program's own last Cut move; ids another program put on the clipboard
    // under the same type are dropped.
    if (const auto *own = qobject_cast<const ExpCutMimeData *>(clipboard->mimeData())) {
        QMimeData trusted;
        // Encoded afresh from own->ids() instead of copying the clipboard's bytes, so the model
        // receives only the id list.
        trusted.setData(BaseListModel::mimeType(), BaseListModel::encodeIds(own->ids()));
        // Uses the same entry point as drag and drop, with the current index as the parent, so a
        // paste acts like a drop onto that card.
        cardsModel->dropMimeData(&trusted, Qt::MoveAction, index.row(), index.column(), index);
    }
    // Has to come last, because own points to data the clipboard holds and clearing releases it.
    // Afterwards the same Cut cannot be pasted a second time.
    clipboard->clear();
}
