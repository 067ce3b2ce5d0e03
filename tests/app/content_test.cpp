#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "app/runtime.h"
#include "components/colliders/collider_component_base.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_load.h"
#include "engine/core/fields/fields.h"
#include "engine/core/math/formatters.h"
#include "engine/core/screen.h"
#include "engine/core/temporary_directory.h"
#include "engine/input/input.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics3d/character_capsule.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/game_over_menu.h"
#include "game/end_sequence/end_sequence_data.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/batteries/battery_component.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/factory/battery_factory_gate.h"
#include "game/shooter/factory/factory_cable.h"
#include "game/shooter/factory/factory_tally.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/gates/gate_component.h"
#include "game/shooter/level_end/end_piece_spawner_component.h"
#include "game/shooter/level_end/level_end_component.h"
#include "game/shooter/level_end/level_end_menu.h"
#include "game/shooter/money/character_money_visualizer.h"
#include "game/shooter/money/money.h"
#include "game/shooter/money/money_component.h"
#include "game/shooter/player/gun_model.h"
#include "level/model/level.h"
#include "level/player/level_player.h"
#include "level/stock/point_component.h"
#include "support/finger.h"
#include "support/near.h"

namespace Korvel::App {
namespace {

class ShippedContent : public testing::Test {
protected:
    const TemporaryDirectory data;
    Runtime runtime{Options{.dataDirectory = data.Path(), .assets = "assets"}};
};

/// Window sizes from tall phones through tablets to wide desktop windows, at which the framing checks look.
constexpr std::array<std::pair<int, int>, 7> PhoneAndWindowShapes{
    {{540, 960}, {540, 1260}, {720, 960}, {960, 960}, {1200, 960}, {1280, 720}, {2560, 1080}}};

/// Where a part of a screen menu shows, in pixels: its rectangle, or for a text what its letters cover.
Rect OnScreen(const SceneObject& menu, std::string_view path) {
    const Transform& element = *menu.GetTransform().Find(path);
    const auto text = element.GetComponent<UI::Text>();
    const Rect area = text ? text->ShownArea() : element.GetComponent<UI::RectTransform>()->GetRect();
    const Ref<UI::Canvas> canvas = UI::Canvas::Above(element);
    const Vector2 min = canvas->LocalToScreen(element, area.Min());
    const Vector2 max = canvas->LocalToScreen(element, area.Max());
    return {min, max - min};
}

/// What a walls piece asks of the gun: the hit points of one wall of each row it builds, over the road they take up.
float HitPointsPerMetre(const Core::Piece& piece) {
    for (const Core::LevelComponentData& each : piece.Components().Values()) {
        const auto walls = each.GetObject<Runner::RunnerEndSequenceComponentData>();
        if (!walls) continue;
        const std::vector<Runner::EndSequenceData::LineData>& lines = walls->SequenceData()->lines;
        const std::size_t rows = walls->winSequenceLineIndex == -1
                                     ? lines.size()
                                     : std::min(lines.size(), static_cast<std::size_t>(walls->winSequenceLineIndex));
        float hitPoints = 0, road = 0;
        for (std::size_t row = 0; row < rows; ++row) {
            hitPoints += lines[row].amount;
            road += lines[row].forwardDistance;
        }
        return hitPoints / road;
    }
    return 0;
}

/// Where a battery group lands once it is sent, from the runner's place on the road's middle.
Vector3 LandingOffset(const Shooter::BatteryController& group) {
    const Field& field = *std::get<RecordType>(TypeOf<Shooter::BatteryController>().shape).Find("_offsetVector");
    return *static_cast<const Vector3*>(field.In(&group));
}

/// The pixels that a camera shows the bounds of every renderer at and below some objects in: the box round them all.
Rect OnScreen(const Camera& camera, std::initializer_list<std::reference_wrapper<const Transform>> parts) {
    Vector2 low = Vector2::One() * std::numeric_limits<float>::infinity(), high = -low;
    for (const Transform& part : parts) {
        for (const Ref<Renderer>& renderer : part.GetSceneObject().GetComponentsInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const Vector2 pixel =
                    camera.WorldToScreenPoint(bounds.center + Vector3::Scale(bounds.extents, side)).XY();
                low = Vector2::Min(low, pixel);
                high = Vector2::Max(high, pixel);
            }
        }
    }
    return Rect::FromMinMax(low, high);
}

TEST_F(ShippedContent, EveryAssetLoads) {
    const std::vector<std::string> paths = AssetStore::Current().AllPaths();
    ASSERT_GT(paths.size(), 20u);
    for (const std::string& path : paths) {
        EXPECT_NO_THROW(AssetStore::Current().Load<Object>(path)) << path;
    }
}

// A character that the typeface lacks is left out where it is drawn, so a shipped text must not ask for one.
TEST_F(ShippedContent, EveryTextAsksOnlyForCharactersOfTheTypeface) {
    UI::Font& font = World::Get<UI::Font>();
    std::filesystem::path path;
    const std::function<void(const TextNode&)> check = [&](const TextNode& value) {
        if (value.IsArray() || value.IsObject()) {
            for (const TextNode& item : value.Items()) check(item);
        } else if (value.IsString()) {
            for (const UI::StyledCharacter& character : UI::ParseText(value.String(), false)) {
                EXPECT_TRUE(character.code < U' ' || font.Has(character.code))
                    << path.string() << ": U+" << fmt::format("{:04X}", static_cast<std::uint32_t>(character.code))
                    << " in \"" << value.String() << '"';
            }
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets")) {
        path = entry.path();
        if (path.extension() != ".json") continue;
        std::ifstream file(path);
        const std::string json(std::istreambuf_iterator<char>(file), {});
        const TextDocument document(path.string(), json);
        check(TextNode(document));
    }
}

// A sent battery's look sits where the battery stands: shown early, it would be drawn inside every battery.
TEST_F(ShippedContent, ABatteryGroupShowsOnlyItsBatteryOfTheLevelUntilItIsSent) {
    const Ref<SceneObject> original = AssetStore::Current().Load<SceneObject>("batteries/group");
    for (int level = 0; level <= 3; ++level) {
        SceneObject& group = Instantiate(*original);
        group.GetComponent<Shooter::BatteryController>()->Init({.level = level});
        for (int visual = 0; visual <= 3; ++visual) {
            const Transform& battery = *group.GetTransform().Find(fmt::format("Lv{}", visual));
            const Transform& sent = *group.GetTransform().Find(fmt::format("Sent{}", visual));
            EXPECT_EQ(battery.GetSceneObject().IsActiveInHierarchy(), visual == level) << level << " " << visual;
            EXPECT_FALSE(sent.GetSceneObject().IsActiveInHierarchy()) << level << " " << visual;
        }
        Destroy(group);
    }
}

// Sent batteries drive on a little faster than the runner, so that those taken one after the other drive to the
// factory one behind the other, close together. A group's level reads on the front of what it shows, on the road and
// once sent, within its outline: the nearer of two hides the farther's level rather than running into it.
TEST_F(ShippedContent, ABatteryGroupsLevelReadsOnTheFrontOfWhatItShows) {
    SceneObject& group = Instantiate(*AssetStore::Current().Load<SceneObject>("batteries/group"));
    const Transform& label = *group.GetTransform().Find("Level");
    UI::Text& text = *label.GetComponent<UI::Text>();
    text.SetText("4");
    const Rect area = text.ShownArea();
    for (int visual = 0; visual <= 3; ++visual) {
        for (const std::string& look : {fmt::format("Lv{}/Shell", visual), fmt::format("Sent{}", visual)}) {
            const Bounds body = group.GetTransform().Find(look)->GetComponent<Renderer>()->WorldBounds();
            for (const Vector2 corner : {area.Min(), area.Max()}) {
                const Vector3 at = label.TransformPoint(Vector3(corner));
                EXPECT_GT(at.x, body.Min().x) << look;
                EXPECT_LT(at.x, body.Max().x) << look;
                EXPECT_GT(at.y, body.Min().y) << look;
                EXPECT_LT(at.y, body.Max().y) << look;
            }
            EXPECT_LT(label.Position().z, body.center.z) << look;
        }
    }
    Destroy(group);
}

/// A level's battery: the offset at which it lands once sent, and how far along the road it stands.
struct PlacedBattery {
    Vector3 landing;
    float road = 0;
};

/// Two batteries of one level, the one that stands nearer the level's start first.
struct BatteryPair {
    std::string level;
    PlacedBattery nearer, farther;
};

/// Every piece of road the levels lay, straight or bent, is this long.
constexpr float RoadPieceLength = 20;

std::vector<PlacedBattery> BatteriesOf(const Core::Level& level) {
    std::vector<PlacedBattery> batteries;
    for (const Core::LevelComponentData& each : level.Components().Values()) {
        const std::shared_ptr<Core::BaseComponent> decoded = each.GetObject();
        const auto battery = Ref<Core::BaseComponent>(decoded).As<Shooter::BatteryComponentData>();
        if (!battery) continue;
        const Runner::RoadElementData& place = battery->roadElementData;
        batteries.push_back({.landing = LandingOffset(*battery->res->GetComponent<Shooter::BatteryController>()),
                             .road = (static_cast<float>(place.pieceIndex) + place.percentage) * RoadPieceLength});
    }
    std::ranges::sort(batteries, {}, &PlacedBattery::road);
    return batteries;
}

std::vector<BatteryPair> PairsOfBatteries() {
    std::vector<BatteryPair> pairs;
    for (const std::string& path : AssetStore::Current().AllPaths()) {
        if (!path.starts_with("levels/level_")) continue;
        const std::vector<PlacedBattery> batteries = BatteriesOf(*AssetStore::Current().Load<Core::Level>(path));
        for (std::size_t first = 0; first < batteries.size(); ++first) {
            for (std::size_t second = first + 1; second < batteries.size(); ++second)
                pairs.push_back({path, batteries[first], batteries[second]});
        }
    }
    return pairs;
}

float CartWidth() {
    const Ref<SceneObject> group = AssetStore::Current().Load<SceneObject>("batteries/group");
    return group->GetTransform().Find("Sent0")->GetComponent<Renderer>()->WorldBounds().Size().x;
}

// Batteries that stand side by side are taken together and land ahead of the runner at once, so each lands in a lane
// of its own: landing on one spot, they would drive to the factory one inside the other, their levels run together.
TEST_F(ShippedContent, BatteriesStandingSideBySideLandInLanesOfTheirOwn) {
    const float cartWidth = CartWidth();
    int sideBySide = 0;
    for (const auto& [level, nearer, farther] : PairsOfBatteries()) {
        if (nearer.road != farther.road) continue;
        ++sideBySide;
        EXPECT_GE(std::abs(nearer.landing.x - farther.landing.x), cartWidth) << level << ": at " << nearer.road << " m";
    }
    EXPECT_GT(sideBySide, 5);
}

// A sent battery lands a fixed way ahead of the runner and drives on only a little faster than he runs, so of two
// sent into one lane the first rides ahead of the second by no more than that difference in speed over the time
// between them. Closer than a few metres, seen from the runner's camera far down the road, the nearer cart's figure
// cuts into the farther's.
TEST_F(ShippedContent, CartsInOneLaneRideFarEnoughApartThatTheirFiguresReadWhole) {
    constexpr float closestCarts = 6;
    const float cartWidth = CartWidth();
    const float runnerSpeed = AssetStore::Current()
                                  .Load<SceneObject>("runner/runner")
                                  ->GetComponent<Runner::RunnerController>()
                                  ->moveData.speed;
    const float drawAway = Shooter::BatteryController::DriveSpeed - runnerSpeed;
    int inOneLane = 0;
    for (const auto& [level, nearer, farther] : PairsOfBatteries()) {
        if (std::abs(nearer.landing.x - farther.landing.x) >= cartWidth) continue;
        ++inOneLane;
        const float apart =
            (farther.road - nearer.road) / runnerSpeed * drawAway + (nearer.landing.z - farther.landing.z);
        EXPECT_GE(apart, closestCarts) << level << ": the carts of the batteries at " << nearer.road << " and "
                                       << farther.road << " m ride " << apart << " m apart";
    }
    EXPECT_GT(inOneLane, 10);
}

TEST_F(ShippedContent, ARunnerAnywhereAcrossAPairOfGatesTakesOneOfThem) {
    const Ref<SceneObject> runner = AssetStore::Current().Load<SceneObject>("runner/runner");
    const float radius = runner->GetComponent<CharacterCapsule>()->Radius();
    const float sideLimit = runner->GetComponent<Runner::RunnerController>()->moveData.maxSideLimit;
    // Across the road, where a gate's trigger meets the runner's capsule.
    struct Span {
        float low, high;
    };
    const auto reach = [](const Shooter::GateComponentData& gate) {
        const Transform& trigger = *gate.res->GetTransform().Find("Trigger");
        const auto box = trigger.GetComponent<BoxCollider>();
        const float middle = gate.position.x + trigger.LocalPosition().x + box->Center().x;
        return Span{middle - box->Size().x / 2, middle + box->Size().x / 2};
    };
    int pairs = 0;
    for (const std::string& path : AssetStore::Current().AllPaths()) {
        if (!path.starts_with("levels/level_")) continue;
        const Ref<Core::Level> level = AssetStore::Current().Load<Core::Level>(path);
        std::vector<std::shared_ptr<Core::BaseComponent>> decoded;
        std::map<std::pair<int, float>, std::vector<Span>> gatesAt;
        for (const Core::LevelComponentData& each : level->Components().Values()) {
            decoded.push_back(each.GetObject());
            if (const auto gate = Ref<Core::BaseComponent>(decoded.back()).As<Shooter::GateComponentData>())
                gatesAt[{gate->roadElementData.pieceIndex, gate->roadElementData.percentage}].push_back(reach(*gate));
        }
        for (const auto& [at, gates] : gatesAt) {
            if (gates.size() < 2) continue;
            ++pairs;
            // Centimetre steps, each half-way, so that no runner stands exactly where two triggers' reaches meet.
            std::optional<float> missed;
            for (int step = 0; !missed && step < static_cast<int>(sideLimit * 200); ++step) {
                const float side = -sideLimit + (static_cast<float>(step) + 0.5f) * 0.01f;
                const auto taken = std::ranges::count_if(
                    gates, [&](Span gate) { return side + radius > gate.low && side - radius < gate.high; });
                if (taken != 1) missed = side;
            }
            EXPECT_FALSE(missed) << path << ": the gates on piece " << at.first << " at " << at.second
                                 << " give a runner at " << missed.value_or(0) << " none or both";
        }
    }
    EXPECT_GT(pairs, 20);
}

// The longest level and balance the game must hold, at the shapes of phone and window it must hold them in.
TEST_F(ShippedContent, TheHudsLevelAndBalanceNeverMeet) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        SceneObject& hud = Instantiate(*AssetStore::Current().Load<SceneObject>("menus/hud"));
        const auto textOf = [&hud](std::string_view path) -> UI::Text& {
            return *hud.GetTransform().Find(path)->GetComponent<UI::Text>();
        };
        textOf("Top/Level/Label").SetText("LEVEL 999");
        textOf("Top/Coins/Amount").SetText("99,999,999");
        // A menu waits hidden until the flow opens it.
        hud.SetActive(true);
        for (int frame = 0; frame < 60; ++frame) runtime.Step(1.0f / 60);

        const Rect pause = OnScreen(hud, "Top/Pause");
        const Rect level = OnScreen(hud, "Top/Level");
        const Rect balance = OnScreen(hud, "Top/Coins");
        EXPECT_FALSE(pause.Overlaps(level) || level.Overlaps(balance))
            << fmt::format("pause {}, level {}, balance {}", pause, level, balance);
        EXPECT_EQ(textOf("Top/Level/Label").ShownFontSize(), 32);
        EXPECT_GE(pause.XMin(), 0);
        EXPECT_LE(balance.XMax(), static_cast<float>(width));
        Destroy(hud);
    }
}

