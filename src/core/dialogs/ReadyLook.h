#pragma once

class Button;

// A button that answers a press with why it cannot act yet keeps answering, but takes the quiet look, so that only
// what would go through looks ready. For the game's main buttons.
void ShowReady(Button& button, bool ready);
