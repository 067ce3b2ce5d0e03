/*
 * Ties the menu extension classes to the names under which the type registry knows them.
 */
#include "frame/extensions/register_types.h"

#include "frame/extensions/coin_extension.h"
#include "frame/extensions/level_extensions.h"
#include "frame/extensions/score_extensions.h"

namespace Korvel::HyperCasualSetup {

void RegisterMenuExtensionTypes(TypeRegistry& types) {
    // The names are plain strings, so renaming a class leaves its registered name as it was, and
    // the two must be kept in step by hand.
    types.Add<UI::CoinExtension>("CoinExtension")
        .Add<UI::ScoreExtension>("ScoreExtension")
        .Add<UI::ItemSetCounterExtension>("ItemSetCounterExtension")
        .Add<UI::LevelTextExtension>("LevelTextExtension")
        .Add<UI::LevelProgressBar>("LevelProgressBar")
        .Add<UI::DelayedFadeInExtension>("DelayedFadeInExtension");
}

}  // namespace Korvel::HyperCasualSetup