TEST_F(ShippedContent, EachFactoryLaneHearsItsOwnContacts) {
    SceneObject& hall = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/factory"));
    const std::vector<Ref<Shooter::FactoryCable>> lanes = hall.GetComponentsInChildren<Shooter::FactoryCable>();
    ASSERT_EQ(lanes.size(), 4u);
    for (const Ref<Shooter::FactoryCable>& lane : lanes) {
        EXPECT_TRUE(lane->GetComponent<Collider>()->Body() == lane->GetComponent<RigidBody>()) << lane->requirement;
    }
    Destroy(hall);
}

TEST_F(ShippedContent, TheFactoryGateGivesLevelOneForNoBattery) {
    SceneObject& gate = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/gate"));
    const Shooter::BatteryFactoryGate& door = *gate.GetComponent<Shooter::BatteryFactoryGate>();
    EXPECT_EQ(door.GetRequirementIndex(0) + 1, 1);
    EXPECT_EQ(door.GetRequirementIndex(1) + 1, 2);
    Destroy(gate);
}

// The press carries its money on an arc and lets it fall where the arc ends. A body that fell meanwhile would gather
// speed under the arc and hit the road hard enough to bounce away from the runner.
TEST_F(ShippedContent, TheFactorysMoneyFliesUntouchedUntilItLandsAndThenFalls) {
    SceneObject& hall = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/factory"));
    const Shooter::BatteryFactory& factory = *hall.GetComponent<Shooter::BatteryFactory>();
    ASSERT_FALSE(factory.moneyPercentages.empty());
    for (const Shooter::MoneyPercentageData& band : factory.moneyPercentages) {
        const auto money = Instantiate(band.moneyPrefab);
        const auto& body = *money->GetComponent<RigidBody>();
        const auto& collider = *money->GetComponent<Collider>();
        EXPECT_TRUE(body.IsKinematic() && !body.UsesGravity() && collider.IsTrigger()) << band.percentage;
        money->ActivatePhysicsFall();
        EXPECT_TRUE(!body.IsKinematic() && body.UsesGravity() && !collider.IsTrigger()) << band.percentage;
        Destroy(money->GetSceneObject());
    }
    Destroy(hall);
}

