#pragma once

// Registers the program's pictures and icons. The resources sit in a static library, whose
// registration the linker would drop unless something calls it; safe to call more than once.
void InitAppResources();
