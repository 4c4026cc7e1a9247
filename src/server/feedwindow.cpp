/*
 * Shows the reader's model in a popup list, with an overlay while the feed loads and a button to
 * mark everything read. The window keeps no news state itself: it takes the reader's flags once at
 * construction and then follows their signals. Clicks go back to the reader, whose model changes
 * repaint the list.
 */
#include "feedwindow.h"

#include "feedmodel.h"
#include "feedreader.h"
#include "languagemanager.h"
#include "linkopener.h"
#include "newsfeeddelegate.h"
#include "overlaywidget.h"
#include "programcolors.h"
#include "serverresources.h"
#include "ui_feedwindow.h"
#include "utilsgui.h"

#include <QPainter>

FeedWindow::FeedWindow(FeedReader *reader, QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_ui(std::make_unique<Ui::FeedWindow>())
    , m_reader(reader)
{
    initServerResources();
    m_ui->setupUi(this);
    m_delegate = new NewsFeedDelegate(this);
    m_ui->FeedList->setItemDelegate(m_delegate);
    // Needs the delegate made above, as it sets the locale on it.
    followLanguage();
    m_ui->FeedList->setModel(m_reader->model());
    m_ui->FeedList->viewport()->setCursor(Qt::PointingHandCursor);

    m_overlay = new OverlayWidget(this);
    m_overlay->setAlpha(128);
    m_overlay->setBgColor(ProgramColors::POffWhite);
    m_overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-download.svg")));
    // The signal reports changes only, so the present state is applied by hand; the download may
    // have ended before this window was made.
    m_overlay->setVisible(m_reader->loading());
    connect(m_reader, &FeedReader::loadingChanged, m_overlay,
            [this] { m_overlay->setVisible(m_reader->loading()); });

    m_ui->ReadAllButton->setVisible(m_reader->newItems());
    connect(m_reader, &FeedReader::newItemsChanged, m_ui->ReadAllButton,
            [this] { m_ui->ReadAllButton->setVisible(m_reader->newItems()); });
    connect(m_ui->ReadAllButton, &QToolButton::clicked, this, [this] {
        m_reader->markAllRead();
        close();
    });
    connect(m_ui->CloseButton, &QToolButton::clicked, this, &QWidget::close);
}

FeedWindow::~FeedWindow() = default;

void FeedWindow::on_FeedList_clicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    // The view sits directly on the model, so its row is the model's row, and the link is copied
    // out before the item changes.
    const QString link = index.data(FeedModel::LinkRole).toString();
    m_reader->setRead(index.row());
    LinkOpener::open(QUrl(link));
}

void FeedWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        followLanguage();
    }
}

void FeedWindow::followLanguage()
{
    // The language manager stores the chosen code before Qt delivers the change to the windows.
    m_delegate->setLocale(LanguageManager::chosenLocale());
    // Dates are drawn by the delegate, not stored as texts, so a repaint is enough to show them in
    // the new locale.
    m_ui->FeedList->viewport()->update();
}

void FeedWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawMenuFrame(painter, this);
}
