#pragma once

#include "RadioImage.h"

// The image a new document starts from when no default settings file exists: one per product
// type (4 SV62A, 5 SV62B); null for any other type.
const RadioImage* BuiltInDefaultImage(int productType);
