#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterMeta([[maybe_unused]] ComponentRegistry& registry) {
    // In alphabetical order.
}
