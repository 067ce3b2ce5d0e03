#pragma once

#include "engine/core/time.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics3d/collider.h"
#include "support/test_world.h"

namespace Korvel::Testing {

/// Writes down what its object hears, as "Gate began Bullet".
class Ear final : public Component,
                  public ITriggerHandler,
                  public ITriggerStayHandler,
                  public ICollisionHandler,
                  public IJointHandler,
                  public ITriggerHandler2D,
                  public ITriggerStayHandler2D,
                  public ICollisionHandler2D,
                  public IJointHandler2D {
public:
    std::vector<std::string>* heard = nullptr;
    std::function<void(Component& other)> onBegan;
    bool hearsStay = false;
    Vector3 impulse;  ///< Summed over the collisions that began.

private:
    void Note(std::string_view what, const Component& other) {
        heard->push_back(fmt::format("{} {} {}", Name(), what, other.Name()));
    }
    void Began(Component& other) {
        Note("began", other);
        if (onBegan) onBegan(other);
    }

    void OnTriggerBegan(Collider& other) override { Began(other); }
    void OnTriggerEnded(Collider& other) override { Note("ended", other); }
    void OnTriggerContinued(Collider& other) override {
        if (hearsStay) Note("stayed", other);
    }
    void OnCollisionBegan(const Collision& collision) override {
        Note("hit", collision.other);
        impulse += collision.Impulse();
    }
    void OnJointBroken(float) override { heard->push_back(Name() + " lost a joint"); }

    void OnTriggerBegan2D(Collider2D& other) override { Began(other); }
    void OnTriggerEnded2D(Collider2D& other) override { Note("ended", other); }
    void OnTriggerContinued2D(Collider2D& other) override {
        if (hearsStay) Note("stayed", other);
    }
    void OnCollisionBegan2D(const Collision2D& collision) override { Note("hit", collision.other); }
    void OnJointBroken2D(Joint2D&) override { OnJointBroken(0); }
};

/// What the ears wrote down. A base of its own, so that it outlives the world: switching colliders off as the world
/// ends still reports exits.
struct Hearing {
    std::vector<std::string> heard;
};

class PhysicsTest : protected Hearing, public WorldTest {
protected:
    /// Frames of one physics step each.
    void Steps(int count) { Step(count, Time::FixedDelta()); }

    Ref<Ear> Listen(SceneObject& object) {
        return object.AddComponent<Ear>([this](Ear& ear) { ear.heard = &heard; });
    }

    /// What was heard since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
};

}  // namespace Korvel::Testing
