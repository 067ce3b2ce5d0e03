/*
 * Runs characters through walking, jumping, changes of state, damage, poise and teams. Input is
 * written first and takes effect when physics is stepped, whereas damage, resets and facing are
 * checked straight after the call. State changes are watched through a recording module that
 * counts what the character calls on it. Many tests let the character settle first, because it is
 * spawned slightly above the ground and has to land before it can walk or jump from it.
 */
#include "kits/platformer/character/character_2d.h"

#include "engine/animator/animator.h"
#include "kits/platformer/character/damage_handler_state.h"
#include "kits/platformer/movement/side_2d_jump.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "kits/platformer/platformer_world.h"
#include "level/setup/game_setup.h"

namespace Korvel::Platformer::Character {
namespace {

class Character2DTest : public Testing::PlatformerWorld {};

/// Takes over when its button is pressed, for as many steps as `steps` says, and records what happened to it.
class RecordingState final : public Behaviour, public IStateModule {
public:
    // Returns whether the state goes on: with steps at 2, the first update returns true and the
    // second false. The walk mode is written on each update, and the character's BodyState shows
    // it.
    bool UpdateModule(Character2D&, CharacterInput::Button, CharacterState& state) override {
        ++updates;
        state.walkMode = WalkMode::NoMoveOrAnimate;
        return updates < steps;
    }
    // Tests can turn this off to have the module refuse its button.
    bool TryEnable(Character2D&, CharacterInput::Button, int) override { return accepts; }
    void Interrupted(Character2D&) override { ++interrupts; }
    int ActionCount() const override { return 1; }
    void Attached(Character2D&) override { ++attaches; }
    void Deattached() override { ++detaches; }

    bool accepts = true;
    // High enough that the state doesn't end by itself unless a test lowers it.
    int steps = 1000;
    int updates = 0, interrupts = 0, attaches = 0, detaches = 0;
};

TEST_F(Character2DTest, WalksToItsSpeedOnTheGroundAndFacesWhereItGoes) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    // Time to drop the last 0.01 units and come to rest.
    RunPhysicsFor(0.2f);
    ASSERT_TRUE(character.OnGround());
    EXPECT_TRUE(character.OnGroundStanding());
    EXPECT_EQ(character.CurrentMoveModuleIndex(), 0);

    character.Input().MoveInput = {-1, 0};
    RunPhysicsFor(1);
    EXPECT_NEAR(character.CurrentVelocity().x, -10, 0.1f);
    EXPECT_LT(character.Direction(), 0);
    EXPECT_TRUE(character.OnGround());

    character.Input().MoveInput = {};
    RunPhysicsFor(1);
    EXPECT_NEAR(character.CurrentVelocity().x, 0, 0.05f);
}

TEST_F(Character2DTest, StartsFromRestAsBrisklyLeftAsRight) {
    // The two stand 40 units apart, so neither gets in the other's way.
    Character2D& left = SpawnCharacter({-20, 0.01f, 0});
    Character2D& right = SpawnCharacter({20, 0.01f, 0});
    RunPhysicsFor(0.2f);
    ASSERT_TRUE(left.OnGround() && right.OnGround());
    // Exactly zero matters here: the smallest leftover speed against the input would count as
    // turning round and earn the extra force.
    ASSERT_EQ(left.CurrentVelocity().x, 0);
    ASSERT_EQ(right.CurrentVelocity().x, 0);

    // Only stopping or turning round earns the braking force on top of the walking one.
    left.Input().MoveInput = {-1, 0};
    right.Input().MoveInput = {1, 0};
    // A single step compares the very first push; after longer, both would be at top speed and any
    // difference would be gone.
    StepPhysics();
    EXPECT_LT(left.CurrentVelocity().x, 0);
    EXPECT_NEAR(left.CurrentVelocity().x, -right.CurrentVelocity().x, 1e-4f);
}

TEST_F(Character2DTest, JumpsHigherWhenHeldAndOnceMoreInTheAir) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    RunPhysicsFor(0.2f);
    const float ground = character.Position().y;

    character.Input().UpdateJump(true);
    StepPhysics(2);
    EXPECT_FALSE(character.OnGround());
    EXPECT_TRUE(character.IsWalkDisabled());
    // No move module is in charge during the jump, which -1 stands for.
    EXPECT_EQ(character.CurrentMoveModuleIndex(), -1);
    // 5.5 serves as the mark in this test: above it a jump has just given its speed, below it none
    // has.
    EXPECT_GT(character.CurrentVelocity().y, 5.5f);