// The runner leaves the factory, its camera and its display at the end of the volume. The runner's camera then needs
// some road to come down from the factory's height before the end piece's first rows show: with less, the end's
// walls were framed from the factory's high camera, behind its display.
TEST_F(ShippedContent, TheFactoryThrowsItsMoneyWhereTheRunnerStillGathersItAndEndsBeforeTheLevelsEnd) {
    SceneObject& hall = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/factory"));
    float cablesEnd = -std::numeric_limits<float>::infinity();
    for (const Ref<Shooter::FactoryCable>& lane : hall.GetComponentsInChildren<Shooter::FactoryCable>()) {
        const auto& box = *lane->GetComponent<BoxCollider>();
        cablesEnd = std::max(cablesEnd, lane->GetTransform().LocalPosition().z + box.Center().z + box.Size().z / 2);
    }
    const auto& volume = *hall.GetComponent<BoxCollider>();
    const float hallEnd = volume.Center().z + volume.Size().z / 2;

    int levels = 0;
    for (const std::string& path : AssetStore::Current().AllPaths()) {
        if (!path.starts_with("levels/level_")) continue;
        const Ref<Core::Level> level = AssetStore::Current().Load<Core::Level>(path);
        std::optional<float> factoryExit, endStart;
        for (const Core::LevelComponentData& each : level->Components().Values()) {
            const std::shared_ptr<Core::BaseComponent> object = each.GetObject();
            if (Ref<Core::BaseComponent>(object).As<Shooter::EndPieceSpawnerComponentData>()) {
                endStart = object->position.z;
            }
            const auto factory = Ref<Core::BaseComponent>(object).As<Shooter::BatteryFactoryComponentData>();
            if (!factory) continue;
            ++levels;
            factoryExit = factory->position.z;
            EXPECT_GT(factory->offset - factory->radius, cablesEnd) << path;
            EXPECT_LT(factory->offset + factory->radius + 1, hallEnd) << path;
        }
        if (factoryExit && endStart) {
            constexpr float cameraSettling = 10;
            EXPECT_LE(*factoryExit + hallEnd, *endStart - cameraSettling) << path;
        }
    }
    EXPECT_GT(levels, 10);
    Destroy(hall);
}

