#pragma once

#include <string>
#include <vector>

#include "frame/items/item_cluster.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::IdleGame::UI {

/// Price rows: in each, text 0 is the amount and image 0 the currency's icon.
class MultipleCostPanel : public Korvel::UI::UICollection<Korvel::UI::UIItem> {
public:
    using ItemCluster = HyperCasualSetup::ItemCluster;

    /// Writes large amounts short, as "1.5K".
    struct FormatModule {
        static void Describe(Fields<FormatModule>& fields);

        std::string Format(float cost) const;

        bool enable = false;
        std::vector<std::string> TousandShorts{"K", "M", "B", "T", "Q"};
        int decimalCount = 0;
    };

    static void Describe(Fields<MultipleCostPanel>& fields);

    /// With nothing to show, a row "0" of `defaultItem`, or no row when that is negative.
    void UpdateCost(const ItemCluster& cost, int defaultItem);
    void UpdateCost(const Ref<HyperCasualSetup::ItemSet>& currencies,
                    const std::vector<ItemCluster::ItemContent>& items, int defaultItem);
    std::string FormatCurrency(int cost) const;

    FormatModule formatModule;
    std::string currencyFormat;  ///< With `{0}` for the amount; empty writes the bare number.

private:
    void ShowRow(int index, const Ref<HyperCasualSetup::ItemSet>& currencies, int id, const std::string& text);
};

}  // namespace Korvel::IdleGame::UI
