#pragma once

#include <cstdint>
#include <utility>

namespace Korvel {

class Object;

/// A counted link to an `Object` that outlives it, and so can tell that it is gone. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : _knot(other._knot) {
        if (_knot) ++_knot->holders;
    }
    Lifeline(Lifeline&& other) noexcept : _knot(std::exchange(other._knot, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_knot, other._knot);
        return *this;
    }
    ~Lifeline() {
        if (_knot && --_knot->holders == 0) Free(_knot);
    }

    /// Whether it was ever tied to an object.
    bool IsTied() const { return _knot != nullptr; }
    /// The object, or null once it is destroyed.
    Object* Target() const { return _knot ? _knot->target : nullptr; }
    /// Unique to the object and never given to another; 0 when not tied.
    std::uint64_t Id() const { return _knot ? _knot->id : 0; }

    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    struct Knot {
        Object* target;
        std::uint64_t id;
        int holders;
    };

    explicit Lifeline(Object& target);
    static void Free(Knot* knot);

    Knot* _knot = nullptr;
};

/// Base of everything that a `Ref` can point at or a callback can be bound to. A copy is a new identity.
class Object {
public:
    Object() = default;
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    /// True from the moment references read as absent; the memory may last until the end of the frame.
    bool IsDestroyed() const { return _lifeline.IsTied() && !_lifeline.Target(); }
    std::uint64_t InstanceId() const { return GetLifeline().Id(); }

    const Lifeline& GetLifeline() const {
        if (!_lifeline.IsTied()) _lifeline = Lifeline(const_cast<Object&>(*this));
        return _lifeline;
    }

protected:
    /// Makes every reference read as absent and silences every bound callback, ahead of the destructor.
    void MarkDestroyed() { GetLifeline()._knot->target = nullptr; }

private:
    mutable Lifeline _lifeline;
};

}  // namespace Korvel
