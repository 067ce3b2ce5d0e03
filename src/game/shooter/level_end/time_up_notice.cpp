/*
 * Fills in the time-up notice: the distance group shows only when a chest distance is given, and
 * the text then tells how many whole units were missing.
 */
#include "game/shooter/level_end/time_up_notice.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/text.h"

namespace Korvel::Shooter {

void TimeUpNotice::Describe(Fields<TimeUpNotice>& fields) {
    fields.Add("_distanceGroup", &TimeUpNotice::_distanceGroup)
        .Add("_distanceText", &TimeUpNotice::_distanceText)
        .Add("_distancePrefix", &TimeUpNotice::_distancePrefix)
        .Add("_distanceSuffix", &TimeUpNotice::_distanceSuffix)
        .Add("_openingDistance", &TimeUpNotice::_openingDistance);
}

void TimeUpNotice::Show(std::optional<float> chestDistance) {
    if (_distanceGroup) _distanceGroup->SetActive(chestDistance.has_value());
    if (chestDistance && _distanceText) {
        _distanceText->SetText(_distancePrefix + std::to_string(UnitsShort(*chestDistance)) + _distanceSuffix);
    }
}

int TimeUpNotice::UnitsShort(float chestDistance) const {
    // With an opening distance of 3, a chest at 7.2 leaves 4.2 and reads 5; one at exactly 3
    // leaves 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::ceil(chestDistance - _openingDistance)));
}

}  // namespace Korvel::Shooter
