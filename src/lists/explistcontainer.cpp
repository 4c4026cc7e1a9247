/*
 * Builds the scan list page around a given model and view: tool bar, search row, table, note
 * panel, filter menus and context menu. User actions arrive in slots here, which take the current
 * row or the selection from m_view and pass the work to m_model. Label work goes through
 * m_labelModel and m_labelMenus, whose entries are connected again after each rebuild. The owner
 * reaches the actions through the accessors. Sending blocks the page and is marked by m_sending;
 * cut and paste go through the clipboard with ExpCutMimeData.
 */
#include "explistcontainer.h"
#include "ui_explistcontainer.h"

#include "cardlabelsdialog.h"
#include "labelmenus.h"
#include "outsidetext.h"

#include "accountwindows.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "calcscriptwindow.h"
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "datefilterpopup.h"
#include "dialogseam.h"
#include "downloadsource.h"
#include "drawingutils.h"
#include "expcutmimedata.h"
#include "experimenttypes.h"
#include "explistmodel.h"
#include "exptypesmodel.h"
#include "iconsource.h"
#include "jsontablewidget.h"
#include "labeljsonmodel.h"
#include "smalltexteditorwidget.h"
#include "utilsgui.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QSize expContainerIconSize()
{
    // The page can be built without the application engine; the icons are then 16 by 16.
    return AppEngineWidgets::exists() ? AppEngineWidgets::instance()->iconSize() : QSize(16, 16);
}

// Settings group in which each remembered login is a key of its own.
const QString kSendLoginsGroup = QStringLiteral("sendlogins");

// The note's save button: its word is the first thing a narrow pane gives up, so the narrowest
// it asks of the pane is its icon alone. A button that asked for its word as well kept the pane
// from ever becoming narrow enough to drop it.
class NoteSaveButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    QSize minimumSizeHint() const override
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Measured as icon only, whatever style the button has at the moment, so the minimum does
        // not change when the word comes or goes.
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
        option.rect.setSize(option.iconSize);
        return style()->sizeFromContents(QStyle::CT_ToolButton, &option, option.iconSize, this);
    }
};

} // namespace

