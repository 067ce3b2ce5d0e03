/*
 * Plays lists of actions on a character by writing to its input. Trigger contacts collect living
 * enemies; while no rule runs and the character is in no state, an update draws one of the rules
 * whose area a target overlaps, and otherwise the default list goes on. The active sequence keeps
 * the rule, its place in the list and the action's start time, and returns to the default at the
 * end. Initialize must come first, as contacts are ignored until it has stored the character.
 */
#include "kits/platformer/ai/area_based_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields/enum_names.h"
#include "engine/core/random.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer::Character {

using ActionType = AreaBasedAIData::ActionType;

void AreaBasedAIData::Action::Describe(Fields<Action>& fields) {
    fields.Add("type", &Action::type).Add("_actionParameter", &Action::_actionParameter);
}

std::string AreaBasedAIData::Action::ToString() const {
    for (const EnumType::Enumerator& enumerator : Detail::EnumeratorsOf<ActionType>()) {
        if (enumerator.value == static_cast<int>(type)) return enumerator.name;
    }
    return std::to_string(static_cast<int>(type));
}

void AreaBasedAIData::ActionSequence::Describe(Fields<ActionSequence>& fields) {
    fields.Add("actions", &ActionSequence::actions);
}

void AreaBasedAIData::Rule::Describe(Fields<Rule>& fields) {
    fields.Add("area", &Rule::area).Add("weight", &Rule::weight).Add("actions", &Rule::actions);
}

std::string AreaBasedAIData::Rule::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.x, area.y, area.width, area.height);
}

void AreaBasedAIData::Describe(Fields<AreaBasedAIData>& fields) {
    fields.Add("rules", &AreaBasedAIData::rules)
        .Add("detectArea", &AreaBasedAIData::detectArea)
        .Add("releaseArea", &AreaBasedAIData::releaseArea)
        .Add("defaultActions", &AreaBasedAIData::defaultActions);
}

void AreaBasedAI::Describe(Fields<AreaBasedAI>& fields) {
    fields.Add("data", &AreaBasedAI::data).Add("_triggerLayer", &AreaBasedAI::_triggerLayer);
}

// --- The sequence ---

void AreaBasedAI::ActiveSequence::SetNextAction(int next) {
    _nextAction = next;
    // Restarting the clock with each step makes a wait count from its own start and not from the
    // rule's.
    _actionStartTime = Time::FixedNow();
}

const AreaBasedAIData::ActionSequence* AreaBasedAI::ActiveSequence::Actions(const AreaBasedAIData& data) const {
    // A negative id stands for the default list. An id past the rules gives null, which Update
    // answers by returning to the default.
    if (_ruleId < 0) return &data.defaultActions;
    return _ruleId < static_cast<int>(data.rules.size()) ? &data.rules[_ruleId].actions : nullptr;
}

void AreaBasedAI::ActiveSequence::SetToDefault(const AreaBasedAIData&, Character2D& character) {
    _ruleId = -1;
    SetNextAction(0);
    character.Input().SetTarget(nullptr);
    // Infinitely far ahead, so that walking goes on the way the character faces.
    _targetPos = character.Position();
    _targetPos.x = character.Direction() >= 0 ? Math::Infinity : -Math::Infinity;
}

void AreaBasedAI::ActiveSequence::StartRule(const AreaBasedAIData&, int ruleId, Character2D& character,
                                            const Ref<Character2D>& target) {
    _ruleId = ruleId;
    character.Input().SetTarget(target);
    SetNextAction(0);
    RefreshTargetPosition(character);
}

// Follows a living target. Once that is dead or gone the last position stays, so a walk still
// heads there; the infinite one from SetToDefault survives because no target is set then.
void AreaBasedAI::ActiveSequence::RefreshTargetPosition(Character2D& character) {
    const Ref<Character2D>& target = character.Input().Target();
    if (target && target->Alive()) {
        _targetPos = target->Position();
    } else {
        character.Input().SetTarget(nullptr);
    }
}

// Runs at most one action per call, so three instant actions take three updates. The call that
// finds the list used up only switches to the default, whose first action waits for the next
// update.
void AreaBasedAI::ActiveSequence::Update(AreaBasedAI& ai, Character2D& character) {
    const AreaBasedAIData& data = *ai.data;
    const AreaBasedAIData::ActionSequence* actions = Actions(data);
    if (!actions || _nextAction >= static_cast<int>(actions->actions.size())) return SetToDefault(data, character);
    const AreaBasedAIData::Action& action = actions->actions[_nextAction];
    if (Run(ai, character, action, Time::FixedNow() - _actionStartTime)) SetNextAction(_nextAction + 1);
}

