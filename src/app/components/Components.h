#pragma once

class ComponentRegistry;

// The components that layouts may name, one list for each feature folder.
void RegisterCore(ComponentRegistry& registry);
void RegisterBusinessDay(ComponentRegistry& registry);
void RegisterNightDefence(ComponentRegistry& registry);
void RegisterStaff(ComponentRegistry& registry);
void RegisterMeta(ComponentRegistry& registry);
void RegisterServices(ComponentRegistry& registry);
