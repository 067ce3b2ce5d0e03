/*
 * Steps through worlds and their levels in order, and gives each level a place in one running
 * count. That count rests on LinearIdStart, which NumberWorlds fills in after the data is read, so
 * it holds for the worlds as they were read.
 */
#include "frame/levels/level_data.h"

namespace Korvel::HyperCasualSetup {

void LevelData::World::Describe(Fields<World>& fields) {
    fields.Add("name", &World::name).Add("levels", &World::levels).Add("completed", &World::completed);
}

std::string LevelData::World::ToString() const {
    return name.empty() ? "Please enter a name for this world" : name;
}

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Base<ALevelSet>().Add("worlds", &LevelData::worlds).AfterRead(&LevelData::NumberWorlds);
}

void LevelData::NumberWorlds() {
    int count = 0;
    for (World& world : worlds) {
        // Worlds of 3, 2 and 4 levels start at 0, 3 and 5, so level 1 of world 1 has the linear
        // index 3 + 1 = 4.
        world.LinearIdStart = count;
        count += static_cast<int>(world.levels.size());
    }
}

bool LevelData::TryIncreaseLevel(ID& id) const {
    if (id.Level() + 1 < GetLevelCount(id.World())) {
        id = ID::New(id.World(), id.Level() + 1);
    } else if (id.World() + 1 < WorldCount()) {
        id = ID::New(id.World() + 1, 0);
    } else {
        // The id is left as it was when there is no further level.
        return false;
    }
    return true;
}

bool LevelData::TryDecreaseLevel(ID& id) const {
    if (id.Level() > 0) {
        id = ID::New(id.World(), id.Level() - 1);
    } else if (id.World() > 0) {
        // Goes to the last level of the world before: with 3 levels there, that is level 2.
        id = ID::New(id.World() - 1, GetLevelCount(id.World() - 1) - 1);
    } else {
        return false;
    }
    return true;
}

std::vector<Core::LevelId> LevelData::GetDependencies(ID target) const {
    // `target` is a copy, so it can be stepped back in place. The very first level depends on
    // nothing.
    return TryDecreaseLevel(target) ? std::vector{target} : std::vector<ID>();
}

Core::LevelId LevelData::ToNearestLevelId(ID id) const {
    return id.World() >= 0 ? id : ID::New(0, 0);
}

bool LevelData::TryGetLinearIndex(ID id, int& index) const {
    index = worlds.at(id.World()).LinearIdStart + id.Level();
    return true;
}

Core::LevelAssetRef LevelData::operator[](ID id) const {
    return worlds.at(id.World()).levels.at(id.Level());
}

}  // namespace Korvel::HyperCasualSetup