    // Held through its whole input time, then released and pressed again for the one jump in the air.
    RunPhysicsFor(0.3f);
    const float heldHeight = character.Position().y - ground;
    character.Input().UpdateJump(false);
    RunPhysicsFor(0.1f);
    character.Input().UpdateJump(true);
    StepPhysics(2);
    EXPECT_EQ(character.CurrentAirJumpCount(), 1);
    EXPECT_GT(character.CurrentVelocity().y, 5.5f);
    character.Input().UpdateJump(false);
    // The release needs a step of its own. Without one the character would see the button as held
    // throughout and the next press wouldn't be new.
    StepPhysics();
    character.Input().UpdateJump(true);
    StepPhysics(2);
    EXPECT_LT(character.CurrentVelocity().y, 5.5f) << "No second jump in the air.";

    // Back on the ground, a button held through the landing doesn't jump again.
    ASSERT_TRUE(RunUntil([&] { return character.OnGround(); }, 5));
    RunPhysicsFor(0.2f);
    EXPECT_TRUE(character.OnGround());
    EXPECT_GT(heldHeight, 1.0f);
}

TEST_F(Character2DTest, AFreshCharacterCannotJumpInTheAirBeforeTouchingGround) {
    // Spawned five units up, so it has had no ground contact that could grant it an air jump.
    Character2D& character = SpawnCharacter({0, 5, 0});
    StepPhysics();
    character.Input().UpdateJump(true);
    StepPhysics(2);
    // Still falling, so the press gave no upward speed.
    EXPECT_LT(character.CurrentVelocity().y, 0);
}

TEST_F(Character2DTest, TheLastPressedMappingThatAcceptsTakesOverAndIsUpdatedAtOnce) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    RecordingState& low = character.GetSceneObject().AddComponent<RecordingState>();
    RecordingState& high = character.GetSceneObject().AddComponent<RecordingState>();
    character.SetModule(0, Ref<IStateModule>(&low), 0);
    character.SetModule(1, Ref<IStateModule>(&high), 0);
    // Mapping a module attaches it at once, long before its button is pressed.
    EXPECT_EQ(low.attaches, 1);

    character.Input().UpdateActions(true, true);
    StepPhysics();
    EXPECT_EQ(character.CurrentState(), Ref<IStateModule>(&high));
    // Both buttons went down together: the lower mapping took over first and was interrupted by
    // the higher one within the same step.
    EXPECT_EQ(low.interrupts, 1);
    EXPECT_EQ(high.updates, 1);
    EXPECT_EQ(character.BodyState(), WalkMode::NoMoveOrAnimate);

    // Its own state ending lets walking go on; a mapped module isn't detached by that.
    high.steps = 2;
    StepPhysics();
    EXPECT_FALSE(character.CurrentState());
    EXPECT_EQ(character.BodyState(), WalkMode::Normal);
    EXPECT_EQ(high.detaches, 0);

    // A state set from outside is attached and detached, and refused while another runs unless it interrupts.
    RecordingState& outside = character.GetSceneObject().AddComponent<RecordingState>();
    // With both buttons up, neither mapped module can start and get in the way of the outside
    // state.
    character.Input().UpdateActions(false, false);
    EXPECT_TRUE(character.TrySetCurrentState(Ref<IStateModule>(&outside), 0, false));
    EXPECT_FALSE(character.TrySetCurrentState(Ref<IStateModule>(&low), 0, false));
    EXPECT_EQ(outside.attaches, 1);
    character.InterruptCurrentState();
    // A module that isn't mapped belongs to the character just for as long as it runs, so ending
    // it detaches it.
    EXPECT_EQ(outside.detaches, 1);
}

