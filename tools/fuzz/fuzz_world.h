#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/register_types.h"
#include "host/directories.h"

namespace Korvel::Fuzz {

/// A world with the game's types and assets, quiet, as the game sets it up.
inline std::unique_ptr<World> MakeGameWorld() {
    auto world = std::make_unique<World>();
    Log::EchoNothing();
    AssetStore::Current().SetFolder(Host::FindFolderNearProgram("assets"));
    RegisterGameTypes(AssetStore::Current().Types());
    return world;
}

}  // namespace Korvel::Fuzz
