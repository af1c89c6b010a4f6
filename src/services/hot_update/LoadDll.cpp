#include "services/hot_update/LoadDll.h"

#include <dlfcn.h>

#include "engine/Game.h"
#include "engine/base/Log.h"

void LoadDll::Start() {
    Log::Info("1233444");
    // An absolute path, so that the system searches nowhere else. The library stays loaded for good: the components
    // that it makes run its code.
    const auto file = std::filesystem::absolute(Game::Current().AssetDir() / "HotUpdate.dll.bytes");
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* run = library ? dlsym(library, "Hello_Run") : nullptr;
    if (!run) return Log::Error("The hot update was not loaded: {}", dlerror());
    reinterpret_cast<void (*)()>(run)();
}
