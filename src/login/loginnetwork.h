#pragma once

// How the login path reaches the account server without linking its client. The client's side
// installs its hooks when its content source manager is made; the program installs a loader that
// brings that side in (the windows module) the first time the login needs the server. Until then
// the chosen country is kept and handed over at installation. GUI thread only.

#include <QString>

#include <functional>

class ContentSource;
class QObject;

class LoginNetwork
{
public:
    struct Hooks
    {
        // A content source carrying the signed-in login, for the login request.
        std::function<ContentSource *(QObject *parent)> createSource;
        // The login every source puts into its requests from now on.
        std::function<void(const QString &login, const QString &password)> setLoginPass;
        // The server has newer data of this kind ("kvx" scan files, "vantra" partner reports):
        // downloaded copies and the web cache are dropped.
        std::function<void(const QString &kind)> dropCachedData;
        // The country (language code) in the server's addresses.
        std::function<void(const QString &country)> setCountry;
    };

    static void install(const Hooks &hooks);
    // The client's side is gone (released at exit); a later need asks the loader again.
    static void uninstall();
    static bool installed();
    // Called when the hooks are needed and missing; answers whether it could install them.
    static void setLoader(std::function<bool()> loader);

    // Null when the client's side is not there and cannot be loaded.
    static ContentSource *createSource(QObject *parent);
    static void setLoginPass(const QString &login, const QString &password);
    static void dropCachedData(const QString &kind);
    static void setCountry(const QString &country);
    static QString country();

private:
    static bool ensure();
};
