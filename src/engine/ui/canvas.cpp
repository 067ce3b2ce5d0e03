/*
 * Places a root canvas against the screen or in the scene, and converts points between pixels and
 * the space of the elements below it. Conversions start at the outermost canvas, whose mode,
 * camera and scale count for the canvases inside it. A pixel becomes a sight line in the root's
 * space, and a chain of local matrices carries that line to the element; the way back runs the
 * same chain forward. The outer canvas is looked up once and kept, so changes in the hierarchy
 * have to make the canvas forget it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/presenter.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("mode", &CanvasScaler::mode).Add("referenceSize", &CanvasScaler::referenceSize);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // The negated test also catches a reference size that is not a number, so the division below
    // gets two positive divisors.
    if (mode == Mode::ConstantPixelSize || !(referenceSize.x > 0 && referenceSize.y > 0)) return 1;
    // The smaller ratio wins. With a reference of 450 x 800, a screen of 900 x 1200 gives min(2,
    // 1.5) = 1.5, so the canvas becomes 600 x 800 units and the spare room lies along the width.
    return std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::mode)
        .Add("worldCamera", &Canvas::worldCamera)
        .Add("planeDistance", &Canvas::planeDistance)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("depthTest", &Canvas::depthTest)
        .Add("scaler", &Canvas::scaler);
}

Ref<Canvas> Canvas::Above(const Component& component) {
    return component.GetComponentInParent<Canvas>();
}

Canvas& Canvas::Root() {
    Canvas* root = this;
    while (Canvas* outer = root->Outer()) root = outer;
    return *root;
}

Canvas* Canvas::Outer() {
    return _outer
        .Get(*this,
             [this] {
                 // The search starts at the parent, because `Above` also looks at the object it is
                 // given and would find this canvas itself.
                 const Ref<Transform> parent = GetTransform().Parent();
                 return parent ? Above(*parent) : nullptr;
             })
        .Get();
}

RectTransform& Canvas::GetRectTransform() {
    if (!_rect) _rect = RectTransform::Of(*this);
    return *_rect;
}

Ref<Camera> Canvas::ShowingCamera() {
    const Ref<Camera>& own = Root().worldCamera;
    return own ? own : Camera::Main();
}

Rect Canvas::PixelRect() const {
    return {{}, Screen::Size()};
}

float Canvas::ScaleFactor() {
    const Canvas& root = Root();
    return root.mode == Mode::World ? 1 : root.scaler.ScaleFor(Screen::Size());
}

std::optional<Vector2> Canvas::ScreenToLocal(const Transform& element, Vector2 pixel) {
    Canvas& root = Root();
    const std::optional<Ray> sight = root.SightLine(pixel);
    if (!sight) return std::nullopt;

    // The matrix leads from the element up to the root, so its inverse brings the sight line down
    // into the element's space, where the element's plane is z = 0.
    const Matrix4x4 toElement = MatrixBetween(element, root.GetTransform()).Inverse();
    const Vector3 origin = toElement.MultiplyPoint3x4(sight->origin);
    const Vector3 direction = toElement.MultiplyVector(sight->direction);
    // A line parallel to the plane has no single meeting point, and would divide by zero below.
    if (direction.z == 0) return std::nullopt;
    const float distance = -origin.z / direction.z;
    // In the world, a negative distance means the plane lies behind the start of the ray. A screen
    // canvas accepts it, since its sight lines start on the canvas's own plane and an element may
    // stand on either side of that.
    if (distance < 0 && root.mode == Mode::World) return std::nullopt;
    return (origin + direction * distance).XY();
}

Vector2 Canvas::LocalToScreen(const Transform& element, Vector2 point) {
    Canvas& root = Root();
    if (root.mode == Mode::World)
        return ShowingCamera()->WorldToScreenPoint(element.TransformPoint(Vector3(point))).XY();
    return (root.CanvasToScreen() * MatrixBetween(element, root.GetTransform())).MultiplyPoint3x4(Vector3(point)).XY();
}

Matrix4x4 Canvas::CanvasToScreen() {
    const float scale = ScaleFactor();
    // The canvas's origin goes to the middle of the screen, in line with the centred pivot set by
    // `FitToScreen`. The zero scale flattens depth, so this matrix can't be inverted.
    return Matrix4x4::TRS(Vector3(Screen::Size() / 2), {}, {scale, scale, 0});
}

std::optional<Ray> Canvas::SightLine(Vector2 pixel) {
    // Undoes `CanvasToScreen`: with a scale of 2 on a screen 900 wide, pixel x = 650 becomes (650
    // - 450) / 2 = 100 units.
    if (mode != Mode::World) return Ray(Vector3((pixel - Screen::Size() / 2) / ScaleFactor()), Vector3::Forward());
    const Ref<Camera> camera = ShowingCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(pixel);
    return Ray(GetTransform().InverseTransformPoint(ray.origin), GetTransform().InverseTransformVector(ray.direction));
}

void Canvas::FitToScreen() {
    // A nested canvas keeps the rectangle its layout gives it, and a world canvas keeps its place
    // in the scene.
    if (mode == Mode::World || !IsRoot()) return;
    const float scale = scaler.ScaleFor(Screen::Size());
    const Vector2 size = Screen::Size() / scale;
    RectTransform& rect = GetRectTransform();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);

    if (mode == Mode::Camera && worldCamera) {
        StandBefore(*worldCamera, size.y);
    } else {
        // Without a camera, the `Camera` mode is placed as an overlay too, with pixels as world
        // coordinates.
        GetTransform().SetPose({Vector3(Screen::Size() / 2), {}});
        GetTransform().SetLocalScale(Vector3::One() * scale);
    }
}

void Canvas::StandBefore(const Camera& camera, float height) {
    const Transform& eye = camera.GetTransform();
    GetTransform().SetPose({camera.ViewportToWorldPoint({0.5f, 0.5f, planeDistance}), eye.Rotation()});
    // Makes `height` units span the camera's view at that distance. With a half height of 5 there
    // and 800 units, the scale is 2 * 5 / 800 = 0.0125.
    GetTransform().SetLocalScale(Vector3::One() * (2 * camera.HalfSizeAt(planeDistance).y / height));
}

void Canvas::OnCreate() {
    GetRectTransform();
    World::Get<EventSystem>();
    // The canvases below that looked for theirs before this one came have missed it.
    for (const Ref<Canvas>& inner : GetSceneObject().GetComponentsInChildren<Canvas>()) inner->_outer.Forget();
}

void Canvas::OnHierarchyChanged() {
    // The object may now stand below another canvas, or below none, so the kept answer can't be
    // relied on.
    _outer.Forget();
}

void Canvas::OnEnable() {
    World::Get<Presenter>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    World::Get<Presenter>().Remove(*this);
}

Matrix4x4 MatrixBetween(const Transform& element, const Transform& ancestor) {
    // Ends the recursion with the identity. If the walk up passes the topmost parent without
    // meeting `ancestor`, the product so far is in world space, and `WorldToLocal` takes it the
    // rest of the way.
    if (&element == &ancestor) return {};
    const Ref<Transform> parent = element.Parent();
    return (parent ? MatrixBetween(*parent, ancestor) : ancestor.WorldToLocal()) * LocalMatrix(element);
}

Matrix4x4 LocalMatrix(const Transform& transform) {
    return Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

}  // namespace Korvel::UI
