/*
 * Raises a saved percentage by one step per level session, animates the bar from the old value to
 * the new, and at 100 opens a menu with the prize. Prepare settles the data first; drawing,
 * animation and FinishGift then follow as routines on the host menu. While a gift runs the host
 * isn't interactable; FinishGift frees it after a partial bar, GiftCollected after a full one, and
 * both raise the finished event. The reclaim module reopens a declined prize, which stays in
 * _prize.
 */
#include "economy/gifts/auto_gift_menu.h"

#include <algorithm>

#include "animation/a_animation.h"
#include "animation/animation_state.h"
#include "economy/gifts/prize_display_menu.h"
#include "engine/core/math.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"
#include "frame/items/item_selector.h"

namespace Korvel::HyperCasualSetup::UI {

void ReclaimModule::Describe(Fields<ReclaimModule>& fields) {
    fields.Add("reclaimSpecifics", &ReclaimModule::reclaimSpecifics)
        .Add("defaultSpecifics", &ReclaimModule::defaultSpecifics)
        .Add("reclaimButton", &ReclaimModule::reclaimButton);
}

void ReclaimModule::Prepare(AutoGiftMenu& menu) {
    if (reclaimButton) {
        // Prepare runs for each gift, and handlers left over would open the prize menu several
        // times per click.
        reclaimButton->onClick.Clear();
        reclaimButton->onClick += Bind(&menu, &AutoGiftMenu::OpenGiftCollectMenu);
    }
    SetMode(ReclaimMode::NotReady);
}

void ReclaimModule::SetMode(ReclaimMode mode) {
    if (!reclaimButton) return;
    // Claimed and Unclaimed both count as offered and swap the two object lists alike; the button
    // itself shows for Unclaimed alone.
    const bool offered = mode != ReclaimMode::NotReady;
    for (const Ref<SceneObject>& each : defaultSpecifics) {
        if (each) each->SetActive(!offered);
    }
    for (const Ref<SceneObject>& each : reclaimSpecifics) {
        if (each) each->SetActive(offered);
    }
    reclaimButton->GetSceneObject().SetActive(mode == ReclaimMode::Unclaimed);
}

void AutoGiftMenu::Describe(Fields<AutoGiftMenu>& fields) {
    fields.Add("progressStepPercentage", &AutoGiftMenu::progressStepPercentage)
        .Add("menuRoot", &AutoGiftMenu::menuRoot)
        .Add("increaseEndEffect", &AutoGiftMenu::increaseEndEffect)
        .Add("increaseProgressEffect", &AutoGiftMenu::increaseProgressEffect)
        .Add("completedEffect", &AutoGiftMenu::completedEffect)
        .Add("icons", &AutoGiftMenu::icons)
        .Add("progressText", &AutoGiftMenu::progressText)
        .Add("progressTextFormat", &AutoGiftMenu::progressTextFormat)
        .Add("progressAnimation", &AutoGiftMenu::progressAnimation)
        .Add("progressState", &AutoGiftMenu::progressState)
        .Add("animationDelay", &AutoGiftMenu::animationDelay)
        .Add("animationTime", &AutoGiftMenu::animationTime)
        .Add("progressUI", &AutoGiftMenu::progressUI)
        .Add("giftCollectMenuRes", &AutoGiftMenu::giftCollectMenuRes)
        .Add("reclaimModule", &AutoGiftMenu::reclaimModule)
        .Add("itemSelector", &AutoGiftMenu::itemSelector)
        .Add("eventClaimMenuOpen", &AutoGiftMenu::eventClaimMenuOpen);
}

void AutoGiftMenu::Prepare(Korvel::UI::BaseMenu& menu) {
    _menu = menu;
    const Ref<BaseLevelPlayer> player = CurrentPlayer();
    // The session number tells one loaded level from the next. A repeated Prepare in the same
    // level stops here, so the bar isn't stepped twice.
    if (!player || player->Session() == _lastSession) return;
    _lastSession = player->Session();

    _activate = UpdateData();
    _animationsChecked = false;
    if (menuRoot) menuRoot->SetActive(_activate);
    // With a gift the host stays locked until the gift ends; without one it is usable at once.
    menu.SetInteractable(!_activate);
    if (_activate) {
        if (progressAnimation) progressAnimation->EnsureInit();
        // The wait is one and a half frames, 30 ms at a frame of 20 ms, so the old fill is drawn
        // after Prepare has returned and the animation starts from there.
        menu.GetActionManager().DoAction(Bind(this,
                                              [this](bool, const Value&) {
                                                  DrawBar(static_cast<float>(_oldValue) / 100, false);
                                                  reclaimModule.Prepare(*this);
                                                  StartAnimations();
                                              }),
                                         Time::UnscaledDelta() * 1.5f);
    }
    // Removed before it is added because Prepare comes back for later levels, which would
    // otherwise pile up subscriptions.
    menu.onFocusChange -= Bind(this, &AutoGiftMenu::HostFocusChanged);
    menu.onFocusChange += Bind(this, &AutoGiftMenu::HostFocusChanged);
}

Ref<BaseLevelPlayer> AutoGiftMenu::CurrentPlayer() const {
    return _menu ? FlowController::Of(*_menu).CurrentPlayer() : nullptr;
}

// Needs a host menu whose flow has a context; Prepare sets the menu before the first use.
AGameContext& AutoGiftMenu::Context() const {
    return *FlowController::Of(*_menu).Context();
}

bool AutoGiftMenu::UpdateData() {
    AGameContext& context = Context();
    AGameProgress& progress = context.GameProgressValue();
    const std::string progressKey(ProgressKey);
    _oldValue = Math::ToInt(progress.GetFloat(progressKey, 0));
    _newValue = _oldValue + GetStepPercentage();
    const bool filled = _newValue >= 100;
    // With 95 saved and a step of 10 the sum is 105: the bar animates to 100, 0 is saved and the 5
    // left over are dropped.
    if (filled) _newValue = 100;
    // A full bar starts over at once, so the next level counts from zero whatever becomes of the prize.
    progress.SetFloat(progressKey, filled ? 0.0f : static_cast<float>(_newValue));

    // The new percentage is already in the progress here, so a level without a prize still counts
    // towards the bar.
    if (!SelectPrize(context, filled)) return false;
    if (_prize.GetItem()) {
        for (const Ref<Korvel::UI::Image>& icon : icons) {
            if (icon) icon->sprite = _prize.GetItem()->sprite;
        }
    }
    context.RequestSave();
    return true;
}

bool AutoGiftMenu::SelectPrize(AGameContext& context, bool filled) {
    AGameProgress& progress = context.GameProgressValue();
    const std::string nameKey(PrizeDataItemSetNameKey);
    const std::string idKey(PrizeDataItemIdKey);
    Ref<ItemSet> set;
    int id = 0;
    // A stored name means the prize was picked at an earlier level. Reusing it keeps the icon the
    // same while the bar fills.
    if (progress.HasBytes(nameKey)) {
        set = itemSelector ? itemSelector->TryGetItemSet(progress.GetString(nameKey)) : nullptr;
        // The saved set can't be found any more. Both keys go together, so that a later level
        // picks afresh instead of failing on the same name.
        if (!set) {
            progress.RemoveBytes(nameKey);
            progress.RemoveValue(idKey);
            return false;
        }
        id = progress.GetInt(idKey, 0);
    } else {
        if (!itemSelector) return false;
        ItemSelector selector = itemSelector->NewItemSelector(context, -1);
        if (selector.AvailableCount() <= 0) return false;
        const ItemPath chosen = selector.Select(-1);
        set = chosen.set;
        id = chosen.id;
        // The pair of set name and item id is what later levels look the prize up by, so both are
        // written together.
        progress.SetString(nameKey, set->Name());
        progress.SetInt(idKey, id);
    }
    _prize = PrizeData{};
    _prize.set = set;
    _prize.itemId = id;
    _prize.value = 1;
    _prize.giftType = set->stackable ? PrizeData::Type::ItemWithQuantity : PrizeData::Type::SingleItem;
    // The choice is forgotten once the bar is full; _prize still holds it for the menu. From 0
    // with a step of 10, the first level picks, the next eight reuse the pick and the tenth uses
    // it and clears it.
    if (filled) {
        progress.RemoveBytes(nameKey);
        progress.RemoveValue(idKey);
    }
    return true;
}

void AutoGiftMenu::StartAnimations() {
    // Prepare resets the flag for each new gift, so further calls for the same gift don't play it
    // again.
    if (_animationsChecked || !_menu) return;
    _animationsChecked = true;
    RoutineManager& routines = _menu->GetActionManager();
    // Two routines in a chain: the first waits out the delay, then starts the second, which draws
    // the bar for animationTime and ends in FinishGift. Going from 30 to 40, it draws 0.35
    // halfway.
    routines.DoAction(Bind(this,
                           [this, &routines](bool, const Value&) {
                               const Ref<AReusableItem>& effect = _newValue < 100 ? increaseEndEffect : completedEffect;
                               if (effect) effect->Play();
                               const float from = static_cast<float>(_oldValue) / 100;
                               const float to = static_cast<float>(_newValue) / 100;
                               routines.DoAction(Bind(this, [this](bool, const Value&) { FinishGift(); }),
                                                 animationTime,
                                                 Bind(this, [this, from, to](float progress, const Value&) {
                                                     DrawBar(Math::Lerp(from, to, progress), true);
                                                 }));
                           }),
                      animationDelay);
}

void AutoGiftMenu::FinishGift() {
    if (increaseProgressEffect) increaseProgressEffect->Stop();
    // A full bar leaves the host locked and the event unraised; GiftCollected does both once the
    // prize menu closes.
    if (_newValue >= 100) return OpenGiftCollectMenu();
    if (_menu) _menu->SetInteractable(true);
    _onAnimationsFinished.RaiseAndClear(*this);
}

void AutoGiftMenu::DrawBar(float fraction, bool withEffect) {
    if (progressUI) progressUI->fillAmount = fraction;
    // Called for each step of the animation, so the effect is started just when it isn't already
    // active.
    if (withEffect && increaseProgressEffect && !increaseProgressEffect->IsActive()) increaseProgressEffect->Play();
    if (progressAnimation) {
        if (const Ref<Animation::AnimationState> state = progressAnimation->PlayIfNotPlaying(progressState, false)) {
            // At speed 0 the animation doesn't run by itself but serves as a pose set by the fill:
            // a 2 s state at 0.35 stands at 0.7 s.
            state->SetSpeed(0);
            state->SetTime(fraction * state->Duration());
        }
    }
    if (progressText) progressText->SetText(TextFormat::Format(progressTextFormat, fraction));
}

void AutoGiftMenu::HostFocusChanged(bool focused) {
    if (!focused && increaseProgressEffect) increaseProgressEffect->Stop();
}

void AutoGiftMenu::OpenGiftCollectMenu() {
    if (!_menu || !giftCollectMenuRes) return;
    // The menu is made once and reused, also by the reclaim button. Subscribing again at each
    // opening would apply the prize more than once.
    if (!_giftCollectMenu) {
        _giftCollectMenu = Instantiate(giftCollectMenuRes, {.parent = _menu->GetTransform().Parent()});
        FlowController::Of(*_menu).EnsureRegistration(_giftCollectMenu);
        _giftCollectMenu->onBackButtonClicked += Bind(this, &AutoGiftMenu::GiftCollected);
    }
    _giftCollectMenu->SetPrizes({_prize}, 0);
    PushGiftCollectMenu();
}

void AutoGiftMenu::PushGiftCollectMenu() {
    // The stack takes a push only while its top is open; until the host is, try again each frame rather than give up.
    FlowController& flow = FlowController::Of(*_menu);
    if (_menu->CurrentState() != Korvel::UI::BaseMenu::State::Open || !flow.PushMenu(_giftCollectMenu)) {
        _menu->GetActionManager().DoAction(Bind(this, [this](bool, const Value&) { PushGiftCollectMenu(); }));
        return;
    }
    // Reached after a push that succeeded, so the retries don't send the event again.
    if (!eventClaimMenuOpen.empty()) Context().FireAnalyticsEvent(eventClaimMenuOpen, {}, -1);
}

void AutoGiftMenu::GiftCollected(PrizeDisplayMenu& menu, bool collected) {
    if (collected) {
        const Ref<BaseLevelPlayer> player = CurrentPlayer();
        AGameContext& context = Context();
        // The prize is given here, not when the bar fills, so declining gives nothing yet. Without
        // a player the score counts as 0.
        _prize.ApplyToData(context, context.GameProgressValue(), player ? player->Score() : 0, 0, true);
        context.RequestSave();
        reclaimModule.SetMode(ReclaimMode::Claimed);
    } else {
        // _prize is left as it is, so the reclaim button can offer the same prize again.
        reclaimModule.SetMode(ReclaimMode::Unclaimed);
    }
    FlowController::Of(*_menu).TryPopMenu(menu);
    _menu->SetInteractable(true);
    // Raising also clears the listeners, so closing a reclaimed gift later doesn't notify them a
    // second time.
    _onAnimationsFinished.RaiseAndClear(*this);
}

void AutoGiftMenu::OnDestroy() {
    if (_giftCollectMenu) {
        // The prize menu hangs under the host's parent, not under this object, so it has to be
        // destroyed here. It leaves its stack first, so the stack isn't left holding a destroyed
        // menu.
        if (const Ref<Korvel::UI::MenuManager> stack = _giftCollectMenu->GetMenuManager()) {
            stack->Unregister(_giftCollectMenu);
        }
        Destroy(_giftCollectMenu->GetSceneObject());
    }
    MenuExtension::OnDestroy();
}

}  // namespace Korvel::HyperCasualSetup::UI
