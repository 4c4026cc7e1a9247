#pragma once

// Registers this library's resources (the edition table, the icons of the news and sharing
// windows); safe to call more than once and from any thread.
void initServerResources();