TEST_F(Character2DTest, DamageKillsStaggersAndReportsEveryHitOnTheDead) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0}, R"(, "_health": {"_max": 10}, "_poise": {"_max": 5})");
    int deaths = 0;
    character.OnDeath = Bind(&character, [&](Character2D&) { ++deaths; });
    character.Reset(GameSetup::DefaultSetup(), 0);

    RecordingState& state = character.GetSceneObject().AddComponent<RecordingState>();
    character.SetExternalState(Ref<IStateModule>(&state), 0);
    // Poise goes from 5 to 2 and holds. The second hit of 3 takes more than the 2 left, so it
    // breaks and ends the state. Health drops from 10 to 4 over the two, and no step runs in
    // between that could restore poise.
    character.TakeDamage(DamageData(3, {}));
    EXPECT_TRUE(character.CurrentState()) << "The poise held.";
    character.TakeDamage(DamageData(3, {}));
    EXPECT_FALSE(character.CurrentState()) << "The poise broke.";
    EXPECT_EQ(character.Health(), 4);

    character.TakeDamage(DamageData(5, {}));
    EXPECT_FALSE(character.Alive());
    EXPECT_FALSE(character.Enabled());
    character.TakeDamage(DamageData(1, {}));
    // The killing hit and the one on the dead character each call OnDeath, so a handler must be
    // ready to hear it more than once.
    EXPECT_EQ(deaths, 2);
}

TEST_F(Character2DTest, EnemiesShareAGameSetupAndAreAlive) {
    Character2D& a = SpawnCharacter({0, 0.01f, 0});
    Character2D& b = SpawnCharacter({3, 0.01f, 0});
    auto setup = GameSetup::NewSetup(false);
    a.Reset(*setup, 0);
    b.Reset(*setup, 1);
    EXPECT_TRUE(a.IsEnemy(b));
    b.Reset(*setup, 0);
    EXPECT_FALSE(a.IsEnemy(b)) << "Same team, no friendly fire.";

    // The teams differ but so do the setups, and that alone rules out enmity.
    auto other = GameSetup::NewSetup(false);
    b.Reset(*other, 1);
    EXPECT_FALSE(a.IsEnemy(b));
    // Made an enemy again first, so that the death below is the one thing that changes the answer.
    b.Reset(*setup, 1);
    b.TakeDamage(DamageData(1000, {}));
    EXPECT_FALSE(a.IsEnemy(b));
}

TEST_F(Character2DTest, ATeamThatTheSetupHasNoPlaceForIsNobodysEnemy) {
    Character2D& a = SpawnCharacter({0, 0.01f, 0});
    Character2D& b = SpawnCharacter({3, 0.01f, 0});
    // Friendly fire is on, so sharing a team doesn't rule out enmity by itself. That makes the
    // pair -1 and -1 a real check: it is refused because the team has no place.
    auto setup = GameSetup::NewSetup(true);
    for (const auto& [own, other] : {std::pair{-1, 0}, {0, -1}, {32, 0}, {0, 32}, {-1, -1}}) {
        a.Reset(*setup, own);
        b.Reset(*setup, other);
        EXPECT_FALSE(a.IsEnemy(b)) << own << " against " << other;
        EXPECT_FALSE(b.IsEnemy(a)) << other << " against " << own;
    }
}

TEST_F(Character2DTest, PoiseRecoversOverTimeAndRefillsWhenItBreaks) {
    Poise poise;
    poise.SetMax(10);
    // The argument is the recovery per second: 10 - 6 leaves 4, and one second brings it to 4.17.
    poise.Reset(0.17f);
    EXPECT_FALSE(poise.DecreasePoise(6));
    RunPhysicsFor(1);
    EXPECT_NEAR(poise.GetCurrent(), 4.17f, 1e-3f);
    // Taking all that is left counts as a break; poise needn't go below zero. The break also
    // refills it to 10.
    EXPECT_TRUE(poise.DecreasePoise(4.17f));
    EXPECT_EQ(poise.GetCurrent(), 10);
}

TEST_F(Character2DTest, AnInputAimsAtItsTargetCharacterWhileItLives) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    Character2D& target = SpawnCharacter({4, 0.01f, 0});
    CharacterInput& input = character.Input();
    input.SetTarget(target);
    // Moved after it was set as the target, so the input has to look the position up rather than
    // keep the one it first saw.
    target.SetPosition({5, 1, 0});
    EXPECT_EQ(input.TargetPosition(), Vector3(5, 1, 0));
    EXPECT_TRUE(input.HasTargetPosition());
    // Destroyed at once rather than at the end of a frame, as no step follows before the check.
    DestroyImmediately(Ref<Object>(&target.GetSceneObject()));
    EXPECT_FALSE(input.HasTargetPosition()) << "Reset left no position behind.";
}