bool AreaBasedAI::ActiveSequence::Run(AreaBasedAI& ai, Character2D& character, const AreaBasedAIData::Action& action,
                                      float elapsed) {
    CharacterInput& input = character.Input();
    switch (action.type) {
        case ActionType::WalkInputX: {
            RefreshTargetPosition(character);
            // The parameter is truncated, so 1.8 gives a speed of 1. A target at x 3 seen from x 5
            // lies at -2, which makes the input -1.
            const float speed = static_cast<float>(action.ActionParameterI());
            input.MoveInput = {_targetPos.x - character.Position().x > 0 ? speed : -speed, 0};
            return true;
        }
        case ActionType::ActionPress: input.UpdateAction(action.ActionParameterI(), true); return true;
        case ActionType::ActionRelease: input.UpdateAction(action.ActionParameterI(), false); return true;
        case ActionType::WaitTime: return elapsed >= action.ActionParameterF();
        case ActionType::WaitForAction: return !character.CurrentState();
        case ActionType::JumpStart: input.UpdateJump(true); return true;
        case ActionType::JumpEnd: input.UpdateJump(false); return true;
        // Ends on whichever comes first: no target, a target outside the rule's area, or the
        // parameter's seconds running out. The default list has no area to test, so there it is a
        // plain wait.
        case ActionType::WaitWhileTargetInside:
            if (DoingRule()) {
                // A target that has died is no longer inside anything.
                const Ref<Character2D>& target = input.Target();
                if (!target) return true;
                const Rect area = ai.data->rules.at(_ruleId).area;
                if (!ai.InverseTransform(character, *target).Overlaps(area)) return true;
            }
            return elapsed >= action.ActionParameterF();
    }
    return true;
}

// --- The module ---

void AreaBasedAI::Initialize(Character2D& character) {
    _character = character;
    if (data) _activeSequence.SetToDefault(*data, character);
    // Calling this again follows a change of Enabled: the box is made once while enabled and
    // destroyed when disabled. It covers detectArea alone; releaseArea is tested in
    // TrySelectSequence.
    if (Enabled() && data && !_trigger) {
        BoxCollider2D& box = GetSceneObject().AddComponent<BoxCollider2D>([&](BoxCollider2D& made) {
            made.SetTrigger(true);
            made.SetOffset(data->detectArea.Center());
            made.SetSize(data->detectArea.Size());
        });
        _trigger = box;
        GetSceneObject().SetLayer(_triggerLayer);
    } else if (!Enabled() && _trigger) {
        DestroyImmediately(Ref<Object>(_trigger));
        _trigger = nullptr;
    }
}

void AreaBasedAI::UpdateModule(Character2D& character) {
    if (!data) return;
    // A running rule is not replaced by another, but the default list is, once the character is in
    // no state. The new rule's first action runs in this same update.
    if (!_activeSequence.DoingRule() && !character.CurrentState()) TrySelectSequence(character);
    UpdateModuleSequence(character);
}

void AreaBasedAI::UpdateModuleSequence(Character2D& character) {
    if (data) _activeSequence.Update(*this, character);
}

void AreaBasedAI::OnTriggerBegan2D(Collider2D& other) {
    const Ref<Character2D> target = Character2D::FromCollider(other);
    if (!_character || !target || !target->Alive() || !_character->IsEnemy(*target)) return;
    // The set keeps a target that touches again from entering the ordered list twice, which would
    // double its chances in the draw.
    if (_targets.insert(target).second) _targetOrder.push_back(target);
}

Rect AreaBasedAI::InverseTransform(const Character2D& character, const Character2D& target) const {
    Bounds bounds = target.GetBounds();
    bounds.center += character.CurrentVelocity() * Time::FixedDelta();
    const Transform& own = GetTransform();
    const Vector3 center = own.InverseTransformPoint(bounds.center);
    Vector3 extents = own.InverseTransformPoint(bounds.center + bounds.extents) - center;
    // A mirrored or turned object can make these negative, which would put the rectangle's minimum
    // beyond its maximum; -0.5 becomes 0.5.
    extents.x = std::abs(extents.x);
    extents.y = std::abs(extents.y);
    return Rect::FromMinMax(center.XY() - extents.XY(), center.XY() + extents.XY());
}

bool AreaBasedAI::TrySelectSequence(Character2D& character) {
    if (_targetOrder.empty()) return false;
    float total = 0;
    // One pass drops lost targets and gathers candidates. Each overlap of a target with a rule
    // counts, so two targets in one area double that rule's chance. A dropped target has to enter
    // the box again to return.
    std::erase_if(_targetOrder, [&](const Ref<Character2D>& target) {
        const bool gone =
            !target || !target->Alive() || !InverseTransform(character, *target).Overlaps(data->releaseArea);
        if (gone) {
            _targets.erase(target);
            return true;
        }
        const Rect rectangle = InverseTransform(character, *target);
        for (int index = 0; index < static_cast<int>(data->rules.size()); ++index) {
            if (!data->rules[index].area.Overlaps(rectangle)) continue;
            total += data->rules[index].weight;
            // The running total is the upper end of the candidate's share: weights 1 and 3 give 1
            // and 4, so a draw of 0.5 takes the first and 2.5 the second.
            _tempCandidates.push_back({index, total, target});
        }
        return false;
    });
    if (_tempCandidates.empty()) return false;
    const float draw = Random::Range(0.0f, total);
    const auto chosen =
        std::ranges::find_if(_tempCandidates, [&](const Candidate& c) { return c.totalWeight >= draw; });
    // Copied before the list is cleared, since the iterator points into it. The last candidate
    // stands in should the draw lie above every total.
    const Candidate candidate = chosen != _tempCandidates.end() ? *chosen : _tempCandidates.back();
    _tempCandidates.clear();
    _activeSequence.StartRule(*data, candidate.ruleId, character, candidate.target);
    return true;
}

}  // namespace Korvel::Platformer::Character
