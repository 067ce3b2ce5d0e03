#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_owners.h"
#include "frame/items/prize_data.h"
#include "frame/menus/menu_extension.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::HyperCasualSetup {
class ItemGroupData;
}

namespace Korvel::HyperCasualSetup::UI {

class AutoGiftMenu;
class PrizeDisplayMenu;

enum class ReclaimMode { NotReady = 0, Claimed = 1, Unclaimed = 2 };

/// Lets a declined gift be opened again from a button while the level-end menu is up.
struct ReclaimModule {
    static void Describe(Fields<ReclaimModule>& fields);

    void Prepare(AutoGiftMenu& menu);
    /// Needs a reclaim button.
    void SetMode(ReclaimMode mode);

    std::vector<Ref<SceneObject>> reclaimSpecifics;  ///< Shown once the gift was offered.
    std::vector<Ref<SceneObject>> defaultSpecifics;  ///< Shown before.
    Ref<Korvel::UI::Button> reclaimButton;
};

/// A bar on a level-end menu that every loaded level fills by a step. A full bar gives a prize from an item group,
/// shown in a prize menu; the prize is chosen once and kept in the progress until it is given.
class AutoGiftMenu : public Korvel::UI::MenuExtension,
                     public Korvel::UI::IMenuExtension,
                     public Animation::IAnimationOwner {
public:
    using ReclaimMode = UI::ReclaimMode;
    using ReclaimModule = UI::ReclaimModule;

    static constexpr std::string_view ProgressKey = "auto gift progress";
    static constexpr std::string_view PrizeDataItemSetNameKey = "auto_gift_prize_data:set_name";
    static constexpr std::string_view PrizeDataItemIdKey = "auto_gift_prize_data:item_id";

    static void Describe(Fields<AutoGiftMenu>& fields);

    /// Runs the gift once for each loaded level, however often the host menu prepares.
    void Prepare(Korvel::UI::BaseMenu& menu) override;
    Ref<Animation::AAnimation> GetAnimation() const override { return progressAnimation; }
    virtual void StartAnimations();
    virtual int GetStepPercentage() const { return progressStepPercentage; }

    /// Absent without a host menu.
    Ref<BaseLevelPlayer> CurrentPlayer() const;
    /// Pushes the prize menu as soon as the host is open.
    void OpenGiftCollectMenu();
    void GiftCollected(PrizeDisplayMenu& menu, bool collected);

    /// Raised once after the next gift's animations, or its prize menu, end; then cleared.
    Event<AutoGiftMenu&>& OnAnimationsFinished() { return _onAnimationsFinished; }
    const PrizeData& Prize() const { return _prize; }
    const Ref<PrizeDisplayMenu>& GiftCollectMenu() const { return _giftCollectMenu; }

    int progressStepPercentage = 10;
    Ref<SceneObject> menuRoot;
    Ref<AReusableItem> increaseEndEffect;
    Ref<AReusableItem> increaseProgressEffect;
    Ref<AReusableItem> completedEffect;
    std::vector<Ref<Korvel::UI::Image>> icons;  ///< Each shows the prize's icon.
    Ref<Korvel::UI::Text> progressText;
    std::string progressTextFormat = "{0}";  ///< With the fill, 0 to 1.
    Ref<Animation::AAnimation> progressAnimation;
    int progressState = 0;
    float animationDelay = 0.5f;  ///< Real seconds.
    float animationTime = 0.5f;
    Ref<Korvel::UI::Image> progressUI;
    Ref<PrizeDisplayMenu> giftCollectMenuRes;
    ReclaimModule reclaimModule;
    Ref<ItemGroupData> itemSelector;
    std::string eventClaimMenuOpen;

protected:
    void OnDestroy() override;

private:
    /// Steps the bar and picks the prize; whether there is a gift to show.
    bool UpdateData();
    bool SelectPrize(AGameContext& context, bool filled);
    void DrawBar(float fraction, bool withEffect);
    void HostFocusChanged(bool focused);
    void PushGiftCollectMenu();
    void FinishGift();
    AGameContext& Context() const;

    Event<AutoGiftMenu&> _onAnimationsFinished;
    int _oldValue = 0;
    int _newValue = 0;
    Ref<PrizeDisplayMenu> _giftCollectMenu;
    Ref<Korvel::UI::BaseMenu> _menu;
    std::uint32_t _lastSession = 0;
    bool _activate = false;
    bool _animationsChecked = false;
    PrizeData _prize;
};

}  // namespace Korvel::HyperCasualSetup::UI
