#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

// Fired when an upgrade of the supermarket, the defence or the dispatch building is done.
struct EventClass {
    static constexpr std::string_view ChaoshiUp = "ChaoshiUp";
    static constexpr std::string_view BattleUp = "BattleUp";
    static constexpr std::string_view PaiQianUp = "PaiQianUp";
};

// Events by name.
class EventManager : public Singleton<EventManager> {
public:
    // Callbacks cannot be compared, so a listener is removed by what adding it returned.
    using ListenerId = int;

    ListenerId AddEventListener(std::string_view eventType, std::function<void()> action);
    void RemoveListener(std::string_view eventType, ListenerId listener);
    // Calls the listeners it has at that moment, oldest first. One that throws is logged, and the others still run.
    void TriggerEvent(std::string_view eventType) const;

private:
    using Listeners = std::map<ListenerId, std::function<void()>>;

    std::map<std::string, Listeners, std::less<>> _eventDic;
    ListenerId lastListener_ = 0;
};