ExpListContainer::ExpListContainer(ExpModel *model, JSONTableView *view, JSONTableWidget *tableWidget,
                                   QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_ExpListContainer>())
    , m_model(model)
    , m_view(view)
    , m_tableWidget(tableWidget)
{
    // The tool bar's handlers (send, delete, date filter, cut, paste) are connected by name here.
    ui->setupUi(this);

    // Tool bar.
    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(expContainerIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->expLayout->addWidget(m_toolBar);
    m_compareButton = addActionToToolBar(m_toolBar, ui->actionCompare, QStringLiteral("right_border"),
                                         Qt::ToolButtonIconOnly);
    // Hidden from the start; the owner gets the action through compareAction().
    ui->actionCompare->setVisible(false);
    addActionToToolBar(m_toolBar, ui->actionSend, QStringLiteral("right_border"), Qt::ToolButtonIconOnly);
    addActionToToolBar(m_toolBar, ui->actionDelete, QStringLiteral("right_border"), Qt::ToolButtonIconOnly);
    QToolButton *labelButton = addActionToToolBar(m_toolBar, ui->actionExpLabel,
                                                  QStringLiteral("right_border"), Qt::ToolButtonIconOnly);
    // A click opens the label menu at once, since the action has no slot of its own here.
    if (labelButton)
        labelButton->setPopupMode(QToolButton::InstantPopup);
    // The spacer separates the actions on scans from the two filters, which go to the far end.
    addSpacerToToolBar(m_toolBar, nullptr, -1);
    m_dateButton = addActionToToolBar(m_toolBar, ui->actionFilterByDate, QStringLiteral("left_border"),
                                      Qt::ToolButtonIconOnly);
    QToolButton *typeButton = addActionToToolBar(m_toolBar, ui->actionFilterByType,
                                                 QStringLiteral("left_border"), Qt::ToolButtonIconOnly);
    if (typeButton)
        typeButton->setPopupMode(QToolButton::InstantPopup);
    correctToolBar(m_toolBar, false);

    // Search row.
    m_filterRow = new QWidget(this);
    auto *filterLayout = new QHBoxLayout(m_filterRow);
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    auto *filterEdit = new QLineEdit(m_filterRow);
    filterEdit->setObjectName(QStringLiteral("QFilterEdit"));
    // The search field takes focus by a click only, so tabbing through the page does not stop in
    // it.
    filterEdit->setFocusPolicy(Qt::ClickFocus);
    filterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));
    filterEdit->setPlaceholderText(tr("Type to search..."));
    connect(filterEdit, &QLineEdit::textChanged, m_model, &JSONModel::setFilterUpdate);
    filterLayout->addWidget(filterEdit);
    ui->expLayout->addWidget(m_filterRow);

    // Context menu.
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(ui->actionCompare);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionSend);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionCut);
    m_contextMenu->addAction(ui->actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionDelete);
    // Without this policy customContextMenuRequested is not emitted and the menu would not open.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ExpListContainer::showContextMenu);

    // The list.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ExpListContainer::currentExpRowChanged);
    // While a reload holds the current row back, the comments belong to no row: nothing to save.
    connect(m_view, &JSONTableView::currentRowHeld, this, [this] {
        m_commentEditor->setEnabled(false);
        m_saveButton->setEnabled(false);
    });
    // The enabled state of the actions depends on whether there are rows, so it is worked out
    // again at each list update.
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &ExpListContainer::updateList);
    m_view->setProperty("class", QStringLiteral("notop_border"));
    ui->expLayout->addWidget(m_tableWidget);

    m_labelModel = new LabelJSONModel(this);
    // Set before any labels are loaded, so this model deals with the labels of scans.
    m_labelModel->setIsExperimentLabels(true);
    connect(m_labelModel, &JSONModel::endLoading, this, &ExpListContainer::endExpLabelLoading);

    // Comments panel.
    m_commentsPanel = new QWidget(this);
    auto *commentsLayout = new QVBoxLayout(m_commentsPanel);
    commentsLayout->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_noteLabel = new QLabel(tr("Add a note"), m_commentsPanel);
    m_noteLabel->setProperty("class", QStringLiteral("headline"));
    header->addWidget(m_noteLabel);
    header->addStretch();
    m_saveButton = new NoteSaveButton(m_commentsPanel);
    // Maximum lets the button shrink down to the minimum of NoteSaveButton but not grow beyond its
    // size hint, so spare width stays with the stretch before it.
    m_saveButton->setSizePolicy(QSizePolicy::Maximum, m_saveButton->sizePolicy().verticalPolicy());
    m_saveButton->setObjectName(QStringLiteral("AddNoteToExperimentButton"));
    m_saveButton->setText(tr("Save"));
    m_saveButton->setToolTip(tr("Save changes"));
    m_saveButton->setIcon(QIcon(QStringLiteral(":/images/icons/content-save.svg")));
    m_saveButton->setIconSize(expContainerIconSize());
    m_saveButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_saveButton->setProperty("class", QStringLiteral("btn_small"));
    connect(m_saveButton, &QToolButton::clicked, this, &ExpListContainer::onexpSaveChangesButtonClicked);
    header->addWidget(m_saveButton);
    commentsLayout->addLayout(header);
    // Kept because fitNoteHeader() subtracts the layout's spacing from the available width.
    m_noteHeader = header;
    // The panel is a plain QWidget, so its resizes are watched from eventFilter(), which fits the
    // header again.
    m_commentsPanel->installEventFilter(this);
    m_commentEditor = new SmallTextEditorWidget(m_commentsPanel);
    m_commentEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_commentEditor->setMinimumHeight(80);
    m_commentEditor->setPlaceholderText(tr("Type to enter text..."));
    commentsLayout->addWidget(m_commentEditor);

    auto *splitter = new QSplitter(Qt::Vertical, m_tableWidget);
    splitter->addWidget(m_view);
    splitter->addWidget(m_commentsPanel);
    // Extra height goes almost wholly to the list, 99 parts to 1; the note editor still keeps its
    // minimum of 80 pixels.
    splitter->setStretchFactor(0, 99);
    splitter->setStretchFactor(1, 1);
    decorateSplitter(splitter);
    // Inserted at position 0, so the list and the note panel come before what the table widget's
    // layout already holds.
    if (auto *tableLayout = qobject_cast<QBoxLayout *>(m_tableWidget->layout()))
        tableLayout->insertWidget(0, splitter);

    // Kind filter menu.
    m_typeMenu = new QMenu(this);
    auto *typeGroup = new QActionGroup(this);
    // One kind at a time: checking an entry unchecks the one before it, and All is the entry that
    // is checked first.
    typeGroup->setExclusive(true);
    QAction *all = m_typeMenu->addAction(tr("All"));
    all->setToolTip(tr("All"));
    // The slot passes this number to setTypeFilter(), as it does with a kind. Being negative, it
    // also keeps renameKindFilters() from renaming the entry.
    all->setData(-1);
    all->setCheckable(true);
    all->setChecked(true);
    typeGroup->addAction(all);
    connect(all, &QAction::triggered, this, &ExpListContainer::onactionSetExpFilterTriggered);
    ExpTypesModel *kinds = ExpTypesModel::instance();
    // If the kinds model has no rows yet, the menu is built from four built-in kinds instead, so
    // the filter is usable either way.
    if (kinds->rowCount() > 0) {
        for (int row = 0; row < kinds->rowCount(); ++row) {
            const QModelIndex index = kinds->index(row);
            addFilterTypeMenuItem(m_typeMenu, typeGroup, index.data(Qt::DisplayRole).toString(),
                                  index.data(ExpTypesModel::TypeRole).toInt(),
                                  index.data(ExpTypesModel::IconRole).value<QIcon>());
        }
    } else {
        for (auto kind : { ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
                           ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN })
            addFilterTypeMenuItem(m_typeMenu, typeGroup, kinds->getExpName(kind), int(kind),
                                  IconSource::instance()->icon(int(kind)));
    }
    // The model builds its rows again on a language switch: the kind filters take the new names.
    connect(kinds, &QAbstractItemModel::rowsInserted, this, &ExpListContainer::renameKindFilters);
    m_labelFilterMenu = m_typeMenu->addMenu(QIcon(QStringLiteral(":/images/icons/tag.svg")), tr("Label"));
    connect(m_labelFilterMenu, &QMenu::aboutToShow, this, &ExpListContainer::labelsExpFilterMenuAboutToShow);
    ui->actionFilterByType->setMenu(m_typeMenu);

    m_labelMenu = new QMenu(this);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &ExpListContainer::labelsMenuAboutToShow);
    ui->actionExpLabel->setMenu(m_labelMenu);
    // Takes both label menus, so it can be created only once they exist.
    m_labelMenus = new LabelMenus(m_model, m_view, m_labelFilterMenu, m_labelMenu, this);

    m_datePopup = new DatefilterPopup(this);
    connect(m_datePopup, &DatefilterPopup::applyFilter, this, &ExpListContainer::applyDateFilter);
    connect(m_datePopup, &DatefilterPopup::onHide, this, &ExpListContainer::onHideDateFilter);

    // Sets the first state of the actions; later calls come from the table widget's signal.
    updateList();

    // The action is in no menu or tool bar. Adding it to the widget is what makes its shortcut
    // work.
    m_actionCalcScript = new QAction(this);
    m_actionCalcScript->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(m_actionCalcScript, &QAction::triggered, this, &ExpListContainer::actionCalcScript_triggered);
    addAction(m_actionCalcScript);
}

