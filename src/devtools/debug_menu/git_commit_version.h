#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Korvel::DebugMenu {

/// The commit that a build was made from, as the build writes it among the assets.
class GitCommitVersionData final : public Asset {
public:
    static void Describe(Fields<GitCommitVersionData>& fields);

    std::string commitVersion;
};

/// What the debug menu tells testers about the build.
class GitCommitVersion {
public:
    static constexpr std::string_view DataAsset = "GitCommitVersionData";

    /// "commit version cannot be found" when the build wrote none.
    static std::string CommitVersion();
    static std::string CommitCount() { return "0"; }
};

}  // namespace Korvel::DebugMenu