TEST_F(ShippedContent, TheRoadDecksEndFlatWhereTheirMeshesEnd) {
    for (const char* path : {"road/straight_mesh", "road/bend_mesh"}) {
        const MeshData& deck = AssetStore::Current().Load<Mesh>(path)->Data();
        const float halfLength = 10.01f;  // The slab overlaps its neighbours a little.
        float nearest = 0, farthest = 0;
        for (int i = 0; i < deck.VertexCount(); ++i) {
            const Vector3 position = deck.positions[i];
            if (std::abs(position.y) < 1e-3f && deck.normals[i].y > 0.999f) {
                nearest = std::min(nearest, position.z);
                farthest = std::max(farthest, position.z);
            }
        }
        EXPECT_NEAR(nearest, -halfLength, 1e-3f) << path;
        EXPECT_NEAR(farthest, halfLength, 1e-3f) << path;
        EXPECT_NEAR(deck.CalculateBounds().Min().z, -halfLength, 1e-3f) << path;
        EXPECT_NEAR(deck.CalculateBounds().Max().z, halfLength, 1e-3f) << path;
    }
}

// A walls family opens on two pieces that a gun bought up over a level or two gets through, and each rising piece
// after them asks at least what the piece before it asked. An opening piece sturdier than the rungs that follow holds
// every run back until the gun has outgrown the first part of the climb.
TEST_F(ShippedContent, EachWallsFamilyClimbsFromItsOpeningPieces) {
    constexpr std::size_t OpeningPieces = 2;
    const auto data = AssetStore::Current().Load<Shooter::EndPieceSpawnerData>("level_end/pieces");
    for (const auto* family : {&data->classicPieces, &data->longClassicPieces}) {
        ASSERT_GT(family->size(), OpeningPieces + 1);
        float opening = 0;
        for (std::size_t i = 0; i < OpeningPieces; ++i) opening = std::max(opening, HitPointsPerMetre(*(*family)[i]));
        float previous = opening;
        for (std::size_t i = OpeningPieces; i < family->size(); ++i) {
            const float asked = HitPointsPerMetre(*(*family)[i]);
            EXPECT_GE(asked, previous) << (*family)[i]->Path();
            previous = asked;
        }
    }
}

// Magnet shots pull a treasure run's gold in to where its end's first output points, which must be where the runner
// stands: past the end line and short of where the chest opens. Left unwired, it is the world's origin, and pulled gold
// flies back down the whole road, past the runner and under the stopwatch.
TEST_F(ShippedContent, EveryTreasureEndPullsItsGoldInToTheRunner) {
    constexpr float EndLine = 0, ChestOpens = 4.5f;
    const auto ends = AssetStore::Current().Load<Shooter::EndPieceSpawnerData>("level_end/pieces");
    for (const Ref<Core::Piece>& piece : ends->defaultPieces) {
        const Core::Piece::LevelComponentMap& components = piece->Components();
        std::optional<Vector3> pulledTo;
        for (const Core::LevelComponentData& each : components.Values()) {
            const auto end = std::dynamic_pointer_cast<Shooter::LevelEndComponentData>(each.GetObject());
            if (!end) continue;
            for (const LogicConnection& wire : end->Connections()->List()) {
                const auto point = std::dynamic_pointer_cast<PointComponentData>(components[wire.target].GetObject());
                if (wire.output != 0 || !point) continue;
                const Core::LevelComponentData* parent = components.TryGetElement(point->Parent());
                pulledTo = point->position + (parent ? parent->GetObject()->position : Vector3::Zero());
            }
        }
        ASSERT_TRUE(pulledTo) << piece->Path();
        EXPECT_GT(pulledTo->z, EndLine) << piece->Path();
        EXPECT_LT(pulledTo->z, ChestOpens) << piece->Path();
    }
}

