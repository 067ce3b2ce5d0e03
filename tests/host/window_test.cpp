/*
 * Checks that an offscreen window can be drawn to with OpenGL ES and read back with its rows from
 * the bottom, and that opening a window without a display throws an error that says so.
 */
#include "host/window.h"

#include <cstdlib>

#include <GLES3/gl31.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Korvel::Host {
namespace {

using testing::ElementsAre;

TEST(Window, DrawsOffscreenAndCapturesFromTheBottomUp) {
    const Window window = Window::Offscreen({6, 4});
    glEnable(GL_SCISSOR_TEST);
    for (int half = 0; half < 2; ++half) {
        // Rows 0 and 1 become red, rows 2 and 3 blue, so a capture that started at the top would
        // have the two colours swapped.
        glScissor(0, 2 * half, 6, 2);
        glClearColor(half == 0, 0, half == 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const Snapshot snapshot = window.Capture();

    EXPECT_THAT(snapshot.At(5, 0), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(snapshot.At(0, 3), ElementsAre(0, 0, 255, 255));
}

TEST(Window, WithoutADisplaySaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THAT(
        [] {
            Window::Open("Zorvex", {54, 96});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("There is no display")));
}

}  // namespace
}  // namespace Korvel::Host
