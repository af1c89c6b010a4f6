#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

struct AudioClip;

// The object pool and the clip cache, by resource path.
class LoadedObject {
public:
    // A shown instance of the template, the last child of `parent`, at its centre and at scale 1. It is named after
    // `path`, and finds its way back by that name.
    static Node& GetObject(std::string_view path, Node& parent);
    template <class T>
    static T& GetObject(std::string_view path, Node& parent) {
        return GetObject(path, parent).Require<T>();
    }

    // Hides the object, ends the tweens of all its nodes and queues it for reuse.
    static void PushObject(Node& object);
    // The same after `TimeLerp` seconds of game time.
    static Routine PushObject(Handle<Node> object, float TimeLerp);

    // Null, with one warning, for a clip that does not exist.
    static std::shared_ptr<const AudioClip> getAudio(std::string_view key);
};
