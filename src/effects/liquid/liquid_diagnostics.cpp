/*
 * Provides two debugging aids: a self-check of the bitonic sort and an object that can be pushed
 * about by a matrix. The sort test fills a list with random pairs, sorts it on the device or in
 * memory, and after a delay logs whether the order is right and whether values were lost or
 * invented. The debug object is created by Start, and Move acts on that instance.
 */
#include "effects/liquid/liquid_diagnostics.h"

#include <algorithm>
#include <unordered_map>

#include "effects/liquid/liquid_simulation_component.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Fx {
namespace {

constexpr std::uint32_t LargestValue = 4294967295u;

std::string Joined(std::span<const KeyValuePair> pairs) {
    std::string text;
    for (const KeyValuePair& pair : pairs) text += fmt::format("{} ", pair.value);
    return text;
}

}  // namespace

// Does one pass: `pass2` is the distance between partners, and blocks of 2 * `pass1` pairs
// alternate between ascending and descending. With 8 pairs, `pass1` 2 and `pass2` 1, it orders
// (0,1) and (2,3) upwards, (4,5) and (6,7) downwards. As with bitonic sorting in general, the full
// series of passes suits a count that is a power of two.
void BitonicCompareExchange(std::span<KeyValuePair> pairs, int pass1, int pass2) {
    const auto count = static_cast<int>(pairs.size());
    for (int i = 0; i < count; ++i) {
        const int other = i + pass2;
        // Skips the upper partner of a couple, which its lower one has dealt with, and partners
        // beyond the end.
        if (i % (2 * pass2) >= pass2 || other >= count) continue;
        const bool ascending = (i / (2 * pass1)) % 2 == 0;
        // Equal values need their own test, since in a descending block "not greater" would
        // otherwise swap them for nothing.
        if ((pairs[i].value > pairs[other].value) == ascending && pairs[i].value != pairs[other].value) {
            std::swap(pairs[i], pairs[other]);
        }
    }
}

void BitonicSortTester::Describe(Fields<BitonicSortTester>& fields) {
    fields.Add("shader", &BitonicSortTester::shader).Add("useGpu", &BitonicSortTester::useGpu);
}

void BitonicSortTester::Run() {
    _pairs.assign(c_pairCount, {});
    for (KeyValuePair& pair : _pairs) {
        pair.value = static_cast<std::uint32_t>(Random::Range(0, 10000));
        pair.key = pair.value;
    }
    // Far above the random values, this one belongs at the very end once sorted.
    _pairs.back() = {LargestValue, LargestValue};
    _backup.clear();
    // The sort overwrites `_pairs`, so Check needs this copy of the input values to compare with.
    for (const KeyValuePair& pair : _pairs) _backup.push_back(pair.value);
    Log::Info("before sort");
    Log::Info("{}", Joined(_pairs));

    try {
        useGpu ? SortOnDevice() : SortInMemory();
    } catch (const ComputeError& error) {
        Log::Error("The sort test can't run: {}", error.what());
        // Leaving here means no check is queued for a list that was not sorted.
        return;
    }
    // OnFrame advances `_actions`, so the check needs frames to pass after Run.
    _actions.DoTimedAction(c_checkDelay, {}, Bind(this, &BitonicSortTester::Check));
}

void BitonicSortTester::SortOnDevice() {
    if (!shader) throw ComputeError("it has no compute program.");
    _program = ComputeDevice().CreateProgram(shader->source);
    const int kernel = _program->FindKernel("BitonicSortMerge");
    if (kernel < 0) throw ComputeError("its compute program has no kernel BitonicSortMerge.");
    ExposedList<KeyValuePair> list(c_pairCount);
    for (const KeyValuePair& pair : _pairs) list.Add(pair);
    _sorted.Create(std::move(list));
    _sorted2.Create(c_pairCount);
    _program->SetBuffer(kernel, "Sorted", _sorted.buffer);
    _program->SetBuffer(kernel, "Sorted2", _sorted2.buffer);
    _program->SetInt("calculateCount", c_pairCount);
    DispatchBitonicSort(*_program, kernel, c_pairCount);
    // The sort worked on the device's buffer, so the list has to be fetched before it is copied
    // back.
    _sorted.Download();
    std::copy(_sorted.list.array.begin(), _sorted.list.array.end(), _pairs.begin());
}

