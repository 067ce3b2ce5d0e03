/*
 * Runs a particle liquid through compute kernels and shows the result on a quad. `Start` builds
 * the program, its buffers and the quad, then registers `FrameUpdate` with the player's action
 * manager. Each update passes on changes in the container's motion, dispatches the kernels in a
 * fixed order over shared buffers, and copies the colour map back into the quad's texture.
 * Particle state lives on the device; the copy in memory serves to fill it at the start and to
 * append particles. `End` stops the updates before it releases the device objects.
 */
#include "effects/liquid/liquid_simulation_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "level/player/level_player.h"

namespace Korvel::Fx {
namespace {

// Texels that one thread group covers along each side; it has to agree with the group size of the
// kernels that work on the colour map.
constexpr int TexelGroupSide = 8;
constexpr int ErrorSlots = 10;
constexpr int DefaultRefreshRate = 60;

// The corners lie at ±0.5, so the quad's local scale is its size. `owner` receives the shared
// pointer that keeps the mesh alive for as long as the caller holds it.
Ref<Mesh> QuadMesh(std::shared_ptr<Mesh>& owner) {
    MeshData data;
    data.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    data.subMeshes = {{0, 1, 2, 0, 2, 3}};
    owner = std::make_shared<Mesh>(std::move(data));
    return owner;
}

// Compares approximately, so that rounding noise in the poses doesn't count as a change of motion.
bool SameMotion(const Pose& a, const Pose& b) {
    return Vector3::Approximately(a.position, b.position) && Quaternion::Approximately(a.rotation, b.rotation);
}

// The scale is one, so the matrix only turns and shifts, and can always be inverted.
Matrix4x4 MatrixOf(const Pose& pose) {
    return Matrix4x4::TRS(pose.position, pose.rotation, Vector3::One());
}

}  // namespace

void Int2::Describe(Fields<Int2>& fields) {
    fields.Add("x", &Int2::x).Add("y", &Int2::y);
}

void Polygon::Describe(Fields<Polygon>& fields) {
    fields.Add("points", &Polygon::points);
}

void ShaderControl::Describe(Fields<ShaderControl>& fields) {
    fields.Add("shader", &ShaderControl::shader).Add("basicMode", &ShaderControl::basicMode);
}

void ShaderControl::FindKernels() {
    // A second start looks the kernels up again; without this the old indices would stay in front
    // of the new ones.
    _kernels.clear();
    for (const char* name : c_kernelNames) {
        const int kernel = _shader->FindKernel(name);
        if (kernel < 0) throw ComputeError(fmt::format("The liquid's compute program has no kernel {}.", name));
        _kernels.push_back(kernel);
    }
    // Same order as `c_kernelNames`, since the two are matched by position. A name added there
    // needs its field at the same place here, or the loop below writes through the wrong pointer
    // or past the array.
    int* const indices[] = {&clearMapsKernel,
                            &clearBuffersKernel,
                            &moveParticlesKernel,
                            &bitonicSortMergeKernel,
                            &hashKeysKernel,
                            &calculateForcesKernel,
                            &calculateForcesBasicKernel,
                            &calculateDensitiesKernel,
                            &applyTransformationVelocityKernel,
                            &drawParticlesKernel};
    for (std::size_t i = 0; i < _kernels.size(); ++i) *indices[i] = _kernels[i];
}

// Bindings belong to a kernel, so the buffer is bound to every one. This needs `FindKernels` to
// have run: with `_kernels` empty it binds nothing. A buffer that is created anew has to be bound
// again.
void ShaderControl::SetBuffer(const std::string& name, const std::shared_ptr<IComputeBuffer>& buffer) {
    for (const int kernel : _kernels) _shader->SetBuffer(kernel, name, buffer);
}

void ShaderControl::SetTexture(const std::string& name, const std::shared_ptr<IComputeTexture>& texture) {
    for (const int kernel : _kernels) _shader->SetTexture(kernel, name, texture);
}

// Afterwards a null `_shader` and null buffers mark the device side as gone, which `UpdateWalls`
// and `SpawnParticles` test for. The particle count and the copies in memory stay.
void ShaderControl::Release() {
    _shader.reset();
    _colorMap.reset();
    _walls.Release();
    _errors.Release();
    particleManager._particles.Release();
    particleManager._hashMap.Release();
    particleManager._sorted.Release();
}

void RendererModule::Describe(Fields<RendererModule>& fields) {
    fields.Add("material", &RendererModule::material);
}

void LiquidSimulationData::Describe(Fields<LiquidSimulationData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_parent", &LiquidSimulationData::_parent)
        .Add("gpuMode", &LiquidSimulationData::gpuMode)
        .Add("textureScale", &LiquidSimulationData::textureScale)
        .Add("simulationResolution", &LiquidSimulationData::simulationResolution)
        .Add("particleRadius", &LiquidSimulationData::particleRadius)
        .Add("wallCollisionEnergyLoss", &LiquidSimulationData::wallCollisionEnergyLoss)
        .Add("viscosityConstant", &LiquidSimulationData::viscosityConstant)
        .Add("pressureConstant", &LiquidSimulationData::pressureConstant)
        .Add("fluidReferenceDensity", &LiquidSimulationData::fluidReferenceDensity)
        .Add("safeWallRadius", &LiquidSimulationData::safeWallRadius)
        .Add("colorExchangeConstant", &LiquidSimulationData::colorExchangeConstant)
        .Add("metaballAlphaCutoff", &LiquidSimulationData::metaballAlphaCutoff)
        .Add("gravityScale", &LiquidSimulationData::gravityScale)
        .Add("drag", &LiquidSimulationData::drag)
        .Add("timeScale", &LiquidSimulationData::timeScale)
        .Add("maxParticleCount", &LiquidSimulationData::maxParticleCount)
        .Add("initialParticleCount", &LiquidSimulationData::initialParticleCount)
        .Add("walls", &LiquidSimulationData::walls)
        .Add("_rendererModule", &LiquidSimulationData::_rendererModule)
        .Add("shaderControl", &LiquidSimulationData::shaderControl);
}

// Doubles from 64, so 0 gives 64, 256 gives 256 and 257 gives 512. The result is both a whole
// number of thread groups and a power of two, as the bitonic sort needs.
int LiquidSimulationComponent::GetMinCapacityForCount(int count) {
    int capacity = ShaderControl::c_particleThreadCount;
    while (capacity < count) capacity *= 2;
    return capacity;
}

std::vector<Line> LiquidSimulationComponent::WallLines(std::span<const Polygon> outlines) {
    std::vector<Line> lines;
    for (const Polygon& outline : outlines) {
        const std::vector<Vector2>& points = outline.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Adding the size before subtracting keeps the unsigned index from wrapping: with 3
            // points, i = 0 gives (0 + 3 - 1) % 3 = 2, the last point. An empty outline never gets
            // here, so there is no division by zero.
            const Vector2 from = points[(i + points.size() - 1) % points.size()];
            lines.push_back({{from.x, from.y, 0}, {points[i].x, points[i].y, 0}});
        }
    }
    return lines;
}

