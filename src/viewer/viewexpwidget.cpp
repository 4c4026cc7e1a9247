#include "viewexpwidget.h"

#include "accountwindows.h"
#include "carditem.h"
#include "datafile.h"
#include "datetexts.h"
#include "dialogseam.h"
#include "directionisolates.h"
#include "drawingutils.h"
#include "expwindow.h"
#include "expwindowfactory.h"
#include "outsidetext.h"
#include "propertiesdialog.h"
#include "toolbarlook.h"
#include "ui_propertiesdialog.h"
#include "ui_viewexpwidget.h"
#include "utilsgui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
const QString ScanFileExtension = QStringLiteral("kvx");
const QString FullScreenIcon = QStringLiteral(":/images/icons/fullscreen.svg");
const QString FullScreenExitIcon = QStringLiteral(":/images/icons/fullscreen-exit.svg");
} // namespace

ViewExpWidget::ViewExpWidget(QWidget *parent)
    : QWidget(parent)
    , m_factory(ExpWindowFactory::defaultFactory())
    , ui(new Ui_ViewExpWidget)
{
    // The form connects the Full screen button and the Export action to their handlers by name.
    // Export is a window shortcut: it exports the shown scan wherever the focus is in the viewer's
    // window (the scan list beside it included), and only while the viewer is shown.
    ui->setupUi(this);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_fullView)
            leaveFullView();
    });

    m_document = new DataFile(this);
    m_documents.append(m_document);
    clearTopPanel();
    ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
}

ViewExpWidget::~ViewExpWidget()
{
    if (m_placeholder)
        delete m_placeholder.data();
    // The windows borrow the documents: they go first.
    delete ui->stackedWidget;
    delete ui;
}

QToolButton *ViewExpWidget::fullViewButton() const
{
    return ui->FullViewButton;
}

QVBoxLayout *ViewExpWidget::toolBarContainerLayout() const
{
    return ui->ToolBarContainerLayout;
}

QAction *ViewExpWidget::exportAction() const
{
    return ui->actionExport;
}

void ViewExpWidget::setWindowFactory(std::shared_ptr<ExpWindowFactory> factory)
{
    m_factory = factory ? std::move(factory) : ExpWindowFactory::defaultFactory();
}

ExpWindow *ViewExpWidget::getExpWindow(ExperimentTypes::Type kind)
{
    if (ExpWindow *window = m_windows.value(int(kind)))
        return window;
    ExpWindow *window = m_factory->createWindow(kind, this);
    if (!window)
        return nullptr;
    connect(window, &ExpWindow::expDataChanged, this,
            [this, window](ExpWindow *sender) { onexpDataChanged(sender ? sender : window); });
    ui->stackedWidget->addWidget(window);
    window->initTopPanel(ui->ToolBarContainerLayout);
    m_windows.insert(int(kind), window);
    return window;
}

void ViewExpWidget::onexpDataChanged(ExpWindow *sender)
{
    emit expDataChanged(sender);
}

bool ViewExpWidget::loadFile(const QString &fileName, const QSharedPointer<CardItem> &card, int expId,
                             const QString &comments)
{
    return openDocument(
        fileName,
        [&](DataFile *document) {
            // The person the scan was taken of, as the file names them, wins over the card as it
            // is now: the results (the women's keys among them) were computed for that person,
            // and a later save must not write another person into the file.
            const CardItem empty;
            const CardItem &person = card ? *card : empty;
            document->setCardId(person.id());
            document->setUserName(person.name());
            document->setUserSex(person.sex());
            document->setUserBirthday(person.birthday());
        },
        [&](DataFile *document) {
            document->setComments(comments);
            document->setExpId(expId);
        });
}

bool ViewExpWidget::loadFile(const QString &fileName)
{
    // No card of the account (-1): nothing that asks the server about the scan's card (the
    // chakra dynamics, the trackers) has a card to ask about.
    return openDocument(
        fileName, [](DataFile *document) { document->setCardId(-1); },
        [](DataFile *document) { document->setExpId(-1); });
}

