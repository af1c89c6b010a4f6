#include "app/components/Components.h"
#include "engine/layout/ComponentRegistry.h"

void RegisterStaff([[maybe_unused]] ComponentRegistry& registry) {
    // In alphabetical order.
}
