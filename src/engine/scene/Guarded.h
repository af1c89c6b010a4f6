#pragma once

#include <exception>

#include "engine/base/Errors.h"

class Node;

void LogCallbackError(const Node* node, const std::exception& error);

// Runs one of the game's callbacks. What it throws is logged with the node's path, and the game goes on.
template <class Callback>
void Guarded(const Node* node, const Callback& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        LogCallbackError(node, error);
    }
}
