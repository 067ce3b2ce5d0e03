#include "samples/widget_board.h"

#include "engine/core/text_format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"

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
        .Add("levelNumber", &WidgetBoard::levelNumber);
}

void WidgetBoard::OnCreate() {
    play->onClick += Bind(this, &WidgetBoard::Play);
    buy->onClick += Bind(this, &WidgetBoard::Buy);
    difficulty->onValueChanged += Bind(this, [this](int chosen) {
        _chosen = chosen;
        Show();
    });
    _rewardScale = reward->GetTransform().LocalScale();
    Show();
}

void WidgetBoard::Play() {
    balance += Reward();
    ++levelNumber;
    Show();
    _pop.Stop();
    _pop = Tween::On(reward->GetTransform())
               .ScaleTo(_rewardScale * 1.35f, 0.08f)
               .ScaleTo(_rewardScale, 0.25f, Ease::OutBack);
}

void WidgetBoard::Buy() {
    balance -= price;
    Show();
}

void WidgetBoard::Show() {
    level->SetText(TextFormat::Format("LEVEL {0}", levelNumber));
    coins->SetText(TextFormat::Number(balance, "#,0"));
    reward->SetText(TextFormat::Format("+{0}", Reward()));
    buyLabel->SetText(TextFormat::Format("BUY {0:#,0}", price));
    buy->interactable = balance >= price;
}

int WidgetBoard::Reward() const {
    return _chosen < std::ssize(rewards) ? rewards[_chosen] : 0;
}

}  // namespace Korvel::Samples
