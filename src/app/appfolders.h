#pragma once

// Where the program keeps its files. Every returned folder ends with a separator.
// The per-user data folder is QStandardPaths::AppDataLocation (organisation and application
// "Lumetra", set by AppEngine::init); every subsystem gets its subfolder through
// checkLocalDirectory().

#include <QString>

// The folder of the executable.
QString getExeFilePath();
// The shared resources folder of an installed program, "<prefix>/share/lumetra/" (the executable
// lives in "<prefix>/bin" or a build folder beside it); with sub, that subfolder. Not created.
QString getResourcesDir(const QString &sub = QString());
// The per-user data folder; not created here.
QString getDataStorageDir();
// getDataStorageDir() + "config.ini".
QString getSettingsFileName();
// Creates the folder with all missing parents when it does not exist.
void makeDirectory(const QString &path);
// getDataStorageDir() + name + separator, created when missing.
QString checkLocalDirectory(const QString &name);

// A size text with a unit: Bytes up to 10240, then KB, MB and GB from 10 of the unit upward,
// with two decimals in the current default locale.
QString getFileSizeString(qint64 bytes);
