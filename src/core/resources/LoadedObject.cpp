/*
 * Keeps used nodes and loaded clips for reuse, in caches that belong to the current game.
 * GetObject takes the node that has waited longest under a path, or builds one, and resets its
 * place, scale and tweens. PushObject hides a node and queues it under its name, after which its
 * former user must let go of it.
 */
#include "core/resources/LoadedObject.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/layout/Instantiate.h"

namespace {

constexpr std::string_view AudioPath = "Music/";

struct Caches {
    std::map<std::string, std::deque<Handle<Node>>, std::less<>> ObjPool;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> audioDic;
};

Caches& TheCaches() {
    return Game::Current().Own<Caches>();
}

// Objects that were destroyed while they waited are passed over.
Node* TakeOldest(std::deque<Handle<Node>>& queue) {
    Node* object = nullptr;
    // The front is read before it is popped, so the node found leaves the queue too. From a
    // destroyed node, A and B, this returns A and leaves B.
    for (; !object && !queue.empty(); queue.pop_front()) object = queue.front();
    return object;
}

void EndTweens(Node& node) {
    node.KillTweens();
    node.glow = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) EndTweens(node.Child(i));
}

}  // namespace

Node& LoadedObject::GetObject(std::string_view path, Node& parent) {
    // The [] creates the queue on the first request for a path. PushObject relies on that: a node
    // whose name has no queue is hidden but not kept.
    Node* object = TakeOldest(TheCaches().ObjPool[std::string(path)]);
    if (object) {
        object->SetParent(parent);
        EndTweens(*object);
    } else {
        object = &InstantiateHidden(path, parent);
        // The name is the key to the pool, so a node renamed while in use would not return to its
        // queue.
        object->name = path;
    }
    object->SetLocalPosition({0, 0});
    object->SetScale(1);
    object->SetActive(true);
    return *object;
}

void LoadedObject::PushObject(Node& object) {
    object.SetActive(false);
    EndTweens(object);
    const auto pool = TheCaches().ObjPool.find(object.name);
    if (pool == TheCaches().ObjPool.end()) return;
    auto& queue = pool->second;
    // A node returned twice is queued once; otherwise two later callers would share the same node.
    if (std::ranges::find(queue, &object, &Handle<Node>::Get) == queue.end()) queue.emplace_back(&object);
}

Routine LoadedObject::PushObject(Handle<Node> object, float TimeLerp) {
    // By then it may have been returned and handed out again as something else.
    const ShownHandle<Node> thisUse = object.Get();
    co_await Seconds(TimeLerp);
    if (thisUse) PushObject(*thisUse);
}

std::shared_ptr<const AudioClip> LoadedObject::getAudio(std::string_view key) {
    auto& clips = TheCaches().audioDic;
    if (const auto known = clips.find(key); known != clips.end()) return known->second;
    auto clip = AudioClip::Load(fmt::format("{}{}", AudioPath, key));
    if (!clip) Log::Warning("LoadedObject.getAudio,but == null! key = {}", key);
    // A failed load is stored as null, so later requests for that key neither load nor warn again.
    return clips[std::string(key)] = std::move(clip);
}