ExpListContainer::~ExpListContainer()
{
    // A Cut names scans only by their ids on the account that cut them. The lists go with the
    // account's main window at log-out, and the Cut goes with them: the next account is never
    // offered to paste, onto its own cards, ids of scans it does not own.
    QClipboard *clipboard = QApplication::clipboard();
    if (qobject_cast<const ExpCutMimeData *>(clipboard->mimeData()))
        clipboard->clear();
}

QAction *ExpListContainer::compareAction() const
{
    // The action remains the container's own; the caller may connect to it or change its state but
    // must not delete it.
    return ui->actionCompare;
}

QAction *ExpListContainer::sendAction() const
{
    return ui->actionSend;
}

QAction *ExpListContainer::deleteAction() const
{
    return ui->actionDelete;
}

QAction *ExpListContainer::cutAction() const
{
    return ui->actionCut;
}

QAction *ExpListContainer::pasteAction() const
{
    return ui->actionPaste;
}

QAction *ExpListContainer::labelAction() const
{
    return ui->actionExpLabel;
}

QAction *ExpListContainer::filterByDateAction() const
{
    return ui->actionFilterByDate;
}

QAction *ExpListContainer::filterByTypeAction() const
{
    return ui->actionFilterByType;
}

void ExpListContainer::renameKindFilters()
{
    const ExpTypesModel *kinds = ExpTypesModel::instance();
    for (QAction *action : m_typeMenu->actions()) {
        bool isKind = false;
        const int type = action->data().toInt(&isKind);
        // Separators and the label submenu carry no number, so the conversion fails and they are
        // passed over; All is passed over because of its -1.
        if (!isKind || type < 0)
            continue;
        const QString name = kinds->getExpName(ExperimentTypes::Type(type));
        // A kind the model has no name for keeps the text it had.
        if (name.isEmpty())
            continue;
        action->setText(name);
        // The account names its scan kinds: a name that looks like markup is shown as typed.
        action->setToolTip(plainForAutoText(name));
    }
}

