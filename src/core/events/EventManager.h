#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "engine/base/Signal.h"

// Fired when an upgrade of the supermarket, the defence or the dispatch building is done.
struct EventClass {
    static constexpr std::string_view ChaoshiUp = "ChaoshiUp";
    static constexpr std::string_view BattleUp = "BattleUp";
    static constexpr std::string_view PaiQianUp = "PaiQianUp";
};

// Events by name. Listeners stay for as long as the game.
class EventManager : public Singleton<EventManager> {
public:
    void AddEventListener(std::string_view eventType, std::function<void()> action);
    // A listener that throws is logged, and the others still run.
    void TriggerEvent(std::string_view eventType) const;

private:
    std::map<std::string, Signal<>, std::less<>> _eventDic;
};
