#pragma once

// Registers the results library's pictures (icons, meridian figures, the loader animation). The
// library is static, so its resource objects are linked only when something calls this.
namespace ResultsResources {
void init();
}
