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
    static constexpr const char* GameScene = "scenes/main";

    /// Fills these, and whatever options `addMore` declares. Gives an exit code if the program has no more to do: it
    /// was asked for help, or has said what is wrong with the command line.
    std::optional<int> Parse(int argc, const char* const* argv, const std::string& description,
                             FunctionRef<void(CLI::App&)> addMore);
    /// Where the chosen scene keeps its data inside `dataDirectory`: the directory itself for the game, a folder of its
    /// own under "scenes" for any other, so that trying a sample never touches the game's progress.
    std::filesystem::path SceneDataDirectory() const;

    /// Where progress is kept, the game's and every other scene's. If left empty, each program chooses its own.
    std::filesystem::path dataDirectory;
    std::filesystem::path assets;  ///< If left empty, the folder near the program.
    std::filesystem::path remoteValues;
    std::string scene = GameScene;
    Host::Extent size{540, 960};
};

}  // namespace Korvel::App
