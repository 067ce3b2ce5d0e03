/*
 * Pairs plain records, copied to and from the graphics device as raw elements, with a wrapper that
 * holds a device buffer and its mirror in memory. Neither side follows the other by itself: a
 * change reaches the other copy through `Upload` or `Download`.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/compute.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel::Fx {

struct Int2 {
    static void Describe(Fields<Int2>& fields);

    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// A closed wall outline in simulation space.
struct Polygon {
    static void Describe(Fields<Polygon>& fields);

    std::vector<Vector2> points;
};

// The records below are laid out as the kernels read them.

struct Particle {
    Particle() = default;
    // Alpha is dropped, and `nextColor` starts equal to `color`.
    Particle(Vector2 position, Vector2 velocity, Color color)
        : position(position),
          color{color.r, color.g, color.b},
          velocity(velocity),
          nextColor{color.r, color.g, color.b} {}

    Vector2 position;
    float color[3] = {};
    Vector2 velocity;
    Vector2 force;
    float nextColor[3] = {};
    float pressure = 0;
    float density = 0;
};
// 8 + 12 + 8 + 8 + 12 + 4 + 4 bytes, with no padding. The check catches a changed size but not two
// swapped fields.
static_assert(sizeof(Particle) == 56);

struct KeyValuePair {
    std::uint32_t key = 0;
    std::uint32_t value = 0;
};
static_assert(sizeof(KeyValuePair) == 8);

struct Line {
    Vector3 p1;
    Vector3 p2;
};
static_assert(sizeof(Line) == 24);

/// A buffer on the graphics device and its mirror in memory. Ranges start at the same place in both.
template <class T>
struct BufferWrapper {
    void Create(int count) {
        CreateUninitialized(count);
        list = ExposedList<T>(count);
        list.SetCountFast(count);
    }
    // Leaves `list` as it was, so on a new wrapper the mirror stays empty and has no room for a
    // `Download`.
    void CreateUninitialized(int count) {
        buffer = ComputeDevice().CreateBuffer(static_cast<std::size_t>(count), sizeof(T));
    }
    void Create(ExposedList<T> items) {
        // The buffer takes its size from `items`, so this must come before the move empties it.
        CreateUninitialized(items.Count());
        list = std::move(items);
        Upload();
    }

    void Upload() { Upload(0, list.Count()); }
    void Upload(int start, int count) {
        Korvel::Upload<T>(*buffer, std::span<const T>(list.array.begin() + start, static_cast<std::size_t>(count)),
                          static_cast<std::size_t>(start));
    }
    void Download() { Download(0, list.Count()); }
    // `list` must already have room for `start + count` elements; its count is not changed here.
    void Download(int start, int count) {
        const std::vector<T> items =
            Korvel::Download<T>(*buffer, static_cast<std::size_t>(start), static_cast<std::size_t>(count));
        std::copy(items.begin(), items.end(), list.array.begin() + start);
    }
    void Release() { buffer.reset(); }

    std::shared_ptr<IComputeBuffer> buffer;
    ExposedList<T> list{0};
};

}  // namespace Korvel::Fx