// A `ComputeError` from any step of `SetUp` ends here: what was created so far is released, the
// level goes on without the liquid, and `_shaderReady` is not set.
void LiquidSimulationData::Start(const InitArgs& args) {
    try {
        SetUp(args);
    } catch (const ComputeError& error) {
        shaderControl.Release();
        Log::Error("The liquid can't run: {}", error.what());
    }
}

void LiquidSimulationData::SetUp(const InitArgs& args) {
    if (!shaderControl.shader) throw ComputeError("it has no compute program.");
    shaderControl._shader = ComputeDevice().CreateProgram(shaderControl.shader->source);
    // Has to come before the steps below that bind textures and buffers, as they go through the
    // kernels found here.
    shaderControl.FindKernels();
    CreateColorMap();
    CreateErrors();
    UploadWalls();
    CreateParticles();
    shaderControl._shader->SetFloat("textureScale", textureScale);
    // Takes the parent's rotation because the quad doesn't exist yet, and `CurrentPose` would give
    // the identity.
    shaderControl._shader->SetVector(shaderControl.gravityId,
                                     GravityIn(args.parentTr ? args.parentTr->Rotation() : Quaternion::Identity()));
    SetStep();
    SetConstants();
    CreateQuad(args.parentTr);
    _shaderReady = true;
    _routine = {};
    _routine.EnsureRunning(args.player->GetActionManager(), Bind(this, &LiquidSimulationData::FrameUpdate));
    // Read after `CreateQuad`, so that the first motion is measured from the quad's real place.
    _previousPose = CurrentPose();
}

