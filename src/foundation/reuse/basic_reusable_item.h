#pragma once

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

/// Shows one object, usually a child, from when it is played until it is stopped.
class BasicReusableItem : public AReusableItem {
public:
    static void Describe(Fields<BasicReusableItem>& fields) {
        fields.Add("mainObject", &BasicReusableItem::mainObject);
    }

    void Stop() override { mainObject->SetActive(false); }
    void StopImmediately() override { mainObject->SetActive(false); }
    bool IsActive() const override { return mainObject->IsActiveSelf(); }

    Ref<SceneObject> mainObject;

protected:
    void OnCreate() override { mainObject->SetActive(false); }
    void OnPlay() override { mainObject->SetActive(true); }
};

}  // namespace Korvel
