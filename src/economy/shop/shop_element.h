#pragma once

#include <vector>

#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::HyperCasualSetup::UI::FlatShop {

/// One entry of the flat shop, made from the menu's template number `Id`. It may hold lists of nested entries.
class ShopElement : public Korvel::UI::UIItem {
public:
    static void Describe(Fields<ShopElement>& fields);

    /// The `i`-th nested list, if there is one.
    bool TryGetCollection(int i, Korvel::UI::UICollection<ShopElement>*& collection);

    int Id = 0;
    std::vector<Korvel::UI::UICollection<ShopElement>> collections;
};

}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
