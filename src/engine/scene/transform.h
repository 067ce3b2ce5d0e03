#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Korvel {

/// What stays as it is when an object gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// Where an object is, and its place in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void CopyLocalPlacement(const Transform& other);

    Vector3 Position() const {
        const Matrix4x4& matrix = LocalToWorld();
        return {matrix.m03, matrix.m13, matrix.m23};
    }
    Quaternion Rotation() const { return Resolved().rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Pose GetPose() const { return {Position(), Rotation()}; }
    /// The product of the scales above it; exact unless a rotated child sits under an uneven scale.
    Vector3 LossyScale() const { return Resolved().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPose(const Pose& pose);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    const Matrix4x4& LocalToWorld() const { return Resolved().matrix; }
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    /// An axis scaled to zero gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;

    /// Changes whenever the world placement may have: remember it to notice moves cheaply.
    std::uint32_t Version() const { return Resolved().version; }

    Ref<Transform> Parent() const { return _parent; }
    /// Makes it the last child of `parent`, or a root when that is absent.
    void SetParent(const Ref<Transform>& parent, Keep keep);
    Transform& Root();
    /// True for `ancestor` itself too.
    bool IsUnder(const Transform& ancestor) const;

    int ChildCount() const;
    Transform& GetChild(int index) const;
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> Children() const;
    /// The descendant at a path of names such as "Body/Arm"; itself for an empty path.
    Ref<Transform> Find(std::string_view path);
    /// The first descendant of that name, depth first.
    Ref<Transform> FindDescendant(std::string_view name);

    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);

private:
    friend class Scene;
    friend class SceneObject;

    struct WorldPlacement {
        Matrix4x4 matrix;
        Quaternion rotation;
        Vector3 scale;
        std::uint32_t version = 0;
    };

    const WorldPlacement& Resolved() const {
        if (_stale) Resolve();
        return _world;
    }
    void Resolve() const;
    void Invalidate();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;  ///< Belongs to the object that owns this one's.
    mutable WorldPlacement _world;
    mutable bool _stale = true;  ///< If set, it is set for every descendant too.
};

}  // namespace Korvel
