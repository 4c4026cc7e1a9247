#pragma once

// Registers the icons and the waiting animation of the report editing side (a static library's
// resources are not registered by themselves). Safe to call any number of times.
void initReportEditorResources();