void ExpListContainer::addFilterTypeMenuItem(QMenu *menu, QActionGroup *group, const QString &name, int type,
                                             const QIcon &icon)
{
    auto *action = new QAction(icon, name, menu);
    action->setToolTip(plainForAutoText(name));
    // The kind travels with the action, so one slot can serve all the entries.
    action->setData(type);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, &ExpListContainer::onactionSetExpFilterTriggered);
    menu->addAction(action);
}

bool ExpListContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_commentsPanel && event->type() == QEvent::Resize)
        fitNoteHeader();
    // The resize is only observed, not consumed: the panel still handles it itself.
    return QWidget::eventFilter(watched, event);
}

// In a narrow pane the save button gives up its word before the headline is cut; its tooltip
// still says what it does. Where even then the headline does not fit on one line (the recent
// scans' pane at its narrowest, in a long-worded language), it goes on to a second line.
void ExpListContainer::fitNoteHeader()
{
    // Starts from the widest form each time. The size hints depend on the style and wrapping in
    // force, so measuring from an already reduced state would keep the word from coming back when
    // the pane grows.
    m_saveButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_noteLabel->setWordWrap(false);
    const int room = m_commentsPanel->contentsRect().width() - qMax(0, m_noteHeader->spacing());
    // Take a headline of 80, and a button of 70 with its word and 24 without. A room of 160 holds
    // all 150. A room of 120 does not, but holds 104 once the word is dropped. A room of 90 is
    // below 104 too, so the headline wraps as well.
    if (room >= m_noteLabel->sizeHint().width() + m_saveButton->sizeHint().width())
        return;
    m_saveButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (room < m_noteLabel->sizeHint().width() + m_saveButton->sizeHint().width())
        m_noteLabel->setWordWrap(true);
}

QVector<QSharedPointer<ExpItem>> ExpListContainer::getSelectedExpList() const
{
    QVector<QSharedPointer<ExpItem>> items;
    // The selection is kept as ids, which the model turns into items; an item that is not an
    // ExpItem is left out, so the result can be shorter than the selection.
    for (const auto &item : m_model->getItemsById(m_view->selectedIds()))
        if (auto exp = item.dynamicCast<ExpItem>())
            items.append(exp);
    return items;
}

bool ExpListContainer::isEmpty() const
{
    return m_model->rowCount() == 0;
}

void ExpListContainer::showComments(bool on)
{
    m_commentsPanel->setVisible(on);
}

void ExpListContainer::showFilter(bool on)
{
    m_filterRow->setVisible(on);
}

void ExpListContainer::updateList()
{
    // With an empty list there is nothing to send, delete, cut or label.
    const bool rows = m_model->rowCount() > 0;
    ui->actionSend->setEnabled(rows);
    ui->actionDelete->setEnabled(rows);
    ui->actionCut->setEnabled(rows);
    ui->actionExpLabel->setEnabled(rows);
}

QSharedPointer<ExpItem> ExpListContainer::currentItem() const
{
    const int row = m_view->currentRow();
    // No current row gives a null pointer, which the callers test before they write.
    if (row < 0)
        return {};
    return m_model->getItemByRow(row).dynamicCast<ExpItem>();
}

