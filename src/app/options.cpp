/*
 * Turns the command line into Options and works out where a scene keeps its data. Options that are
 * not given keep the values the struct already had, which is how the defaults work.
 */
#include "app/options.h"

#include <sstream>

#include <CLI/CLI.hpp>

namespace Korvel::App {
namespace {

Host::Extent ParseSize(const std::string& text) {
    const auto isSensible = [](int side) { return side >= 16 && side <= 8192; };
    Host::Extent size;
    char cross = 0;
    std::istringstream stream(text);
    stream >> size.width >> cross >> size.height;
    // Requiring the end of the stream refuses trailing text: 540x960px stops at the p. With 540x
    // the height can't be read, becomes 0 and fails the range check.
    if (!stream.eof() || cross != 'x' || !isSensible(size.width) || !isSensible(size.height)) {
        throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from 16 to 8192");
    }
    return size;
}

}  // namespace

std::optional<int> Options::Parse(int argc, const char* const* argv, const std::string& description,
                                  FunctionRef<void(CLI::App&)> addMore) {
    CLI::App command(description);
    command.add_option("--data-dir", dataDirectory, "Where progress is saved")->type_name("DIR");
    command.add_option("--assets", assets, "The game's content, instead of assets/ near the program")->type_name("DIR");
    command.add_option("--remote", remoteValues, "A JSON object of remote values")->type_name("FILE");
    command.add_option("--scene", scene, "The scene to start with, instead of " + scene)->type_name("PATH");
    // Runs during parse, so the ValidationError from ParseSize, being a ParseError, is caught
    // below.
    const auto setSize = [this](const std::string& text) { size = ParseSize(text); };
    command.add_option_function<std::string>("--size", setSize, "The size of the screen in pixels")->type_name("WxH");
    // Must come before parse, or the extra options would be unknown to it.
    addMore(command);
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error message and gives the matching exit code, 0 for help.
        return command.exit(error);
    }
}

std::filesystem::path Options::SceneDataDirectory() const {
    if (scene == GameScene) return dataDirectory;
    std::filesystem::path own = dataDirectory / "scenes";
    // Only plain names, so that no scene path can lead outside.
    for (const std::filesystem::path& part : std::filesystem::path(scene).relative_path()) {
        if (part != "." && part != "..") own /= part;
    }
    return own;
}

}  // namespace Korvel::App
