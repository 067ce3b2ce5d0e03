#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/liquid/liquid_records.h"
#include "engine/core/math/pose.h"
#include "foundation/scheduling/action_manager.h"
#include "level/model/base_component.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class Material;
class Mesh;
class MeshRenderer;
class Texture;
class Transform;
}  // namespace Korvel

namespace Korvel::Fx {

/// What the simulation keeps on the graphics device, and the kernels that work on it.
struct ShaderControl {
    static void Describe(Fields<ShaderControl>& fields);

    /// The particles and the spatial hash over them.
    struct ParticleManager {
        int _particleCapacity = 0;
        int _particleCount = 0;
        BufferWrapper<Particle> _particles;
        BufferWrapper<KeyValuePair> _hashMap;
        BufferWrapper<KeyValuePair> _sorted;
    };

    static constexpr int c_particleThreadCount = 64;
    static constexpr const char* c_kernelNames[] = {"ClearMaps",
                                                    "ClearBuffers",
                                                    "MoveParticles",
                                                    "BitonicSortMerge",
                                                    "HashKeys",
                                                    "CalculateForces",
                                                    "CalculateForcesBasic",
                                                    "CalculateDensities",
                                                    "ApplyTransformatoinVelocity",
                                                    "DrawParticles"};

    /// Looks up every kernel of the program in use; throws when one is missing.
    void FindKernels();
    void SetBuffer(const std::string& name, const std::shared_ptr<IComputeBuffer>& buffer);
    void SetTexture(const std::string& name, const std::shared_ptr<IComputeTexture>& texture);
    void Release();

    Ref<ComputeShader> shader;
    std::unique_ptr<IComputeProgram> _shader;
    std::shared_ptr<IComputeTexture> _colorMap;
    BufferWrapper<Line> _walls;
    BufferWrapper<std::int32_t> _errors;
    ParticleManager particleManager;
    int clearMapsKernel = -1;
    int clearBuffersKernel = -1;
    int moveParticlesKernel = -1;
    int bitonicSortMergeKernel = -1;
    int hashKeysKernel = -1;
    int calculateForcesKernel = -1;
    int calculateForcesBasicKernel = -1;
    int calculateDensitiesKernel = -1;
    int applyTransformationVelocityKernel = -1;
    int drawParticlesKernel = -1;
    bool basicMode = false;
    std::vector<int> _kernels;
    const std::string deltaTimeId = "deltaTime";
    const std::string timeId = "time";
    const std::string particleCountId = "particleCount";
    const std::string calculateCountId = "calculateCount";
    const std::string gravityId = "gravity";
    std::string text;  ///< Reused for the error report.
};

/// Calls `pass(pass1, pass2)` for each merge step of a bitonic sort of `count` elements, in the order they must run.
template <class F>
void ForEachBitonicPass(int count, const F& pass) {
    for (int pass1 = 1; pass1 < count; pass1 *= 2) {
        for (int pass2 = pass1; pass2 >= 1; pass2 /= 2) pass(pass1, pass2);
    }
}

/// Sorts the first `count` pairs of the buffers bound to `kernel`, the program's bitonic merge, on the device.
/// `count` is a multiple of `ShaderControl::c_particleThreadCount`.
void DispatchBitonicSort(IComputeProgram& program, int kernel, int count);

/// The quad that shows the colour map.
struct RendererModule {
    static void Describe(Fields<RendererModule>& fields);

    Ref<Material> material;
    Ref<MeshRenderer> _renderer;
    Ref<MeshRenderer> _meshFilter;
    Ref<Transform> _transform;
    std::shared_ptr<Mesh> _quad;
    std::shared_ptr<Material> _ownMaterial;  ///< `material` with the colour map as its texture.
    std::shared_ptr<Texture> _shownTexture;  ///< The colour map, copied back each frame.
};

/// A 2D liquid simulated as particles on the graphics device and shown on a quad.
class LiquidSimulationData final : public Core::BaseComponent, public Core::IChild {
public:
    static void Describe(Fields<LiquidSimulationData>& fields);

    void Start(const InitArgs& args) override;
    /// Lets go of everything on the graphics device.
    void End() override;

    void SpawnParticles(std::span<const Particle> particles) {
        SpawnParticles(particles, 0, static_cast<int>(particles.size()));
    }
    /// Appends as many as the capacity allows.
    void SpawnParticles(std::span<const Particle> particles, int start, int count);
    void UpdateWalls(std::vector<Polygon> newWalls);

    int ParticleCount() const { return shaderControl.particleManager._particleCount; }
    Vector2 PhysicalSize() const { return textureScale * Vector2(simulationResolution); }
    Ref<Transform> GetTransform() const { return _rendererModule._transform; }
    Pose CurrentPose() const;
    /// A fixed step for each frame shown, whatever time the frame took.
    float DeltaTime() const;
    /// Whether the simulation is set up and running.
    bool IsRunning() const { return _shaderReady; }

    Vector2 ToSimulationSpace(Vector3 worldPosition) const;
    Vector2 ToSimulationSpaceVector(Vector2 vector) const;

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

    bool gpuMode = false;
    float textureScale = 0.04f;
    Int2 simulationResolution{128, 128};
    float particleRadius = 0.2f;
    float wallCollisionEnergyLoss = 0.5f;
    float viscosityConstant = 0.018f;
    float pressureConstant = 20;
    float fluidReferenceDensity = 20;
    float safeWallRadius = 0.005f;
    float colorExchangeConstant = 1;
    float metaballAlphaCutoff = 2;
    float gravityScale = 1;
    float drag = 0.99f;
    float timeScale = 1;
    int maxParticleCount = 2048;
    int initialParticleCount = 256;
    std::vector<Polygon> walls;
    RendererModule _rendererModule;
    ShaderControl shaderControl;

    Pose _previousPose;
    Pose _previousVelocity;

private:
    void SetUp(const InitArgs& args);
    void CreateColorMap();
    void CreateErrors();
    void UploadWalls();
    void CreateParticles();
    void SetConstants();
    void CreateQuad(const Ref<Transform>& parent);
    void SetStep();
    Vector4 GravityIn(Quaternion rotation) const;
    void FrameUpdate(float accumulatedTime);
    void FollowContainer();
    void ReportErrors();
    void ShowColorMap();

    ElementReference _parent = ElementReference::None;
    ActionManager::Routine _routine;
    bool _shaderReady = false;
};

struct LiquidSimulationComponent final : Core::ComponentDefinitionOf<LiquidSimulationData> {
    using Data = LiquidSimulationData;

    /// The smallest power of two from 64 up that holds `count`.
    static int GetMinCapacityForCount(int count);
    /// The edges of each closed outline, each starting with the one from its last point back to its first.
    static std::vector<Line> WallLines(std::span<const Polygon> outlines);
};

}  // namespace Korvel::Fx