/// Seconds that a treasure end's chest drifts, at its own speed, from where it stands to the zone wired to open it;
/// none when the piece has no chest and zone.
std::optional<float> SecondsToOpen(const Core::Piece& piece) {
    const Core::Piece::LevelComponentMap& components = piece.Components();
    for (const Core::LevelComponentData& each : components.Values()) {
        const auto zone = std::dynamic_pointer_cast<Core::Components::ColliderComponentBase>(each.GetObject());
        if (!zone) continue;
        for (const LogicConnection& wire : zone->Connections()->List()) {
            const auto chest =
                std::dynamic_pointer_cast<Farlisk::MoneyComponentData>(components[wire.target].GetObject());
            if (!chest || wire.input != Farlisk::MoneyComponentData::TreasureReached) continue;
            const Ref<Farlisk::Money> money = chest->res ? chest->res->GetComponent<Farlisk::Money>() : nullptr;
            if (!money || money->speed <= 0) continue;
            return (chest->position - zone->position).Magnitude() / money->speed;
        }
    }
    return std::nullopt;
}

// A treasure run is a stake only where every battery total either buys the chest time to spare or leaves it plainly
// short: a chest that needs within a moment of some total's countdown opens or not by a frame or two of steering. The
// first end comes before any battery, so its chest opens within the shortest countdown.
TEST_F(ShippedContent, EveryChestOpensClearOfEachCountdownThatBatteriesBuy) {
    constexpr float Clear = 0.5f;
    constexpr int MostBatteries = 30;
    const auto& countdown =
        *AssetStore::Current().Load<SceneObject>("level_end/countdown")->GetComponent<Shooter::LevelEndMenu>();
    const auto ends = AssetStore::Current().Load<Shooter::EndPieceSpawnerData>("level_end/pieces");
    ASSERT_FALSE(ends->defaultPieces.empty());
    for (const Ref<Core::Piece>& piece : ends->defaultPieces) {
        const std::optional<float> needed = SecondsToOpen(*piece);
        ASSERT_TRUE(needed) << piece->Path();
        for (int total = 0; total <= MostBatteries; ++total) {
            EXPECT_GT(std::abs(countdown.CountdownFor(static_cast<float>(total)) - *needed), Clear)
                << piece->Path() << " with a battery total of " << total;
        }
    }
    EXPECT_LT(*SecondsToOpen(*ends->defaultPieces.front()), countdown.CountdownFor(0));
}

// Only a wall's touch may stop the runner, as the check below takes it: the block that his shots hit lies on a layer
// his solid body never meets, else a runner beside a standing block stops as he passes it in a lane he has cleared.
TEST_F(ShippedContent, TheRunnerMeetsAWallOnlyByItsTouchAndShotsOnlyByItsBlock) {
    LoadScene("scenes/main");
    const Ref<SceneObject> runner = AssetStore::Current().Load<SceneObject>("runner/runner");
    const int body = runner->GetTransform().Find("Body")->GetSceneObject().Layer();
    const int shot = AssetStore::Current().Load<SceneObject>("guns/bullet_blaster")->Layer();
    const Ref<SceneObject> wall = AssetStore::Current().Load<SceneObject>("end_sequence/wall");
    const int block = wall->Layer();
    const int touch = wall->GetTransform().Find("Touch")->GetSceneObject().Layer();
    EXPECT_FALSE(PhysicsLayers::Meet(body, block));
    EXPECT_TRUE(PhysicsLayers::Meet(shot, block));
    EXPECT_TRUE(PhysicsLayers::Meet(body, touch));
    EXPECT_FALSE(PhysicsLayers::Meet(shot, touch));
}

// Across the whole road, the touch of a wall meets the runner exactly where his shots, which leave from his middle,
// hit the wall: else the wall that stops him is the one beside the column he has been clearing, or he stops beside a
// wall he only brushes past. So between two standing walls the touch of the one his shots hit meets him, on either side
// of the gap's middle, and none lets him through.
TEST_F(ShippedContent, TheWallThatStopsTheRunnerIsTheOneHeRunsInto) {
    const Ref<SceneObject> runner = AssetStore::Current().Load<SceneObject>("runner/runner");
    const float body = runner->GetTransform().Find("Body")->GetComponent<CapsuleCollider>()->Radius();
    const float sideLimit = runner->GetComponent<Runner::RunnerController>()->moveData.maxSideLimit;
    const float shotRadius =
        AssetStore::Current().Load<SceneObject>("guns/bullet_blaster")->GetComponent<SphereCollider>()->Radius();

    const auto data = AssetStore::Current().Load<Shooter::EndPieceSpawnerData>("level_end/pieces");
    int pieces = 0;
    for (const auto* family : {&data->classicPieces, &data->longClassicPieces}) {
        for (const Ref<Core::Piece>& piece : *family) {
            for (const Core::LevelComponentData& each : piece->Components().Values()) {
                const std::shared_ptr<Core::BaseComponent> decoded = each.GetObject();
                const auto walls = Ref<Core::BaseComponent>(decoded).As<Runner::RunnerEndSequenceComponentData>();
                if (!walls) continue;
                ++pieces;
                const Runner::EndSequenceData& sequence = *walls->SequenceData();
                const auto& line = sequence.lines.front();
                std::vector<float> lanes;
                for (int i = 0; i < line.count; ++i)
                    lanes.push_back(sequence.startOffset.x +
                                    line.spaceBetweenCollectables * (static_cast<float>(i) - (line.count - 1) / 2.0f));
                Transform& wall = sequence.sequencePrefab->GetTransform();
                const auto hit = wall.GetComponent<BoxCollider>();
                const Transform& touchObject = *wall.Find("Touch");
                const auto touch = touchObject.GetComponent<BoxCollider>();
                // Walls stand turned round to face the runner, so what lies to a wall's right lies to his left.
                const float touchSide = -(touchObject.Position().x + touch->Center().x);
                const float hitSide = -hit->Center().x;
                // Centimetre steps, each half-way, so that no runner stands exactly on an edge.
                std::optional<std::pair<float, float>> wrong;
                for (int step = 0; !wrong && step < static_cast<int>(sideLimit * 200); ++step) {
                    const float side = -sideLimit + (static_cast<float>(step) + 0.5f) * 0.01f;
                    for (const float x : lanes) {
                        const bool meets = std::abs(side - (x + touchSide)) < touch->Size().x / 2 + body;
                        const bool shotsHit = std::abs(side - (x + hitSide)) < hit->Size().x / 2 + shotRadius;
                        if (meets != shotsHit) wrong = {side, x};
                    }
                }
                ASSERT_FALSE(wrong) << piece->Path() << ": a runner at " << wrong->first << " and the wall at "
                                    << wrong->second
                                    << ": its touch meets him where his shots miss it, or the other way";
            }
        }
    }
    EXPECT_GT(pieces, 10);
}

