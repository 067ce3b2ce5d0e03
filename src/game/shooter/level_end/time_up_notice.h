#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class Text;
}

namespace Korvel::Shooter {

/// What the default level end shows when its countdown runs out before the chest came in: that time is up, and how far
/// the chest still was.
class TimeUpNotice final : public Component {
public:
    static void Describe(Fields<TimeUpNotice>& fields);

    /// `chestDistance` is from the end line to the chest, in world units; without a chest the distance stays hidden.
    void Show(std::optional<float> chestDistance);

    /// Whole units still to go before the chest would have opened: at least 1, as it did not open.
    int UnitsShort(float chestDistance) const;

private:
    Ref<SceneObject> _distanceGroup;
    Ref<UI::Text> _distanceText;
    std::string _distancePrefix;
    std::string _distanceSuffix;
    float _openingDistance = 0;  ///< How far in front of the end line the chest opens.
};

}  // namespace Korvel::Shooter
