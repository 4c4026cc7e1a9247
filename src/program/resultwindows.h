#pragma once

// The result windows of the scan kinds that have a window of their own, registered on the
// viewer's default window factory, and the finger-parameter export dialog the finger windows ask
// before an export. Called once at start-up, before the first viewer is made. GUI thread only.

void installResultWindows();