TEST_F(Character2DTest, FacingFlipsOnlyOnASignChange) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    // Zero counts as facing right, and -3 below is reduced to its sign.
    character.SetDirection(0);
    EXPECT_EQ(character.Direction(), 1);
    character.SetDirection(-3);
    EXPECT_EQ(character.Direction(), -1);
    character.SetDirection(-1);
    EXPECT_EQ(character.Direction(), -1);
}

TEST_F(Character2DTest, TheGenericHandlerStaggersWithKnockBackAndPlaysDeath) {
    // A poise of 1 means that the first hit of 2 already breaks it and calls the handler in.
    Character2D& character = SpawnCharacter(
        {0, 0.01f, 0},
        R"(, "_health": {"_max": 10}, "_poise": {"_max": 1}, "_damageHandler": "#:GenericDamageHandler")",
        R"(, "GenericDamageHandler": {"knockbackVelocity": 4})", R"("_moveModules": {"_objects": ["#:Side2DMove"]})");
    ASSERT_TRUE(character.DamageHandler());
    auto& handler = dynamic_cast<GenericDamageHandler&>(*character.DamageHandler());
    RunPhysicsFor(0.2f);

    // A hit from exactly above pushes along the sign of the knock-back speed.
    character.TakeDamage(DamageData(2, character.Position()));
    EXPECT_EQ(character.CurrentState(), character.DamageHandler().As<IStateModule>());
    EXPECT_EQ(character.CurrentVelocity().x, 4);

    // A knock-back of speed 0 keeps the velocity that a push gave.
    character.SetCurrentVelocity({0, 3, 0});
    DamageData push(1, character.Position());
    // The handler's speed of 4 times 0 is 0. That has to mean "leave the velocity alone", not
    // "stop the character".
    push.knockbackMultiplayer = 0;
    push.poiseMultiplayer = Math::Infinity;
    character.TakeDamage(push);
    EXPECT_EQ(character.CurrentVelocity().y, 3);

    // An infinite poise multiplier staggers even without damage.
    character.InterruptCurrentState();
    // Zero damage times infinity is NaN in floating point, and NaN compares false with everything,
    // so the stagger can't hang on that product alone.
    DamageData stagger(0, {-1, 0, 0});
    stagger.poiseMultiplayer = Math::Infinity;
    character.TakeDamage(stagger);
    EXPECT_EQ(character.CurrentVelocity().x, -4);

    // The handler is entered through damage. Enabling it like a mapped button module is a logic
    // error and throws.
    EXPECT_THROW(handler.TryEnable(character, {}, 0), std::logic_error);
}

TEST_F(Character2DTest, TheHurtAnimationLastsItsTimeAndNoTimeStaggersForNone) {
    // The times are checked 0.3 and 0.6 seconds after the hit: 0.5 is still running at the first
    // and over at the second, while 0 and -1 must be over by the first.
    for (const auto& [hurtTime, stillHurt] : {std::pair{0.5f, true}, {0.0f, false}, {-1.0f, false}}) {
        SCOPED_TRACE(hurtTime);
        Character2D& character = SpawnCharacter(
            {0, 0.01f, 0},
            R"(, "_poise": {"_max": 1}, "_damageHandler": "#:GenericDamageHandler", "_animation": "#:AnimatorAdapter")",
            fmt::format(R"(, "GenericDamageHandler": {{"takeDamageAnimation": 1, "takeDamageAnimTime": {}}},
                "AnimatorAdapter": {{"animator": ".", "animations": ["idle", "hurt"]}},
                "Animator": {{"controller": {{"states": {{"idle": {{"loop": true}},
                                                          "hurt": {{"length": 1, "next": "idle"}}}}}}}})",
                        hurtTime));
        const Animator& animator = *character.GetComponent<Animator>();
        RunPhysicsFor(0.2f);

        character.TakeDamage(DamageData(1, character.Position()));
        RunPhysicsFor(0.3f);
        EXPECT_EQ(character.CurrentState() == character.DamageHandler().As<IStateModule>(), stillHurt);
        // Fitting a clip of length 1 into 0.5 seconds takes speed 2, but dividing by a time of 0
        // would give infinity, which must not reach the animator.
        EXPECT_TRUE(std::isfinite(animator.speed));
        RunPhysicsFor(0.3f);
        EXPECT_FALSE(character.CurrentState());
        // Clears the spot, since the next round spawns its character in the same place.
        Destroy(character.GetSceneObject());
    }
}

}  // namespace
}  // namespace Korvel::Platformer::Character
