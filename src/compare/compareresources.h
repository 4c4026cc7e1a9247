#pragma once

// Registers the icons of the comparison and monitoring windows; safe to call more than once.
void ensureCompareResources();
