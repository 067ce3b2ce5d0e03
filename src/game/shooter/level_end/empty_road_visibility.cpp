/*
 * Switches the road mesh and the conveyor mesh on or off together; a reference that was left unset
 * is skipped.
 */
#include "game/shooter/level_end/empty_road_visibility.h"

namespace Korvel::Shooter {

void EmptyRoadVisibility::Describe(Fields<EmptyRoadVisibility>& fields) {
    fields.Add("roadMesh", &EmptyRoadVisibility::roadMesh).Add("conveyorMesh", &EmptyRoadVisibility::conveyorMesh);
}

void EmptyRoadVisibility::SetMeshVisibility(bool state) {
    if (roadMesh) roadMesh->SetActive(state);
    if (conveyorMesh) conveyorMesh->SetActive(state);
}

}  // namespace Korvel::Shooter