// Particles draw with the world, so under a screen canvas they never show: what bursts over a menu is built of images.
TEST_F(ShippedContent, NoScreenCanvasHoldsParticles) {
    int canvases = 0;
    for (const std::string& path : AssetStore::Current().AllPaths()) {
        const Ref<SceneObject> object = AssetStore::Current().TryLoad<SceneObject>(path);
        if (!object) continue;
        for (const Ref<UI::Canvas>& canvas : object->GetComponentsInChildren<UI::Canvas>(Search::IncludeInactive)) {
            if (canvas->mode == UI::Canvas::Mode::World) continue;
            ++canvases;
            EXPECT_THAT(canvas->GetSceneObject().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive),
                        testing::IsEmpty())
                << path;
        }
    }
    EXPECT_GT(canvases, 10);
}

// A texture that doesn't repeat stretches its edge over every coordinate outside it, so a mesh that lays its texture
// down more than once must draw it with one that repeats: else the pattern shows once, or not at all.
TEST_F(ShippedContent, AMeshThatTilesItsTextureDrawsOneThatRepeats) {
    int textured = 0;
    for (const std::string& path : AssetStore::Current().AllPaths()) {
        const Ref<SceneObject> object = AssetStore::Current().TryLoad<SceneObject>(path);
        if (!object) continue;
        for (const Ref<MeshRenderer>& renderer :
             object->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
            const Ref<Material> material = renderer->GetMaterial();
            if (!renderer->mesh || !material || !material->texture) continue;
            ++textured;
            if (material->texture->wrap == TextureWrap::Repeat) continue;
            for (const Vector2& uv : renderer->mesh->Data().uvs) {
                const Vector2 laid = Vector2::Scale(uv, material->textureScale) + material->textureOffset;
                const bool once = laid.x > -0.01f && laid.x < 1.01f && laid.y > -0.01f && laid.y < 1.01f;
                EXPECT_TRUE(once) << path << ": " << renderer->GetSceneObject().Name() << " lays its texture at "
                                  << laid;
                if (!once) break;
            }
        }
    }
    EXPECT_GE(textured, 2);
}

// Before a run the gun's upgrade cards wait at the foot of the screen while the runner stands ready above them: at
// every shape of phone and window, the whole runner and his gun stay clear of the cards.
TEST_F(ShippedContent, TheGunsUpgradeCardsLeaveTheWaitingRunnerClear) {
    runtime.Start();
    for (const auto& [width, height] : PhoneAndWindowShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        for (int frame = 0; frame < 30; ++frame) runtime.Step(1.0f / 60);

        const Ref<SceneObject> menu = Scene::FindObject("GunUpgrades");
        const Ref<Runner::RunnerController> runner = Scene::FindComponent<Runner::RunnerController>();
        ASSERT_TRUE(menu && runner);
        Transform& body = runner->GetTransform();
        const Rect figure = OnScreen(*Camera::Main(), {*body.Find("Model"), *body.Find("Gun")});
        for (const char* card : {"Cards/Damage", "Cards/Rate"}) {
            const Rect shown = OnScreen(*menu, card);
            EXPECT_FALSE(shown.Overlaps(figure)) << fmt::format("{}: {}, the runner: {}", card, shown, figure);
            EXPECT_GE(shown.XMin(), 0);
            EXPECT_LE(shown.XMax(), static_cast<float>(width));
            EXPECT_GE(shown.YMin(), 0);
        }
    }
}

// The factory's result card shows at the foot of the screen as the runner leaves the factory, while his camera comes
// back down behind him from the factory's, which first brings him low on the screen: at every shape of phone and
// window, the whole runner stays clear of the card for as long as it shows.
TEST_F(ShippedContent, TheFactorysResultCardLeavesTheRunnerClear) {
    runtime.Start();
    for (const auto& [width, height] : PhoneAndWindowShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        for (int frame = 0; frame < 30; ++frame) runtime.Step(1.0f / 60);
        const Ref<Core::LevelPlayer> player = Scene::FindComponent<Core::LevelPlayer>();
        const Ref<Runner::RunnerController> runner = Scene::FindComponent<Runner::RunnerController>();
        ASSERT_TRUE(player && runner);
        Shooter::GameComponentData& game = *Shooter::GameComponent::GetForPlayer(*player);
        game.ActivateBatteryFactoryCam();
        for (int frame = 0; frame < 120; ++frame) runtime.Step(1.0f / 60);

        auto& tally = *Instantiate(AssetStore::Current().Load<Shooter::FactoryTally>("factory/tally"));
        tally.Begin(*player, 4);
        AssetStore::Current().AddText("test/coin", R"({"Money": {"money": 1234}})");
        tally.Add(Instantiate(AssetStore::Current().Load<Farlisk::Money>("test/coin")));
        game.ActivateDefaultCam();
        tally.Finish();
        const UI::CanvasGroup& fading = *tally.GetTransform().Find("Card")->GetComponent<UI::CanvasGroup>();
        Transform& body = runner->GetTransform();
        int shown = 0;
        for (int frame = 0; frame < 60 * tally.showSeconds; ++frame) {
            runtime.Step(1.0f / 60);
            if (fading.alpha <= 0) continue;
            ++shown;
            const Rect figure = OnScreen(*Camera::Main(), {*body.Find("Model"), *body.Find("Gun")});
            const Rect card = OnScreen(tally.GetSceneObject(), "Card");
            ASSERT_FALSE(card.Overlaps(figure))
                << fmt::format("frame {}: the card {}, the runner {}", frame, card, figure);
            ASSERT_GE(card.XMin(), 0);
            ASSERT_LE(card.XMax(), static_cast<float>(width));
            ASSERT_GE(card.YMin(), 0);
        }
        EXPECT_GT(shown, 60);
        Destroy(tally.GetSceneObject());
    }
}

