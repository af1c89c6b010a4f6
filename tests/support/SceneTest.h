/*
 * Gives engine tests a game with an empty scene, into which they load small layouts written as
 * XML. A test steps the game by hand, taps nodes through the input, and uses the probe to record
 * callbacks in order or to act inside them.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Game.h"
#include "engine/input/Input.h"
#include "engine/layout/Instantiate.h"
#include "engine/layout/Layouts.h"
#include "support/PlayTest.h"

// Tells a test what the engine calls, and does what the test says.
struct Probe : Component {
    std::vector<std::string> calls;
    // The defaults do nothing, because calling an empty std::function would throw.
    std::function<void()> onEnable = [] {}, onUpdate = [] {};
    std::function<void(Collider&)> onEnter = [](Collider&) {}, onExit = [](Collider&) {};

    void Awake() override { calls.emplace_back("Awake"); }
    void OnEnable() override {
        calls.emplace_back("OnEnable");
        onEnable();
    }
    void Start() override { calls.emplace_back("Start"); }
    void Update() override {
        calls.emplace_back("Update");
        onUpdate();
    }
    void OnDisable() override { calls.emplace_back("OnDisable"); }
    void OnTriggerEnter(Collider& other) override { onEnter(other); }
    void OnTriggerExit(Collider& other) override { onExit(other); }
};

// The engine alone, with an empty scene.
class SceneTest : public CleanLogTest {
protected:
    Node& Load(std::string_view xml) {
        game.Own<Layouts>().Define("Test", xml);
        return Instantiate("Test", game.Root());
    }
    void Steps(int count) {
        while (count-- > 0) game.Step();
    }
    // Runs no step itself; the test calls Steps when the game should go on.
    void Tap(const Node& node) {
        const Vec2 position = node.CanvasPosition();
        input.Press(position);
        input.Release(position);
    }

    TemporaryFolder folder;
    // Declared after the folder, so the game is destroyed first and its data directory outlives
    // it.
    Game game{{.dataDir = folder.Path(), .seed = 1}};
    Input& input = game.Own<Input>();
};
