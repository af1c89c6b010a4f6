#pragma once

#include "engine/scene/Handle.h"

class Button;
class Node;

// Makes the button click and show the window.
void OpenOnClick(Button& button, const Handle<Node>& window);
