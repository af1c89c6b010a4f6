// The hot-update library. It is no part of the game's program, whose symbols it finds when LoadDll loads it.

#include "engine/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "hot_update/LoadRes.h"

struct Hello {
    static void Run() {
        Log::Write(Log::Level::Info, "Hello from the hot update");
        Node& canvas = Game::Current().Root().At("Canvas");
        canvas.Add<LoadRes>();
        canvas.At<Text>("MYFrist").SetText("nihao");
    }
};

extern "C" void Hello_Run() {
    Hello::Run();
}
