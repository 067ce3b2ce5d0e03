#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {

/// The challenge timetable, its list and its level and result screens.
void RegisterChallengeTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