bool ViewExpWidget::openDocument(const QString &fileName, const std::function<void(DataFile *)> &before,
                                 const std::function<void(DataFile *)> &after)
{
    if (!m_fileName.isEmpty() && fileName == m_fileName)
        return true;
    m_errorString.clear();
    auto *document = new DataFile(this);
    m_documents.append(document);
    before(document);
    if (!document->load(fileName)) {
        m_errorString = tr("The scan file %1 cannot be read.").arg(QDir::toNativeSeparators(fileName));
        releaseUnusedDocuments();
        return false;
    }
    after(document);

    ExpWindow *window = getExpWindow(document->expType());
    if (!window) {
        m_errorString = tr("Scans of this kind cannot be shown yet.");
        releaseUnusedDocuments();
        clearTopPanel();
        ui->LoadingLabel->setText(m_errorString);
        ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
        m_fileName.clear();
        return false;
    }

    clearTopPanel();
    DataFile *previous = window->document();
    if (!window->loadFile(document)) {
        m_errorString = tr("The scan in %1 cannot be shown.").arg(QDir::toNativeSeparators(fileName));
        // The window may have taken the refused document half-way: give it back its own.
        if (previous && previous != document)
            window->loadFile(previous);
        releaseUnusedDocuments();
        restoreShownWindow();
        return false;
    }

    m_document = document;
    ui->stackedWidget->setCurrentWidget(window);
    ui->FullViewButton->setEnabled(true);
    m_toolBar = window->getToolbarWidget();
    if (m_toolBar)
        m_toolBar->setVisible(true);
    m_fileName = fileName;
    ++m_loadCount;
    releaseUnusedDocuments();
    // Posted: the window lays its views out again once the event loop has shown it.
    QCoreApplication::postEvent(window, new QResizeEvent(window->size(), window->size()));
    return true;
}

void ViewExpWidget::restoreShownWindow()
{
    ExpWindow *window = shownWindow();
    if (!window)
        return;
    ui->FullViewButton->setEnabled(true);
    m_toolBar = window->getToolbarWidget();
    if (m_toolBar)
        m_toolBar->setVisible(true);
}

void ViewExpWidget::releaseUnusedDocuments()
{
    for (auto it = m_documents.begin(); it != m_documents.end();) {
        DataFile *document = *it;
        bool used = document == m_document;
        for (ExpWindow *window : qAsConst(m_windows))
            used = used || window->document() == document;
        if (used) {
            ++it;
        } else {
            it = m_documents.erase(it);
            delete document;
        }
    }
}

void ViewExpWidget::setLoadingProgress(const QString &text, const QString &prefix)
{
    clearTopPanel();
    ui->LoadingLabel->setText(prefix + QLatin1Char(' ') + text);
    ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
    m_fileName.clear();
}

void ViewExpWidget::clearTopPanel()
{
    for (int i = 0; i < ui->ToolBarContainerLayout->count(); ++i)
        if (QWidget *widget = ui->ToolBarContainerLayout->itemAt(i)->widget())
            widget->hide();
    // Headline, spacer and logo belong to the full view of the shown scan; a later full view adds
    // its own.
    removeFullViewActions();
    m_toolBar = nullptr;
    ui->FullViewButton->setEnabled(false);
}

void ViewExpWidget::removeFullViewActions()
{
    auto *toolBar = qobject_cast<QToolBar *>(m_toolBar);
    if (toolBar)
        toolBar->removeEventFilter(this);
    for (QAction **action : { &m_headlineAction, &m_logoAction, &m_spacerAction }) {
        if (*action && toolBar)
            toolBar->removeAction(*action);
        delete *action; // with the label or spacer it carries
        *action = nullptr;
    }
}

bool ViewExpWidget::save() const
{
    ExpWindow *window = shownWindow();
    return window && window->saveFile();
}

bool ViewExpWidget::saveAs()
{
    ExpWindow *window = shownWindow();
    if (!window)
        return false;
    const QString chosen
        = getSaveFileName(this, tr("Save As"), m_document->defaultSaveFileName(ScanFileExtension, QString()),
                          tr("%1 files (*.kvx);;All Files (*)").arg(QStringLiteral("Lumetra")));
    if (chosen.isEmpty())
        return false;
    const QString former = m_document->fileName();
    m_document->setFileName(chosen);
    if (window->saveFile())
        return true;
    m_document->setFileName(former);
    DialogSeam::warning(
        this, tr("Save As"),
        plainForAutoText(tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(chosen))));
    return false;
}

bool ViewExpWidget::showProperties(bool editable)
{
    auto *dialog = new PropertiesDialog(this);
    Ui::PropertiesDialog *form = dialog->form();
    form->FilenameLabel->setText(
        DirectionIsolates::ltr(m_document->defaultSaveFileName(ScanFileExtension, QString())));
    form->CreatedLabel->setText(DateTexts::textDateTime(m_document->created().toLocalTime()));
    form->ModifiedLabel->setText(DateTexts::textDateTime(m_document->modified().toLocalTime()));
    form->NameEdit->setText(m_document->userName());
    const bool man = m_document->userSex() == 0;
    form->MaleButton->setChecked(man);
    form->FemaleButton->setChecked(!man);
    (man ? form->FemaleButton : form->MaleButton)->setCheckable(false);
    form->BirthdayEdit->setDate(m_document->userBirthday());
    form->CommentsEdit->setPlainText(m_document->comments());
    dialog->setEditable(editable);

    const bool stored = DialogSeam::exec(dialog) == QDialog::Accepted && editable;
    if (stored) {
        m_document->setModified(QDateTime::currentDateTimeUtc());
        m_document->setUserName(form->NameEdit->text());
        m_document->setUserSex(form->MaleButton->isChecked() ? 0 : 1);
        m_document->setUserBirthday(form->BirthdayEdit->date());
        m_document->setComments(form->CommentsEdit->toPlainText());
    }
    delete dialog;
    return stored;
}

