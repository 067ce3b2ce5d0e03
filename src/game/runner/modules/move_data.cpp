/*
 * Lists the movement settings for the field system, each under its member's exact name; the
 * spelling of "rotatoinMode" is therefore part of the text key and not just of the code.
 */
#include "game/runner/modules/move_data.h"

#include "engine/core/fields/fields.h"

namespace Korvel::Runner {

void MoveData::Describe(Fields<MoveData>& fields) {
    fields.Add("speed", &MoveData::speed)
        .Add("sideSpeed", &MoveData::sideSpeed)
        .Add("maxSideLimit", &MoveData::maxSideLimit)
        .Add("rotatoinMode", &MoveData::rotatoinMode)
        .Add("gravityMode", &MoveData::gravityMode)
        .Add("gravityScale", &MoveData::gravityScale)
        .Add("rotationLerpAmount", &MoveData::rotationLerpAmount);
}

}  // namespace Korvel::Runner
