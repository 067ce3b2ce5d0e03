#pragma once

#include <string>

#include "frame/levels/base_level_player.h"
#include "idle/register_types.h"
#include "idle/stacks/base_item_stack.h"
#include "support/level_test.h"

namespace Korvel::IdleGame::Testing {

/// Plays an idle level without a game, with two item classes "test/a" and "test/b", and spawns kit objects into it.
class IdleTest : public Korvel::Testing::LevelTest {
protected:
    IdleTest() : LevelTest(RegisterIdleTypes) {
        Assets().AddText("test/a", R"({"type": "ItemClass"})");
        Assets().AddText("test/b", R"({"type": "ItemClass"})");
        Assets().AddText("test/c", R"({"type": "ItemClass"})");
        Assets().AddText("test/itemA", R"({"Item": {"class": "test/a"}})");
        Assets().AddText("test/itemB", R"({"Item": {"class": "test/b"}})");
        Assets().AddText("test/itemC", R"({"Item": {"class": "test/c"}})");
    }

    HyperCasualSetup::BaseLevelPlayer& PlayIdle(std::string_view components = "{}") {
        return dynamic_cast<HyperCasualSetup::BaseLevelPlayer&>(Play(components, "BaseLevel"));
    }
    /// Spawns a template written in the test into the level.
    template <class T = SceneObject>
    Ref<T> Add(std::string json, Vector3 position = {}) {
        return Spawn<T>(std::move(json), {.parent = player->GetTransform(), .position = position});
    }
    /// A free item of class "test/a", "test/b" or "test/c".
    Item& NewItem(char itemClass = 'a') {
        return *Instantiate(Assets().Load<Item>(std::string("test/item") + char(std::toupper(itemClass))),
                            {.parent = player->GetTransform()});
    }
    Ref<ItemClass> Class(char itemClass) const { return Assets().Load<ItemClass>(std::string("test/") + itemClass); }
    static void Fill(BaseItemStack& stack, int count, IdleTest& test, char itemClass = 'a') {
        for (int i = 0; i < count; ++i) EXPECT_TRUE(stack.AddItem(test.NewItem(itemClass)));
    }
};

}  // namespace Korvel::IdleGame::Testing
