/*
 * Builds the levels that the shooter tests play. The constructor registers the fixed templates;
 * `PlayLevel` writes the runner and the level around them as JSON, boots the game and switches the
 * gun off. `gunModels`, `runnerOverrides` and `hud` are read while that text is written, so a test
 * sets them before `PlayLevel`. The bullet queries rest on run ids, which tell a pooled copy that
 * was fired from a spare one.
 */
#include "shooter_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "frame/items/item_group_data.h"

namespace Korvel::Shooter::Testing {

ShooterTest::ShooterTest() : GameTest(RegisterGameTypes) {
    // The end points lie 60 apart along z, and the first is turned by 180 degrees so that both
    // face out of the piece. The level lists this piece twice.
    Assets().AddText("test/piece",
                     R"({"BasicRoadPiece": {"endPoints": [{"position": [0, 0, 0], "rotation": [0, 180, 0]},
                                                                          {"position": [0, 0, 60]}]}})");
    Assets().AddText("test/bullet", R"({"tag": "Bullet", "Bullet": {"bulletStopEffect": "#Spark"},
        "RigidBody": {"isKinematic": true}, "SphereCollider": {"radius": 0.2, "isTrigger": true},
        "TrackerExtension": {"body": ".", "useExtension": true},
        "children": {"Spark": {"ParticleEffect": {"effects": ["."]}, "ParticleSystem": {}}}})");
    Assets().AddText("test/popup", R"({"MoneyItem": {"animator": ".", "text": "#Label"}, "Animator": {},
                                       "children": {"Label": {"Text": {}}}})");
    // The level-up holds until something else plays, so that a test sees whether it ever played.
    Assets().AddText("test/flag_moves", R"({"type": "AnimatorController", "states": {
        "shown": {"loop": true}, "hidden": {"loop": true}, "levelUp": {"loop": true}}})");
}

void ShooterTest::PlayLevel(const std::string& components, const std::string& game) {
    std::vector<std::string> groups;
    std::vector<std::string> models;
    // The same name goes into the group's reference and the child's key, so that "#Model0" finds
    // the child "Model0". With two models the lists also hold "#Model1" and "Model1".
    for (int i = 0; i < gunModels; ++i) {
        groups.push_back(fmt::format(R"({{"weaponModel": "#{}", "bulletSpawnPoint": ".", "bulletRef": "test/bullet"}})",
                                     ModelName(i)));
        models.push_back(fmt::format(R"("{}": {{}})", ModelName(i)));
    }
    Assets().AddText("test/runner", fmt::format(R"({{
        "CharacterCapsule": {{"radius": 0.4, "height": 2, "center": [0, 1, 0]}},
        "RunnerController": {{"moveModule": {{"controller": "."}}, "moveData": {{"speed": 5, "gravityScale": 0}}}},
        "Player": {{"hurtMenu": ".", "characterMoneyVisualizer": ".", "gunLevelView": "#Flag"}},
        "HurtMenu": {{"hurtParticle": "#Hurt"}},
        "CharacterMoneyVisualizer": {{"effectAnchors": ["#Popup", "#Popup"], "effectRes": ["test/popup", "test/popup"]}}
        {}{},
        "children": {{
            "Body": {{"tag": "Player", "RigidBody": {{"isKinematic": true}},
                      "BoxCollider": {{"size": [1, 2, 1], "center": [0, 1, 0]}}}},
            "Hurt": {{"ParticleSystem": {{}}}},
            "Popup": {{"position": [0, 3, 0]}},
            "Flag": {{"GunLevelView": {{"animator": ".", "defaultAnim": "shown", "deactivateAnim": "hidden",
                                        "levelUpAnim": "levelUp"}}, "Animator": {{"controller": "test/flag_moves"}}}},
            "Gun": {{"position": [0, 1, 1],
                     "Gun": {{"gunModel": ".", "_bulletData": {{"damage": 1, "lifetime": 10, "speed": 30}}}},
                     "GunModel": {{"animationGroups": [{}]}},
                     "children": {{{}}}}}
        }}}})",
                                                runnerOverrides.empty() ? "" : ", ", runnerOverrides,
                                                fmt::join(groups, ", "), fmt::join(models, ", ")));
    // The default wiring goes in only if `game` doesn't contain the text "connections" in quotes,
    // which keeps the key from appearing twice. The other pairs of placeholders are a separator
    // and its text, both empty together, so that an empty argument leaves no stray comma.
    const std::string level =
        fmt::format(R"({{
        "road": {{"type": "RoadGeneratorComponent", "prefabReferences": ["test/piece"], "items": [0, 0]}},
        "runner": {{"type": "RoadElementPrefabSpawnerComponent", "res": "test/runner", "roadElementData": ["road", 0, 0]}},
        "game": {{"type": "GameComponent", "runAsPressed": true{}{}}}
        {}{}}})",
                    game.find("\"connections\"") == std::string::npos ? R"(, "connections": ["0 -> runner.0"])" : "",
                    game.empty() ? "" : ", " + game, components.empty() ? "" : ", ", components);
    Korvel::Testing::GameText text{.levels = {level}, .levelType = "BaseLevel"};
    // An empty string leaves the flow's heads-up display as `GameText` sets it.
    if (!hud.empty()) text.flow["gameHud"] = hud;
    Boot(text);
    RunFor(0.1f);
    // Comes last because the gun is reached through the player, which exists only once the level
    // has spawned. Calling the gun's `Fire` directly still shoots.
    TheGun().isActive = false;
}

