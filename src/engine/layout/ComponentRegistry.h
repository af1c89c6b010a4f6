#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

#define REGISTER(Type) registry.Add<Type>(#Type)

// The components that layouts may name. It starts with the engine's own.
class ComponentRegistry {
public:
    ComponentRegistry();

    template <class T>
    void Add(std::string name) {
        makers_[std::move(name)] = [] { return std::unique_ptr<Component>(new T); };
    }
    // Null for an unknown name.
    std::unique_ptr<Component> Make(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> makers_;
};
