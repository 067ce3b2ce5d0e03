#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/physics2d/contact_handlers_2d.h"
#include "kits/platformer/character/character_modules.h"

namespace Korvel {
class BoxCollider2D;
}

namespace Korvel::Platformer::Character {

/// The rules of an area-based AI: rectangles in the AI's own space where a target makes it play a sequence of
/// actions, chosen at random by weight.
class AreaBasedAIData : public Asset {
public:
    enum class ActionType {
        WalkInputX = 0,
        ActionPress = 1,
        ActionRelease = 2,
        WaitTime = 3,
        WaitForAction = 4,
        JumpStart = 5,
        JumpEnd = 6,
        WaitWhileTargetInside = 7,
    };
    struct Action {
        static void Describe(Fields<Action>& fields);

        float ActionParameterF() const { return _actionParameter; }
        void SetActionParameterF(float value) { _actionParameter = value; }
        /// Truncated.
        int ActionParameterI() const { return static_cast<int>(_actionParameter); }
        void SetActionParameterI(int value) { _actionParameter = static_cast<float>(value); }
        std::string ToString() const;

        ActionType type = ActionType::WalkInputX;
        float _actionParameter = 0;
    };
    struct ActionSequence {
        static void Describe(Fields<ActionSequence>& fields);

        std::vector<Action> actions;
    };
    struct Rule {
        static void Describe(Fields<Rule>& fields);

        std::string ToString() const;

        Rect area;
        float weight = 1;
        ActionSequence actions;
    };

    static void Describe(Fields<AreaBasedAIData>& fields);

    std::vector<Rule> rules;
    Rect detectArea{-10, -5, 20, 10};
    Rect releaseArea{-15, -8, 30, 16};  ///< Targets that leave it are dropped.
    ActionSequence defaultActions;
};

/// Drives a character by writing its input, like a player. Enemies entering its detection box become targets; a
/// target in a rule's area starts that rule's actions, and otherwise the default ones run. It sits on an object of its
/// own below the character, whose layer it sets.
class AreaBasedAI final : public AControlModule, public ITriggerHandler2D {
public:
    class ActiveSequence {
    public:
        bool DoingRule() const { return _ruleId >= 0; }
        int CurrentRule() const { return _ruleId; }
        int NextAction() const { return _nextAction; }
        void SetNextAction(int next);

        void SetToDefault(const AreaBasedAIData& data, Character2D& character);
        void StartRule(const AreaBasedAIData& data, int ruleId, Character2D& character, const Ref<Character2D>& target);
        void Update(AreaBasedAI& ai, Character2D& character);

    private:
        /// True once the action has ended.
        bool Run(AreaBasedAI& ai, Character2D& character, const AreaBasedAIData::Action& action, float elapsed);
        void RefreshTargetPosition(Character2D& character);

        const AreaBasedAIData::ActionSequence* Actions(const AreaBasedAIData& data) const;

        int _ruleId = -1;
        int _nextAction = 0;
        float _actionStartTime = 0;
        Vector3 _targetPos;
    };

    static void Describe(Fields<AreaBasedAI>& fields);

    void Initialize(Character2D& character) override;
    void UpdateModule(Character2D& character) override;
    void UpdateModuleSequence(Character2D& character);
    int CurrentRuleId() const { return _activeSequence.CurrentRule(); }
    const std::unordered_set<Ref<Character2D>>& Targets() const { return _targets; }

    Ref<AreaBasedAIData> data;
    int _triggerLayer = 0;

protected:
    void OnTriggerBegan2D(Collider2D& other) override;

private:
    struct Candidate {
        int ruleId = 0;
        float totalWeight = 0;
        Ref<Character2D> target;
    };

    bool TrySelectSequence(Character2D& character);
    /// The target's bounds, moved on by this character's velocity over a step, in this module's space.
    Rect InverseTransform(const Character2D& character, const Character2D& target) const;

    ActiveSequence _activeSequence;
    Ref<BoxCollider2D> _trigger;
    Ref<Character2D> _character;
    /// In the order they came, so that the same run picks the same rules.
    std::vector<Ref<Character2D>> _targetOrder;
    std::unordered_set<Ref<Character2D>> _targets;
    std::vector<Candidate> _tempCandidates;
};

}  // namespace Korvel::Platformer::Character
