/*
 * Runs a test in its own `World` and gathers what is logged. `StartWorld` serves both the
 * constructor and `Restart`, so a restarted world gets the same folders and types. The data
 * directory, the logged messages and the text counter belong to the fixture and survive a restart.
 */
#include "support/test_world.h"

#include "engine/core/application.h"

namespace Korvel::Testing {

WorldTest::WorldTest(void (*registerTypes)(TypeRegistry&)) : _registerTypes(registerTypes) {
    StartWorld();
}

WorldTest::~WorldTest() {
    // Destroyed first, so that errors logged during its teardown count as well.
    _world.reset();
    EXPECT_THAT(_errors, ::testing::IsEmpty()) << "Errors were logged.";
}

void WorldTest::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) _world->Step(frameTime);
}

void WorldTest::RunFor(float seconds, float frameTime) {
    // Rounds, since a quotient such as 59.9999 must still give 60 frames.
    Step(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

bool WorldTest::RunUntil(FunctionRef<bool()> condition, float maxSeconds) {
    // Unscaled time is used, so a slowed or paused game still reaches the deadline. A condition
    // that already holds runs no frame.
    const float deadline = Time::UnscaledNow() + maxSeconds;
    while (!condition()) {
        if (Time::UnscaledNow() >= deadline) return false;
        Step();
    }
    return true;
}

void WorldTest::Restart() {
    // Quit handlers run while the old world still exists. It is then destroyed before the next one
    // is made, so the two never overlap.
    World::Get<Application>().onQuit();
    _world.reset();
    StartWorld();
}

std::string WorldTest::AddText(std::string json) {
    const std::string path = fmt::format("test{}", ++_textCount);
    Assets().AddText(path, std::move(json));
    return path;
}

void WorldTest::StartWorld() {
    _world = std::make_unique<World>();
    Log::EchoNothing();
    _subscription = Log::Listen([this](const LogEntry& entry) {
        _messages.push_back(entry.message);
        if (entry.level == LogLevel::Error) _errors.push_back(entry.message);
    });
    World::Get<Application>().dataDirectory = _data.Path();
    Assets().SetFolder("assets");
    _registerTypes(Assets().Types());
}

}  // namespace Korvel::Testing
