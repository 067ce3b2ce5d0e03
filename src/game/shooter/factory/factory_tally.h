#pragma once

#include <string>
#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Animator;
}

namespace Korvel::UI {
class Text;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Farlisk {
class Money;
}

namespace Korvel::Shooter {

/// What one visit to the factory made. It counts the money thrown out as the runner collects it, so that the sum is
/// what reached his balance; as he leaves it names the battery and the sum, or says why the battery made nothing, and
/// goes away by itself, counting the coins he picks up until then. Inside, the coin popup by the runner already shows
/// the coins as they come, so the sum waits for the way out.
class FactoryTally final : public Behaviour {
public:
    /// Why a visit made nothing, from the most telling.
    enum class Reason { None, TooWeak, NoCable };

    static void Describe(Fields<FactoryTally>& fields);

    /// Starts the count for a battery of `level`.
    void Begin(Core::LevelPlayer& levelPlayer, int level);
    /// Watches a coin thrown out, which adds to the sum once it is collected.
    void Add(const Ref<Farlisk::Money>& coin);
    /// The laser lay in a cable that needs `requirement`, above the battery's level.
    void NoteTooWeak(int requirement);
    /// Shows the result, and hides it after `showSeconds`.
    void Finish();

    /// What the collected coins credited.
    float Made() const { return _made; }
    Reason Outcome() const;
    /// The texts of the result, as they are shown.
    std::string Title() const;
    std::string Reasoning() const;

    float showSeconds = 2.6f;
    std::string madeTitle = "Lv. {0} battery made";
    std::string nothingTitle = "NOTHING MADE";
    std::string tooWeakReason = "Lv. {0} is too weak for LV{1}";
    std::string noCableReason = "Steer the battery onto a cable";

protected:
    void OnFrame() override;

private:
    void CountCollected();
    void ShowAmount() const;
    void Hide(bool completed);

    Ref<SceneObject> _card;
    Ref<UI::Text> _cardTitle;
    Ref<SceneObject> _cardAmountRow;
    Ref<UI::Text> _cardAmount;
    Ref<UI::Text> _cardReason;
    Ref<Animator> _animator;
    StateId resultAnim;

    Ref<Core::LevelPlayer> _player;
    int _level = 0;
    std::vector<Ref<Farlisk::Money>> _uncollected;
    int _thrown = 0;
    float _made = 0;
    int _tooWeakFor = 0;  ///< The requirement of the cable that refused the battery; 0 while none did.
    bool _finished = false;
};

}  // namespace Korvel::Shooter
