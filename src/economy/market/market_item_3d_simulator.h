#pragma once

#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/ui/events/pointer_event.h"
#include "frame/forward.h"
#include "frame/menus/menu_extension.h"
#include "frame/pages/ui_page_tabs.h"

namespace Korvel {
class Camera;
class RenderTexture;
}  // namespace Korvel

namespace Korvel::UI {
class Canvas;
class Image;
class RectTransform;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

class CategorizedMarketMenu;

/// A 3D object that the market shows, such as the equipped skin, seen by a camera of its own.
class IMarketVisual {
public:
    virtual ~IMarketVisual() = default;
    virtual Ref<Camera> GetCamera() const = 0;
    /// What a drag turns.
    virtual Ref<Transform> Visual() const = 0;
    virtual void Init(BaseLevelPlayer* player) = 0;
    /// After a purchase or a change of equipment; with no set when the market opens.
    virtual void OnVisualUpdated(ItemSet* set, int id) = 0;
};

/// The stock market visual; how it shows an item is up to a subclass.
class Market3DItem : public Behaviour, public IMarketVisual {
public:
    static void Describe(Fields<Market3DItem>& fields);

    Ref<Camera> GetCamera() const override { return _previewCamera; }
    Ref<Transform> Visual() const override { return _visual; }
    void Init(BaseLevelPlayer* player) override;
    void OnVisualUpdated(ItemSet* /*set*/, int /*id*/) override {}

    Ref<Camera> _previewCamera;
    Ref<Transform> _visual;
};

/// Shows a market visual in an image of the market, through a texture that follows the image's size, and turns it
/// about the world's up axis as the player drags across it.
class MarketItem3DSimulator : public Korvel::UI::MenuExtension,
                              public Korvel::UI::IMenuExtension,
                              public Korvel::UI::IDragHandler {
public:
    static void Describe(Fields<MarketItem3DSimulator>& fields);

    /// The rectangle in screen pixels; in the canvas's own units for an overlay canvas.
    static Rect RectTransformToScreenSpace(Korvel::UI::RectTransform& transform, Korvel::UI::Canvas& canvas);

    void Prepare(Korvel::UI::BaseMenu& menu) override;
    void OnDrag(Korvel::UI::PointerEvent& event) override;

    const Ref<RenderTexture>& Texture() const { return _texture; }
    bool PreviewEnabled() const { return _previewEnabled; }
    IMarketVisual* MarketItem() const { return _marketItem.Get(); }

    Ref<Component> marketItem;  ///< The template; its root has an `IMarketVisual`.
    float _rotateSpeed = 1;     ///< Degrees a pixel.
    Quaternion _baseRotation = Quaternion::Identity();
    std::string remote_RotateSpeed = "market_item_rotate_speed";
    std::string remote_marketRotateEnabled = "market_rotate_enabled";

protected:
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void VisualUpdated(ItemSet& set, int id);
    void MenuOpened(Korvel::UI::BaseMenu& menu);
    void FollowImageSize();

    Ref<IMarketVisual> _marketItem;
    Ref<CategorizedMarketMenu> _menu;
    Ref<Korvel::UI::Image> _image;
    Ref<Korvel::UI::RectTransform> _tr;
    Ref<Korvel::UI::Canvas> _canvas;
    Ref<RenderTexture> _texture;
    std::shared_ptr<RenderTexture> _ownedTexture;
    bool _previewEnabled = false;
    Ref<Component> _instance;
};

/// Tabs of a pager whose background blends between the tabs' colours as the pages scroll.
class PageColorUI : public Korvel::UI::UIPageTabs {
public:
    static void Describe(Fields<PageColorUI>& fields);

    Ref<Korvel::UI::Image> pageBackground;

protected:
    void OnFrame() override;
};

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
