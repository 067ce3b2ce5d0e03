/*
 * Turns amounts into popup texts, and handles money that enters two kinds of trigger volume.
 * `PlayAnimation` picks a slot by index and either adds to the popup current there or spawns a new
 * one, with `PopupText` forming the figure. The two trigger lines look up the `Money` that a
 * touching collider belongs to, then collect it or let it fall.
 */
#include "game/shooter/money/character_money_visualizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "game/shooter/money/money.h"

namespace Korvel::Farlisk {

void MoneyItem::Describe(Fields<MoneyItem>& fields) {
    fields.Base<Pelgast::AnimatorReusable>()
        .Add("text", &MoneyItem::text)
        .Add("postFix", &MoneyItem::postFix)
        .Add("prefix", &MoneyItem::prefix)
        .Add("mergeWhileShown", &MoneyItem::mergeWhileShown)
        .Add("maxShown", &MoneyItem::maxShown);
}

void MoneyItem::Show(float amount, bool useMoney) {
    // The capped figure is the one remembered: with a `maxShown` of 100, 90 and then 30 more reads
    // 100, and the 20 above it is dropped.
    _amount = maxShown > 0 ? std::min(amount, maxShown) : amount;
    if (text) text->SetText(CharacterMoneyVisualizer::PopupText(prefix, postFix, _amount, useMoney));
}

void MoneyItem::Add(float amount, bool useMoney) {
    Show(_amount + amount, useMoney);
    PlayAnim(startAnims);
}

void CharacterMoneyVisualizer::Describe(Fields<CharacterMoneyVisualizer>& fields) {
    fields.Add("effectAnchors", &CharacterMoneyVisualizer::effectAnchors)
        .Add("effectRes", &CharacterMoneyVisualizer::effectRes);
}

bool CharacterMoneyVisualizer::IsThisInteger(float value) {
    // Relative, since an income multiplier summed from many small steps leaves a large amount just off the whole.
    return std::abs(value - std::round(value)) < std::max(1e-5f, 1e-5f * std::abs(value));
}

std::string CharacterMoneyVisualizer::PopupText(const std::string& prefix, const std::string& postFix, float amount,
                                                bool useMoney) {
    const bool integer = IsThisInteger(amount);
    const std::string rounded = TextFormat::Number(std::round(amount), "0");
    // Only a whole amount without money loses the postfix: 3 reads "+3", but 2.5 keeps it and
    // reads "+2.5$" even when `useMoney` is false.
    if (!useMoney && integer) return prefix + rounded;
    return prefix + (integer ? rounded : TextFormat::Number(amount, "0.0")) + postFix;
}

void CharacterMoneyVisualizer::PlayAnimation(int index, float amount, bool useMoney) {
    if (index < 0 || index >= static_cast<int>(effectRes.size())) return;
    if (const auto shown = effectRes[index].CurrentItem().As<MoneyItem>(); shown && shown->mergeWhileShown) {
        shown->Add(amount, useMoney);
        return;
    }
    const Ref<AReusableItem> spawned = effectRes[index].SpawnItem({}, GetTransform());
    if (!spawned) return;
    // The anchor list may be shorter than the effect list or hold empty entries; such a popup
    // keeps the position it was spawned with.
    if (index < static_cast<int>(effectAnchors.size()) && effectAnchors[index]) {
        spawned->GetTransform().SetLocalPosition(effectAnchors[index]->LocalPosition());
    }
    if (const auto item = spawned.As<MoneyItem>()) item->Show(amount, useMoney);
}

namespace {

void RemoveLooks(Component& volume) {
    // Only the renderer is destroyed, so the object and its collider stay and go on reporting
    // touches.
    if (const auto renderer = volume.GetComponent<Renderer>()) Destroy(Ref<Object>(renderer.Get()));
}

}  // namespace

void CollectibleAcquiredLine::OnCreate() {
    RemoveLooks(*this);
}

void CollectibleAcquiredLine::OnTriggerBegan(Collider& other) {
    if (!other.GetSceneObject().HasTag(Money::c_tag)) return;
    Log::Info("ACQUIREDLINE");
    // Looked up through the parents, since the tagged collider may sit below the object that holds
    // the `Money`.
    if (const auto money = other.GetComponentInParent<Money>()) money->Collect();
}

void CollectibleFallTrigger::OnCreate() {
    RemoveLooks(*this);
}

void CollectibleFallTrigger::OnTriggerBegan(Collider& other) {
    if (!other.GetSceneObject().HasTag(Money::c_tag)) return;
    Log::Info("ACQUIRED LINE");
    if (const auto money = other.GetComponentInParent<Money>()) money->LevelEndFall();
}

}  // namespace Korvel::Farlisk
