/*
 * Draws a 3D object into an image of the market, and separately blends a pager's background
 * colour. Prepare creates the object, reads the remote settings and subscribes to the menu, whose
 * purchases, equipment changes and openings are passed on to the visual. Each frame the image's
 * size is compared with the render texture, which the image and the visual's camera share. Drags
 * turn the object only after Prepare has enabled the preview.
 */
#include "economy/market/market_item_3d_simulator.h"

#include <cmath>

#include "economy/market/categorized_market_menu.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/pages/ui_page_collection.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {
namespace {

/// Where the preview object waits, far from any level.
constexpr Vector3 PreviewPosition{100000, 0, 0};

/// Whether `size` differs from `current` by more than 5 % of `size`.
bool Outgrown(int current, int size) {
    // The limit comes from the new size: a texture of 100 still serves a size of 105 (5 against
    // 5.25), but not 106 (6 against 5.3).
    return std::abs(current - size) > 0.05 * size;
}

}  // namespace

void Market3DItem::Describe(Fields<Market3DItem>& fields) {
    fields.Add("_previewCamera", &Market3DItem::_previewCamera).Add("_visual", &Market3DItem::_visual);
}

void Market3DItem::Init(BaseLevelPlayer* /*player*/) {
    if (_previewCamera) _previewCamera->transparencySortMode = TransparencySortMode::Orthographic;
}

void MarketItem3DSimulator::Describe(Fields<MarketItem3DSimulator>& fields) {
    fields.Add("marketItem", &MarketItem3DSimulator::marketItem)
        .Add("_rotateSpeed", &MarketItem3DSimulator::_rotateSpeed)
        .Add("_baseRotation", &MarketItem3DSimulator::_baseRotation)
        .Add("remote_RotateSpeed", &MarketItem3DSimulator::remote_RotateSpeed)
        .Add("remote_marketRotateEnabled", &MarketItem3DSimulator::remote_marketRotateEnabled);
}

