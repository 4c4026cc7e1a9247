#pragma once

// The real pages the main window shows, fitted to the page interfaces it knows: the recorded
// videos and the comparison window.

#include "mainwindowpages.h"

// Fills the factories of pages that exist in this program.
void installPageAdapters(MainWindowPages &pages);
