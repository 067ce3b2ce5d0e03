#pragma once

#include "components/platforms/platform_component_data.h"

namespace Korvel::Core::Components {

/// Gives another platform a second visual: its polygons drawn again with a visualizer of its own, at a depth and
/// skin scale of its own, under the platform's visual object.
class PlatformOutlineData final : public Wired<BaseComponent>, public IResourceOwner {
public:
    enum Input { GetPlatformBody = 1 };
    enum Output { AskForPlatform = 0 };

    static void Describe(Fields<PlatformOutlineData>& fields);

    void Start(const InitArgs& args) override;
    /// Input 1 answers with the platform's body; any other takes a colour.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    void SetColor(Color value);

    int ResourceCount() const override { return polygonVisualizer.IsSet() ? 1 : 0; }
    AssetReference& GetResource(int /*index*/) override { return polygonVisualizer; }

    const std::vector<std::shared_ptr<IPolygonRenderer>>& Renderers() const { return _renderers; }

    Color color = Color::White();
    AssetReference polygonVisualizer;
    float zOffset = -0.02f;
    float skinScale = 1.0f;  ///< Used for every polygon in place of its own.

private:
    void DelayedInit(bool completed, const Value& data);

    std::vector<float> _backupScales;
    std::vector<std::shared_ptr<IPolygonRenderer>> _renderers;
    Color _currentColor;
    Ref<IPlatformComponentData> _platform;
};
using PlatformOutlineComponent = ComponentDefinitionOf<PlatformOutlineData>;

}  // namespace Korvel::Core::Components
