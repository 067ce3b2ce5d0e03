#include "components/logic/debug_component.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/scene_object.h"

namespace Korvel::Core::Components {
namespace {

/// A scene object or one of its components is told by name, so that the message leads to it.
std::string TextOf(const Value& value) {
    if (const auto component = value.AsRef<Component>())
        return fmt::format("{} ({})", component->Name(), value.ToString());
    if (const auto object = value.AsRef<SceneObject>()) return object->Name();
    return value.IsNone() ? "" : value.ToString();
}

}  // namespace

void DebugData::Describe(Fields<DebugData>& fields) {
    fields.Base<BaseComponent>().Add("label", &DebugData::label).Add("useLabelAsFormat", &DebugData::useLabelAsFormat);
}

Value DebugData::HandleInput(ILogicComponent*, int, const Value& input) {
    if (!useLabelAsFormat) {
        Log::Info("{}: {}", label, TextOf(input));
    } else if (const float* number = input.TryAs<float>()) {
        Log::Info("{}", TextFormat::Format(label, *number));
    } else {
        Log::Info("{}", TextFormat::Format(label, TextOf(input)));
    }
    return {};
}

}  // namespace Korvel::Core::Components
