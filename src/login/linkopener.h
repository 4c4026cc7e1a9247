#pragma once

// Opens outside links (feed items, share pages, links the server hands out) in the default
// browser, but only for http, https and mailto: any other scheme is logged and ignored, so a
// reply can never make the program open a local file or run a handler. Tests replace the opener
// so that no browser starts and every opened address can be checked. GUI thread only.

#include <QUrl>

#include <functional>

class QWidget;

class LinkOpener
{
public:
    using Opener = std::function<bool(const QUrl &)>;

    static bool isAllowed(const QUrl &url);
    // False when the link was refused or could not be opened.
    static bool open(const QUrl &url);
    // The same for a link the user asked for: when no browser can be started, the user is told
    // the address to open by hand (through the dialog seam). A refused link is only logged.
    static bool openForUser(QWidget *parent, const QUrl &url);
    // The message for an address no browser could open: rich text with the address escaped.
    static QString notOpenedMessage(const QUrl &url);
    // Replaces the opener (null restores the desktop's); returns the previous one.
    static Opener setOpener(Opener opener);
};
