// The liquid's compute program: particle physics on a spatial hash, and drawing into the colour map. Each
// `#kernel` line names an entry point and its group size; the rest is shared by every kernel.
#kernel ClearMaps 8 8
#kernel ClearBuffers 64
#kernel MoveParticles 64
#kernel BitonicSortMerge 64
#kernel HashKeys 64
#kernel CalculateForces 64
#kernel CalculateForcesBasic 64
#kernel CalculateDensities 64
#kernel ApplyTransformatoinVelocity 64
#kernel DrawParticles 8 8

// A particle is 14 floats: position 2, color 3, velocity 2, force 2, nextColor 3, pressure, density.
layout(std430, binding = 0) buffer Particles { float particleData[]; };
// Pairs of (particle index, cell hash); "HashMap" holds (first sorted index, cell hash) by slot.
layout(std430, binding = 1) buffer Sorted { uvec2 sorted[]; };
layout(std430, binding = 2) buffer HashMap { uvec2 hashMap[]; };
// A line is 6 floats: two points with a z of 0.
layout(std430, binding = 3) buffer Walls { float wallData[]; };
// 0: particles whose numbers went bad; 1: particles that left the simulated area; 2: cells left out of the hash.
layout(std430, binding = 4) buffer Errors { int errors[]; };
layout(rgba8, binding = 0) uniform writeonly image2D ColorMap;

uniform float deltaTime;
uniform float time;
uniform int particleCount;
uniform int calculateCount;
uniform vec4 gravity;
uniform float textureScale;
uniform float particleRadius;
uniform float c_wallCollisionEnergyLoss;
uniform float c_viscosityConstant;
uniform float c_pressureConstant;
uniform float c_fluidReferenceDensity;
uniform float c_safeWallRadius;
uniform float c_colorExchangeConstant;
uniform float c_metaballAlphaCutoff;
uniform float c_drag;
uniform int c_wallCount;
uniform int sortPass1;
uniform int sortPass2;
uniform mat4 transformation;
uniform vec4 debugTranslate;

const uint c_noCell = 0xffffffffu;
const float c_pi = 3.14159265;
// The mass of one particle: a spacing of about half the radius gives the reference density of 20.
const float c_particleMass = 0.2;

uint Index() { return gl_GlobalInvocationID.x; }
uint Base(uint i) { return i * 14u; }
vec2 Get2(uint at) { return vec2(particleData[at], particleData[at + 1u]); }
vec3 Get3(uint at) { return vec3(particleData[at], particleData[at + 1u], particleData[at + 2u]); }
void Set2(uint at, vec2 v) { particleData[at] = v.x; particleData[at + 1u] = v.y; }
void Set3(uint at, vec3 v) { particleData[at] = v.x; particleData[at + 1u] = v.y; particleData[at + 2u] = v.z; }
vec2 PositionOf(uint i) { return Get2(Base(i)); }
vec3 ColorOf(uint i) { return Get3(Base(i) + 2u); }
vec2 VelocityOf(uint i) { return Get2(Base(i) + 5u); }
float PressureOf(uint i) { return particleData[Base(i) + 12u]; }
float DensityOf(uint i) { return particleData[Base(i) + 13u]; }

ivec2 CellOf(vec2 position) { return ivec2(floor(position / particleRadius)); }
uint HashOf(ivec2 cell) { return uint(cell.x + 32768) * 65536u + uint(cell.y + 32768); }
uint SlotCount() { return uint(2 * calculateCount); }
uint SlotOf(uint hash) {
    hash ^= hash >> 16;
    hash *= 0x7feb352du;
    hash ^= hash >> 15;
    hash *= 0x846ca68bu;
    hash ^= hash >> 16;
    return hash % SlotCount();
}

// The first sorted index of the cell, or the count when it holds no particle. Cells that share a slot probe on.
uint FirstOfCell(uint hash) {
    for (uint probe = 0u, slot = SlotOf(hash); probe < SlotCount(); ++probe, slot = (slot + 1u) % SlotCount()) {
        uvec2 entry = hashMap[slot];
        if (entry.y == hash) return entry.x;
        if (entry.y == c_noCell) break;
    }
    return uint(calculateCount);
}

