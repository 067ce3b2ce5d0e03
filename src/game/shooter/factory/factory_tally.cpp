/*
 * Keeps the count of one factory visit and turns it into a result card. Begin resets the state,
 * Add and NoteTooWeak gather what happened, and OnFrame moves the worth of collected coins into
 * the sum. Finish then derives the title, the amount row and the reason from Outcome, and
 * schedules Hide.
 */
#include "game/shooter/factory/factory_tally.h"

#include <cmath>

#include "engine/animator/animator.h"
#include "engine/core/text_format.h"
#include "engine/ui/text/text.h"
#include "game/shooter/money/money.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void FactoryTally::Describe(Fields<FactoryTally>& fields) {
    fields.Add("_card", &FactoryTally::_card)
        .Add("_cardTitle", &FactoryTally::_cardTitle)
        .Add("_cardAmountRow", &FactoryTally::_cardAmountRow)
        .Add("_cardAmount", &FactoryTally::_cardAmount)
        .Add("_cardReason", &FactoryTally::_cardReason)
        .Add("_animator", &FactoryTally::_animator)
        .Add("resultAnim", &FactoryTally::resultAnim)
        .Add("showSeconds", &FactoryTally::showSeconds)
        .Add("madeTitle", &FactoryTally::madeTitle)
        .Add("nothingTitle", &FactoryTally::nothingTitle)
        .Add("tooWeakReason", &FactoryTally::tooWeakReason)
        .Add("noCableReason", &FactoryTally::noCableReason);
}

// Resets every counter, so the same object can serve one visit after another. The card stays
// hidden until Finish, and its amount is rewritten so that no earlier sum shows.
void FactoryTally::Begin(Core::LevelPlayer& levelPlayer, int level) {
    _player = levelPlayer;
    _level = level;
    _uncollected.clear();
    _thrown = 0;
    _made = 0;
    _tooWeakFor = 0;
    _finished = false;
    GetSceneObject().SetActive(true);
    SetShown(_card, false);
    ShowAmount();
}

void FactoryTally::Add(const Ref<Farlisk::Money>& coin) {
    // Counted apart from _uncollected, which shrinks as coins are picked up, because Outcome needs
    // the number ever thrown.
    ++_thrown;
    _uncollected.push_back(coin);
}

void FactoryTally::OnFrame() {
    if (!_uncollected.empty()) CountCollected();
}

void FactoryTally::CountCollected() {
    const float before = _made;
    // A collected coin leaves the list in the same pass that adds its worth, so it is counted
    // once. Coins still lying about stay for the next frame.
    std::erase_if(_uncollected, [this](const Ref<Farlisk::Money>& coin) {
        if (!coin) return true;  // Gone without being collected.
        if (!coin->IsCollected()) return false;
        _made += coin->Worth();
        return true;
    });
    if (_made != before) ShowAmount();
}

void FactoryTally::NoteTooWeak(int requirement) {
    // The weakest refusal explains the most: a battery too weak for LV3 is too weak for LV4 as well.
    if (_tooWeakFor == 0 || requirement < _tooWeakFor) _tooWeakFor = requirement;
}

void FactoryTally::Finish() {
    // A second call would replay the animation and schedule another Hide. Counting does not look
    // at this flag, so the amount can still grow while the card is up.
    if (_finished) return;
    _finished = true;
    SetShown(_card, true);
    SetText(_cardTitle, Title());
    const bool made = Outcome() == Reason::None;
    SetShown(_cardAmountRow, made);
    if (_cardReason) {
        _cardReason->GetSceneObject().SetActive(!made);
        _cardReason->SetText(Reasoning());
    }
    if (_animator) _animator->Play(resultAnim, 0);
    if (_player) _player->GetRoutineManager().DoAction(Bind(this, &FactoryTally::Hide), showSeconds);
}

// Goes by coins thrown, not collected: a visit whose coins were all missed still counts as made,
// with a sum of 0. A refusal by a cable matters only when nothing was thrown.
FactoryTally::Reason FactoryTally::Outcome() const {
    if (_thrown > 0) return Reason::None;
    return _tooWeakFor > 0 ? Reason::TooWeak : Reason::NoCable;
}

std::string FactoryTally::Title() const {
    return Outcome() == Reason::None ? TextFormat::Format(madeTitle, _level) : nothingTitle;
}

std::string FactoryTally::Reasoning() const {
    switch (Outcome()) {
        case Reason::None: return {};
        case Reason::TooWeak: return TextFormat::Format(tooWeakReason, _level, _tooWeakFor);
        case Reason::NoCable: return noCableReason;
    }
    return {};
}

void FactoryTally::ShowAmount() const {
    // Rounds only what is shown. The sum keeps its fractions, so two coins worth 0.4 show as 1,
    // not 0.
    SetText(_cardAmount, "+" + TextFormat::Number(std::round(_made), "#,0"));
}

void FactoryTally::Hide(bool) {
    GetSceneObject().SetActive(false);
}

}  // namespace Korvel::Shooter
