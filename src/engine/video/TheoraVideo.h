#pragma once

#include <filesystem>
#include <memory>

struct Picture;

// The frames of an Ogg Theora file. Opening it decodes none of them.
class TheoraVideo {
public:
    // Null when the file is missing or holds no frames. One that is cut short ends early.
    static std::unique_ptr<TheoraVideo> Open(const std::filesystem::path& file);
    ~TheoraVideo();

    double Seconds() const;
    // The same picture for as long as the frame lasts. A damaged frame repeats the one before it.
    std::shared_ptr<const Picture> FrameAt(double seconds);

private:
    struct Decoder;
    TheoraVideo();

    std::unique_ptr<Decoder> decoder_;
    std::shared_ptr<const Picture> picture_;
};
