/*
 * Checks references, callbacks, events and values whose targets vanish or change while still in
 * use. Counter is the common target, reached both as itself and through an interface. The tests
 * destroy an owner, or alter a callback or event during its own call, and then check what still
 * runs and what compares equal.
 */
#include "engine/core/event.h"
#include "engine/core/value.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

// The interface does not derive from Object, so a Ref to it has to track the target's lifetime
// through the Ref it was made from.
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

struct Counter : Object, INamed {
    std::string Label() const override { return "counter"; }
    void Add(int amount) { total += amount; }
    void Increment() { ++total; }

    int total = 0;
};

TEST(RefTest, ReadsAsAbsentOnceItsTargetIsGoneButKeepsItsIdentity) {
    std::optional<Counter> counter(std::in_place);
    const Ref<Counter> ref = *counter;
    const Ref<INamed> throughInterface = ref;
    EXPECT_EQ(throughInterface->Label(), "counter");

    counter.emplace();  // A new object at the same address.
    EXPECT_FALSE(ref);
    EXPECT_THROW(throughInterface->Label(), AbsentReference);
    // Identity outlives the target and is more than an address: the dead references equal each
    // other but not one to the new object in the same place.
    EXPECT_TRUE(ref == throughInterface);
    EXPECT_FALSE(ref == Ref(*counter));
}

TEST(CallbackTest, IsEqualByOwnerAndMethodAndSilentWithoutItsOwner) {
    using Adder = Callback<void(int)>;
    auto first = std::make_unique<Counter>();
    Counter second;
    const Adder add = Bind(first.get(), &Counter::Add);
    EXPECT_EQ(add, Adder(Bind(first.get(), &Counter::Add)));
    EXPECT_NE(add, Adder(Bind(first.get(), &Counter::Increment)));
    EXPECT_NE(add, Adder(Bind(&second, &Counter::Add)));

    // The lambda belongs to first although it changes second. Once first is gone the call does
    // nothing, and the total stays 2 rather than 7.
    const Adder spill = Bind(first.get(), [&second](int amount) { second.Add(amount); });
    spill(2);
    first.reset();
    spill(5);
    EXPECT_EQ(second.total, 2);
}

TEST(CallbackTest, SurvivesBeingOverwrittenDuringItsCall) {
    Callback<std::string()> callback;
    // Assigning nullptr drops the running lambda from the callback, yet its captured text is read
    // afterwards. The callable must live until its call returns.
    callback = Unbound([&callback, text = std::string(100, 'x')] {
        callback = nullptr;
        return text;
    });
    EXPECT_EQ(callback().size(), 100u);
}

TEST(EventTest, RaisesFromASnapshot) {
    Counter removed;
    Counter added;
    auto event = std::make_unique<Event<int>>();
    *event += Unbound([&] {
        *event -= Bind(&removed, &Counter::Add);
        *event += Bind(&added, &Counter::Add);
    });
    *event += Bind(&removed, &Counter::Add);
    (*event)(1);
    // The handlers are fixed when the raise begins: the one just removed still gets its 1, and the
    // one just added gets nothing.
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 0);

    *event += Unbound([&] { event.reset(); });
    *event += Bind(&added, &Counter::Add);
    (*event)(10);
    EXPECT_EQ(removed.total, 1);
    // Added is now subscribed twice in the snapshot, once from the first raise and once directly,
    // so it gets 10 + 10. The subscription made during this raise does not count, and the raise
    // goes on after its event is destroyed.
    EXPECT_EQ(added.total, 20);
}

TEST(ValueTest, CastsAreChecked) {
    EXPECT_EQ(Value(1.5f).As<float>(), 1.5f);
    // A cast needs the exact stored type; an int is not converted to float.
    EXPECT_THROW(Value(1).As<float>(), InvalidCast);
    EXPECT_THROW(Value(1).CastRef<Counter>(), InvalidCast);
    EXPECT_EQ(Value::Box(std::vector{1, 2}).As<std::vector<int>>().size(), 2u);

    auto counter = std::make_shared<Counter>();
    const Value weak = counter.get();
    // Moving the shared pointer leaves this value as the sole owner, so clearing it destroys the
    // counter and the value made from the raw pointer reads as none.
    Value owning = std::move(counter);
    EXPECT_EQ(weak.AsRef<INamed>()->Label(), "counter");
    EXPECT_EQ(weak, owning);
    owning = {};
    EXPECT_TRUE(weak.IsNone());
}

}  // namespace
}  // namespace Korvel
