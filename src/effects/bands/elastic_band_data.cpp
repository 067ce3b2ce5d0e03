/*
 * Simulates bands as point masses joined by springs, in a linear and a circular layout. Each
 * layout's `PrepareBand` fills the masses and springs, then sets the constants and the two end
 * points. `Update` moves the masses by the velocities of the step before, then works out new
 * velocities from the springs, and `Points` copies the centers out for drawing. Springs refer to
 * masses by index, so the two lists have to be rebuilt together.
 */
#include "effects/bands/elastic_band_data.h"

#include <numbers>
#include <stdexcept>

#include "effects/bands/elastic_band.h"
#include "engine/physics3d/physics3d.h"

namespace Korvel::Fx {

float AElasticBandData::GetDragScale(float dragValue) {
    // Maps drag to a velocity factor: 0 or less gives 1, which slows nothing, 5000 gives 0.9, and
    // 10000 or more gives 0.8.
    const float share = std::clamp(dragValue, 0.0f, 10000.0f) / 10000.0f;
    return 1.0f + (0.8f - 1.0f) * share;
}

const std::vector<Vector2>& AElasticBandData::Points() {
    // The buffer is reused, so the next call overwrites what an earlier returned reference shows.
    _points.resize(_masses.size());
    for (std::size_t i = 0; i < _masses.size(); ++i) _points[i] = _masses[i].center;
    return _points;
}

Vector2 AElasticBandData::GetSpringForce(int i) const {
    const Spring& spring = _springs.at(static_cast<std::size_t>(i));
    const Vector2 apart = _masses.at(static_cast<std::size_t>(spring.oneEnd)).center -
                          _masses.at(static_cast<std::size_t>(spring.otherEnd)).center;
    const float length = apart.Magnitude();
    // Two masses on one point have no direction to push in.
    if (length == 0) return {};
    // This is the force on `oneEnd`; `otherEnd` takes its opposite. With ends at x 3 and 0, a
    // resting length of 1 and a constant of 2, it is 2 * (1 - 3) = -4 along x, which pulls the
    // first end back towards the other.
    return apart / length * spring.springConstant * (spring.restingLength - length);
}

void AElasticBandData::Update(float dt) {
    const Vector2 gravity = Physics3D::Gravity().XY();
    // The first and last masses are not moved by the simulation. Writing the bound as `i + 1 <
    // size` also copes with an empty list, where `size - 1` would wrap round.
    for (std::size_t i = 1; i + 1 < _masses.size(); ++i) {
        // Gravity shifts the center directly and adds nothing to the velocity, so it acts as a
        // steady drift. At -10, with a scale of 0.5 and a step of 0.02, a mass sinks by 0.1 each
        // step.
        _masses[i].center += gravity * (dt * GravityScale());
        _masses[i].center += _masses[i].velocity * dt;
    }
    for (int i = 0; i < std::ssize(_springs); ++i) {
        const Spring& spring = _springs[static_cast<std::size_t>(i)];
        // Depends on the centers alone, which this loop doesn't change, so the order of the
        // springs has no effect on the forces.
        const Vector2 force = GetSpringForce(i);
        Mass& a = _masses.at(static_cast<std::size_t>(spring.oneEnd));
        Mass& b = _masses.at(static_cast<std::size_t>(spring.otherEnd));
        // A slight pull towards the origin, where a band's start anchor usually is, and a little damping.
        a.velocity += force * (dt / a.mass) - a.center.Normalized() * (dt * 0.1f) - a.velocity * (dt * 0.01f);
        // Applied once for every spring on the mass and regardless of `dt`. An inner mass of a
        // linear band has two springs, so a factor of 0.9 leaves it 0.81 of its speed per update.
        a.velocity *= DragScale();
        // The whole sum is subtracted, which reverses the force but keeps the pull and the damping
        // in the same sense as for the first end.
        b.velocity -= force * (dt / b.mass) + b.center.Normalized() * (dt * 0.1f) + b.velocity * (dt * 0.01f);
        b.velocity *= DragScale();
    }
}

// The settings hold the width as an integer, so a fraction is dropped here: 2.9 becomes 2.
LinearElasticBandData::LinearElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width,
                                             float springConstant, float gravityScale, float drag)
    : LinearElasticBandData(anchorPoint, ElasticBandSettings{.width = static_cast<int>(width),
                                                             .mass = mass,
                                                             .numberOfSpring = numberOfSpring,
                                                             .springConstant = springConstant,
                                                             .drag = drag,
                                                             .gravityScale = gravityScale}) {}

LinearElasticBandData::LinearElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings) {
    PrepareBand(Vector3::Zero(), anchorPoint, settings);
}