Rect MarketItem3DSimulator::RectTransformToScreenSpace(Korvel::UI::RectTransform& transform,
                                                       Korvel::UI::Canvas& canvas) {
    const std::array<Vector3, 4> corners = transform.WorldCorners();
    // The bounds start inside out, so the first corner sets both. Corners from (10, 20) to (110,
    // 70) give a rectangle at (10, 20), 100 wide and 50 high; a turned transform gets the box
    // around it.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    const Ref<Camera> camera = canvas.worldCamera;
    for (const Vector3& corner : corners) {
        const Vector3 screen = camera ? camera->WorldToScreenPoint(corner)
                                      : Vector3(corner.x * static_cast<float>(Screen::Width()),
                                                corner.y * static_cast<float>(Screen::Height()), 0);
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void MarketItem3DSimulator::Prepare(Korvel::UI::BaseMenu& menu) {
    _image = GetComponent<Korvel::UI::Image>();
    _menu = Ref(&menu).As<CategorizedMarketMenu>();
    FlowController& flow = FlowController::Of(menu);
    // Later preparations keep the existing instance, so it is initialized only once.
    if (!_instance && marketItem) {
        _instance = Instantiate(marketItem, {.position = PreviewPosition, .rotation = Quaternion::Identity()});
        _marketItem = _instance->GetSceneObject().GetComponent<IMarketVisual>();
        if (_marketItem) _marketItem->Init(flow.CurrentPlayer().Get());
    }
    const IRemoteConfig& remote = flow.Context()->RemoteConfig();
    _previewEnabled = remote.GetBool(remote_marketRotateEnabled, true);
    if (_previewEnabled && _marketItem && _marketItem->Visual()) {
        Transform& visual = *_marketItem->Visual();
        // Identity stands for "not set": the visual's own rotation is then taken as the base. Any
        // other base is put back at each preparation with the preview enabled, which undoes
        // earlier drags.
        if (_baseRotation != Quaternion::Identity()) {
            visual.SetRotation(_baseRotation);
        } else {
            _baseRotation = visual.Rotation();
        }
        // The current speed is passed as the default for the remote value.
        _rotateSpeed = remote.GetFloat(remote_RotateSpeed, _rotateSpeed);
    }
    if (_menu) {
        // Removing each handler before adding it leaves a single subscription however often the
        // menu is prepared. Without this, one purchase would update the visual several times.
        _menu->onItemBought -= Bind(this, &MarketItem3DSimulator::VisualUpdated);
        _menu->onItemBought += Bind(this, &MarketItem3DSimulator::VisualUpdated);
        _menu->onItemEquipped -= Bind(this, &MarketItem3DSimulator::VisualUpdated);
        _menu->onItemEquipped += Bind(this, &MarketItem3DSimulator::VisualUpdated);
        _menu->onOpen -= Bind(this, &MarketItem3DSimulator::MenuOpened);
        _menu->onOpen += Bind(this, &MarketItem3DSimulator::MenuOpened);
    }
}

void MarketItem3DSimulator::VisualUpdated(ItemSet& set, int id) {
    if (_marketItem) _marketItem->OnVisualUpdated(&set, id);
}

void MarketItem3DSimulator::MenuOpened(Korvel::UI::BaseMenu& /*menu*/) {
    // No set and an id of -1 mean that no particular item changed, so implementations must accept
    // a null set.
    if (_marketItem) _marketItem->OnVisualUpdated(nullptr, -1);
}

void MarketItem3DSimulator::OnDrag(Korvel::UI::PointerEvent& event) {
    if (!_previewEnabled || event.delta.x == 0 || !_marketItem || !_marketItem->Visual()) return;
    Transform& visual = *_marketItem->Visual();
    // The turn is multiplied from the left, which makes it a turn about the world's axis; from the
    // right it would follow the object's own tilt. At a speed of 0.5, a drag of 40 pixels gives
    // -20 degrees.
    visual.SetRotation(Quaternion::AngleAxis(-event.delta.x * _rotateSpeed, Vector3::Up()) * visual.Rotation());
}

void MarketItem3DSimulator::OnFrame() {
    if (_image) FollowImageSize();
}

void MarketItem3DSimulator::FollowImageSize() {
    // Both references are looked up until found and then kept. A frame that lacks either one
    // changes nothing.
    if (!_tr) _tr = GetComponent<Korvel::UI::RectTransform>();
    if (!_canvas) _canvas = Korvel::UI::Canvas::Above(*this);
    if (!_tr || !_canvas) return;
    Vector2 size = _tr->Size();
    if (_canvas->Root().mode != Korvel::UI::Canvas::Mode::Overlay) {
        const Rect screen = RectTransformToScreenSpace(*_tr, _canvas->Root());
        size = {screen.width, screen.height};
    }
    // Sizes are rounded up, so 200.2 needs 201 pixels. An empty image returns below and keeps the
    // texture it had.
    const int width = Math::ToInt(std::ceil(size.x));
    const int height = Math::ToInt(std::ceil(size.y));
    if (width <= 0 || height <= 0) return;
    // Small size changes, as in an animated layout, keep the texture and let the image stretch it,
    // instead of allocating a new one every frame.
    if (_texture && !Outgrown(_texture->Width(), width) && !Outgrown(_texture->Height(), height)) return;
    // This assignment releases the previous texture, so the image and the camera must both be
    // given the new one in the same call.
    _ownedTexture = std::make_shared<RenderTexture>(width, height);
    _texture = _ownedTexture.get();
    _image->sprite = _texture;
    if (_marketItem && _marketItem->GetCamera()) _marketItem->GetCamera()->targetTexture = _texture;
}

void MarketItem3DSimulator::OnEnable() {
    MenuExtension::OnEnable();
    // The instance is created without this object as its parent, so it has to be shown and hidden
    // explicitly along with it.
    if (_instance) _instance->GetSceneObject().SetActive(true);
}

void MarketItem3DSimulator::OnDisable() {
    if (_instance) _instance->GetSceneObject().SetActive(false);
    MenuExtension::OnDisable();
}

void MarketItem3DSimulator::OnDestroy() {
    // The image lets go of the texture before it is released. A different sprite, set by someone
    // else in the meantime, stays.
    if (_image && _image->sprite == _texture) _image->sprite = nullptr;
    _ownedTexture.reset();
    MenuExtension::OnDestroy();
}

void PageColorUI::Describe(Fields<PageColorUI>& fields) {
    fields.Base<UIPageTabs>().Add("pageBackground", &PageColorUI::pageBackground);
}

void PageColorUI::OnFrame() {
    UIPageTabs::OnFrame();
    const int count = tabs.Count();
    // The test for no tabs must come before the clamps, whose upper bound would otherwise be -1,
    // below the lower one.
    if (!pageBackground || !pageCollection || count == 0) return;
    const float progress = pageCollection->CurrentProgress();
    // A progress of 1.25 lies between tabs 1 and 2 and blends a quarter of the way to tab 2.
    // Scrolling past either end clamps both indices to the same tab: with 3 tabs, 2.3 gives 2 and
    // 2.
    const int a = std::clamp(Math::FloorToInt(progress), 0, count - 1);
    const int b = std::clamp(Math::ToInt(std::ceil(progress)), 0, count - 1);
    const auto colourOf = [this](int tab) {
        const Ref<Korvel::UI::Image> image = tabs[tab]->TryGetImage(0);
        // A tab without image 0 contributes a default colour.
        return image ? image->color : Color();
    };
    Color colour = colourOf(a);
    // The two tabs differ only when the progress lies strictly between them, so the factor stays
    // between 0 and 1 without clamping.
    if (a != b) colour = Color::LerpUnclamped(colour, colourOf(b), progress - static_cast<float>(a));
    pageBackground->color = colour;
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
