/*
 * Draws a platform's polygons a second time, as an outline under the platform's own visual object.
 * Start asks for the platform through an output and queues DelayedInit, which does the drawing.
 * _currentColor carries the colour between them, so a change that arrives before the outline
 * exists is still used when it is drawn.
 */
#include "components/platforms/platform_outline_component.h"

#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void PlatformOutlineData::Describe(Fields<PlatformOutlineData>& fields) {
    fields.Base<BaseComponent>()
        .Add("color", &PlatformOutlineData::color)
        .Add("_connections", &PlatformOutlineData::_connections)
        .Add("polygonVisualizer", &PlatformOutlineData::polygonVisualizer)
        .Add("zOffset", &PlatformOutlineData::zOffset)
        .Add("skinScale", &PlatformOutlineData::skinScale);
}

void PlatformOutlineData::Start(const InitArgs& args) {
    _renderers.clear();
    _currentColor = color;
    _platform = Fire(AskForPlatform).AsRef<IPlatformComponentData>();
    // The platform draws itself at its own start; by the next step every platform has.
    args.player->FixedRoutineManager().DoAction(Bind(this, &PlatformOutlineData::DelayedInit));
}

void PlatformOutlineData::DelayedInit(bool /*completed*/, const Value& /*data*/) {
    const Ref<IPolygonVisualizer> visualizer = LoadedVisualizer(polygonVisualizer);
    if (!_platform || !visualizer) return;
    std::vector<Polygon>& polygons = _platform->GetPolygons();
    _backupScales.resize(polygons.size());
    // The polygons belong to the platform, so their scales are only borrowed: with 1 on a polygon
    // and 1.2 here, Visualize sees 1.2 and the loop below puts 1 back.
    for (std::size_t i = 0; i < polygons.size(); ++i)
        _backupScales[i] = std::exchange(polygons[i].skinScale, skinScale);
    _renderers.push_back(
        visualizer->Visualize(polygons, {0, 0, zOffset}, {}, false, _platform->GetTransform(), _currentColor));
    for (std::size_t i = 0; i < polygons.size(); ++i) polygons[i].skinScale = _backupScales[i];
}

Value PlatformOutlineData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    if (index == GetPlatformBody) return _platform ? Value(_platform->Rigidbody()) : Value();
    SetColor(input.As<Color>());
    return {};
}

// Before DelayedInit has run there are no renderers, and the colour is just remembered.
void PlatformOutlineData::SetColor(Color value) {
    if (value == _currentColor) return;
    _currentColor = value;
    for (const auto& renderer : _renderers) renderer->SetColor(value);
}

}  // namespace Korvel::Core::Components
