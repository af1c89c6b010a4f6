#pragma once

#include <memory>
#include <string_view>

#include "engine/widgets/Graphic.h"

struct Picture;

// A tinted picture stretched over its node, or a plain area of colour.
class Image : public Graphic {
public:
    // By resource path. False, and no change, when there is no such picture.
    bool SetPicture(std::string_view path);
    void SetPicture(std::shared_ptr<const Picture> picture);
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    void SetNativeSize();

    // The share that shows, from 0 to 1.
    void SetFill(float share);
    float Fill() const { return fill; }
    // For a strip of frames side by side.
    void SetFrame(int index) { frame = index; }

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Draw(DrawList& list, const Look& look) const override;

private:
    enum class Edge { Left, Right, Bottom, Top };
    Vec2 FrameSize() const;
    int CurrentFrame() const;

    std::shared_ptr<const Picture> picture_;
    std::int64_t shownAt_ = 0;
    Vec2 slice{};
    float fill = 1, fps = 0;
    Edge fillFrom = Edge::Left;
    int frames = 1, frame = 0;
    bool loop = true, additive = false, keepAspect = false, solid_ = false;
};
