/*
 * Keeps one object per type in a slot table and drives them in fixed steps. The constructor makes
 * the preferences, publishes itself as the current game and then adopts the first services; others
 * join through Keep() on first use. Each Step() polls the network and the desktop, updates the
 * scene, runs due work and physics, and ends by settling the layout and freeing destroyed nodes.
 */
#include "engine/Game.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <random>

#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Random.h"
#include "engine/layout/SceneLoad.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Tweener.h"
#include "engine/storage/Preferences.h"

namespace {

// Twenty seconds at sixty steps a second.
constexpr int kStepsBetweenTrims = 1200;

Game* current = nullptr;

std::filesystem::path InstalledAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("only one Game can exist at a time");
    if (options_.assetDir.empty()) options_.assetDir = InstalledAssets();
    preferences_ = std::make_unique<Preferences>(options_.dataDir, options_.ownDataDir);

    // The few other threads allocate little, and a heap of their own each would only hold on to it.
    mallopt(M_ARENA_MAX, 1);

    current = this;
    Log::Open(options_.dataDir);
    const std::uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
    Log::Info("seed {}", seed);
    Adopt(std::make_shared<RandomGenerator>(seed));
    // Made first, so that they outlive everything that may still use them.
    Own<MainThreadQueue>();
    Own<Scene>();
    Own<Scheduler>();
    Own<Desktop>().shippedFiles = options_.assetDir;
}

Game::~Game() {
    // The scheduler and the scene are emptied while the services their contents may call still
    // exist; the rest then goes newest first.
    Own<Scheduler>().Clear();
    Own<Scene>().Clear();
    while (!owned_.empty()) Release(owned_.back().get());
    preferences_.reset();
    Log::Close();
    // Cleared last, so that destructors run above can still call Current().
    current = nullptr;
}

Game& Game::Current() {
    if (!current) throw std::logic_error("no Game exists");
    return *current;
}

void Game::Step() {
    Scene& scene = Own<Scene>();
    Scheduler& scheduler = Own<Scheduler>();
    scene.Tick(scheduler.Behind());
    // Find rather than Own, so that polling does not itself create a client.
    if (HttpClient* http = Find<HttpClient>()) Guarded(nullptr, [http] { http->Poll(); });
    if (Desktop* desktop = Find<Desktop>()) Guarded(nullptr, [desktop] { desktop->Poll(); });
    scene.Update();
    scheduler.RunDue();
    Own<Tweener>().Step();
    scene.LateUpdate();
    Own<Physics>().Step();
    MainThread().RunPosted();
    Own<SceneLoad>().Advance();
    scene.SettleLayout();
    scene.FreeDestroyed();
    // The allocator keeps what a busy night freed unless it is asked to hand it back.
    if (scene.RealSteps() % kStepsBetweenTrims == 0) malloc_trim(0);
}

Node& Game::Root() {
    return Own<Scene>().Root();
}

HttpClient& Game::Http() {
    return Own<HttpClient>();
}

MainThreadQueue& Game::MainThread() {
    return Own<MainThreadQueue>();
}

std::int64_t Game::UnixTime() const {
    return options_.wallClock ? options_.wallClock() : std::time(nullptr);
}

void Game::NotifyQuit() {
    Own<Scene>().Broadcast(&Component::OnQuit);
}

void Game::NotifyFocusLost() {
    Own<Scene>().Broadcast(&Component::OnFocusLost);
}

size_t Game::NewSlot() {
    // Numbers belong to types for the whole process, so a later Game uses the same ones. Atomic,
    // as two types may get theirs on different threads.
    static std::atomic<size_t> slots = 0;
    return slots++;
}

void Game::Keep(size_t slot, std::shared_ptr<void> object) {
    // Slot 5 in an empty table grows it to six, and the gaps stay null, which Find() reports as
    // absent.
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    slots_[slot] = object.get();
    owned_.push_back(std::move(object));
}

void Game::Release(void* object) {
    const auto owner = std::ranges::find(owned_, object, [](const auto& owned) { return owned.get(); });
    // Holds the object until this function returns, so its destructor runs after its list entry
    // and slot are gone: it can look up the other objects but no longer finds itself.
    const std::shared_ptr<void> released = std::move(*owner);
    owned_.erase(owner);
    std::ranges::replace(slots_, object, nullptr);
}
