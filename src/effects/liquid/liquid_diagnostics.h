#pragma once

#include <memory>
#include <span>
#include <vector>

#include "effects/liquid/liquid_records.h"
#include "engine/scene/behaviour.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/base_component.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class SceneObject;
class Transform;
}  // namespace Korvel

namespace Korvel::Fx {

/// One compare-exchange step of a bitonic sort by value, as the liquid's sort kernel does it: element i, in the lower
/// half of its run of 2 x `pass2`, meets element i + `pass2`; runs of 2 x `pass1` alternate rising and falling.
void BitonicCompareExchange(std::span<KeyValuePair> pairs, int pass1, int pass2);

/// Checks the liquid's sort on many pairs, on the graphics device or in memory, and logs what it finds.
class BitonicSortTester final : public Behaviour {
public:
    static constexpr int c_pairCount = 65536;
    static constexpr float c_checkDelay = 0.3f;

    static void Describe(Fields<BitonicSortTester>& fields);

    /// Sorts a new set of pairs now, and checks them a moment later.
    void Run();

    Ref<ComputeShader> shader;
    bool useGpu = true;

protected:
    void OnStart() override { Run(); }
    void OnFrame() override;

private:
    void SortOnDevice();
    void SortInMemory();
    void Check();

    std::vector<KeyValuePair> _pairs;
    std::vector<std::uint32_t> _backup;  ///< The values before the sort.
    std::unique_ptr<IComputeProgram> _program;
    BufferWrapper<KeyValuePair> _sorted;
    BufferWrapper<KeyValuePair> _sorted2;
    ActionManager _actions;
};

/// Holds an instance of a template at its place, to try out moving things with the liquid's container.
class DebugObjectData final : public Core::BaseComponent, public Core::IChild {
public:
    static void Describe(Fields<DebugObjectData>& fields);

    void Start(const InitArgs& args) override;

    /// Moves the instance by `transformation`: at once, or by giving its 2D body the velocity that gets it there in
    /// one step of `deltaTime`.
    void Move(const Matrix4x4& transformation, bool asVelocity, float deltaTime);

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }
    const Ref<Transform>& Instance() const { return _instance; }

    Ref<SceneObject> resObject;

private:
    ElementReference _parent = ElementReference::None;
    Ref<Transform> _instance;
};
using DebugObject = Core::ComponentDefinitionOf<DebugObjectData>;

}  // namespace Korvel::Fx
