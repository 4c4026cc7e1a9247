#include "cardlistwidget.h"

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
    return AppEngineWidgets::exists() ? AppEngineWidgets::instance()->iconSize() : QSize(16, 16);
}

} // namespace

CardListWidget::CardListWidget(bool editable, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CardListWidget"));
    setWindowTitle(tr("Card list"));
    auto *cardsLayout = new QVBoxLayout(this);
    cardsLayout->setObjectName(QStringLiteral("cardsLayout"));
    cardsLayout->setSpacing(0);
    cardsLayout->setContentsMargins(0, 0, 0, 0);

    actionAddCard = makeAction("actionAddCard", QStringLiteral(":/images/icons/account-plus.svg"), tr("Add"),
                               tr("Add card"));
    actionEditCard = makeAction("actionEditCard", QStringLiteral(":/images/icons/account-edit.svg"),
                                tr("Edit"), tr("Edit"));
    actionDeleteCard = makeAction("actionDeleteCard", QStringLiteral(":/images/icons/account-remove.svg"),
                                  tr("Delete"), tr("Delete"));
    actionCardLabel
        = makeAction("actionCardLabel", QStringLiteral(":/images/icons/tag.svg"), tr("Label"), tr("Label"));
    actionFilter = makeAction("actionFilter", QStringLiteral(":/images/icons/account-filter.svg"),
                              tr("Filter"), tr("Filter by label"));
    actionPaste = makeAction("actionPaste", QStringLiteral(":/images/icons/content-paste.svg"), tr("Paste"),
                             tr("Paste experiment"));

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopCardsWidget"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("TopCardsLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_filterEdit = new QLineEdit(top);
    m_filterEdit->setObjectName(QStringLiteral("QFilterEdit"));
    m_filterEdit->setFocusPolicy(Qt::ClickFocus);
    m_filterEdit->setProperty("class", QStringLiteral("searchedit"));
    m_filterEdit->setPlaceholderText(tr("Type to search..."));
    topLayout->addWidget(m_filterEdit);
    cardsLayout->addWidget(top);

    auto *cardsBox = new QWidget(this);
    cardsBox->setObjectName(QStringLiteral("cardsHBoxWidget"));
    auto *cardsBoxLayout = new QHBoxLayout(cardsBox);
    cardsBoxLayout->setObjectName(QStringLiteral("cardsHBoxLayout"));
    cardsBoxLayout->setSpacing(0);
    cardsBoxLayout->setContentsMargins(0, 0, 0, 0);
    cardsLayout->addWidget(cardsBox);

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
    addActionToToolBar(m_toolBar, actionAddCard, right, Qt::ToolButtonIconOnly);
    addActionToToolBar(m_toolBar, actionEditCard, right, Qt::ToolButtonIconOnly);
    addActionToToolBar(m_toolBar, actionDeleteCard, right, Qt::ToolButtonIconOnly);
    if (QToolButton *button = addActionToToolBar(m_toolBar, actionCardLabel, right, Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    addSpacerToToolBar(m_toolBar, nullptr, -1);
    if (QToolButton *button
        = addActionToToolBar(m_toolBar, actionFilter, QStringLiteral("left_border"), Qt::ToolButtonIconOnly))
        button->setPopupMode(QToolButton::InstantPopup);
    correctToolBar(m_toolBar, false);
    cardsLayout->insertWidget(0, m_toolBar);

    // An editable list joins its search field to the tool bar above it.
    if (editable)
        m_filterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));

    // Context menu.
    contextMenu = new QMenu(this);
    contextMenu->addAction(actionEditCard);
    contextMenu->addSeparator();
    contextMenu->addAction(actionPaste);
    contextMenu->addSeparator();
    contextMenu->addAction(actionDeleteCard);
    if (editable) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &CardListWidget::showContextMenu);
    } else {
        m_toolBar->hide();
    }

    // Label menus.
    labelFilterMenu = new QMenu(this);
    actionFilter->setMenu(labelFilterMenu);
    labelMenu = new QMenu(this);
    actionCardLabel->setMenu(labelMenu);

    // The table opens at the account's own card when there is one.
    const QString login = UserData::exists() ? UserData::instance()->login() : QString();
    cardsTable = new CardListJSONTable(cardsModel, login, this);
    cardsTable->setShowGrid(false);
    cardsTable->setMultiSelect(true);
    cardsTable->setProperty("class", QStringLiteral("notop_border"));
    cardsTableWidget = new JSONTableWidget(cardsModel, cardsTable, this);
    connect(cardsTableWidget, &JSONTableWidget::onUpdateList, this, &CardListWidget::updateCardsNav);

    m_labelMenus = new LabelMenus(cardsModel, cardsTable, labelFilterMenu, labelMenu, this);
    connect(labelFilterMenu, &QMenu::aboutToShow, m_labelMenus, &LabelMenus::filterMenuAboutToShow);
    connect(labelMenu, &QMenu::aboutToShow, m_labelMenus, &LabelMenus::labelMenuAboutToShow);
    connect(m_labelMenus, &LabelMenus::editLabelsRequested, this,
            &CardListWidget::actionEditCardLabelsTriggered);

    // Letter bar.
    alphabetWidget = new AlphabetWidget(this);
    alphabetWidget->setFixedWidth(alphabetWidget->fontMetrics().averageCharWidth() + 10);
    connect(alphabetWidget, &AlphabetWidget::letterClicked, this, &CardListWidget::letterClicked);
    cardsBoxLayout->addWidget(cardsTableWidget);
    cardsBoxLayout->addWidget(alphabetWidget);

    // The navigation buttons follow the (still empty) list.
    updateCardsNav();
    // The form's handlers (search field, add, edit, delete, paste) reach it by their object names.
    QMetaObject::connectSlotsByName(this);
}

