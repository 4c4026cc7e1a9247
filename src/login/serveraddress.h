#pragma once

// Where the account server is, from the settings alone. Its address (scheme, host, port) is
// "server/address", by default the local stand-in or $LUMETRA_SERVER; the country "ru" may name
// its own one in "server/address_ru" (the exact code: letter case counts). Plain http stays only
// for a loopback host or when "server/allowInsecure" is set; anything else is moved to https. The
// relay's port is "server/relayPort", by default 8080 or, for the server $LUMETRA_SERVER names,
// $LUMETRA_RELAY_PORT.
//
// Core only, no network library: the login dialog needs the account pages' addresses before the
// server's client is loaded, and that client derives its own addresses from the same answer.

#include <QString>
#include <QUrl>

class ServerAddress
{
public:
    // The address used when the setting holds none that can be used.
    static QString defaultAddress();
    // The address a setting text stands for after the scheme rules: scheme, host and port only;
    // invalid for unusable text.
    static QUrl normalized(const QString &text, bool allowInsecure);
    // "localhost" or a loopback address literal in any of its spellings.
    static bool isLoopbackHost(const QString &host);
    // The server the given country code uses.
    static QUrl forCountry(const QString &code);
    // The relay port of that server: "server/relayPort"; without it, $LUMETRA_RELAY_PORT when the
    // server is the one $LUMETRA_SERVER names (scripts/run hands over both of the stand-in it
    // uses), else 8080.
    static int relayPort(const QUrl &server);
    // A path on that server ("/account/") as the full address; other text is returned unchanged.
    static QString onServer(const QString &path, const QString &code);
};
