#pragma once

// The real pages the main window shows, fitted to the page interfaces it knows: the comparison
// window, the full-scan tab list of the settings run and the list of recorded videos (FFmpeg
// comes with the program's windows module, after the login dialog).

#include "mainwindowpages.h"

// Fills the factories of pages that exist in this program.
void installPageAdapters(MainWindowPages &pages);
