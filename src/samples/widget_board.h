#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Korvel::UI {
class Button;
class Dropdown;
class Image;
class Text;
class TextField;
}  // namespace Korvel::UI

namespace Korvel::Samples {

/// Plays the part of a game behind the widget sample's controls: the difficulty sets the reward that the label in the
/// scene shows, playing earns it and moves on a level, and the buy button, which names its price, spends coins while
/// there are enough of them and turns grey when there aren't. A bar shows how much of the price the balance covers,
/// and a dial sweeps round to a small gift of coins, again and again; the name field keeps a name short enough to read.
class WidgetBoard final : public Behaviour {
public:
    static void Describe(Fields<WidgetBoard>& fields);

    Ref<UI::Button> play;
    Ref<UI::Button> buy;
    Ref<UI::Dropdown> difficulty;
    Ref<UI::Text> level;
    Ref<UI::Text> coins;
    Ref<UI::Text> reward;  ///< Pops each time it is earned.
    Ref<UI::Text> buyLabel;
    Ref<UI::Image> saved;     ///< Fills as the balance grows toward the price.
    Ref<UI::Image> giftDial;  ///< Sweeps round while the next gift comes.
    Ref<UI::TextField> name;  ///< Keeps at most `nameLength` characters.
    Ref<UI::Text> giftNote;   ///< Says for a moment that a gift came, and how much it was.
    int nameLength = 12;
    float giftSeconds = 10;
    float giftNoteSeconds = 1.5f;  ///< How long the gift's note stays.
    int gift = 50;
    std::vector<int> rewards;  ///< For each option of `difficulty`.
    int price = 1000;
    int balance = 0;
    int levelNumber = 1;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void KeepNameShort(const std::string& typed);
    void Play();
    void Buy();
    void Show();
    void ShowGiftNote();
    int Reward() const;

    int _chosen = 0;  ///< A dropdown starts on its first option.
    Vector3 _rewardScale;
    Tween _pop;
    float _giftTime = 0;  ///< Seconds toward the next gift.
    float _noteLeft = 0;  ///< Seconds the gift's note has still to stay.
    Vector3 _noteScale;
    Tween _notePop;
};

}  // namespace Korvel::Samples