ExpWindow *ViewExpWidget::shownWindow() const
{
    return qobject_cast<ExpWindow *>(ui->stackedWidget->currentWidget());
}

QString ViewExpWidget::loadingText() const
{
    return ui->LoadingLabel->text();
}

bool ViewExpWidget::isLoadingShown() const
{
    return ui->stackedWidget->currentWidget() == ui->LoadingPage;
}

bool ViewExpWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_toolBar && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitFullViewHeadline();
    return QWidget::eventFilter(watched, event);
}

// Full view's headline, spacer and logo follow the window's own buttons. Where the bar has no room
// for them after those they are left out: the bar's extension button cannot list such widgets in
// its menu, and a row with room for every button but the headline showed an extension button that
// opened nothing.
void ViewExpWidget::fitFullViewHeadline()
{
    auto *toolBar = qobject_cast<QToolBar *>(m_toolBar);
    if (!toolBar || !m_headlineAction || !m_spacerAction || !m_logoAction)
        return;
    const QList<QAction *> added = { m_headlineAction, m_spacerAction, m_logoAction };
    // What the row needs with the three shown (the bar's hint counts only the actions shown).
    int needed = toolBar->layout()->sizeHint().width();
    for (QAction *action : added)
        if (!action->isVisible())
            needed += toolBar->layout()->spacing()
                + toolBar->widgetForAction(action)->sizeHint().expandedTo(QSize(0, 0)).width();
    const bool room = needed <= toolBar->width();
    for (QAction *action : added)
        if (action->isVisible() != room)
            action->setVisible(room);
}

void ViewExpWidget::closeEvent(QCloseEvent *event)
{
    if (m_fullView)
        event->ignore();
    else
        event->accept();
}

void ViewExpWidget::on_actionExport_triggered()
{
    saveAs();
}

void ViewExpWidget::on_FullViewButton_clicked()
{
    if (m_fullView)
        leaveFullView();
    else
        enterFullView();
}

void ViewExpWidget::enterFullView()
{
    // Full view swaps the viewer out of its splitter; a host that is no splitter has none.
    auto *splitter = qobject_cast<QSplitter *>(parentWidget());
    if (!splitter)
        return;
    ui->FullViewButton->setText(tr("Back"));
    ui->FullViewButton->setIcon(QIcon(FullScreenExitIcon));
    if (auto *toolBar = qobject_cast<QToolBar *>(m_toolBar)) {
        auto *headline = new QLabel(QStringLiteral("  ") + m_document->scanLabel(), this);
        headline->setTextFormat(Qt::PlainText);
        headline->setProperty("class", QStringLiteral("headline"));
        m_headlineAction = toolBar->addWidget(headline);
        auto *spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_spacerAction = toolBar->addWidget(spacer);
        const int height = ui->FullViewButton->height();
        auto *logo = new QLabel(this);
        showToolBarLogo(logo, qMax(1, height - 4));
        logo->setMaximumHeight(height);
        logo->setMargin(2);
        m_logoAction = toolBar->addWidget(logo);
        toolBar->installEventFilter(this);
        fitFullViewHeadline();
    }

    m_formerParent = splitter;
    m_splitterIndex = splitter->indexOf(this);
    auto *placeholder = new QWidget;
    splitter->replaceWidget(m_splitterIndex, placeholder); // takes this viewer out, without parent
    m_placeholder = placeholder;
    // A finger or a chart opened from here belongs where the viewer came from (the account's
    // windows close with it), though the viewer is now a window of its own.
    AccountWindows::addDetachedFrom(this, splitter);
    // A splitter that goes away while the viewer is detached takes the viewer with it.
    m_parentGone = connect(splitter, &QObject::destroyed, this, &QObject::deleteLater);
    showFullScreen();
    // Escape leaves full view: the focus has to be inside the viewer for it to count.
    activateWindow();
    setFocus();
    m_fullView = true;
}

void ViewExpWidget::leaveFullView()
{
    disconnect(m_parentGone);
    showNormal();
    if (m_formerParent && m_placeholder) {
        QWidget *placeholder = m_placeholder.data();
        const int index = m_formerParent->indexOf(placeholder);
        m_formerParent->replaceWidget(index >= 0 ? index : m_splitterIndex, this);
        delete placeholder;
    } else {
        // The splitter went away while the viewer was detached: the viewer follows it.
        deleteLater();
    }
    // The button's own text again, as the form gives it.
    ui->FullViewButton->setText(tr("Full screen"));
    ui->FullViewButton->setIcon(QIcon(FullScreenIcon));
    removeFullViewActions();
    m_fullView = false;
}
