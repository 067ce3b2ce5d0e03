#pragma once

#include "level/model/component_roles.h"
#include "level/model/level.h"
#include "level/player/level_player.h"
#include "level/register_types.h"
#include "support/test_world.h"

namespace Korvel::Testing {

/// The level component "Probe": records the signals that reach it, answers each with `answer`, and has outputs for a
/// test to `Fire`.
class Probe final : public Core::WiredComponent {
public:
    struct Signal {
        int input;
        Value value;
        Ref<ILogicComponent> sender;
    };

    void Start(const InitArgs& /*args*/) override {}
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override {
        signals.push_back({index, input, sender});
        return answer;
    }

    /// The input slots that were called, in order.
    std::vector<int> Inputs() const {
        std::vector<int> inputs;
        for (const Signal& signal : signals) inputs.push_back(signal.input);
        return inputs;
    }
    /// The values received, in order; each must be a `T`.
    template <class T = float>
    std::vector<T> Values() const {
        std::vector<T> values;
        for (const Signal& signal : signals) values.push_back(signal.value.As<T>());
        return values;
    }

    std::vector<Signal> signals;
    Value answer;
};

/// A fixture that plays a level written in the test. Give it your folder's registration function.
class LevelTest : public WorldTest {
protected:
    explicit LevelTest(void (*registerTypes)(TypeRegistry&) = RegisterLevelTypes) : WorldTest(registerTypes) {
        AddKind<Probe>("Probe");
    }

    /// Registers a component class that only the test has.
    template <class Data>
    static void AddKind(std::string_view name) {
        Assets().Types().Add<Core::ComponentDefinitionOf<Data>>(name);
    }

    /// Loads and starts a level of these "components". No time passes, so no physics step has run yet.
    Core::LevelPlayer& Play(std::string_view components, std::string_view levelType = "Level") {
        return PlayLevel(fmt::format(R"({{"type": "{}", "components": {}}})", levelType, components));
    }
    /// The same for the text of a whole level.
    Core::LevelPlayer& PlayLevel(std::string json) {
        LoadLevel(std::move(json));
        for (int frame = 0; frame < 10 && !player->IsLevelStarted(); ++frame) Step(1, 0);
        EXPECT_TRUE(player->IsLevelStarted()) << "The level didn't start.";
        return *player;
    }
    /// Only begins to load it; it starts in a later `Step`.
    Core::LevelPlayer& LoadLevel(std::string json) {
        const Ref<Core::Level> level = LoadText<Core::Level>(std::move(json));
        player = level->CreatePlayer(level->Name());
        player->SetGameContext(context);
        player->LoadLevel(level);
        return *player;
    }

    /// The started component of class `T`; with several, the one at `index` in start order.
    template <class T>
    T& Placed(std::size_t index = 0) const {
        return *player->AllComponentsOfType<T>().at(index);
    }
    /// Sends a signal from nowhere, and returns the answer.
    static Value Send(ILogicComponent& target, int input, const Value& value = {}) {
        return target.HandleInput(nullptr, input, value);
    }

    Ref<Core::LevelPlayer> player;       ///< Of the latest level.
    Ref<Core::BaseGameContext> context;  ///< If set, it is given to the players.
};

}  // namespace Korvel::Testing
