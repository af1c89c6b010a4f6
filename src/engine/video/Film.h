#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/video/TheoraVideo.h"

// Shows the Ogg Theora file `src` over its node, with the Ogg Vorbis file of the same name as its soundtrack. It keeps
// time by the real steps and decodes only what is drawn, so without a display it costs nothing.
class Film : public Component {
public:
    // From the start. A film that cannot be played is over at once.
    void Play(float volume);
    bool IsPlaying() const;

    void Bind(Binder& binder) override;
    void OnDisable() override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    double SecondsPlayed() const;

    std::string src;
    std::unique_ptr<TheoraVideo> video_;
    AudioSource soundtrack_;
    std::int64_t startedAt_ = 0;
};
