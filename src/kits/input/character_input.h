#pragma once

#include <vector>

#include "engine/core/math/vector.h"
#include "engine/core/ref.h"

namespace Korvel::Platformer::Character {
class Character2D;
}

namespace Korvel {

/// What a controller wants a character to do in the current step. Controllers write it, the character's modules read
/// it, and the character ends each step with `Consumed`.
class CharacterInput {
public:
    using Character2D = Platformer::Character::Character2D;

    /// The action index that stands for the jump button.
    static constexpr int JUMP_ACTION_ID = -10;

    class Button {
    public:
        bool Value() const { return _value; }
        void SetValue(bool pressed) { _value = pressed; }
        bool PreviousValue() const { return _previousValue; }
        /// Pressed in this step.
        bool Down() const { return _value && !_previousValue; }
        /// Released in this step.
        bool Up() const { return !_value && _previousValue; }
        operator bool() const { return _value; }

        void Consumed() { _previousValue = _value; }

    private:
        bool _value = false;
        bool _previousValue = false;
    };

    /// An array that reads as default values beyond its end.
    template <class T>
    struct Indexer {
        T operator[](int index) const { return index >= 0 && index < Count() ? elements[index] : T(); }
        int Count() const { return static_cast<int>(elements.size()); }
        /// Grows with half as many to spare.
        void ensureSize(int size) {
            if (Count() < size) elements.resize(size + size / 2);
        }

        std::vector<T> elements;
    };

    CharacterInput();

    /// While it lives, it takes precedence over a target position.
    const Ref<Character2D>& Target() const { return _target; }
    void SetTarget(const Ref<Character2D>& target) { _target = target; }
    Vector3 TargetPosition() const;
    /// Drops the target character.
    void SetTargetPosition(Vector3 position);
    /// True for a new record, which aims at the origin.
    bool HasTargetPosition() const;
    void RemoveTarget();

    const Indexer<Button>& Actions() const { return _actions; }
    const Indexer<Vector2>& Axises() const { return _axises; }

    void UpdateJump(bool input) { Jump.SetValue(input); }
    void UpdateAxis(int index, Vector2 value);
    void UpdateAction(int index, bool value);
    void UpdateActions(bool a1, bool a2);
    void UpdateActions(bool a1, bool a2, bool a3);
    void UpdateActions(bool a1, bool a2, bool a3, bool a4);

    /// Ends the step for every button. The move input and the axes stay in force.
    void Consumed();
    /// Clears everything but the axes.
    void Reset();

    Button Jump;
    Vector2 MoveInput;

private:
    void SetLeadingActions(std::initializer_list<bool> values);

    Indexer<Button> _actions;
    Indexer<Vector2> _axises;
    Vector3 _targetPosition;  ///< An x of NaN means none.
    Ref<Character2D> _target;
};

}  // namespace Korvel
