/*
 * Feeds made-up SDL events through the EventPump and checks which pointer, focus and pause notices
 * the engine hears. Deliver() queues the events, pumps them and steps the world once, while
 * listeners on Input and Application write what reaches them into one list of text lines.
 * Comparing that list checks the order across the different kinds of notice as well as their
 * content.
 */
#include "host/event_pump.h"

#include <SDL2/SDL_events.h>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "host/window.h"
#include "support/test_world.h"

namespace Korvel::Host {
namespace {

using testing::ElementsAre;

class EventPumpTest : public Testing::WorldTest {
protected:
    EventPumpTest() {
        // Drains whatever SDL queued while the window was being made. It comes before the
        // listeners are added, so none of that ends up in the list.
        Deliver({});
        World::Get<Input>().onPointer += Unbound([this](const PointerAction& action) {
            heard.push_back(fmt::format("{} {} at {},{}", EnumName(action.kind), action.pointerId, action.position.x,
                                        action.position.y));
        });
        World::Get<Application>().onFocus += Unbound([this](bool on) { heard.push_back(fmt::format("focus {}", on)); });
        World::Get<Application>().onPause += Unbound([this](bool on) { heard.push_back(fmt::format("pause {}", on)); });
    }

    void Deliver(std::initializer_list<SDL_Event> events) {
        // SDL copies the event into its queue, so pushing the address of a loop variable is fine.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        pump.Pump();
        Step();
    }
    // SDL gives finger positions as fractions of the window, measured from the top. In a window of
    // 200 by 400 this is x = 100 and y = 400 - 0.25 * 400 = 300.
    static SDL_Event Finger(SDL_EventType type, SDL_FingerID id) {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
    }
    // Mouse positions are in pixels from the top, so y = 100 is heard as 400 - 100 = 300.
    static SDL_Event Button(SDL_EventType type, Uint8 button) {
        return {.button = {.type = type, .button = button, .x = 50, .y = 100}};
    }
    static SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    Window window = Window::Offscreen({200, 400});
    EventPump pump{window};
    std::vector<std::string> heard;
};

TEST_F(EventPumpTest, EachFingerTakesTheLowestFreeIdAndCountsFromTheBottom) {
    // Finger 70 takes id 0 and 71 takes id 1. Lifting 70 frees id 0, so its later motion belongs
    // to no pointer and is dropped, and 72 gets id 0 again.
    Deliver({Finger(SDL_FINGERDOWN, 70), Finger(SDL_FINGERDOWN, 71), Finger(SDL_FINGERUP, 70),
             Finger(SDL_FINGERMOTION, 70), Finger(SDL_FINGERDOWN, 72), Finger(SDL_FINGERMOTION, 71)});

    EXPECT_THAT(heard, ElementsAre("Press 0 at 100,300", "Press 1 at 100,300", "Release 0 at 100,300",
                                   "Press 0 at 100,300", "Move 1 at 100,300"));
}

TEST_F(EventPumpTest, LosingTheFocusLiftsTheMouseAndNoticesComeOnlyOnAChange) {
    Deliver({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)});
    // The first event restores a window that was never paused, and the last one pauses an
    // application that is already paused. Neither changes anything, so neither is heard.
    Deliver({WindowEvent(SDL_WINDOWEVENT_RESTORED),
             WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
             WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
             {.type = SDL_APP_WILLENTERBACKGROUND}});
    Deliver({WindowEvent(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});

    // The right button's release leaves the left press standing, so the focus loss has a press to
    // cancel. The cancel is heard after the pause, although the focus loss comes earlier in the
    // queue.
    EXPECT_THAT(heard,
                ElementsAre("Press 0 at 50,300", "focus false", "pause true", "Cancel 0 at 50,300", "pause false"));
    EXPECT_TRUE(World::Get<Application>().quitRequested);
}

}  // namespace
}  // namespace Korvel::Host
