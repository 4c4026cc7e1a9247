/*
 * Forwards the login path's calls to hooks kept in one shared state value. Calls that need the
 * server pass through ensure(), which runs the loader when no hooks are installed, and then call a
 * copy of the hook taken out of that state. The country lives in the same state but needs no
 * loader: it is stored at once and passed on as soon as hooks exist.
 */
#include "loginnetwork.h"

#include "installedvalue.h"

namespace {

struct LoginNetworkState
{
    LoginNetwork::Hooks hooks;
    std::function<bool()> loader;
    QString country;
    bool installed = false;
};

using InstalledLoginNetwork = InstalledValue<LoginNetwork, LoginNetworkState>;

} // namespace

void LoginNetwork::install(const Hooks &hooks)
{
    // The hooks are stored before the country is handed over, and the hook is called only after
    // update() has returned.
    InstalledLoginNetwork::update([&hooks](LoginNetworkState &state) {
        state.hooks = hooks;
        state.installed = true;
    });
    const QString country = LoginNetwork::country();
    if (!country.isEmpty() && hooks.setCountry)
        hooks.setCountry(country);
}

void LoginNetwork::uninstall()
{
    // Loader and country stay in place, so ensure() can bring the hooks back and install() can
    // hand the country over again.
    InstalledLoginNetwork::update([](LoginNetworkState &state) {
        state.hooks = Hooks();
        state.installed = false;
    });
}

bool LoginNetwork::installed()
{
    return InstalledLoginNetwork::get().installed;
}

void LoginNetwork::setLoader(std::function<bool()> loader)
{
    InstalledLoginNetwork::update([&loader](LoginNetworkState &state) { state.loader = std::move(loader); });
}

bool LoginNetwork::ensure()
{
    if (installed())
        return true;
    // The loader runs without the lock: it installs the hooks itself.
    const std::function<bool()> loader = InstalledLoginNetwork::get().loader;
    // A loader that returns true without having called install() still counts as a failure.
    return loader && loader() && installed();
}

ContentSource *LoginNetwork::createSource(QObject *parent)
{
    if (!ensure())
        return nullptr;
    const auto create = InstalledLoginNetwork::get().hooks.createSource;
    return create ? create(parent) : nullptr;
}

void LoginNetwork::setLoginPass(const QString &login, const QString &password)
{
    if (!ensure())
        return;
    const auto set = InstalledLoginNetwork::get().hooks.setLoginPass;
    if (set)
        set(login, password);
}

void LoginNetwork::dropCachedData(const QString &kind)
{
    if (!ensure())
        return;
    const auto drop = InstalledLoginNetwork::get().hooks.dropCachedData;
    if (drop)
        drop(kind);
}

void LoginNetwork::setCountry(const QString &country)
{
    // Kept for a client's side installed later; nothing is loaded for it.
    InstalledLoginNetwork::update([&country](LoginNetworkState &state) { state.country = country; });
    const LoginNetworkState state = InstalledLoginNetwork::get();
    if (state.installed && state.hooks.setCountry)
        state.hooks.setCountry(country);
}

QString LoginNetwork::country()
{
    return InstalledLoginNetwork::get().country;
}
