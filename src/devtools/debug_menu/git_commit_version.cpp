#include "devtools/debug_menu/git_commit_version.h"

#include "engine/assets/asset_store.h"

namespace Korvel::DebugMenu {

void GitCommitVersionData::Describe(Fields<GitCommitVersionData>& fields) {
    fields.Add("commitVersion", &GitCommitVersionData::commitVersion);
}

std::string GitCommitVersion::CommitVersion() {
    const Ref<GitCommitVersionData> data = AssetStore::Current().TryLoad<GitCommitVersionData>(std::string(DataAsset));
    return data ? data->commitVersion : "commit version cannot be found";
}

}  // namespace Korvel::DebugMenu
