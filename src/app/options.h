#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/function_ref.h"
#include "host/window.h"

namespace CLI {
class App;
}

namespace Korvel::App {

/// The command line of the game, which its tools share.
struct Options {
    /// Fills these, and whatever options `addMore` declares. Gives an exit code if the program has no more to do: it
    /// was asked for help, or has said what is wrong with the command line.
    std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                             FunctionRef<void(CLI::App&)> addMore);

    std::filesystem::path dataDirectory;  ///< If left empty, each program chooses its own.
    std::filesystem::path assets;         ///< If left empty, the folder near the program.
    std::filesystem::path remoteValues;
    std::string scene = "scenes/main";
    Host::Extent size{540, 960};
};

}  // namespace Korvel::App
