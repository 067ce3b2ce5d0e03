#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "idle/stacks/base_item_stack.h"
#include "idle/units/i_unit.h"
#include "level/model/component_extension.h"

namespace Korvel::IdleGame {
class AClickable;
class OnClickUpgrader;
class WalletComponent;
}  // namespace Korvel::IdleGame

// The game code of the idle sample: what the kit leaves to a game.
namespace Korvel::Samples {

/// Walks its object round a loop of points, local to its parent, and waits a while at each.
class Patrol final : public Behaviour {
public:
    static void Describe(Fields<Patrol>& fields);

    std::vector<Vector3> points;
    float speed = 3;    ///< Units per second.
    float pause = 1.5;  ///< Seconds at each point.

protected:
    void OnFrame() override;

private:
    std::size_t _next = 0;
    float _waited = 0;
};

/// Makes the wallet on its object the player's purse, the level's main wallet; a first visit starts it with a gift.
class Purse final : public Component, public Core::Components::IComponentExtension {
public:
    static constexpr std::string_view c_giftKey = "idle_sample_gift";

    static void Describe(Fields<Purse>& fields);
    void Start(const InitArgs& args) override;

    int startingCoins = 0;
};

/// Makes an item into its stack every `interval` seconds while there is room.
class ItemSource final : public Behaviour {
public:
    static void Describe(Fields<ItemSource>& fields);

    Ref<IdleGame::BaseItemStack> stack;
    Ref<IdleGame::Item> item;
    float interval = 1;

protected:
    void OnFrame() override;

private:
    float _elapsed = 0;
};

/// Shows its object only while its unit stands at its rank.
class RankModel final : public Component, public IdleGame::IUnitRank {
public:
    static void Describe(Fields<RankModel>&) {}
    void Start(const Core::InitArgs& args) override;
    void OnRankEnable(IdleGame::IUnit& unit, int rank) override;
    void OnRankDisable() override;
};

/// Walks a customer along its planned path, and at its shop's counter buys an item from the shelf for `price` coins.
class Shopper final : public Behaviour {
public:
    static void Describe(Fields<Shopper>& fields);

    float speed = 2;
    int price = 5;
    int bought = 0;  ///< Items bought in all its visits.

protected:
    void OnEnable() override { _lastIndex = 0; }
    void OnFrame() override;

private:
    void Buy();

    int _lastIndex = 0;
};

/// Shakes a price from side to side when its upgrader is tapped without the coins to pay it, so that the tap is seen
/// to have been heard.
class PriceShake final : public Behaviour {
public:
    static void Describe(Fields<PriceShake>& fields);

    Ref<IdleGame::OnClickUpgrader> upgrader;
    Ref<Transform> price;
    float duration = 0.4f;  ///< Seconds.
    float distance = 0.2f;  ///< Of the widest swing, in the price's parent's units.
    float swings = 4;       ///< Back and forth, in all.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Tapped(IdleGame::AClickable& clicked);

    float _left = 0;  ///< Seconds of shaking to go.
    Vector3 _rest;    ///< Where the price stands when still.
};

}  // namespace Korvel::Samples
