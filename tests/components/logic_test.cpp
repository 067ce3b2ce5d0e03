/*
 * Wires logic components together in small JSON levels, feeds them signals or pointer input, and
 * checks what arrives at a probe or in the log. Connections written as "output -> name.input"
 * carry the control flow, so a single signal may run through several components before the probe
 * records it. Direct sends act at once, while timers, pointer input and level events need steps.
 * The probe's record is cumulative and ordered, so expectations cover both the number and the
 * sequence of signals.
 */
#include "components/logic/comparator_component.h"
#include "components/logic/connection_control.h"
#include "components/logic/debug_component.h"
#include "components/logic/list_components.h"
#include "components/logic/number_component.h"
#include "components/logic/operator_component.h"
#include "components/logic/score_component.h"
#include "components/logic/timer_component.h"
#include "components/register_types.h"
#include "engine/input/input.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Testing::Probe;

class LogicTest : public Testing::LevelTest {
protected:
    LogicTest() : LevelTest(RegisterComponentTypes) {}

    /// Plays the given components, followed by one probe named "probe".
    Probe& PlayWithProbe(std::string_view components) {
        // The components are spliced in as JSON members without outer braces or a trailing comma;
        // the probe follows them.
        Play(fmt::format(R"({{{}, "probe": {{"type": "Probe"}}}})", components));
        return Placed<Probe>();
    }
    void StepPhysics(int steps = 1) { Step(steps, Time::FixedDelta()); }
};

TEST_F(LogicTest, AManualNumberAnnouncesItselfAtTheStartAndWhenTriggered) {
    Probe& probe = PlayWithProbe(R"("n": {"type": "NumberComponent", "value": 1, "connections": "0 -> probe.0",
                                          "triggerOnAwake": ["TriggerOnAwake", "TriggerManually"]})");
    StepPhysics();
    auto& number = Placed<NumberData>();
    Send(number, NumberData::Add, 2.5f);
    Send(number, NumberData::Decrement);
    EXPECT_EQ(Send(number, NumberData::Get), Value(2.5f));
    Send(number, NumberData::Trigger);
    // The start announces 1. Adding 2.5 and decrementing gives 1 + 2.5 - 1 = 2.5 silently, and
    // only the trigger sends it.
    EXPECT_THAT(probe.Values(), ElementsAre(1, 2.5f));
}

TEST_F(LogicTest, AnOperatorFeedsAComparatorThatFiresOnChanges) {
    Probe& probe = PlayWithProbe(R"(
        "half": {"type": "OperatorComponent", "mode": "Divide", "input2Value": 2, "connections": "0 -> over.1"},
        "over": {"type": "ComparatorComponent", "value": 5, "triggerMode": "OnComparisonResultChanged",
                 "connections": ["0 -> probe.0", "1 -> probe.1"]})");
    for (float number : {6.0f, 10.0f, 14.0f, 16.0f, 4.0f}) Send(Placed<OperatorData>(), OperatorData::SetFirst, number);
    // Halved, the numbers are 3, 5, 7, 8 and 2, compared with 5. The result turns true at 7
    // (output 0) and false at 2 (output 1); 5 is not above 5, and neither the initial false nor
    // the repeated true at 8 is a change.
    EXPECT_THAT(probe.Inputs(), ElementsAre(0, 1));
}

TEST_F(LogicTest, ASwitchPassesToTheSelectedOutputAllOrNone) {
    Probe& probe =
        PlayWithProbe(R"("s": {"type": "ConnectionControl", "connections": ["0 -> probe.0", "7 -> probe.7"]})");
    // With an answer set, a trigger that reaches the probe returns something, so an empty result
    // means that no output was open.
    probe.answer = "answer";
    auto& control = Placed<ConnectionControlData>();
    for (int selection : {7, 101, 102}) {
        Send(control, selection);
        EXPECT_EQ(control.Trigger({}).IsNone(), selection == ConnectionControlData::c_idDisableAll);
    }
    // Selection 7 yields the first 7; the selection of all outputs yields 0 and 7, and the one
    // that disables all yields nothing.
    EXPECT_THAT(probe.Inputs(), ElementsAre(7, 0, 7));
}

TEST_F(LogicTest, ATimerFiresOneOutputAStepAndCanRestartItself) {
    Probe& probe = PlayWithProbe(R"("t": {"type": "TimerComponent", "times": [0.05, 0.05], "startOnAwake": true,
                                          "connections": ["0 -> probe.0", "1 -> probe.1", "1 -> t.0"]})");
    StepPhysics(3);
    // Both times are equal, but outputs fire one a step, so only output 0 has been heard so far.
    EXPECT_THAT(probe.Inputs(), ElementsAre(0));
    StepPhysics(4);
    // Output 1 also feeds the timer's own input 0, so the new round starts by itself and its
    // output 0 follows within these steps.
    EXPECT_THAT(probe.Inputs(), ElementsAre(0, 1, 0));
    // Setting the time to 0 in mid-round stops the timer: output 1 of the new round never comes,
    // and the count stays at three.
    Send(Placed<TimerData>(), TimerData::SetSingleTime, 0.0f);
    StepPhysics(9);
    EXPECT_EQ(probe.signals.size(), 3u);
}

