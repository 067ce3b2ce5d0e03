/*
 * Small components for an idle game's scene, which meet in its stacks and its main wallet.
 * `ItemSource` takes items from the level's pool into a stack, and `Shopper` takes one off a
 * shelf, hands it back to the pool and pays the main wallet. That wallet is the one `Purse`
 * registers when it starts, so a purchase before then brings in no coins. The others move or show
 * scene objects: a patrol, a model for a rank and a price that shakes when a tap can't be paid.
 */
#include "samples/idle_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_mesh_agent.h"
#include "frame/context/a_game_context.h"
#include "frame/levels/base_level_player.h"
#include "frame/wallet/ui_money_extension.h"
#include "frame/wallet/wallet_component.h"
#include "idle/customers/base_ai.h"
#include "idle/customers/shop_spawner_component.h"
#include "idle/stacks/item_pool.h"
#include "idle/upgraders/on_click_upgrader.h"

namespace Korvel::Samples {

void Patrol::Describe(Fields<Patrol>& fields) {
    fields.Add("points", &Patrol::points).Add("speed", &Patrol::speed).Add("pause", &Patrol::pause);
}

void Patrol::OnFrame() {
    if (points.empty()) return;
    Transform& own = GetTransform();
    // The modulo keeps the index valid should `points` have become shorter since `_next` was set.
    const Vector3 target = points[_next % points.size()];
    const Vector3 toTarget = target - own.LocalPosition();
    const float step = speed * Time::Delta();
    // At speed 3 a frame of 0.02 s covers 0.06; a remainder no longer than that is closed by
    // setting the point itself, so the object neither overshoots nor jitters around it.
    if (toTarget.Magnitude() > step) {
        own.SetLocalPosition(own.LocalPosition() + toTarget.Normalized() * step);
        return;
    }
    own.SetLocalPosition(target);
    // The frame of arrival counts towards the pause already. While waiting, the distance left is
    // zero, so each frame comes back here until the pause is over.
    _waited += Time::Delta();
    if (_waited < pause) return;
    _waited = 0;
    _next = (_next + 1) % points.size();
}

void Purse::Describe(Fields<Purse>& fields) {
    fields.Add("startingCoins", &Purse::startingCoins);
}

void Purse::Start(const InitArgs& args) {
    auto& player = dynamic_cast<HyperCasualSetup::BaseLevelPlayer&>(*args.player);
    IdleGame::WalletComponent& wallet = *GetComponent<IdleGame::WalletComponent>();
    const auto context = player.Context();
    auto& progress = context->GameProgressValue();
    // The saved flag is set along with the gift, so later starts skip it. A wallet that isn't
    // persistent gets no gift and leaves the flag alone.
    if (wallet.persistent && !progress.GetBool(std::string(c_giftKey))) {
        progress.SetBool(std::string(c_giftKey), true);
        wallet.EnsureInitialization().Change({0, startingCoins}, "Gift");
    }
    IdleGame::UI::UIMoneyExtension::SetMainWallet(player, wallet.EnsureInitialization());
}

void ItemSource::Describe(Fields<ItemSource>& fields) {
    fields.Add("stack", &ItemSource::stack).Add("item", &ItemSource::item).Add("interval", &ItemSource::interval);
}

void ItemSource::OnFrame() {
    _elapsed += Time::Delta();
    // Time goes on adding up while the stack or its level player isn't there yet, so a long wait
    // yields an item on the first frame that both are.
    if (_elapsed < interval || !stack || !stack->LevelPlayer || !item) return;
    // Reset before the check for room: a full stack is tried again only after another whole
    // interval.
    _elapsed = 0;
    if (stack->ItemCount() >= stack->maxCount) return;
    IdleGame::ItemPool& pool = IdleGame::ItemPool::Get(*stack->LevelPlayer);
    IdleGame::Item& made = pool.SpawnItem(item, stack->GetTransform(), {});
    // An item the stack refuses goes back to the pool, or it would stay in the scene belonging to
    // no stack.
    if (!stack->AddItem(made)) pool.Recycle(made);
}

void RankModel::Start(const Core::InitArgs& /*args*/) {
    // Hidden until the unit reports the rank; a rank enabled before this start would be hidden
    // again by it.
    GetSceneObject().SetActive(false);
}

void RankModel::OnRankEnable(IdleGame::IUnit& /*unit*/, int /*rank*/) {
    GetSceneObject().SetActive(true);
}

void RankModel::OnRankDisable() {
    GetSceneObject().SetActive(false);
}

void Shopper::Describe(Fields<Shopper>& fields) {
    fields.Add("speed", &Shopper::speed).Add("price", &Shopper::price);
}

void Shopper::OnFrame() {
    const Ref<IdleGame::AI::BaseAI> customer = GetComponent<IdleGame::AI::BaseAI>();
    if (!customer || !customer->Target()) return;
    // Touching the counter sends a customer on: that is where it has bought.
    if (customer->currentTargetIndex() == 1 && _lastIndex == 0) Buy();
    // Remembering the index makes the step from 0 to 1 count once, so a customer who stays at 1
    // buys a single item.
    _lastIndex = customer->currentTargetIndex();

    Transform& own = GetTransform();
    // The target itself is the goal when the path is empty or all its corners lie within 0.1.
    Vector3 goal = customer->Target()->Position();
    for (const Vector3& corner : customer->Path()) {
        if (Vector3::Distance(corner, own.Position()) > 0.1f) {
            goal = corner;
            break;
        }
    }
    // Walking stays level: the goal takes the object's own height, whatever the height of the
    // corner.
    goal.y = own.Position().y;
    const Vector3 toGoal = goal - own.Position();
    const float step = speed * Time::Delta();
    own.SetPosition(toGoal.Magnitude() > step ? own.Position() + toGoal.Normalized() * step : goal);
}

void Shopper::Buy() {
    const Ref<IdleGame::AI::BaseAI> customer = GetComponent<IdleGame::AI::BaseAI>();
    const Ref<IdleGame::ShopSpawnerData> shop = customer->TargetShop();
    const Ref<Transform> shelfAt = shop ? shop->GetRandomStack() : nullptr;
    const Ref<IdleGame::BaseItemStack> shelf = shelfAt ? shelfAt->GetComponent<IdleGame::BaseItemStack>() : nullptr;
    // The test for an empty shelf also keeps the index below from becoming -1.
    if (!shelf || shelf->ItemCount() == 0 || !shelf->LevelPlayer) return;
    IdleGame::Item& item = *shelf->Items()[shelf->Items().IndexToKey(shelf->ItemCount() - 1)];
    // Off the shelf first, then to the pool, so that the shelf no longer holds an item the pool
    // may hand out again.
    shelf->RemoveItem(item);
    IdleGame::ItemPool::Get(*shelf->LevelPlayer).Recycle(item);
    Ref<IdleGame::WalletComponent> purse;
    if (IdleGame::UI::UIMoneyExtension::TryGetMainWallet(*shelf->LevelPlayer, purse)) purse->Change({0, price}, "Shop");
    ++bought;
}

void PriceShake::Describe(Fields<PriceShake>& fields) {
    fields.Add("upgrader", &PriceShake::upgrader)
        .Add("price", &PriceShake::price)
        .Add("duration", &PriceShake::duration)
        .Add("distance", &PriceShake::distance)
        .Add("swings", &PriceShake::swings);
}

void PriceShake::OnStart() {
    // The upgrader has one tap callback, free for game code; one set already is left alone.
    if (upgrader && !upgrader->onClick) upgrader->onClick = Bind(this, &PriceShake::Tapped);
    if (price) _rest = price->LocalPosition();
}

void PriceShake::Tapped(IdleGame::AClickable&) {
    // The upgrader hears the tap before it tries to pay, and knows already whether the wallet covers the price.
    if (!price || upgrader->HasEnoughMoney()) return;
    _left = duration;
}

void PriceShake::OnFrame() {
    if (_left <= 0 || !price) return;
    // Stopping at exactly 0 makes the last frame's `done` 1, which cancels the swing and leaves
    // the price on `_rest`.
    _left = std::max(_left - Time::Delta(), 0.0f);
    const float done = duration > 0 ? 1 - _left / duration : 1;
    // Each swing is half a sine wave, fading as time runs out. With the defaults and 0.35 s left,
    // `done` is 0.125, the sine is at its peak of 1 and the offset is 0.2 * 0.875 = 0.175.
    const float swing = std::sin(done * swings * Math::Pi) * distance * (1 - done);
    price->SetLocalPosition(_rest + Vector3(swing, 0, 0));
}

}  // namespace Korvel::Samples
