#pragma once

// Registers the icons of the list views; safe to call more than once.
void initListResources();
