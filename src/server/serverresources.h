#pragma once

// Registers the icons of the news and sharing windows; safe to call more than once.
void initServerResources();
