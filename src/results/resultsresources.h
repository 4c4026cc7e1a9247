#pragma once

// Registers the results library's pictures (icons, meridian figures) and those of the report
// editing side it shows (the waiting animation). The libraries are static, so their resource
// objects are linked only when something calls this.
namespace ResultsResources {
void init();
}
