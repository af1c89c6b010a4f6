/*
 * Keeps callbacks by event name, under ids from one counter that all names share, and runs a
 * name's callbacks from a copy.
 */
#include "core/events/EventManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Guarded.h"

EventManager::ListenerId EventManager::AddEventListener(std::string_view eventType, std::function<void()> action) {
    _eventDic[std::string(eventType)].emplace(++lastListener_, std::move(action));
    return lastListener_;
}

void EventManager::RemoveListener(std::string_view eventType, ListenerId listener) {
    const auto event = _eventDic.find(eventType);
    if (event == _eventDic.end()) return Log::Error("字典中没有这个类型的事件");
    event->second.erase(listener);
}

void EventManager::TriggerEvent(std::string_view eventType) const {
    const auto event = _eventDic.find(eventType);
    if (event == _eventDic.end()) return;
    // Iterates over a copy, so a callback may add or remove listeners; one removed midway still
    // runs this round.
    const Listeners listeners = event->second;
    for (const auto& [id, action] : listeners) Guarded(nullptr, action);
}
