#pragma once

#include "engine/scene/Component.h"

// A component that the game itself does not know: it shows that an update can bring its own.
class LoadRes : public Component {};
