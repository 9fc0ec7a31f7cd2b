#pragma once

#include <QString>

// Texts that follow from a product type (4 SV62A, 5 SV62B): "62A", "default62A.vlm",
// "<Upload-62A>". Any other type gives empty texts.
QString ProductPrefix(int productType);
QString DefaultFileNameOf(int productType);
QString UploadPseudoName(int productType);
