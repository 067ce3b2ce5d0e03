#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Korvel::Fx {

struct ElasticBandSettings;

struct Mass {
    Mass() = default;
    Mass(Vector2 center, Vector2 velocity, float mass) : center(center), velocity(velocity), mass(mass) {}

    Vector2 center;
    Vector2 velocity;
    float mass = 1.0f;
};

struct Spring {
    Spring() = default;
    Spring(int oneEnd, int otherEnd, float restingLength, float springConstant)
        : oneEnd(oneEnd), otherEnd(otherEnd), restingLength(restingLength), springConstant(springConstant) {}

    int oneEnd = 0;
    int otherEnd = 0;
    float restingLength = 0.0f;
    float springConstant = 0.0f;
};

/// The point masses and springs of an elastic band, and their integration. Its first and last masses are the anchors.
class AElasticBandData {
public:
    virtual ~AElasticBandData() = default;

    /// One step: gravity and velocity move the inner masses, then every spring pushes on its ends.
    virtual void Update(float dt);
    virtual void Snapback(bool isToAnchor) = 0;
    virtual Vector2 EndPoint() const = 0;
    virtual void SetEndPoint(Vector2 point) = 0;
    virtual Vector2 StartPoint() const = 0;
    virtual void SetStartPoint(Vector2 point) = 0;
    virtual void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, const ElasticBandSettings& settings) = 0;

    /// 1 for no drag, falling to 0.8 at 10000 and beyond.
    static float GetDragScale(float dragValue);
    /// The masses' positions, in one list that is reused.
    const std::vector<Vector2>& Points();
    /// On spring i's first end: away from the other while it is short, towards it while long.
    Vector2 GetSpringForce(int i) const;

    std::vector<Mass>& Masses() { return _masses; }
    const std::vector<Mass>& Masses() const { return _masses; }
    void SetMasses(std::vector<Mass> masses) { _masses = std::move(masses); }
    std::vector<Spring>& Springs() { return _springs; }
    const std::vector<Spring>& Springs() const { return _springs; }
    void SetSprings(std::vector<Spring> springs) { _springs = std::move(springs); }

protected:
    float SpringConstant() const { return _springConstant; }
    void SetSpringConstant(float value) { _springConstant = value; }
    float DragScale() const { return _dragScale; }
    void SetDragScale(float value) { _dragScale = value; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float value) { _gravityScale = value; }

    std::vector<Mass> _masses;
    std::vector<Spring> _springs;

private:
    float _springConstant = 0.0f;
    float _dragScale = 1.0f;
    float _gravityScale = 0.0f;
    std::vector<Vector2> _points;
};

/// A band laid along x; mass 0 is its end, the last its start.
class LinearElasticBandData final : public AElasticBandData {
public:
    LinearElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width, float springConstant,
                          float gravityScale, float drag);
    LinearElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings);

    void Snapback(bool isToFirstAnchor) override;
    Vector2 EndPoint() const override { return _masses.front().center; }
    void SetEndPoint(Vector2 point) override { _masses.front().center = point; }
    Vector2 StartPoint() const override { return _masses.back().center; }
    void SetStartPoint(Vector2 point) override { _masses.back().center = point; }
    void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, const ElasticBandSettings& settings) override;
};

/// A ring of masses, every pair joined by a spring; mass 0 is both its ends.
class CircularElasticBandData final : public AElasticBandData {
public:
    CircularElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width, float springConstant,
                            float gravityScale, float drag);
    CircularElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings);

    /// A ring has no end to snap back to.
    void Snapback(bool isToAnchor) override;
    Vector2 EndPoint() const override { return _masses.front().center; }
    void SetEndPoint(Vector2 point) override { _masses.front().center = point; }
    Vector2 StartPoint() const override { return _masses.front().center; }
    void SetStartPoint(Vector2 point) override { _masses.front().center = point; }
    void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, const ElasticBandSettings& settings) override;

private:
    static std::vector<Vector2> Multiply(const std::vector<Vector2>& points, int mult);
    static std::vector<Vector2> Smooth(std::vector<Vector2> points);
};

}  // namespace Korvel::Fx
