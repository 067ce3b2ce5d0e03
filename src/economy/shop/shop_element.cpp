/*
 * Describes a shop entry's fields and gives bounds-checked access to its nested lists.
 */
#include "economy/shop/shop_element.h"

namespace Korvel::HyperCasualSetup::UI::FlatShop {

void ShopElement::Describe(Fields<ShopElement>& fields) {
    fields.Base<UIItem>().Add("collections", &ShopElement::collections);
}

bool ShopElement::TryGetCollection(int i, Korvel::UI::UICollection<ShopElement>*& collection) {
    // With two lists, 0 and 1 succeed, while -1 and 2 yield null. The pointer is into the vector,
    // so resizing it can invalidate the pointer.
    collection = i >= 0 && i < std::ssize(collections) ? &collections[i] : nullptr;
    return collection != nullptr;
}

}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
