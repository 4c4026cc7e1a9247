#pragma once

// Registers the charts library's pictures. The library is static, so its resource object is linked
// only when something calls this; every chart that draws our pictures does so before painting.
void ensureChartsResources();
