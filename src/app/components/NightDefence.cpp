#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterNightDefence([[maybe_unused]] ComponentRegistry& registry) {
    // In alphabetical order.
}
