#pragma once

#include <string_view>
#include <vector>

#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Sprite;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::UI {

class Canvas;

/// Arrows at the screen's edge that point toward registered targets outside the view, late in every frame.
class OffScreenIndicatorCanvas final : public Behaviour, public Core::Components::IComponentExtension {
public:
    /// The level-player extra that holds the level's indicator canvas.
    static constexpr std::string_view ic_key = "ic_data";

    struct IndicatorData {
        static void Describe(Fields<IndicatorData>& fields);

        bool operator==(const IndicatorData&) const = default;

        Ref<Transform> transform;  ///< The target.
        Ref<Sprite> icon;
    };

    static void Describe(Fields<OffScreenIndicatorCanvas>& fields);
    /// None when the level has no indicator canvas.
    static Ref<OffScreenIndicatorCanvas> GetCanvas(const Core::LevelPlayer& player);

    void Start(const InitArgs& args) override;

    void Register(const IndicatorData& data) { _indicatorList.push_back(data); }
    /// Removes the first equal record; false when there is none.
    bool UnRegister(const IndicatorData& data);
    const std::vector<IndicatorData>& IndicatorList() const { return _indicatorList; }
    /// The indexes of the targets shown last frame.
    const std::vector<int>& IncludedIndicators() const { return _includedIndicators; }

    /// Whether a viewport point is outside the view: behind the camera, or outside [0, 1) on either axis.
    static bool IsOffScreen(Vector3 viewportPoint);

    Ref<Canvas> canvas;
    UICollection<UIItem> indicators;  ///< Each item's first image is the icon.
    float edgeOffset = 30;            ///< Kept from the screen's edge, in canvas units.
    int extraIndexForRotation = -1;   ///< The part of each item, among its extra references, that points; -1 for none.

protected:
    void OnLateFrame() override;

private:
    void Place(UIItem& indicator, const IndicatorData& data);

    Ref<Core::LevelPlayer> _player;
    std::vector<IndicatorData> _indicatorList;
    std::vector<int> _includedIndicators;
    Ref<RectTransform> _transform;
};

}  // namespace Korvel::UI
