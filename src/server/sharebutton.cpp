/*
 * Offers the share targets in a menu and runs the chosen one. All the actions lead to one slot,
 * which tells them apart by the ShareType stored in each, asks the owner for its content at that
 * moment, and lets a short-lived ShareHelper do the blocking upload.
 */
#include "sharebutton.h"

#include "overlaywidget.h"
#include "programcolors.h"
#include "serverresources.h"
#include "sharehelper.h"
#include "utilsgui.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <memory>

ShareButton::ShareButton(QWidget *parent, const ContentFunction &contentFunction)
    : QToolButton(parent)
    , m_contentFunction(contentFunction)
{
    initServerResources();
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIcon(QIcon(QStringLiteral(":/images/icons/share-variant.svg")));
    setIconSize(QSize(24, 24));
    setToolTip(tr("Share picture"));

    auto *menu = new QMenu(this);
    const struct
    {
        const char *icon;
        QString text;
        ShareHelper::ShareType type;
    } entries[] = {
        { ":/images/icons/facebook.svg", QStringLiteral("Facebook"), ShareHelper::FACEBOOK_SHARE },
        { ":/images/icons/twitter.svg", QStringLiteral("Twitter"), ShareHelper::TWITTER_SHARE },
        { ":/images/icons/telegram.svg", QStringLiteral("Telegram"), ShareHelper::TELEGRAM_SHARE },
        { ":/images/icons/link.svg", tr("Link"), ShareHelper::LINK_SHARE },
    };
    for (const auto &entry : entries) {
        QAction *action = menu->addAction(QIcon(QLatin1String(entry.icon)), entry.text);
        // The type itself is stored, not the entry's position: the enum has a gap, so the fourth
        // entry carries 4 and not 3.
        action->setData(int(entry.type));
        connect(action, &QAction::triggered, this, &ShareButton::share);
    }
    setMenu(menu);
}

void ShareButton::share()
{
    // sender() is set only while a signal runs this slot; a direct call ends here.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !m_contentFunction)
        return;
    const auto shareType = ShareHelper::ShareType(action->data().toInt());
    QString title;
    QString content;
    QString type;
    m_contentFunction(title, content, type);

    // The upload runs a nested event loop, in which the window may go and take the overlay with
    // it. The pointer is then null, and deleting null does nothing.
    QPointer<OverlayWidget> overlay;
    if (parentWidget()) {
        if (QWidget *window = getTopParentWindow(this)) {
            overlay = new OverlayWidget(window);
            overlay->setAlpha(196);
            overlay->setBgColor(ProgramColors::POffWhite);
            overlay->setIcon(QIcon(QStringLiteral(":/images/icons/cloud-upload.svg")));
            overlay->setMouseEvents(true);
            overlay->show();
        }
    }
    {
        auto helper = std::make_unique<ShareHelper>(this);
        // The overlay stays up until this returns, so also behind an error message or the link
        // dialog.
        helper->share(title, content, type, shareType);
    }
    delete overlay.data();
}