void ExpListContainer::currentExpRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // With no current row the old note is removed and the editor locked, so text cannot be typed
    // for a scan that is not there.
    if (!current.isValid()) {
        m_commentEditor->clear();
        m_commentEditor->setEnabled(false);
        m_saveButton->setEnabled(false);
        return;
    }
    const auto item = m_model->getItemByRow(current.row()).dynamicCast<ExpItem>();
    // Text typed for the row before and not saved is replaced here.
    m_commentEditor->setText(item ? item->comments() : QString());
    m_commentEditor->setEnabled(true);
    m_saveButton->setEnabled(true);
}

void ExpListContainer::prepareContextMenu()
{
    // Stricter than updateList(), which asks just for rows: Cut in the menu needs a current one.
    ui->actionCut->setEnabled(m_view->currentIndex().isValid());
    if (auto *cardScans = qobject_cast<ExpListModel *>(m_model)) {
        // Only this program's own Cut can be pasted; data another program put under the list type
        // offers nothing.
        const auto *own = qobject_cast<const ExpCutMimeData *>(QApplication::clipboard()->mimeData());
        const QStringList formats = m_model->mimeTypes();
        // Paste needs a Cut in this model's format and a real card to receive the scans; with card
        // id 0 or -1 it stays off.
        ui->actionPaste->setEnabled(own && !formats.isEmpty() && own->hasFormat(formats.first())
                                    && cardScans->cardId() > 0);
    }
}

void ExpListContainer::showContextMenu(const QPoint &pos)
{
    // Done right before the menu opens, as the clipboard and the current row may have changed
    // since the last time.
    prepareContextMenu();
    m_contextMenu->popup(mapToGlobal(pos));
}

QString ExpListContainer::loginKey(const QString &login)
{
    // A login such as "a/b" becomes "a%2Fb": plain ASCII without a slash, fit for a settings key.
    // rememberedLogins() reverses it.
    return QString::fromLatin1(QUrl::toPercentEncoding(login));
}

QStringList ExpListContainer::rememberedLogins()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(kSendLoginsGroup);
    const QStringList keys = config->childKeys();
    // Closes the group before anything else uses the shared configuration, whose later keys would
    // otherwise land inside it.
    config->endGroup();
    QStringList logins;
    for (const QString &key : keys)
        logins.append(QUrl::fromPercentEncoding(key.toLatin1()));
    return logins;
}