void BitonicSortTester::SortInMemory() {
    ForEachBitonicPass(c_pairCount, [&](int pass1, int pass2) { BitonicCompareExchange(_pairs, pass1, pass2); });
}

void BitonicSortTester::OnFrame() {
    _actions.Update(Time::Delta());
}

void BitonicSortTester::Check() {
    Log::Info("after sort");
    Log::Info("{}", Joined(_pairs));
    Log::Info("backup count: {}", _backup.size());
    // Finds the first neighbours in the wrong order and logs the index of the second, or -1 if
    // there are none. For 1, 5, 3 it logs 2.
    const auto broken = std::ranges::adjacent_find(
        _pairs, [](const KeyValuePair& a, const KeyValuePair& b) { return a.value > b.value; });
    Log::Info("is data sorted properly: {}", broken == _pairs.end() ? -1 : broken - _pairs.begin() + 1);

    // Counts how often each value went in, so that duplicates are matched one for one. If 7, 7, 9
    // came out as 7, 9, 9, the second 9 is logged as failing to be removed and one 7 is left over.
    std::unordered_map<std::uint32_t, int> left;
    for (const std::uint32_t value : _backup) ++left[value];
    std::string missing;
    for (const KeyValuePair& pair : _pairs) {
        if (left[pair.value]-- <= 0) missing += fmt::format("{} ", pair.value);
    }
    Log::Info("fail to remove: {}", missing);
    std::string leftOver;
    int leftCount = 0;
    for (const std::uint32_t value : _backup) {
        // Values that came out too often have a negative count here and are passed over.
        if (left[value] > 0) {
            --left[value];
            ++leftCount;
            leftOver += fmt::format("{} ", value);
        }
    }
    Log::Info("backup count after remove sorted data: {} {}", leftCount, leftOver);
}

void DebugObjectData::Describe(Fields<DebugObjectData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_parent", &DebugObjectData::_parent)
        .Add("resObject", &DebugObjectData::resObject);
}

void DebugObjectData::Start(const InitArgs& args) {
    // Without a `resObject` no instance is made, and Move then does nothing.
    if (!resObject) return;
    // The offset is held by this parent, so the instance itself can sit at its local zero.
    SceneObject& mid = SceneObject::Create("mid", args.parentTr);
    mid.GetTransform().SetLocalPosition(position);
    _instance = Instantiate(*resObject, {.parent = mid.GetTransform()}).GetTransform();
    _instance->SetLocalPosition({});
}

void DebugObjectData::Move(const Matrix4x4& transformation, bool asVelocity, float deltaTime) {
    if (!_instance) return;
    const Vector3 from = _instance->Position();
    const Vector3 to = transformation.MultiplyPoint3x4(from);
    const Ref<RigidBody2D> body = _instance->GetSceneObject().GetComponent<RigidBody2D>();
    // A body is given the speed that covers the step in `deltaTime`: 0.5 along x in 0.1 seconds is
    // 5. Its rotation is left alone, and z is dropped. Without a body, or with no time to divide
    // by, the object is placed directly.
    if (asVelocity && body && deltaTime > 0) {
        const Vector3 velocity = (to - from) / deltaTime;
        body->SetVelocity({velocity.x, velocity.y});
        return;
    }
    _instance->SetPosition(to);
    // The matrix's rotation goes on the left, so it turns the object about world axes on top of
    // its present rotation.
    _instance->SetRotation(transformation.Rotation() * _instance->Rotation());
}

}  // namespace Korvel::Fx
