#pragma once

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "engine/core/value.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::Payment {

/// One way of paying. With an amount it makes a price.
class APaymentModule : public Asset {
public:
    /// Gets whether the price was paid.
    using SpendCallback = Callback<void(bool)>;

    // Hints on how an authoring tool should show the amount.
    virtual bool DrawCostWithCustomPropertyAttribute() const { return false; }
    virtual Value CustomPropertyAttribute() const { return {}; }

    virtual bool HasEnoughCurrency(AGameContext& gameContext, int amount) const = 0;
    /// Calls back at a later tick of the context, paused or not. Unless it is free, an amount of 0 or less throws.
    /// `source` tells analytics what was bought.
    virtual void SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                               const std::string& source = {}) = 0;

    /// Draws a price on a button. The image is hidden when there is no icon.
    virtual void FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& text, int cost) const = 0;
    virtual Ref<Sprite> GetIcon() const = 0;
    virtual std::string GetCostText(int cost) const = 0;

    /// With no `formatText`, the text is the bare cost.
    static void FormatUI(const Ref<UI::Text>& text, int cost, const Ref<UI::Image>& image, const Ref<Sprite>& icon,
                         const std::string& formatText);
    /// Gives `callback` the result at the context's next tick.
    static void ReportLater(AGameContext& gameContext, SpendCallback callback, bool paid);

protected:
    static void RequirePositive(int amount);
};

/// A price.
struct ContentCost {
    static void Describe(Fields<ContentCost>& fields);

    Ref<APaymentModule> paymentModule;
    int cost = 0;
};

}  // namespace Korvel::HyperCasualSetup::Payment
