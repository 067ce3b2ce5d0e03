/*
 * Lists `collectable`, the one field that this component adds to those of its base component.
 */
#include "components/collectables/collectable_definition.h"

namespace Korvel::HyperCasualSetup {

void CollectableDefinitionData::Describe(Fields<CollectableDefinitionData>& fields) {
    fields.Base<BaseComponent>().Add("collectable", &CollectableDefinitionData::collectable);
}

}  // namespace Korvel::HyperCasualSetup
