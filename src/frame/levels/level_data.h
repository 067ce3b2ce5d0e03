#pragma once

#include "level/catalogue/a_level_set.h"

namespace Korvel::HyperCasualSetup {

/// A plain level set: worlds that each list their levels. An id outside them is an error.
class LevelData : public Core::ALevelSet {
public:
    struct World {
        static void Describe(Fields<World>& fields);

        std::string ToString() const;

        std::string name;
        std::vector<LevelAssetRef> levels;
        bool completed = false;  ///< A note for the author.
        int LinearIdStart = 0;   ///< The number of levels in the worlds before it.
    };

    static void Describe(Fields<LevelData>& fields);

    int WorldCount() const override { return static_cast<int>(worlds.size()); }
    int GetLevelCount(int world) const override { return static_cast<int>(worlds.at(world).levels.size()); }
    bool TryIncreaseLevel(ID& id) const override;
    bool TryDecreaseLevel(ID& id) const override;
    std::vector<ID> GetDependencies(ID target) const override;
    ID ToNearestLevelId(ID id) const override;
    bool TryGetLinearIndex(ID id, int& index) const override;
    LevelAssetRef operator[](ID id) const override;

    std::vector<World> worlds;

private:
    void NumberWorlds();
};

}  // namespace Korvel::HyperCasualSetup
