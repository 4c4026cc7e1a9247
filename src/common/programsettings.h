#pragma once

// The program's settings file as the Qt-Core helpers of this layer reach it. The device layer,
// which knows the file the program chose, installs its access when it is linked in; a process
// without it (the stand-in server) gets QSettings' default store of the application.
// Thread-safe as far as the installed access is.

#include <functional>

class QSettings;

namespace ProgramSettings {

using Use = std::function<void(QSettings &)>;
using Access = std::function<void(const Use &)>;

// Null restores the default store.
void setAccess(Access access);
// Runs use on the program's settings; use must not call back into the access's owner.
void with(const Use &use);

} // namespace ProgramSettings
