/*
 * Fills a collection of price rows, one for each currency in a cost, and turns the amounts into
 * text. Both `UpdateCost` overloads end in the one that takes a set and a list, which sizes the
 * collection first and then writes each row through `ShowRow`. Amounts pass through
 * `FormatCurrency`, which picks between short, patterned and bare numbers.
 */
#include "frame/wallet/multiple_cost_panel.h"

#include <cmath>

#include "engine/core/text_format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace Korvel::IdleGame::UI {

void MultipleCostPanel::FormatModule::Describe(Fields<FormatModule>& fields) {
    fields.Add("enable", &FormatModule::enable)
        .Add("TousandShorts", &FormatModule::TousandShorts)
        .Add("decimalCount", &FormatModule::decimalCount);
}

std::string MultipleCostPanel::FormatModule::Format(float cost) const {
    // A `decimalCount` of 2 gives "0.##"; a negative one counts as 0.
    const std::string pattern = "0." + std::string(std::max(decimalCount, 0), '#');
    // Amounts of 0 or less have no digits to count, and so no suffix.
    const double digits = cost > 0 ? std::floor(std::log10(static_cast<double>(cost)) + 1) : 0;
    // Goes from the largest suffix down, since 2500000 also has enough digits for "K". With the
    // default suffixes its 7 digits first exceed a power of 6, which gives 2.5 and "M". 999 has 3
    // digits, not more than 3, and so falls through to the plain number.
    for (int i = static_cast<int>(TousandShorts.size()) - 1; i >= 0; --i) {
        const int power = 3 * (i + 1);
        if (digits > power) return TextFormat::Number(cost / std::pow(10.0, power), pattern) + TousandShorts[i];
    }
    return TextFormat::Number(cost, "#,0");
}

void MultipleCostPanel::Describe(Fields<MultipleCostPanel>& fields) {
    fields.Base<UICollection<Korvel::UI::UIItem>>()
        .Add("formatModule", &MultipleCostPanel::formatModule)
        .Add("currencyFormat", &MultipleCostPanel::currencyFormat);
}

void MultipleCostPanel::UpdateCost(const ItemCluster& cost, int defaultItem) {
    UpdateCost(cost.Set(), cost.Items(), defaultItem);
}

void MultipleCostPanel::UpdateCost(const Ref<HyperCasualSetup::ItemSet>& currencies,
                                   const std::vector<ItemCluster::ItemContent>& items, int defaultItem) {
    if (items.empty()) {
        // Item id 0 is a valid default; only a negative id leaves the panel without rows.
        SetCount(defaultItem < 0 ? 0 : 1);
        if (defaultItem >= 0) ShowRow(0, currencies, defaultItem, "0");
        return;
    }
    // The rows must exist before `ShowRow` indexes them.
    SetCount(static_cast<int>(items.size()));
    for (int row = 0; row < std::ssize(items); ++row) {
        ShowRow(row, currencies, items[row].id, FormatCurrency(items[row].count));
    }
}

void MultipleCostPanel::ShowRow(int index, const Ref<HyperCasualSetup::ItemSet>& currencies, int id,
                                const std::string& text) {
    const Ref<Korvel::UI::UIItem> row = (*this)[index];
    row->SetText(0, text);
    const HyperCasualSetup::CatalogueItem* item = currencies ? currencies->items.TryGetElement(id) : nullptr;
    // Without an item the sprite is cleared, so that a row used before doesn't keep the icon of
    // its last currency.
    if (const Ref<Korvel::UI::Image> icon = row->TryGetImage(0)) icon->sprite = item ? item->sprite : nullptr;
}

std::string MultipleCostPanel::FormatCurrency(int cost) const {
    // The short format wins over `currencyFormat` when both are set.
    if (formatModule.enable) return formatModule.Format(static_cast<float>(cost));
    if (currencyFormat.empty()) return std::to_string(cost);
    return TextFormat::Format(currencyFormat, cost);
}

}  // namespace Korvel::IdleGame::UI