// The whole level runs on during the flight, so drifting pickups and a moving runner also advance
// by this time.
void ShooterTest::Fire(float flightSeconds) {
    TheGun().Fire();
    RunFor(flightSeconds);
}

std::vector<bool> ShooterTest::ShownModels() const {
    std::vector<bool> shown;
    for (int i = 0; i < gunModels; ++i) {
        // Looks at each model's own flag, whatever its parents' state. `gunModels` must still be
        // the number the level was built with, or the lookup asks for a child that was never made.
        shown.push_back(TheGun().GetTransform().Find(ModelName(i))->GetSceneObject().IsActiveSelf());
    }
    return shown;
}

std::vector<Ref<Bullet>> ShooterTest::Bullets() {
    std::vector<Ref<Bullet>> fired;
    // Taken by non-const reference so that the references can be moved out of the search result,
    // which is thrown away after the loop.
    for (Ref<Bullet>& bullet : Scene::FindComponents<Bullet>(Search::IncludeInactive)) {
        if (bullet->RunId() > 0) fired.push_back(std::move(bullet));
    }
    return fired;
}

int ShooterTest::Shots() {
    int shots = 0;
    // Run ids add up across the pool: one bullet fired twice and another fired once give 2 + 1 =
    // 3, though `Bullets` returns only two.
    for (const Ref<Bullet>& bullet : Bullets()) shots += bullet->RunId();
    return shots;
}

std::size_t ShooterTest::FlyingBullets() {
    std::size_t flying = 0;
    // A bullet that has stopped keeps its run id but isn't active, so it drops out here while
    // `Shots` still counts it.
    for (const Ref<Bullet>& bullet : Bullets()) flying += bullet->IsActive();
    return flying;
}

Ref<HyperCasualSetup::UI::IncrementalMenu> ShooterTest::OpenUpgradeMenu(const std::string& itemSet,
                                                                        const std::string& components) {
    // "Button" is inactive because it is the pattern that `itemRes` names for the item buttons,
    // not a button to be shown itself.
    const auto menu =
        Spawn<HyperCasualSetup::UI::IncrementalMenu>(fmt::format(R"({{
        "IncrementalMenu": {{"buttons": {{"itemRes": "#Button"}}, "itemCount": 2, "maxLevels": [99, 99]}}{}{},
        "children": {{"Button": {{"active": false, "UIItem": {{"texts": ["#Level", "#Cost", "#Name"], "buttons": ["#Buy"]}},
                                 "children": {{"Level": {{"Text": {{}}}}, "Cost": {{"Text": {{}}}}, "Name": {{"Text": {{}}}},
                                              "Buy": {{"Button": {{}}}}}}}}}}}})",
                                                                 components.empty() ? "" : ", ", components));
    // `Spawn` makes the menu outside the flow, so it is registered there before it is enabled and
    // filled. A game must already be booted for `Flow` to answer.
    Flow().EnsureRegistration(menu);
    menu->SetEnabled(true);
    const auto group = HyperCasualSetup::ItemGroupData::Create(Assets().Load<HyperCasualSetup::ItemSet>(itemSet));
    menu->Prepare(*group);
    return menu;
}

std::string ShooterTest::TriggerBox(const std::string& components) {
    // The centre at 1.5 with a height of 3 puts the bottom of the box at the object's own height.
    // `components` can't be empty, as the comma before it is always written.
    return fmt::format(R"({{"BoxCollider": {{"size": [2, 3, 1], "center": [0, 1.5, 0], "isTrigger": true}}, {}}})",
                       components);
}

}  // namespace Korvel::Shooter::Testing
