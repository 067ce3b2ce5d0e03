/*
 * Adds the sample components to a type registry, each under a string name, after the types of the
 * game, idle and devtools modules. The work is one chain of calls on the registry passed in, and
 * nothing is kept here between calls. A new sample type needs its header included above and an
 * entry in the chain.
 */
#include "samples/register_types.h"

#include "devtools/register_types.h"
#include "engine/core/fields/type_registry.h"
#include "game/register_types.h"
#include "idle/register_types.h"
#include "samples/band_rig.h"
#include "samples/economy_samples.h"
#include "samples/finger_drag.h"
#include "samples/handover_cover.h"
#include "samples/harness_bench.h"
#include "samples/idle_kit.h"
#include "samples/last_level_note.h"
#include "samples/live_counts.h"
#include "samples/log_tail.h"
#include "samples/lost_level.h"
#include "samples/platformer_pilot.h"
#include "samples/tap_to_drop.h"
#include "samples/team_battle.h"
#include "samples/turntable.h"
#include "samples/whole_lines.h"
#include "samples/wide_dock.h"
#include "samples/widget_board.h"

namespace Korvel {

void RegisterSampleTypes(TypeRegistry& types) {
    // The other modules register into the same registry, so a caller that wants the samples
    // together with these three needs just this call.
    RegisterGameTypes(types);
    RegisterIdleTypes(types);
    RegisterDevtoolsTypes(types);
    // Each name is spelled like the C++ type without its namespace, so a renamed class needs its
    // string looked at too. `TeamBattle` is an alias for the component definition built round
    // `TeamBattleData`; that definition is what gets registered, not the data class.
    types.Add<Samples::Turntable>("Turntable")
        .Add<Samples::AdNoticeContext>("AdNoticeContext")
        .Add<Samples::GemPackCreator>("GemPackCreator")
        .Add<Samples::ExtraMenuButton>("ExtraMenuButton")
        .Add<Samples::CloseMenuButton>("CloseMenuButton")
        .Add<Samples::EnergyPlay>("EnergyPlay")
        .Add<Samples::BoxButton>("BoxButton")
        .Add<Samples::BoxGoOnPrompt>("BoxGoOnPrompt")
        .Add<Samples::ChallengeRunOver>("ChallengeRunOver")
        .Add<Samples::GiftBarStart>("GiftBarStart")
        .Add<Samples::UnlockOffer>("UnlockOffer")
        .Add<Samples::TeamBattle>("TeamBattle")
        .Add<Samples::PlatformerPilot>("PlatformerPilot")
        .Add<Samples::Patrol>("Patrol")
        .Add<Samples::Purse>("Purse")
        .Add<Samples::ItemSource>("ItemSource")
        .Add<Samples::RankModel>("RankModel")
        .Add<Samples::Shopper>("Shopper")
        .Add<Samples::PriceShake>("PriceShake")
        .Add<Samples::BandRig>("BandRig")
        .Add<Samples::FingerDrag>("FingerDrag")
        .Add<Samples::TapToDrop>("TapToDrop")
        .Add<Samples::LogTail>("LogTail")
        .Add<Samples::HandoverCover>("HandoverCover")
        .Add<Samples::HarnessBench>("HarnessBench")
        .Add<Samples::LiveCounts>("LiveCounts")
        .Add<Samples::LostLevelMenu>("LostLevelMenu")
        .Add<Samples::LastLevelNote>("LastLevelNote")
        .Add<Samples::LoseLevelComponent>("LoseLevelComponent")
        .Add<Samples::WidgetBoard>("WidgetBoard")
        .Add<Samples::WideDock>("WideDock")
        .Add<Samples::WholeLines>("WholeLines");
}

}  // namespace Korvel
