#include <benchmark/benchmark.h>

#include "app/register_types.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/temporary_directory.h"
#include "engine/core/world.h"
#include "host/directories.h"

/// Measures the framework's hot paths in one world with the game's types and assets, as the game sets it up.
int main(int argc, char** argv) try {
    using namespace Korvel;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const World world;
    const TemporaryDirectory data;
    Log::EchoNothing();
    World::Get<Application>().dataDirectory = data.Path();
    AssetStore::Current().SetFolder(Host::FindFolderNearProgram("assets"));
    RegisterAppTypes(AssetStore::Current().Types());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
