#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::UI {
class Image;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Runner {

/// The bar of rows knocked down on the way to the win car.
class RunnerEndSequenceMenu final : public Behaviour {
public:
    static void Describe(Fields<RunnerEndSequenceMenu>& fields);

    void Init(const Ref<HyperCasualSetup::BaseLevelPlayer>& player);
    /// Shows it at "%0".
    void SetEnabled();
    void SetDisabled();
    /// The bar heads for `percentage`, from 0 to 1; the text shows it unclamped, as "%50.0".
    void SetPercentage(float percentage);
    void AddPercentage(float percentage) { SetPercentage(_fillTarget + percentage); }
    float FillTarget() const { return _fillTarget; }

    Ref<UI::Image> progressBarFg;
    Ref<UI::Text> percentageText;

protected:
    void OnFrame() override;

private:
    void ShowText(std::string text) const;

    bool _isActive = false;
    float _fillTarget = 0;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
};

}  // namespace Korvel::Runner
