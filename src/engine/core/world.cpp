/*
 * Owns the services and runs the frame: input, then as many physics steps as the clock grants,
 * then the remaining phases in enum order. Each service type has a slot number for lookup, while a
 * second list keeps the order of creation for shutdown.
 */
#include "engine/core/world.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Korvel {

World::World() {
    if (_current) throw InvalidOperation("Only one world can exist at a time.");
    _current = this;
    // These two are made first so that they go last, and later services can still use them while
    // being destroyed.
    Get<Log>();
    Get<Clock>();
}

World::~World() {
    Guarded("shutdown", [this] { onShutdown(); });
    while (!_services.empty()) {
        const Service last = std::move(_services.back());
        _services.pop_back();
        // The slot is cleared before `last` goes out of scope, so `Find` no longer returns a
        // service whose destructor is running.
        _slots[last.slot] = nullptr;
    }
    _current = nullptr;
}

World& World::Current() {
    if (!_current) throw InvalidOperation("There is no world.");
    return *_current;
}

void World::On(FramePhase phase, Callback<void()> work) {
    auto& list = Current()._phases[static_cast<std::size_t>(phase)];
    list.push_back(std::move(work));
}

void World::Step(float seconds) {
    Clock& clock = Get<Clock>();
    clock.BeginFrame(seconds);
    Run(FramePhase::Input, FramePhase::Input);
    while (clock.BeginPhysicsStep()) {
        Run(FramePhase::PhysicsScripts, FramePhase::PhysicsWaits);
        clock.EndPhysicsStep();
    }
    Run(FramePhase::Interpolation, FramePhase::Destruction);
}

std::size_t World::NewSlot() {
    // Slot numbers belong to the process, not the world, so a type keeps its slot in later worlds.
    static std::atomic<std::size_t> count;
    return count++;
}

void World::Install(std::size_t slot, std::shared_ptr<void> instance) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = instance.get();
    // An instance that was replaced stays in this list, and so alive, until the world ends.
    _services.push_back({slot, std::move(instance)});
}

void World::Run(FramePhase first, FramePhase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
        auto& list = _phases[phase];
        for (std::size_t i = 0; i < list.size(); ++i) Guarded("frame", [&] { list[i](); });
        std::erase_if(list, [](const Callback<void()>& work) { return !work; });
    }
}

}  // namespace Korvel
