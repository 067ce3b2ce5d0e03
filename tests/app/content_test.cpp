#include "app/runtime.h"
#include "engine/assets/asset_store.h"
#include "engine/core/temporary_directory.h"

namespace Korvel::App {
namespace {

TEST(ShippedContent, EveryAssetLoads) {
    const TemporaryDirectory data;
    const Runtime runtime(Options{.dataDirectory = data.Path(), .assets = "assets"});
    const std::vector<std::string> paths = AssetStore::Current().AllPaths();
    ASSERT_GT(paths.size(), 20u);
    for (const std::string& path : paths) {
        EXPECT_NO_THROW(AssetStore::Current().Load<Object>(path)) << path;
    }
}

}  // namespace
}  // namespace Korvel::App
