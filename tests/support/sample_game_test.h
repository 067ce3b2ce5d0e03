#pragma once

#include "engine/assets/scene_load.h"
#include "engine/core/screen.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::Testing {

/// A fixture that opens one of the shipped sample scenes on a phone-shaped screen and plays it with taps, as a player
/// would. Give it your folder's registration function.
class SampleGameTest : public WorldTest {
protected:
    explicit SampleGameTest(void (*registerTypes)(TypeRegistry&)) : WorldTest(registerTypes) {}

    /// Loads `scene`, and runs until its game context has made the flow.
    void Open(const std::string& scene) {
        Screen::Resize(450, 800);
        LoadScene(scene);
        ASSERT_TRUE(RunUntil([] { return bool(Scene::FindObject("Game")); }));
        context = Scene::FindObject("Game")->GetComponent<HyperCasualSetup::AGameContext>();
        ASSERT_TRUE(RunUntil([this] { return bool(context->GetMenuManager()); })) << "The game didn't start.";
    }

    /// Runs until the flow is idle and no menu of its stack is moving.
    void Settle() {
        ASSERT_TRUE(RunUntil([this] { return Flow().IsTopAndReady(Flow().TopMenu()); })) << "The flow stayed busy.";
    }

    /// Taps a button, by name or itself, and waits for the flow to settle.
    void Press(std::string_view button) {
        Tap(button);
        Settle();
    }
    void Press(Component& button) {
        Tap(button);
        Settle();
    }

    HyperCasualSetup::FlowController& Flow() const { return *context->GetMenuManager(); }
    HyperCasualSetup::AGameProgress& Progress() const { return context->GameProgressValue(); }
    template <class T>
    bool IsOnTop() const {
        return bool(Flow().TopMenu().As<T>());
    }

    Ref<HyperCasualSetup::AGameContext> context;
};

}  // namespace Korvel::Testing