// The runner's pop-ups rise over him wherever he runs, the road's edges too: they show whole, a long figure included.
TEST_F(ShippedContent, TheRunnersPopupsShowWholeAtTheScreensEdges) {
    Screen::Resize(540, 960);
    AssetStore::Current().AddText("test/camera", R"({"tag": "MainCamera", "Camera": {"fieldOfView": 52}})");
    const Camera& camera = *Instantiate(*AssetStore::Current().Load<SceneObject>("test/camera")).GetComponent<Camera>();
    const auto& popups = *AssetStore::Current().Load<Farlisk::CharacterMoneyVisualizer>("runner/popups");
    ASSERT_EQ(popups.effectRes.size(), 2u);
    for (const ReusableReference& kind : popups.effectRes) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", kind.ReferenceItem()->GetSceneObject().Name(), side));
            const Vector3 edge(side * camera.HalfSizeAt(10).x, 0, 10);
            const auto popup = Instantiate(kind.ReferenceItem(), Placement{.position = edge}).As<Farlisk::MoneyItem>();
            ASSERT_TRUE(popup);
            popup->Play();
            popup->Show(88888, /*useMoney=*/false);
            for (int frame = 0; frame < 12; ++frame) runtime.Step(1.0f / 60);
            const Rect shown = OnScreen(popup->GetSceneObject(), "Pop");
            EXPECT_GE(shown.XMin(), 0) << fmt::format("{}", shown);
            EXPECT_LE(shown.XMax(), 540) << fmt::format("{}", shown);
            Destroy(popup->GetSceneObject());
        }
    }
}

// Each tick of factory power adds its points to the bar, 100 of which fill it, and to the figure of the power pop-up.
TEST_F(ShippedContent, ThePowerPopupReadsNoMoreThanAFullBar) {
    auto& popup = *Instantiate(AssetStore::Current().Load<Farlisk::MoneyItem>("runner/power_popup"));
    popup.Play();
    popup.Show(5, /*useMoney=*/false);
    for (int tick = 0; tick < 18; ++tick) popup.Add(5, /*useMoney=*/false);
    EXPECT_EQ(popup.text->GetText(), "+95");
    for (int tick = 0; tick < 6; ++tick) popup.Add(5, /*useMoney=*/false);
    EXPECT_EQ(popup.text->GetText(), "+100");
}

// A gate's figure is what the player chooses by. Its hit effects burst over its glass, where they read, and under the
// figure, seen from wherever the runner's camera stands on the way to the gate.
TEST_F(ShippedContent, AGatesHitEffectsDrawOverItsGlassAndUnderItsFigure) {
    Transform& gate = Instantiate(*AssetStore::Current().Load<SceneObject>("gates/gate")).GetTransform();
    // See-through things are drawn by their order, then from far to near: the lower key is drawn first.
    const auto key = [](int order, Vector3 eye, Vector3 at) { return std::pair(order, -Vector3::Distance(eye, at)); };
    const Renderer& glass = *gate.Find("Glass")->GetComponent<Renderer>();
    for (const float side : {-2.9f, 0.0f, 2.9f}) {
        for (const float ahead : {3.0f, 12.0f, 40.0f}) {
            const Vector3 eye(side, 8, -ahead - 9);  // The camera's place behind and above the runner.
            for (const char* effect : {"Sparks", "Glint"}) {
                SCOPED_TRACE(fmt::format("{} seen from {}", effect, eye));
                const Renderer& burst = *gate.Find(effect)->GetComponent<ParticleSystem>();
                // The sparks fall as they fly.
                for (const float fall : {0.0f, 0.3f}) {
                    const auto drawn =
                        key(burst.sortingOrder, eye, burst.GetTransform().Position() - Vector3(0, fall, 0));
                    EXPECT_LT(key(glass.sortingOrder, eye, glass.WorldBounds().center), drawn);
                    for (const char* figure : {"Power", "Value"}) {
                        const Transform& text = *gate.Find(figure);
                        EXPECT_LT(drawn, key(text.GetComponent<UI::Text>()->sortingOrder, eye, text.Position()))
                            << figure;
                    }
                }
            }
        }
    }
}

// While the runner nears a gate and runs through it, his money pop-ups stand at his head just before him and its
// confetti bursts on it: both are nearer the camera than the figure, and must still draw under it.
TEST_F(ShippedContent, TheRunnersPopupsAndAGatesConfettiDrawUnderItsFigure) {
    Transform& gate = Instantiate(*AssetStore::Current().Load<SceneObject>("gates/gate")).GetTransform();
    const auto key = [](int order, Vector3 eye, Vector3 at) { return std::pair(order, -Vector3::Distance(eye, at)); };
    const auto& popups = *AssetStore::Current().Load<Farlisk::CharacterMoneyVisualizer>("runner/popups");
    for (const float behind : {0.5f, 2.0f, 6.0f}) {
        const Vector3 head(0, 2.35f, -behind);
        const Vector3 eye(0, 8, -behind - 9);
        for (const char* figure : {"Power", "Value"}) {
            const Transform& text = *gate.Find(figure);
            const auto figureKey = key(text.GetComponent<UI::Text>()->sortingOrder, eye, text.Position());
            for (const ReusableReference& kind : popups.effectRes) {
                const UI::Canvas& popup = *kind.ReferenceItem()->GetComponent<UI::Canvas>();
                EXPECT_LT(key(popup.sortingOrder, eye, head), figureKey)
                    << figure << " under " << kind.ReferenceItem()->GetSceneObject().Name() << " from " << behind;
            }
            for (const char* effect : {"Good", "Bad"}) {
                for (const Ref<ParticleSystem>& burst :
                     gate.Find(effect)->GetSceneObject().GetComponentsInChildren<ParticleSystem>()) {
                    EXPECT_LT(key(burst->sortingOrder, eye, burst->GetTransform().Position()), figureKey)
                        << figure << " under " << effect << " from " << behind;
                }
            }
        }
    }
}

