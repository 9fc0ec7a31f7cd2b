/*
 * Maps the two product types to their texts by adding a fixed offset to the type, so each 62B text
 * must sit one id above its 62A text.
 */
#include "ProductNames.h"

#include "RadioImage.h"
#include "Strings.h"

namespace {

// Type 4 plus 122 gives id 126, "62A"; type 5 gives 127, "62B".
constexpr int kPrefixIdOffset = StringId::ProductPrefix62A - kProductType62A;         // 122
// Type 4 plus 118 gives id 122, "default62A.vlm".
constexpr int kDefaultFileIdOffset = StringId::DefaultFileName62A - kProductType62A;  // 118

bool IsProductType(int productType)
{
    return productType == kProductType62A || productType == kProductType62B;
}

}  // namespace

QString ProductPrefix(int productType)
{
    return IsProductType(productType) ? LoadTarnString(productType + kPrefixIdOffset) : QString();
}

QString DefaultFileNameOf(int productType)
{
    return IsProductType(productType) ? LoadTarnString(productType + kDefaultFileIdOffset) : QString();
}

QString UploadPseudoName(int productType)
{
    return IsProductType(productType) ? FormatTarnString(StringId::UploadPseudoName, ProductPrefix(productType))
                                      : QString();
}