void LiquidSimulationData::End() {
    _routine.Stop();
    shaderControl.Release();
    _shaderReady = false;
}

void LiquidSimulationData::CreateColorMap() {
    const Vector2Int size{simulationResolution.x, simulationResolution.y};
    shaderControl._colorMap = ComputeDevice().CreateTexture(size);
    shaderControl.SetTexture("ColorMap", shaderControl._colorMap);
}

void LiquidSimulationData::CreateErrors() {
    shaderControl._errors.Create(ErrorSlots);
    // `Create` with a count only makes the two sides; this gives the device the mirror's contents.
    shaderControl._errors.Upload();
    shaderControl.SetBuffer("Errors", shaderControl._errors.buffer);
}

void LiquidSimulationData::UploadWalls() {
    const std::vector<Line> lines = LiquidSimulationComponent::WallLines(walls);
    ExposedList<Line> list(static_cast<int>(lines.size()));
    for (const Line& line : lines) list.Add(line);
    shaderControl._walls.Create(std::move(list));
    shaderControl.SetBuffer("Walls", shaderControl._walls.buffer);
    // An outline of n points gives n lines, so two squares make a count of 8.
    shaderControl._shader->SetInt("c_wallCount", static_cast<int>(lines.size()));
}

void LiquidSimulationData::UpdateWalls(std::vector<Polygon> newWalls) {
    walls = std::move(newWalls);
    // Before the start and after the end there is no program; the new walls are then just kept,
    // and a later `SetUp` uploads them.
    if (shaderControl._shader) UploadWalls();
}

void LiquidSimulationData::CreateParticles() {
    ShaderControl::ParticleManager& manager = shaderControl.particleManager;
    // The maximum is rounded up to a full capacity: 2048 stays 2048, but 2100 would allow 4096
    // particles.
    manager._particleCapacity = LiquidSimulationComponent::GetMinCapacityForCount(maxParticleCount);
    // More live particles than places would run the kernels past the end of their buffers.
    manager._particleCount = std::clamp(initialParticleCount, 0, manager._particleCapacity);
    // The hash map and the sorted pairs are used by the kernels alone, so they get no mirror in
    // memory.
    manager._hashMap.CreateUninitialized(2 * manager._particleCapacity);
    manager._sorted.CreateUninitialized(manager._particleCapacity);
    shaderControl.SetBuffer("HashMap", manager._hashMap.buffer);
    shaderControl.SetBuffer("Sorted", manager._sorted.buffer);

    // With the defaults the physical size is 128 x 0.04 = 5.12, so particles start within ±1.536
    // of the centre, on a quad that reaches ±2.56.
    const Vector2 area = PhysicalSize() * 0.3f;
    ExposedList<Particle> particles(manager._particleCapacity);
    // Fills every place, not just the live ones, so the mirror spans the whole capacity and
    // `SpawnParticles` can write to any later place in it.
    for (int i = 0; i < manager._particleCapacity; ++i) {
        const Vector2 at{Random::Range(-area.x, area.x), Random::Range(-area.y, area.y)};
        particles.Add(Particle(at, {}, at.x < 0 ? Color(0.9f, 0.9f, 0.0f) : Color(-0.9f, 0.3f, 1.0f)));
    }
    manager._particles.Create(std::move(particles));
    shaderControl.SetBuffer("Particles", manager._particles.buffer);
}

// Called only from `SetUp`, so a change to one of these settings takes effect at the next start.
// `timeScale`, in contrast, is read again for each step.
void LiquidSimulationData::SetConstants() {
    IComputeProgram& program = *shaderControl._shader;
    program.SetFloat("particleRadius", particleRadius);
    program.SetFloat("c_pressureConstant", pressureConstant);
    program.SetFloat("c_fluidReferenceDensity", fluidReferenceDensity);
    program.SetFloat("c_viscosityConstant", viscosityConstant);
    program.SetFloat("c_wallCollisionEnergyLoss", wallCollisionEnergyLoss);
    program.SetFloat("c_safeWallRadius", safeWallRadius);
    program.SetFloat("c_colorExchangeConstant", colorExchangeConstant);
    program.SetFloat("c_drag", drag);
    program.SetFloat("c_metaballAlphaCutoff", metaballAlphaCutoff);
}

