#pragma once

// Plugs the device layer into the running program: its log lines and diagnostic pictures go to
// the program log, its settings to the program's settings file, the relay transport and the
// relay's device-side peer get the relay address and the signed-in account. Call install() once
// on the GUI thread after the settings are loaded (the start-up's content-source step); the relay
// details follow later sign-ins by themselves.

class DeviceLink
{
public:
    static void install();
    // At log-out: until the next sign-in nobody is signed in, so the relay connection made for the
    // account signed out is closed (its device list and a device opened over it go with it) and
    // none is made; the device-side peer gets no relay address either, closes the connection it
    // offers this computer's device on, and offers it again once the server has accepted the next
    // sign-in, for that account.
    static void signOut();
    // Back to the device layer's own defaults (tests, shutdown).
    static void uninstall();
};