QAction *CardListWidget::makeAction(const char *name, const QString &icon, const QString &text,
                                    const QString &toolTip)
{
    auto *action = new QAction(QIcon(icon), text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(toolTip);
    return action;
}

void CardListWidget::findCard(int id)
{
    cardsTable->findCard(QStringLiteral("###%1+++").arg(id));
}

void CardListWidget::updateCardsNav()
{
    alphabetWidget->loadAlphabet(cardsModel->alphabet());
    const bool haveRows = cardsModel->rowCount() > 0;
    actionAddCard->setEnabled(true);
    actionFilter->setEnabled(true);
    actionEditCard->setEnabled(haveRows);
    actionDeleteCard->setEnabled(haveRows);
    actionCardLabel->setEnabled(haveRows);
    emit onUpdateCardList();
}

void CardListWidget::endCardsLoading(bool, const QString &, JSONRequest::JSONRequestType rtype)
{
    if (rtype != JSONRequest::Find)
        return;
    const bool wasFiltered
        = !cardsModel->getFilter().isEmpty() || cardsModel->getLabelFilter() != QVector<int> { -1 };
    cardsModel->setFilter(QString(), false);
    cardsModel->removeLabelFilters(false);
    m_filterEdit->clear();
    cardsTable->setFocus();
    // A find whose card is on the page already shown queues no load; the rows shown are then still
    // the filtered ones, so load the page again without the filters.
    if (wasFiltered && cardsModel->queuedCount() == 0)
        cardsModel->refreshData();
}

void CardListWidget::endCardLabelLoading(bool isError, const QString &, JSONRequest::JSONRequestType rtype)
{
    if (!isError && LabelMenus::rebuildsAfter(rtype))
        m_labelMenus->rebuild(labelModel->getAllLabels());
}

void CardListWidget::letterClicked(QChar letter)
{
    cardsTable->findCard(QStringLiteral("###%1***").arg(letter));
}

void CardListWidget::actionEditCardLabelsTriggered()
{
    auto *dialog = new cardLabelsDialog(labelModel, this);
    DialogSeam::exec(dialog);
    delete dialog;
}

void CardListWidget::on_QFilterEdit_textChanged(const QString &text)
{
    cardsModel->setFilter(text, true);
}

void CardListWidget::on_actionAddCard_triggered()
{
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
    const auto card = cardsModel->getItem(id);
    const QString name = card ? card->property("name").toString() : QString();
    if (askQuestion(this, tr("Question"), tr("Delete user <b>%1</b> ?").arg(name.toHtmlEscaped())))
        cardsModel->remove(id);
}

void CardListWidget::showContextMenu(const QPoint &pos)
{
    // Paste moves only this program's own Cut (see on_actionPaste_triggered): data another program
    // put under the list type offers nothing to paste.
    const auto *own = qobject_cast<const ExpCutMimeData *>(QApplication::clipboard()->mimeData());
    const QStringList types = cardsModel->mimeTypes();
    actionPaste->setEnabled(own && !types.isEmpty() && own->hasFormat(types.first())
                            && cardsTable->currentIndex().isValid());
    contextMenu->popup(mapToGlobal(pos));
}

void CardListWidget::on_actionPaste_triggered()
{
    QClipboard *clipboard = QApplication::clipboard();
    const QModelIndex index = cardsTable->currentIndex();
    if (!clipboard->mimeData() || !index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    // Only the scans of this program's own last Cut move; ids another program put on the clipboard
    // under the same type are dropped.
    if (const auto *own = qobject_cast<const ExpCutMimeData *>(clipboard->mimeData())) {
        QMimeData trusted;
        trusted.setData(BaseListModel::mimeType(), BaseListModel::encodeIds(own->ids()));
        cardsModel->dropMimeData(&trusted, Qt::MoveAction, index.row(), index.column(), index);
    }
    clipboard->clear();
}