void LinearElasticBandData::PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos,
                                        const ElasticBandSettings& settings) {
    const int n = settings.numberOfSpring;
    // Checked before the division and before anything is cleared, so a refused call leaves an
    // existing band as it was.
    if (n < 1) throw std::invalid_argument("An elastic band needs at least one mass.");
    // The width is divided by the number of masses, not of gaps. A width of 10 with 5 masses gives
    // a step of 2 and masses at 0, 2, 4, 6 and 8.
    const float step = float(settings.width) / float(n);
    _masses.clear();
    _springs.clear();
    for (int i = 0; i < n; ++i) _masses.emplace_back(Vector2(step * float(i), 0), Vector2(), 1.0f);
    // Each spring rests at the spacing the masses were just given, so the row is laid out without
    // tension.
    for (int i = 0; i + 1 < n; ++i) _springs.emplace_back(i, i + 1, step, settings.springConstant);
    SetSpringConstant(settings.springConstant);
    SetDragScale(GetDragScale(settings.drag));
    SetGravityScale(settings.gravityScale);
    SetStartPoint(anchorPos.XY());
    SetEndPoint(otherAnchorPos.XY());
}

void LinearElasticBandData::Snapback(bool isToFirstAnchor) {
    const Vector2 to = isToFirstAnchor ? StartPoint() : EndPoint();
    // Only the centers move; the velocities are kept and act again in the next update.
    for (Mass& mass : _masses) mass.center = to;
}

CircularElasticBandData::CircularElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width,
                                                 float springConstant, float gravityScale, float drag)
    : CircularElasticBandData(anchorPoint, ElasticBandSettings{.type = ElasticBandSettings::DataType::Circlar,
                                                               .width = static_cast<int>(width),
                                                               .mass = mass,
                                                               .numberOfSpring = numberOfSpring,
                                                               .springConstant = springConstant,
                                                               .drag = drag,
                                                               .gravityScale = gravityScale}) {}

CircularElasticBandData::CircularElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings) {
    PrepareBand(Vector3::Zero(), anchorPoint, settings);
}

void CircularElasticBandData::PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos,
                                          const ElasticBandSettings& settings) {
    const int n = settings.numberOfSpring;
    if (n < 1) throw std::invalid_argument("An elastic band needs at least one mass.");
    const float w = float(settings.width);
    _masses.clear();
    _springs.clear();
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(n);
        // Lays the masses on a circle with a radius of a quarter of the width, around the point
        // half a width along both axes. A width of 4 with 4 masses gives (2, 3), (3, 2), (2, 1)
        // and (1, 2).
        _masses.emplace_back(Vector2((std::sin(angle) * 0.25f + 0.5f) * w, (std::cos(angle) * 0.25f + 0.5f) * w),
                             Vector2(1, 1), 1.0f);
    }
    for (int a = 0; a < n; ++a) {
        // Joins every pair, so that springs across the ring hold its shape as well as those along
        // it. The count is n * (n - 1) / 2, so 4 masses need 6 springs and 20 need 190, all
        // visited in every update.
        for (int b = a + 1; b < n; ++b) {
            _springs.emplace_back(a, b, Vector2::Distance(_masses[a].center, _masses[b].center),
                                  settings.springConstant);
        }
    }
    SetSpringConstant(settings.springConstant);
    SetDragScale(GetDragScale(settings.drag));
    SetGravityScale(settings.gravityScale);
    // The other way round from the linear band: here the anchor is the start and the origin the
    // end.
    SetStartPoint(otherAnchorPos.XY());
    SetEndPoint(anchorPos.XY());
}

void CircularElasticBandData::Snapback(bool /*isToAnchor*/) {
    throw std::logic_error("A circular elastic band can't snap back.");
}

std::vector<Vector2> CircularElasticBandData::Multiply(const std::vector<Vector2>& points, int mult) {
    std::vector<Vector2> result;
    for (const Vector2 point : points) {
        // Follows each point with copies drawn in towards the origin. With `mult` 2, (4, 0) gives
        // (4, 0) and (2, 0); a `mult` of 0 or less gives an empty list.
        for (int j = 0; j < mult; ++j) result.push_back(point * (1 - float(j) / float(mult)));
    }
    return result;
}

std::vector<Vector2> CircularElasticBandData::Smooth(std::vector<Vector2> points) {
    const std::size_t n = points.size();
    for (int pass = 0; pass < 10 && n > 0; ++pass) {
        // A separate list, so that every average in a pass is taken from the points of the pass
        // before.
        std::vector<Vector2> averaged(n);
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 sum;
            // Averages a point with the nine after it, treating the list as a closed loop. With
            // fewer than ten points some count more than once: of 4, the first two count three
            // times and the others twice.
            for (std::size_t k = 0; k < 10; ++k) sum += points[(i + k) % n];
            averaged[i] = sum / 10;
        }
        points = std::move(averaged);
    }
    return points;
}

}  // namespace Korvel::Fx
