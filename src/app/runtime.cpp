/*
 * Boots the game's world from the options and closes it again. The constructor sets the data
 * directory, the assets and their types, then optional remote values, the screen size, the
 * decoders and the network transport; Start then loads the chosen scene. Most of this goes into
 * services reached through World or AssetStore, so the order of the steps matters.
 */
#include "app/runtime.h"

#include <fstream>
#include <iterator>

#include "app/commit_version.h"
#include "app/register_types.h"
#include "devtools/debug_menu/git_commit_version.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_load.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "host/curl_transport.h"
#include "host/directories.h"
#include "host/gl/image_decoder.h"
#include "host/video/theora_video_decoder.h"
#include "services/remote_values.h"

namespace Korvel::App {
namespace {

namespace fs = std::filesystem;

/// A folder that can't be made doesn't stop the game: it plays on, and each save that fails is logged and tried
/// again later, so progress is kept once the folder can be written.
void UseDataDirectory(const fs::path& directory) {
    // With an error code, create_directories reports failure here instead of throwing. A folder
    // that already exists is no error.
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) Log::Error("Cannot keep data in {}: {}.", directory.string(), error.message());
    World::Get<Application>().dataDirectory = directory;
}

void UseAssets(const fs::path& chosen) {
    const fs::path folder = chosen.empty() ? Host::FindFolderNearProgram("assets") : chosen;
    // Also catches a search near the program that led to no directory.
    if (!fs::is_directory(folder)) throw std::runtime_error("Cannot find the assets; name their folder with --assets.");
    AssetStore::Current().SetFolder(folder);
    // Types go into the current store before Start, since loading a scene needs them.
    RegisterAppTypes(AssetStore::Current().Types());
}

/// Puts the build's commit among the assets, where the debug menu looks for it.
void AddCommitVersion() {
    if (c_builtCommitVersion.empty()) return;
    AssetStore::Current().AddText(
        std::string(DebugMenu::GitCommitVersion::DataAsset),
        fmt::format(R"({{"type": "GitCommitVersionData", "commitVersion": "{}"}})", c_builtCommitVersion));
}

void LoadRemoteValues(const fs::path& file) {
    try {
        std::ifstream stream(file);
        // Thrown inside the try on purpose, so that a file that can't be opened and one that can't
        // be loaded both end in a message naming the file.
        if (!stream) throw std::runtime_error("the file can't be opened");
        Services::RemoteValues().Load(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read remote values from {}: {}.", file.string(), error.what()));
    }
}

}  // namespace

// The _world member is made before this body runs, which the World calls below rely on.
Runtime::Runtime(const Options& options) : _scene(options.scene) {
    UseDataDirectory(options.SceneDataDirectory());
    UseAssets(options.assets);
    AddCommitVersion();
    // Remote values are optional, but a file that was named and can't be used stops the boot.
    if (!options.remoteValues.empty()) LoadRemoteValues(options.remoteValues);
    Screen::Resize(options.size.width, options.size.height);
    World::Provide<IImageDecoder>(std::make_shared<Host::ImageDecoder>());
    World::Provide<IVideoDecoder>(std::make_shared<Host::TheoraVideoDecoder>());
    World::Get<Http>().transport = std::make_shared<Host::CurlTransport>();
}

Runtime::~Runtime() {
    // A destructor's body runs before its members are destroyed, so _world is still there for the
    // handlers.
    Guarded("quit", [] { World::Get<Application>().onQuit(); });
}

void Runtime::Start() {
    LoadScene(_scene);
}

bool Runtime::IsQuitRequested() const {
    return World::Get<Application>().quitRequested;
}

}  // namespace Korvel::App
