#pragma once

// Registers every built-in resource file; safe to call more than once.
void lumetraInitResources();