// Calls BODY with `other` set to each particle in the 3 x 3 cells around `position`.
#define FOR_EACH_NEIGHBOUR(position, BODY)                                              \
    {                                                                                  \
        ivec2 centre = CellOf(position);                                               \
        for (int dy = -1; dy <= 1; ++dy) {                                             \
            for (int dx = -1; dx <= 1; ++dx) {                                         \
                uint hash = HashOf(centre + ivec2(dx, dy));                            \
                for (uint s = FirstOfCell(hash); s < uint(calculateCount) && sorted[s].y == hash; ++s) { \
                    uint other = sorted[s].x;                                          \
                    BODY                                                               \
                }                                                                      \
            }                                                                          \
        }                                                                              \
    }

float Smoothing(float distance) {
    float h = particleRadius;
    if (distance >= h) return 0.0;
    float q = h * h - distance * distance;
    return c_particleMass * 4.0 / (c_pi * pow(h, 8.0)) * q * q * q;
}

float SpikyGradient(float distance) {
    float h = particleRadius;
    if (distance >= h) return 0.0;
    return c_particleMass * -30.0 / (c_pi * pow(h, 5.0)) * (h - distance) * (h - distance);
}

float ViscosityLaplacian(float distance) {
    float h = particleRadius;
    if (distance >= h) return 0.0;
    return c_particleMass * 40.0 / (c_pi * pow(h, 5.0)) * (h - distance);
}

void ClearMaps() { imageStore(ColorMap, ivec2(gl_GlobalInvocationID.xy), vec4(0.0)); }

void ClearBuffers() {
    uint i = Index();
    if (i >= uint(calculateCount)) return;
    hashMap[2u * i] = uvec2(0u, c_noCell);
    hashMap[2u * i + 1u] = uvec2(0u, c_noCell);
}

// Keeps `position` out of each wall, bouncing the velocity off the wall it would cross.
void CollideWithWalls(vec2 from, inout vec2 position, inout vec2 velocity) {
    for (int w = 0; w < c_wallCount; ++w) {
        uint at = uint(w) * 6u;
        vec2 a = vec2(wallData[at], wallData[at + 1u]);
        vec2 b = vec2(wallData[at + 3u], wallData[at + 4u]);
        vec2 along = b - a;
        float lengthSquared = dot(along, along);
        if (lengthSquared <= 0.0) continue;
        vec2 normal = normalize(vec2(-along.y, along.x));
        float before = dot(from - a, normal);
        float after = dot(position - a, normal);
        bool crosses = (before >= 0.0) != (after >= 0.0) || abs(after) < c_safeWallRadius;
        if (!crosses) continue;
        float s = abs(before - after) > 1e-9 ? clamp(before / (before - after), 0.0, 1.0) : 1.0;
        float t = dot(from + (position - from) * s - a, along) / lengthSquared;
        if (t < 0.0 || t > 1.0) continue;
        vec2 side = before >= 0.0 ? normal : -normal;
        position = a + along * t + side * c_safeWallRadius;
        from = position;
        velocity = reflect(velocity, side) * (1.0 - c_wallCollisionEnergyLoss);
    }
}

void MoveParticles() {
    uint i = Index();
    if (i >= uint(calculateCount)) return;
    if (i >= uint(particleCount)) {
        sorted[i] = uvec2(i, c_noCell);
        return;
    }
    uint at = Base(i);
    vec2 position = PositionOf(i);
    vec2 velocity = VelocityOf(i);
    float density = max(DensityOf(i), 0.0001);
    vec2 acceleration = Get2(at + 7u) / density + gravity.xy;
    vec2 from = position;
    velocity = (velocity + acceleration * deltaTime) * c_drag;
    position += velocity * deltaTime;
    CollideWithWalls(from, position, velocity);
    if (any(isnan(position)) || any(isinf(position)) || any(isnan(velocity))) {
        atomicAdd(errors[0], 1);
        position = from;
        velocity = vec2(0.0);
    }
    vec2 extent = vec2(imageSize(ColorMap)) * textureScale * 0.5;
    if (any(greaterThan(abs(position), extent))) {
        atomicAdd(errors[1], 1);
        position = clamp(position, -extent, extent);
        velocity = vec2(0.0);
    }
    Set2(at, position);
    Set3(at + 2u, Get3(at + 9u));
    Set2(at + 5u, velocity);
    sorted[i] = uvec2(i, HashOf(CellOf(position)));
}