// An upgrade card reads from the top, each part clear of the next: its name, icon, the level it buys, what that gives
// and the price on its pill, a name that reaches down like "Range" and a long level included.
TEST_F(ShippedContent, AnUpgradeCardsPartsNeverMeet) {
    Screen::Resize(540, 960);
    for (const char* menuName : {"menus/run_upgrades", "menus/gun_upgrades"}) {
        SceneObject& menu = Instantiate(*AssetStore::Current().Load<SceneObject>(menuName));
        menu.SetActive(true);
        for (const Ref<Transform>& card : menu.GetTransform().Find("Cards")->Children()) {
            SCOPED_TRACE(fmt::format("{} {}", menuName, card->GetSceneObject().Name()));
            const std::string at = "Cards/" + card->GetSceneObject().Name() + "/";
            card->Find("Name")->GetComponent<UI::Text>()->SetText("Range");
            card->Find("Level")->GetComponent<UI::Text>()->SetText("Next: level 60");
            for (int frame = 0; frame < 60; ++frame) runtime.Step(1.0f / 60);
            const char* fromTop[] = {"Name", "Icon", "Level", "Gives", "Price"};
            for (std::size_t part = 0; part + 1 < std::size(fromTop); ++part) {
                const Rect upper = OnScreen(menu, at + fromTop[part]);
                const Rect lower = OnScreen(menu, at + fromTop[part + 1]);
                EXPECT_GT(upper.YMin(), lower.YMax())
                    << fromTop[part] << " " << upper << " meets " << fromTop[part + 1] << " " << lower;
            }
        }
        Destroy(menu);
    }
}

// The flag over the runner's head counts the gun's models, not an upgrade's levels, so it shows no figure that could
// be taken for one, however far the gun has grown.
TEST_F(ShippedContent, TheGunsFlagShowsNoFigure) {
    auto& flag = *Instantiate(AssetStore::Current().Load<Shooter::GunLevelView>("runner/gun_level"));
    for (int grown = 0; grown < 3; ++grown) flag.IncrementGunLevel();
    for (const Ref<UI::Text>& text : flag.GetSceneObject().GetComponentsInChildren<UI::Text>()) {
        EXPECT_EQ(text->GetText().find_first_of("0123456789"), std::string::npos) << text->GetText();
    }
}

// A level puts its cameras in place on its first physics step. Shown before that, it would be seen from where the last
// level left the camera, so the loading cover stays whole until then.
TEST_F(ShippedContent, TheLoadingCoverStaysWholeUntilTheNewLevelHasTakenAPhysicsStep) {
    runtime.Start();
    Ref<HyperCasualSetup::UI::MenuManager> flow;
    for (int frame = 0; frame < 300 && !(flow && flow->CurrentPlayer() && !flow->IsBusy()); ++frame) {
        runtime.Step(1.0f / 60);
        flow = Scene::FindComponent<HyperCasualSetup::UI::MenuManager>();
    }
    ASSERT_TRUE(flow && flow->CurrentPlayer()) << "The first level never started.";
    bool created = false, stepped = false;
    flow->onPlayerCreated += Unbound([&](auto&, Core::LevelPlayer& player) {
        created = true;
        player.FixedRoutineManager().DoAction(Unbound([&](bool, const Value&) { stepped = true; }));
    });
    ASSERT_TRUE(flow->TryOpenLevel(Core::LevelId::FromWorldLevel(0, 1)));
    int frames = 0;
    for (; frames < 600 && !(created && stepped && !flow->IsBusy()); ++frames) {
        runtime.Step(1.0f / 60);
        const Ref<SceneObject> cover = Scene::FindObject("Loading");
        const bool isWhole =
            cover && cover->IsActiveInHierarchy() && cover->GetComponent<UI::CanvasGroup>()->alpha >= 1;
        if (created && !isWhole) {
            EXPECT_TRUE(stepped) << "The new level showed in frame " << frames << " before its first physics step.";
        }
    }
    EXPECT_TRUE(created && stepped);
}

// The won card comes in as its shade falls, with no wait under a bare shade, and its way on takes the tap of a quick
// player who aims at it as soon as it begins to show.
TEST_F(ShippedContent, TheWonCardComesAtOnceAndItsWayOnTakesTheFirstTapAimedAtIt) {
    constexpr float Frame = 1.0f / 60, ReactionTime = 0.2f;
    runtime.Start();
    Ref<HyperCasualSetup::UI::MenuManager> flow;
    for (int frame = 0; frame < 300 && !(flow && flow->CurrentPlayer() && !flow->IsBusy()); ++frame) {
        runtime.Step(Frame);
        flow = Scene::FindComponent<HyperCasualSetup::UI::MenuManager>();
    }
    ASSERT_TRUE(flow && flow->CurrentPlayer()) << "The first level never started.";
    flow->CurrentPlayer()->FinishGame(true, 0);
    Ref<HyperCasualSetup::UI::GameOverMenu> card;
    for (int frame = 0; frame < 300 && !card; ++frame) {
        runtime.Step(Frame);
        card = flow->TopMenu().As<HyperCasualSetup::UI::GameOverMenu>();
    }
    ASSERT_TRUE(card) << "The won card never came.";

    const Transform& title = *card->GetTransform().Find("Panel/Title");
    Transform& next = card->goToNextLevel->GetTransform();
    float elapsed = 0;
    for (; elapsed < 0.1f && title.LocalScale().x <= 0; elapsed += Frame) runtime.Step(Frame);
    EXPECT_GT(title.LocalScale().x, 0) << "The shade stood bare before the card came.";
    for (; elapsed < 5 && next.LocalScale().x <= 0; elapsed += Frame) runtime.Step(Frame);
    ASSERT_GT(next.LocalScale().x, 0) << "The way on never showed.";
    for (float aim = 0; aim < ReactionTime; aim += Frame) runtime.Step(Frame);

    const Vector2 pixel = Testing::PixelOf(next);
    Input::Press(0, pixel);
    runtime.Step(Frame);
    Input::Release(0, pixel);
    runtime.Step(Frame);
    EXPECT_EQ(card->CurrentState(), UI::BaseMenu::State::Closing) << "The tap on the way on was lost.";
}

}  // namespace
}  // namespace Korvel::App
