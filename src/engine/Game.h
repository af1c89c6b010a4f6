#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HttpClient;
class MainThreadQueue;
class Node;
class Preferences;

struct GameOptions {
    std::filesystem::path dataDir;
    bool ownDataDir = false;         // the game's own folder, not one the player named: it is made the owner's alone
    std::filesystem::path assetDir;  // empty: the assets folder beside the program's bin folder
    std::optional<std::uint64_t> seed;
    std::function<std::int64_t()> wallClock;  // Unix seconds; empty: the system's
};

// Owns everything that lives: the scene, the clocks, the platform services and every singleton. One exists at a time,
// and destroying it leaves nothing behind, so a test can relaunch in one process.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game& Current();

    // One sixtieth of a second.
    void Step();

    Node& Root();
    Preferences& Prefs() { return *preferences_; }
    HttpClient& Http();
    MainThreadQueue& MainThread();
    const std::filesystem::path& DataDir() const { return options_.dataDir; }
    const std::filesystem::path& AssetDir() const { return options_.assetDir; }
    std::int64_t UnixTime() const;

    // The game's one T, made on first use and destroyed after the scene, the latest first.
    template <class T>
    T& Own() {
        T* existing = Find<T>();
        return existing ? *existing : Adopt(std::make_shared<T>());
    }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    // Makes `object` the game's T; this is how an interface gets its implementation.
    template <class T>
    T& Adopt(std::shared_ptr<T> object) {
        T& adopted = *object;
        Keep(SlotOf<T>(), std::move(object));
        return adopted;
    }

    // Destroys the game's T; the next use makes a new one.
    template <class T>
    void Drop() {
        if (T* object = Find<T>()) Release(object);
    }

    // Asks the main loop to end after this step.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void NotifyQuit();
    void NotifyFocusLost();

private:
    static size_t NewSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    void Keep(size_t slot, std::shared_ptr<void> object);
    void Release(void* object);

    GameOptions options_;
    std::unique_ptr<Preferences> preferences_;
    std::vector<void*> slots_;
    std::vector<std::shared_ptr<void>> owned_;
    bool quitRequested_ = false;
};
