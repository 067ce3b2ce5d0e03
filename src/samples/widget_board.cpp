/*
 * Keeps a small economy of coins, price, reward and level number, and mirrors it in the widgets.
 * Button, dropdown and text field callbacks are bound in `OnCreate`, while `OnFrame` runs the gift
 * timer and its note. Code that changes the balance, level or chosen difficulty calls `Show`
 * afterwards, which rewrites the labels, the buy button's state and the savings bar together.
 */
#include "samples/widget_board.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/text_field.h"

namespace Korvel::Samples {

void WidgetBoard::Describe(Fields<WidgetBoard>& fields) {
    fields.Add("play", &WidgetBoard::play)
        .Add("buy", &WidgetBoard::buy)
        .Add("difficulty", &WidgetBoard::difficulty)
        .Add("level", &WidgetBoard::level)
        .Add("coins", &WidgetBoard::coins)
        .Add("reward", &WidgetBoard::reward)
        .Add("buyLabel", &WidgetBoard::buyLabel)
        .Add("rewards", &WidgetBoard::rewards)
        .Add("price", &WidgetBoard::price)
        .Add("balance", &WidgetBoard::balance)
        .Add("levelNumber", &WidgetBoard::levelNumber)
        .Add("saved", &WidgetBoard::saved)
        .Add("giftDial", &WidgetBoard::giftDial)
        .Add("name", &WidgetBoard::name)
        .Add("nameLength", &WidgetBoard::nameLength)
        .Add("giftSeconds", &WidgetBoard::giftSeconds)
        .Add("gift", &WidgetBoard::gift)
        .Add("giftNote", &WidgetBoard::giftNote)
        .Add("giftNoteSeconds", &WidgetBoard::giftNoteSeconds);
}

void WidgetBoard::OnCreate() {
    play->onClick += Bind(this, &WidgetBoard::Play);
    buy->onClick += Bind(this, &WidgetBoard::Buy);
    difficulty->onValueChanged += Bind(this, [this](int chosen) {
        _chosen = chosen;
        Show();
    });
    if (name) name->onValueChanged += Bind(this, &WidgetBoard::KeepNameShort);
    // The resting scale is kept from the scene, so that each pop can be worked out from it and
    // return to it.
    _rewardScale = reward->GetTransform().LocalScale();
    if (giftNote) {
        _noteScale = giftNote->GetTransform().LocalScale();
        giftNote->SetText("");
    }
    Show();
}

void WidgetBoard::OnFrame() {
    // Zero or less turns gifts off, and also keeps the dial's division below from dividing by
    // zero.
    if (giftSeconds <= 0) return;
    _giftTime += Time::Delta();
    if (_giftTime >= giftSeconds) {
        _giftTime = 0;
        balance += gift;
        Show();
        ShowGiftNote();
    }
    if (_noteLeft > 0) {
        _noteLeft -= Time::Delta();
        if (_noteLeft <= 0 && giftNote) giftNote->SetText("");
    }
    if (giftDial) giftDial->fillAmount = _giftTime / giftSeconds;
}

void WidgetBoard::ShowGiftNote() {
    if (!giftNote) return;
    giftNote->SetText(TextFormat::Format("+{0} gift", gift));
    _noteLeft = giftNoteSeconds;
    // A pop still running is stopped first, so that two tweens don't pull at the same scale. The
    // new one aims at multiples of the resting scale, so pops in quick succession don't add up.
    _notePop.Stop();
    _notePop = Tween::On(giftNote->GetTransform())
                   .ScaleTo(_noteScale * 1.35f, 0.08f)
                   .ScaleTo(_noteScale, 0.25f, Ease::OutBack);
}

void WidgetBoard::KeepNameShort(const std::string& typed) {
    // Counted in characters, not bytes: a byte that continues a character doesn't start one.
    int characters = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // In UTF-8 a continuing byte has 10 as its top two bits, so "é", two bytes long, counts
        // once.
        if ((static_cast<unsigned char>(typed[i]) & 0xc0) == 0x80) continue;
        // `i` is where the first character too many begins, so the cut never splits a character.
        // With a limit of 12, the thirteenth is dropped with all after it.
        if (++characters > nameLength) return name->SetText(typed.substr(0, i));
    }
}

void WidgetBoard::Play() {
    // Paid at the difficulty chosen now, before the level moves on.
    balance += Reward();
    ++levelNumber;
    Show();
    _pop.Stop();
    _pop = Tween::On(reward->GetTransform())
               .ScaleTo(_rewardScale * 1.35f, 0.08f)
               .ScaleTo(_rewardScale, 0.25f, Ease::OutBack);
}

void WidgetBoard::Buy() {
    // The balance isn't checked here: `Show` makes the button interactable only while the balance
    // covers the price, so a change to either must be followed by `Show`.
    balance -= price;
    Show();
}

void WidgetBoard::Show() {
    level->SetText(TextFormat::Format("LEVEL {0}", levelNumber));
    coins->SetText(TextFormat::Number(balance, "#,0"));
    reward->SetText(TextFormat::Format("+{0}", Reward()));
    buyLabel->SetText(TextFormat::Format("BUY {0:#,0}", price));
    buy->interactable = balance >= price;
    // A balance of 250 toward a price of 1000 fills a quarter; a price of zero or less shows a
    // full bar and avoids the division.
    if (saved)
        saved->fillAmount =
            price > 0 ? std::clamp(static_cast<float>(balance) / static_cast<float>(price), 0.0f, 1.0f) : 1;
}

int WidgetBoard::Reward() const {
    // An option past the end of `rewards` earns nothing, so the list may be shorter than the
    // dropdown's.
    return _chosen < std::ssize(rewards) ? rewards[_chosen] : 0;
}

}  // namespace Korvel::Samples
