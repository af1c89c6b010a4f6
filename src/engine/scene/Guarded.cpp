/*
 * Logs a callback's error under its node's path, or under "callback" without a node, and throws
 * for stale handles.
 */
#include "engine/scene/Guarded.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void LogCallbackError(const Node* node, const std::exception& error) {
    Log::Error("{}: {}", node ? node->Path() : "callback", error.what());
}

void ThrowStaleHandle() {
    throw std::logic_error("a handle was used while null or after its node was gone");
}
