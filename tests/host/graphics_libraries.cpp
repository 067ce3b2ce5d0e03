#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include "host/window.h"

namespace Korvel::Host {
namespace {

/// Opens a window once before the tests, and keeps every library it brought in loaded until the process ends. The
/// window system unloads its drivers when the last window closes, and what they still held would then read as leaks
/// of unknown origin; a driver that stays loaded keeps it reachable from its own globals.
class KeepGraphicsLibraries final : public ::testing::Environment {
public:
    void SetUp() override {
        const Window window = Window::Offscreen({16, 16});
        dl_iterate_phdr(
            [](dl_phdr_info* library, std::size_t, void*) {
                if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }
};

[[maybe_unused]] const auto* const keeper = ::testing::AddGlobalTestEnvironment(new KeepGraphicsLibraries);

}  // namespace
}  // namespace Korvel::Host
