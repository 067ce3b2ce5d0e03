#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/event.h"

namespace Korvel {

/// The parts of a frame, in the order they run.
enum class FramePhase {
    Input,
    // Once for each physics step that is due:
    PhysicsScripts,
    PhysicsAnimators,
    Physics3D,
    Physics2D,
    PhysicsWaits,
    // Once a frame:
    Interpolation,  ///< Bodies are placed between their last two steps.
    Completions,    ///< Asset loads and other background work report back.
    Scripts,
    Waits,
    Navigation,
    Tweens,
    Animators,
    LateScripts,
    Effects,  ///< Particles, trails, sound.
    Layout,
    Visibility,
    Drawing,
    EndOfFrame,
    Destruction,
};

/// Everything that one run of a game is made of: its services and the frame that drives them.
///
/// The scene, the clocks, the assets, the log and whatever else would be global are services, made on first use and
/// gone with the world. Only one world exists at a time, so nothing of an earlier one can reach a later one.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists() { return _current != nullptr; }

    /// The current world's `T`, default-constructed on first use. It is destroyed before the services that existed
    /// when its constructor returned, and after every scene object.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        return Provide<T>(std::make_shared<T>());
    }
    /// The current world's `T` if it has been made or provided, else null.
    template <class T>
    static T* Find() {
        const std::size_t slot = SlotOf<T>();
        return _current && slot < _current->_slots.size() ? static_cast<T*>(_current->_slots[slot]) : nullptr;
    }
    /// Installs the service for `T`, which may be an interface, in place of any earlier one.
    template <class T>
    static T& Provide(std::shared_ptr<T> service) {
        if (!service) throw std::invalid_argument("A service can't be provided as none; withdraw it instead.");
        T& installed = *service;
        Current().Install(SlotOf<T>(), std::move(service));
        return installed;
    }
    /// Takes the service for `T` away: `Find` gives none after this. It lives on while someone holds it.
    template <class T>
    static void Withdraw() {
        Current().Install(SlotOf<T>(), nullptr);
    }

    /// Adds work to every frame. An exception that leaves it is logged, and the frame goes on.
    static void On(FramePhase phase, Callback<void()> work);

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);

    /// Raised first thing when the world ends, while every service still works.
    Event<> onShutdown;

private:
    struct Service {
        std::size_t slot;
        std::shared_ptr<void> instance;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();

    void Install(std::size_t slot, std::shared_ptr<void> instance);
    void Run(FramePhase first, FramePhase last);

    static inline World* _current = nullptr;

    std::vector<void*> _slots;
    std::vector<Service> _services;  ///< In order of creation.
    std::array<std::vector<Callback<void()>>, static_cast<std::size_t>(FramePhase::Destruction) + 1> _phases;
};

}  // namespace Korvel
