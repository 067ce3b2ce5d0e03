/*
 * Plays queued actions in order. Run appends a script and calls ConsumeQueue, which takes the
 * front action and hands it to ExecuteAction. Work that takes time gets ConsumeQueue as its end
 * callback, or waits in the ConsumeQueueWhen coroutine. A step that doesn't lead back to
 * ConsumeQueue leaves the manager busy and the rest of the script unplayed.
 */
#include "engine/core/log.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

void MenuManager::NotifyWhenAvailable(const Callback<void()>& action) {
    _isBusy ? _onAvailable += action : action();
}

void MenuManager::Run(std::initializer_list<Action> script) {
    _queue.insert(_queue.end(), script);
    ConsumeQueue();
}

void MenuManager::ConsumeQueue() {
    // Each call counts as one turn, by which ExecuteAction tells whether an action has already
    // moved the queue on.
    ++_consumeCount;
    _isBusy = !_queue.empty();
    // `_isBusy` is false by now, so a callback raised here that calls NotifyWhenAvailable gets its
    // action run at once.
    if (!_isBusy) return _onAvailable.RaiseAndClear();

    // Taken out before it runs, since an action that ends at once calls ConsumeQueue from within
    // and must find the next one at the front.
    const Action action = std::move(_queue.front());
    _queue.pop_front();
    ExecuteAction(action);
}

void MenuManager::ExecuteAction(const Action& action) {
    const unsigned turn = _consumeCount;
    const bool opens = action.operation == Operation::open;
    try {
        switch (action.type) {
            case ActionType::Level: opens ? OpenLevel(action.data) : CloseLevel(); break;
            case ActionType::Loading: ShowLoading(opens); break;
            case ActionType::Delay: StartCoroutine(ConsumeQueueWhen(Wait::RealSeconds(action.param1))); break;
            // Nothing follows this call, so the callable itself has to lead to ConsumeQueue.
            case ActionType::CustomAction: action.customAction(action); break;
            case ActionType::TimeScale:
                Time::SetScale(opens ? 1.0f : 0.0f);
                ConsumeQueue();
                break;
            default: ExecuteMenuAction(action); break;
        }
    } catch (const std::exception& error) {
        Log::Error("action is not handled: {}: {}", action.ToString(), error.what());
        // If the action began at turn 5 and the count is now 6, the queue has moved on, and
        // another ConsumeQueue would start a further action beside the one in progress.
        const bool hasEnded = turn != _consumeCount;
        if (!hasEnded) opens&& action.type == ActionType::Level ? AbandonLevel() : ConsumeQueue();
    }
}

void MenuManager::ExecuteMenuAction(const Action& action) {
    if (TryStackOperation(action, PrepareMenu(action))) return;
    Log::Error("action is not handled: {}", action.ToString());
    // A popup that is just coming or going is in the way only for a moment; skipping would strand the player.
    if (const Ref<BaseMenu> top = TopMenu(); top && top->IsInTransition()) {
        // Back at the front, so that the actions behind it keep their order. The retry prepares
        // the menu anew.
        _queue.push_front(action);
        StartCoroutine(ConsumeQueueWhen(Wait::Until(Unbound([top] { return !top || !top->IsInTransition(); }))));
    } else {
        ConsumeQueue();
    }
}

bool MenuManager::TryStackOperation(const Action& action, const Ref<BaseMenu>& menu) {
    const TransitionEnd next = Bind(this, &MenuManager::ConsumeQueue);
    switch (action.operation) {
        case Operation::open: return PushMenu(menu, next, !action.immediate);
        case Operation::close: return PopMenuControlled(menu, next, !action.immediate);
        case Operation::popUntil:
            // With the stack already down to its target, as it is empty after a screen failed to open, it is done.
            if (TopMenu() == menu) {
                next(*this);
                return true;
            }
            return PopUntil(menu, next, !action.immediate);
    }
    return false;
}

// `wait` is taken by value so that it lives in the coroutine's frame while this is suspended.
Task MenuManager::ConsumeQueueWhen(Wait wait) {
    co_await wait;
    ConsumeQueue();
}

void MenuManager::ShowLoading(bool show) {
    if (!loadingMenu.Instance()) return ConsumeQueue();
    loadingMenu.Instance()->SetEnabledWithAnimation(show, Bind(this, &MenuManager::ConsumeQueue));
}

void MenuManager::OpenLevel(const Value& args) {
    _lastId = _id = _gameContext->GetLevelData()->ToNearestLevelId(_id);
    _levelLoader->LoadLevel(_id, Bind(this, &MenuManager::OnLevelLoaded), args);
}

void MenuManager::CloseLevel() {
    if (!CurrentPlayer()) return ConsumeQueue();
    // Drops the level's own pause menu and its results before unloading starts; PrepareMenu reads
    // both from here.
    _currentLevelInfo = {};
    _levelLoader->UnloadLevel(Bind(this, &MenuManager::ConsumeQueue));
}

}  // namespace Korvel::HyperCasualSetup::UI
