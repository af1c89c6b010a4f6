#include "core/events/EventManager.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

void EventManager::AddEventListener(std::string_view eventType, std::function<void()> action) {
    _eventDic[std::string(eventType)].Add([name = std::string(eventType), action = std::move(action)] {
        try {
            action();
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& error) {
            Log::Error("A listener of {} failed: {}", name, error.what());
        }
    });
}

void EventManager::TriggerEvent(std::string_view eventType) const {
    if (const auto event = _eventDic.find(eventType); event != _eventDic.end()) event->second.Fire();
}