void LiquidSimulationData::CreateQuad(const Ref<Transform>& parent) {
    RendererModule& module = _rendererModule;
    SceneObject& object = SceneObject::Create("liquid renderer", parent);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = QuadMesh(module._quad);

    module._shownTexture = std::make_shared<Texture>(simulationResolution.x, simulationResolution.y);
    // Works on a copy, so that setting the texture leaves the shared `material` untouched.
    module._ownMaterial = module.material ? std::make_shared<Material>(*module.material) : std::make_shared<Material>();
    module._ownMaterial->texture = module._shownTexture;
    renderer.SetMaterial(module._ownMaterial);

    module._renderer = renderer;
    module._meshFilter = renderer;
    module._transform = object.GetTransform();
    const Vector2 size = PhysicalSize();
    module._transform->SetLocalScale({size.x, size.y, 1});
    module._transform->SetLocalPosition(position);
}

Pose LiquidSimulationData::CurrentPose() const {
    const Ref<Transform>& transform = _rendererModule._transform;
    return transform ? Pose{transform->Position(), transform->Rotation()} : Pose::Identity();
}

// At 60 Hz and a time scale of 1 the step is 1/60, at 144 Hz 1/144. A screen that reports no rate
// counts as 60 Hz, which also avoids dividing by zero.
float LiquidSimulationData::DeltaTime() const {
    const int rate = Screen::RefreshRate();
    return timeScale / static_cast<float>(rate > 0 ? rate : DefaultRefreshRate);
}

// Undoes the quad's position and rotation but not its scale, so lengths stay in world units: the
// right edge of a default quad is at x = 2.56, not 0.5. For a quad at (1, 0) turned 90°
// anticlockwise, the world point (1, 2) becomes (2, 0).
Vector2 LiquidSimulationData::ToSimulationSpace(Vector3 worldPosition) const {
    const Pose pose = CurrentPose();
    const Vector3 local = pose.rotation.Inverse() * (worldPosition - pose.position);
    return {local.x, local.y};
}

// For directions and velocities: it is only turned, since the quad's position has no bearing on
// them.
Vector2 LiquidSimulationData::ToSimulationSpaceVector(Vector2 vector) const {
    const Vector3 local = CurrentPose().rotation.Inverse() * Vector3(vector.x, vector.y, 0);
    return {local.x, local.y};
}

void LiquidSimulationData::SetStep() {
    const float step = DeltaTime();
    shaderControl._shader->SetFloat(shaderControl.deltaTimeId, step);
    shaderControl._shader->SetFloat(shaderControl.timeId, static_cast<float>(Time::FrameCount()) * step);
}

// Turns world gravity into the container's own axes, in which the particles move. In a container
// turned upside down, gravity of (0, -10) becomes (0, 10).
Vector4 LiquidSimulationData::GravityIn(Quaternion rotation) const {
    const Vector2 gravity = Physics2D::Gravity();
    const Vector3 local = rotation.Inverse() * Vector3(gravity.x, gravity.y, 0) * gravityScale;
    return {local.x, local.y, local.z, 0};
}

void LiquidSimulationData::SpawnParticles(std::span<const Particle> particles, int start, int count) {
    ShaderControl::ParticleManager& manager = shaderControl.particleManager;
    const int available = std::clamp(static_cast<int>(particles.size()) - std::max(start, 0), 0, count);
    // What doesn't fit is dropped without notice. With 100 particles, `start` 90 and `count` 20,
    // 10 are available; if 2040 of 2048 places are taken, 8 of them are added.
    const int added = std::min(manager._particleCapacity - manager._particleCount, available);
    BufferWrapper<Particle>& buffer = manager._particles;
    if (added <= 0 || !buffer.buffer) return;  // Also once the level has ended and let go of the device.
    std::copy_n(particles.begin() + start, added, buffer.list.array.begin() + manager._particleCount);
    // Uploads the new range only. The kernels have moved the earlier particles since, and the
    // mirror still holds their old state, which a full upload would bring back.
    buffer.Upload(manager._particleCount, added);
    manager._particleCount += added;
}

