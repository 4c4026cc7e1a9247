#pragma once

// The real pages the main window shows, fitted to the page interfaces it knows: the comparison
// window and the full-scan tab list of the settings run. The recorded-video list stays the main
// window's own stand-in until the video layer loads on demand (FFmpeg must not load before the
// login dialog).

#include "mainwindowpages.h"

// Fills the factories of pages that exist in this program.
void installPageAdapters(MainWindowPages &pages);
