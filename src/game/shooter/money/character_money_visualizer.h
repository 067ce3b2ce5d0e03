#pragma once

#include <vector>

#include "engine/physics3d/contact_handlers.h"
#include "foundation/reuse/reusable_reference.h"
#include "game/runner/basic/animator_reusable.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Farlisk {

/// A money popup: an animated text such as "+7$".
class MoneyItem final : public Pelgast::AnimatorReusable {
public:
    static void Describe(Fields<MoneyItem>& fields);

    /// Shows `amount`, or `maxShown` where that is less, in the text, and remembers it for `Add`.
    void Show(float amount, bool useMoney);
    /// Takes one more amount into the shown one and plays the popup again from its start.
    void Add(float amount, bool useMoney);

    Ref<UI::Text> text;
    std::string postFix = "$";
    std::string prefix = "+";
    /// While it shows, the next amount of its kind adds to its figure instead of raising a popup of its own, so that a
    /// run of coins reads as one growing sum rather than a pile of texts.
    bool mergeWhileShown = false;
    /// The most its figure reads, however much is added to it; none at 0. A figure of what fills a bar stops at the
    /// bar's whole, so that it never reads as more than full.
    float maxShown = 0;

private:
    float _amount = 0;
};

/// Shows money popups over the player: kind 0 for collected money, kind 1 for factory power.
class CharacterMoneyVisualizer final : public Component {
public:
    enum Kind { CollectedMoney = 0, FactoryPower = 1 };

    static void Describe(Fields<CharacterMoneyVisualizer>& fields);

    /// Whole amounts read "+7$", or "+3" when no money changes hands; others carry one decimal, "+2.5$".
    void PlayAnimation(int index, float amount, bool useMoney);
    static bool IsThisInteger(float value);
    /// The text of a popup with these affixes.
    static std::string PopupText(const std::string& prefix, const std::string& postFix, float amount, bool useMoney);

    std::vector<Ref<Transform>> effectAnchors;
    std::vector<ReusableReference> effectRes;
};

/// An invisible line that collects the money crossing it.
class CollectibleAcquiredLine final : public Component, public ITriggerHandler {
public:
    static void Describe(Fields<CollectibleAcquiredLine>&) {}
    void OnTriggerBegan(Collider& other) override;

protected:
    void OnCreate() override;
};

/// An invisible line past which level-end money falls off the road.
class CollectibleFallTrigger final : public Component, public ITriggerHandler {
public:
    static void Describe(Fields<CollectibleFallTrigger>&) {}
    void OnTriggerBegan(Collider& other) override;

protected:
    void OnCreate() override;
};

}  // namespace Korvel::Farlisk