TEST_F(LogicTest, AListSendsOnlyElementsThatItHas) {
    Probe& probe = PlayWithProbe(R"("l": {"type": "NumberListComponent", "keyArray": [4, 8], "outputMode": "Multiple",
                                          "connections": ["0 -> probe.0", "1 -> probe.1"]})");
    auto& list = Placed<ListData<float>>();
    // Index 0.9 is cut down to 0 and sends 4, and 1 sends 8, each on the output of its own index.
    // Indices 2 and -1 lie outside the list and send nothing.
    for (float index : {0.9f, 1.0f, 2.0f, -1.0f}) Send(list, list.SendAtIndex, index);
    EXPECT_THAT(probe.Values(), ElementsAre(4, 8));
    EXPECT_THAT(probe.Inputs(), ElementsAre(0, 1));
    EXPECT_EQ(Send(list, list.GetCount), Value(2.0f));
}

TEST_F(LogicTest, SignalsSentInsideAStartReachComponentsThatHaveNotStarted) {
    Probe& probe = PlayWithProbe(R"(
        "where": {"type": "PositionComponent", "position": [1, 2, 3], "connections": ["0 -> v.11", "0 -> score.0"]},
        "v": {"type": "Vector3Component", "value": 1, "autoTrigger": true, "connections": "0 -> probe.0"},
        "score": {"type": "ScoreComponent", "maxPotentialValue": 3})");
    // The position (1, 2, 3) is added to a vector of ones, giving (2, 3, 4). It arrives while the
    // first component starts, before the vector and the score have started, and must not be lost
    // or announced twice.
    EXPECT_THAT(probe.Values<Vector3>(), ElementsAre(Vector3(2, 3, 4)));
    const ScoreValue score = ScoreComponent::GetOrCreateScoreData(*player)["Score"];
    EXPECT_EQ(score.value, 1);
    EXPECT_EQ(score.totalValue, 3);
}

TEST_F(LogicTest, TheMapEventRelaysAValueIntoTheLog) {
    Play(R"({"start": {"type": "MapEventComponent", "connections": "0 -> relay.0"},
             "relay": {"type": "GetAndFireComponent", "connections": ["0 -> n.20", "1 -> log.0"]},
             "n": {"type": "NumberComponent", "value": 2.5},
             "log": {"type": "DebugComponent", "label": "n is {0:0.00}", "useLabelAsFormat": true}})");
    StepPhysics(5);
    // The relay first asks the number through output 0, then passes the answer to the log through
    // output 1. Five steps with a single message show that the start event fires once.
    EXPECT_THAT(Messages(), Contains("n is 2.50").Times(1));
}

TEST_F(LogicTest, ThePointerIsProjectedOnThePlaneWhileHeldIfThereIsACamera) {
    Probe& probe = PlayWithProbe(R"("m": {"type": "MouseInputComponent", "center": [0, 0, 5],
                                          "connections": ["0 -> probe.0", "1 -> probe.1", "2 -> probe.2"]})");
    Input::Press(Input::MouseId, {270, 480});
    // There is no camera yet, so this step reports the press on output 1 but no position on output
    // 0.
    StepPhysics();
    Spawn(R"({"position": [1, 2, 0], "Camera": {}})");
    StepPhysics();
    Input::Release(Input::MouseId, {270, 480});
    StepPhysics(2);
    ASSERT_THAT(probe.Inputs(), ElementsAre(1, 0, 2));
    // The pointer is in the middle of the view, so its ray runs straight ahead from (1, 2, 0) and
    // meets the plane through z = 5 at (1, 2, 5).
    EXPECT_LT(Vector3::Distance(probe.signals[1].value.As<Vector3>(), {1, 2, 5}), 1e-4f);
}

TEST_F(LogicTest, TapsThatComeAndGoBetweenTwoStepsAreStillPressedAndReleased) {
    Probe& probe =
        PlayWithProbe(R"("m": {"type": "MouseInputComponent", "connections": ["1 -> probe.1", "2 -> probe.2"]})");
    const Vector2 at{270, 480};
    Input::Press(Input::MouseId, at);
    Input::Release(Input::MouseId, at);
    StepPhysics();
    // The pointer is up at both ends of the interval, so comparing held states between steps would
    // miss the tap.
    EXPECT_THAT(probe.Inputs(), ElementsAre(1, 2)) << "a quick tap";

    Input::Press(Input::MouseId, at);
    StepPhysics();
    Input::Release(Input::MouseId, at);
    // Here it is down at both steps, yet the release and the new press must both be reported, in
    // that order. The second part thus adds 1, then 2 and 1, then 2.
    Input::Press(Input::MouseId, at);
    StepPhysics();
    Input::Release(Input::MouseId, at);
    StepPhysics();
    EXPECT_THAT(probe.Inputs(), ElementsAre(1, 2, 1, 2, 1, 2)) << "a second touch begun as the first ended";
}

}  // namespace
}  // namespace Korvel::Core::Components