void ExpListContainer::on_actionSend_triggered()
{
    // The ids are taken before the dialog opens, so the scans sent are those selected when the
    // action was triggered.
    const QVector<int> ids = m_view->selectedIds();
    if (ids.isEmpty())
        return;
    const QStringList logins = rememberedLogins();
    auto *dialog = new QInputDialog(this, Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(windowTitle());
    dialog->setLabelText(
        tr("Please enter LOGIN of the %1 user whom to send experiment to.").arg(QStringLiteral("Lumetra")));
    dialog->setComboBoxItems(logins);
    dialog->setComboBoxEditable(true);
    // The last login is offered again only if it is among the remembered ones; otherwise the field
    // starts empty.
    dialog->setTextValue(logins.contains(m_lastSendLogin) ? m_lastSendLogin : QString());
    const int result = DialogSeam::exec(dialog);
    // Read before the dialog is deleted, since the text lives in it.
    const QString login = dialog->textValue();
    delete dialog;
    if (result != QDialog::Accepted || login.isEmpty())
        return;

    // One scan after another; the first refusal stops the rest, and the scans sent before it
    // stay sent.
    for (int id : ids) {
        const int code = sendExperiment(id, login);
        // 0 is success. With scans 4, 7 and 9 and a refusal at 7, scan 4 is sent, 9 is not tried,
        // and the function ends with the error message.
        if (code != 0) {
            QString text = tr("Error sending experiment.");
            if (code == 20)
                text += tr(" Experiment already sent.");
            else if (code == 10)
                text += tr(" Invalid login.");
            DialogSeam::critical(this, windowTitle(), text);
            return;
        }
    }
    // Reached only when every scan was accepted, so a login that was refused is not remembered.
    m_lastSendLogin = login;
    if (!logins.contains(login)) {
        AppConfig *config = AppConfig::instance();
        config->beginGroup(kSendLoginsGroup);
        // The login is stored in the key; the value true merely makes the key exist.
        config->setValue(loginKey(login), true);
        config->endGroup();
    }
    DialogSeam::information(this, windowTitle(), tr("Experiment has been sent."));
}

int ExpListContainer::sendExperiment(int id, const QString &login)
{
    // A source of its own for each call, deleted below once the reply code has been read.
    ContentSource *source = ContentSourceManager::instance()->createSource(this);
    QJsonObject params;
    params.insert(QStringLiteral("expid"), id);
    params.insert(QStringLiteral("sendlogin"), login);
    // The page takes no input while the server answers, and its window stays (the close guard
    // asks isSending()).
    const QScopedValueRollback<bool> sending(m_sending, true);
    setEnabled(false);
    const int code = source->sendSimpleBlockingRequest(QStringLiteral("exp_sendExp"), params);
    // The page is enabled again before returning, so the caller's message box appears over a
    // usable page. m_sending falls back to its former value on return.
    setEnabled(true);
    delete source;
    return code;
}

void ExpListContainer::on_actionDelete_triggered()
{
    // Works on the current row, not on the whole selection; -1 stands for no current row.
    const int id = m_view->currentId();
    if (id == -1)
        return;
    if (askQuestion(this, tr("Question"), tr("Delete experiment?")))
        m_model->remove(id);
}

void ExpListContainer::on_actionCut_triggered()
{
    const QModelIndexList indexes = m_view->selectionModel()->selectedIndexes();
    // The caller owns the object mimeData() returns. It serves only as a source here and is freed
    // at the end of the function, after its bytes and ids have been taken over.
    std::unique_ptr<QMimeData> plain(m_model->mimeData(indexes));
    const QStringList formats = m_model->mimeTypes();
    if (!plain || formats.isEmpty())
        return;
    const QByteArray bytes = plain->data(formats.first());
    // The clipboard takes ownership of the new object. Its type is what Paste looks for, and it
    // carries the ids beside the encoded bytes. The scans stay on their card until they are
    // pasted.
    QApplication::clipboard()->setMimeData(
        new ExpCutMimeData(formats.first(), bytes, m_model->getIdListFromMimeData(plain.get())));
}

void ExpListContainer::on_actionPaste_triggered()
{
    auto *cardScans = qobject_cast<ExpListModel *>(m_model);
    QClipboard *clipboard = QApplication::clipboard();
    // Pasting needs a card to move to, so it works only in a list whose model is an ExpListModel.
    if (!cardScans || !clipboard->mimeData())
        return;
    // Only the ids of this program's own last Cut are moved; data another program put under the
    // same type is left alone.
    const auto *own = qobject_cast<const ExpCutMimeData *>(clipboard->mimeData());
    if (!own)
        return;
    // A copy of the list, so the loop does not depend on the clipboard object, which goes away
    // when the clipboard changes.
    const QVector<int> ids = own->ids();
    for (int id : ids)
        cardScans->moveExperiment(id, cardScans->cardId());
    // Emptied after the moves, so one Cut can be pasted once. This also deletes the object behind
    // own.
    clipboard->clear();
}

void ExpListContainer::onactionSetExpFilterTriggered()
{
    // One slot serves All and each kind; sender() tells which entry was chosen, and is null if the
    // slot is called directly.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    m_model->setTypeFilter(action->data().toInt());
    // The button follows the model, not the click: it is shown as checked only while a kind filter
    // is in force.
    ui->actionFilterByType->setChecked(m_model->isTypeFiltered());
}

void ExpListContainer::on_actionFilterByDate_triggered()
{
    // Opens the popup at the lower left corner of its button. If the tool bar gave no button, the
    // popup keeps its position.
    if (m_dateButton)
        m_datePopup->move(m_dateButton->mapToGlobal(QPoint(0, m_dateButton->height())));
    m_datePopup->show();
}

void ExpListContainer::applyDateFilter(int Y, int M, int D)
{
    m_model->setYMDFilter(Y, M, D);
    // Whether the three numbers amount to a filter is for the model to say, so the check mark is
    // taken from it.
    ui->actionFilterByDate->setChecked(m_model->isYMDFiltered());
}

void ExpListContainer::onHideDateFilter()
{
    ui->actionFilterByDate->setChecked(false);
}

void ExpListContainer::endExpLabelLoading(bool isError, const QString &, JSONRequest::JSONRequestType rtype)
{
    // After a failed request, or one of a type that does not call for a rebuild, the menus keep
    // their present entries and connections.
    if (isError || !LabelMenus::rebuildsAfter(rtype))
        return;
    // The rebuild hands back the entries it made, and each must be connected here, or choosing it
    // would do nothing.
    const LabelMenus::Entries entries = m_labelMenus->rebuild(m_labelModel->getAllLabels());
    for (QAction *entry : entries.filter)
        connect(entry, &QAction::triggered, this, &ExpListContainer::actionSetExpLabelFilterTriggered);
    for (QAction *entry : entries.label)
        connect(entry, &QAction::triggered, this, &ExpListContainer::actionSetExpLabelTriggered);
    connect(entries.editLabels, &QAction::triggered, this, &ExpListContainer::actionEditExpLabelsTriggered);
}

void ExpListContainer::labelsExpFilterMenuAboutToShow()
{
    m_labelMenus->filterMenuAboutToShow();
}

void ExpListContainer::labelsMenuAboutToShow()
{
    m_labelMenus->labelMenuAboutToShow();
}

void ExpListContainer::actionSetExpLabelFilterTriggered()
{
    // sender() is valid only inside the slot, so the action is looked up here and handed on.
    m_labelMenus->filterEntryTriggered(qobject_cast<QAction *>(sender()));
}

void ExpListContainer::actionSetExpLabelTriggered()
{
    m_labelMenus->labelEntryTriggered(qobject_cast<QAction *>(sender()));
}

void ExpListContainer::actionEditExpLabelsTriggered()
{
    // The dialog works on this page's own label model, so the requests it makes there reach
    // endExpLabelLoading() and renew the menus.
    auto *dialog = new cardLabelsDialog(m_labelModel, this);
    DialogSeam::exec(dialog);
    // The other scan pages keep their own copy of the labels: they reload it on this signal.
    emit labelListChanged();
    delete dialog;
}

void ExpListContainer::onexpSaveChangesButtonClicked()
{
    // The note belongs to the current row even when several rows are selected.
    const auto item = currentItem();
    if (!item)
        return;
    // The shared item is changed first, then given to the model, whose edit() receives the new
    // text with it.
    item->setComments(m_commentEditor->text());
    m_model->edit(item);
}

void ExpListContainer::updateExpData(const QString &data)
{
    const auto item = currentItem();
    if (!item)
        return;
    // Follows the same path as saving a note: null without a current row, then the item is changed
    // and passed to edit().
    item->setExpData(data);
    m_model->edit(item);
}

void ExpListContainer::actionCalcScript_triggered()
{
    const QVector<int> ids = m_view->selectedIds();
    if (ids.isEmpty())
        return;
    // Scripts run only over scans that are on disk; the others are queued for download and named.
    ContentSourceManager *manager = ContentSourceManager::instance();
    DownloadSource *downloads = manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QStringList files;
    QStringList missing;
    for (int id : ids) {
        // Without a download source every scan counts as missing and is queued. With scans 3 and 8
        // selected and only 3 on disk, files holds the one for 3 and the message names 8.
        if (downloads && downloads->exists(id)) {
            files.append(manager->getExpFileName(id));
        } else {
            missing.append(QString::number(id));
            manager->appendExpToDownloadQueue(id);
        }
    }
    if (!missing.isEmpty())
        DialogSeam::information(this, windowTitle(),
                                tr("These experiments are not downloaded yet and were left out: %1")
                                    .arg(missing.join(QStringLiteral(", "))));
    // If all the scans were missing, the message above is the whole result and no window opens.
    if (files.isEmpty())
        return;
    auto *window = new CalcScriptWindow(files, this);
    // The window deletes itself when closed, so no pointer to it is kept here.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Registered before it is shown, together with the page it was opened from.
    AccountWindows::addOpenedFrom(window, this);
    window->show();
}