void BitonicSortMerge() {
    uint i = Index();
    uint apart = uint(sortPass2);
    uint other = i + apart;
    if (i % (2u * apart) >= apart || other >= uint(calculateCount)) return;
    bool ascending = (i / (2u * uint(sortPass1))) % 2u == 0u;
    uvec2 a = sorted[i];
    uvec2 b = sorted[other];
    if ((a.y > b.y) == ascending && a.y != b.y) {
        sorted[i] = b;
        sorted[other] = a;
    }
}

void HashKeys() {
    uint i = Index();
    if (i >= uint(calculateCount)) return;
    uint hash = sorted[i].y;
    if (hash == c_noCell || (i > 0u && sorted[i - 1u].y == hash)) return;
    for (uint probe = 0u, slot = SlotOf(hash); probe < SlotCount(); ++probe, slot = (slot + 1u) % SlotCount()) {
        if (atomicCompSwap(hashMap[slot].y, c_noCell, hash) == c_noCell) {
            hashMap[slot].x = i;
            return;
        }
    }
    atomicAdd(errors[2], 1);
}

void CalculateDensities() {
    uint i = Index();
    if (i >= uint(particleCount)) return;
    vec2 position = PositionOf(i);
    float density = 0.0;
    FOR_EACH_NEIGHBOUR(position, { density += Smoothing(distance(position, PositionOf(other))); })
    particleData[Base(i) + 13u] = density;
    particleData[Base(i) + 12u] = max(c_pressureConstant * (density - c_fluidReferenceDensity), 0.0);
}

vec2 PressureForce(uint i, uint other, vec2 position) {
    vec2 offset = position - PositionOf(other);
    float d = length(offset);
    if (other == i || d <= 1e-6) return vec2(0.0);
    float meanPressure = (PressureOf(i) + PressureOf(other)) / (2.0 * max(DensityOf(other), 0.0001));
    return -offset / d * meanPressure * SpikyGradient(d);
}

void CalculateForcesBasic() {
    uint i = Index();
    if (i >= uint(particleCount)) return;
    vec2 position = PositionOf(i);
    vec2 force = vec2(0.0);
    FOR_EACH_NEIGHBOUR(position, { force += PressureForce(i, other, position); })
    Set2(Base(i) + 7u, force);
    Set3(Base(i) + 9u, ColorOf(i));
}

void CalculateForces() {
    uint i = Index();
    if (i >= uint(particleCount)) return;
    vec2 position = PositionOf(i);
    vec2 velocity = VelocityOf(i);
    vec3 color = ColorOf(i);
    vec2 force = vec2(0.0);
    vec3 colorChange = vec3(0.0);
    FOR_EACH_NEIGHBOUR(position, {
        force += PressureForce(i, other, position);
        float d = distance(position, PositionOf(other));
        float density = max(DensityOf(other), 0.0001);
        force += c_viscosityConstant * (VelocityOf(other) - velocity) / density * ViscosityLaplacian(d);
        colorChange += (ColorOf(other) - color) * Smoothing(d) / density;
    })
    Set2(Base(i) + 7u, force);
    Set3(Base(i) + 9u, color + colorChange * c_colorExchangeConstant * deltaTime);
}

// The container moved otherwise than the frame before: the liquid keeps its course in the world, so in the
// container's space its velocity turns and loses the container's change of speed.
void ApplyTransformatoinVelocity() {
    uint i = Index();
    if (i >= uint(particleCount)) return;
    vec2 velocity = (transformation * vec4(VelocityOf(i), 0.0, 0.0)).xy;
    Set2(Base(i) + 5u, velocity - debugTranslate.xy / max(deltaTime, 0.0001));
}

void DrawParticles() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(ColorMap);
    if (any(greaterThanEqual(texel, size))) return;
    vec2 position = (vec2(texel) + 0.5 - vec2(size) * 0.5) * textureScale;
    float field = 0.0;
    vec3 color = vec3(0.0);
    FOR_EACH_NEIGHBOUR(position, {
        float d = distance(position, PositionOf(other));
        float weight = max(1.0 - d / particleRadius, 0.0);
        weight *= weight;
        field += weight;
        color += ColorOf(other) * weight;
    })
    if (field <= 0.0) return;
    float alpha = clamp(field / max(c_metaballAlphaCutoff, 0.0001), 0.0, 1.0);
    alpha = alpha >= 1.0 ? 1.0 : alpha * alpha;
    imageStore(ColorMap, texel, vec4(clamp(color / field, 0.0, 1.0), alpha));
}