void LiquidSimulationData::FrameUpdate(float /*accumulatedTime*/) {
    if (!_shaderReady) return;
    IComputeProgram& program = *shaderControl._shader;
    SetStep();
    // The kernels run over whole groups, and the sort over a power of two: 300 live particles give
    // 512 places and 8 groups.
    const int updateCount = LiquidSimulationComponent::GetMinCapacityForCount(ParticleCount());
    // Comes before the kernels below, so that a change in the container's motion already counts in
    // this frame's movement.
    FollowContainer();
    program.SetInt(shaderControl.particleCountId, ParticleCount());
    program.SetInt(shaderControl.calculateCountId, updateCount);

    // A side of 128 gives 16 groups. The division drops a remainder, so sides must be multiples of
    // 8 for the groups to cover the whole map.
    const Vector2Int texelGroups{shaderControl._colorMap->Size().x / TexelGroupSide,
                                 shaderControl._colorMap->Size().y / TexelGroupSide};
    const int particleGroups = updateCount / ShaderControl::c_particleThreadCount;
    program.Dispatch(shaderControl.clearMapsKernel, texelGroups.x, texelGroups.y, 1);
    program.Dispatch(shaderControl.clearBuffersKernel, particleGroups);
    program.Dispatch(shaderControl.moveParticlesKernel, particleGroups);
    DispatchBitonicSort(program, shaderControl.bitonicSortMergeKernel, updateCount);
    program.Dispatch(shaderControl.hashKeysKernel, particleGroups);
    // Densities come before forces, because the pressure between particles follows from them.
    program.Dispatch(shaderControl.calculateDensitiesKernel, particleGroups);
    program.Dispatch(
        shaderControl.basicMode ? shaderControl.calculateForcesBasicKernel : shaderControl.calculateForcesKernel,
        particleGroups);
    program.Dispatch(shaderControl.drawParticlesKernel, texelGroups.x, texelGroups.y, 1);
    ReportErrors();
    ShowColorMap();
}

void LiquidSimulationData::FollowContainer() {
    const Pose current = CurrentPose();
    // The motion is what happened since the last frame, not a speed per second.
    const Pose motion{current.position - _previousPose.position, current.rotation * _previousPose.rotation.Inverse()};
    // Only a change of motion is passed on; while the container moves steadily, the liquid moves
    // along with it.
    if (!SameMotion(motion, _previousVelocity)) {
        IComputeProgram& program = *shaderControl._shader;
        // Takes the new motion back and applies the old one. When a resting container starts to
        // move by 0.1 a frame, this is a shift of -0.1; when it stops again, +0.1. It has to be
        // computed before `_previousVelocity` is replaced.
        program.SetMatrix("transformation", MatrixOf(_previousVelocity) * MatrixOf(motion).Inverse());
        const Vector3 change = motion.position - _previousVelocity.position;
        program.SetVector("debugTranslate", {change.x, change.y, change.z, 0});
        program.SetVector(shaderControl.gravityId, GravityIn(current.rotation));
        program.Dispatch(
            shaderControl.applyTransformationVelocityKernel,
            LiquidSimulationComponent::GetMinCapacityForCount(ParticleCount()) / ShaderControl::c_particleThreadCount);
        // Set only when a change was sent, so slow drifts add up against the last motion sent
        // until they count as a change.
        _previousVelocity = motion;
    }
    _previousPose = current;
}

// `count` must also be a power of two. For 256 elements there are 8 stages of 1 to 8 passes, so 36
// dispatches of 4 groups each. Both pass numbers are set anew before each dispatch, which reads
// the pairs as the one before left them.
void DispatchBitonicSort(IComputeProgram& program, int kernel, int count) {
    ForEachBitonicPass(count, [&](int pass1, int pass2) {
        program.SetInt("sortPass1", pass1);
        program.SetInt("sortPass2", pass2);
        program.Dispatch(kernel, count / ShaderControl::c_particleThreadCount);
    });
}

void LiquidSimulationData::ReportErrors() {
    BufferWrapper<std::int32_t>& errors = shaderControl._errors;
    errors.Download();
    std::string& text = shaderControl.text;
    text.clear();
    for (int i = 0; i < errors.list.Count(); ++i) {
        // Zero means an empty slot. The log shows the values without their slot numbers, and
        // nothing is logged when all are zero.
        if (errors.list[i] != 0) text += fmt::format("{} ", errors.list[i]);
    }
    if (!text.empty()) Log::Info("{}", text);
}

void LiquidSimulationData::ShowColorMap() {
    Texture& shown = *_rendererModule._shownTexture;
    // The texture and the colour map were both made from `simulationResolution` during set-up, so
    // their sizes agree.
    shaderControl._colorMap->Read(shown.EditBytes());
}

}  // namespace Korvel::Fx
