/*
 * Draws each particle straight from the time since the start, with no list of live particles. Draw
 * works out which particle is in each slot and how old it is; DrawOne derives its path, size and
 * colour from the seed and that number. Restart renews the start time and the seed.
 */
#include "engine/widgets/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Clock.h"

void Particles::Bind(Binder& binder) {
    std::string src = "theme/Dot";
    BIND(src, count, life, stream, additive, realTime, speed, angle, area, gravity, sizes, turn, color);
    // By default particles fade out in their own colour. That colour must be bound first, hence
    // the second BIND.
    endColor = color.WithAlpha(0);
    BIND(endColor);
    picture_ = Picture::Load(src);
    if (!picture_) binder.Fail("there is no picture \"" + src + "\"");
    if (life <= 0) binder.Fail("the life must be above 0");
}

void Particles::Restart() {
    startedAt_ = realTime ? Clock::RealSteps() : Clock::GameSteps();
    const Vec2 place = GetNode().LocalTransform().position;
    // The old seed goes into the new one, so a restart does not depend on time and place alone.
    seed_ = RandomGenerator(seed_ + Clock::RealSteps() + std::lround(place.x * 7 + place.y * 131)).Next();
}

void Particles::Draw(DrawList& list, const Look& look) const {
    // A stream goes on while it is shown, so it moves at the pace of idle movement; a burst is brief, and keeps the
    // step's.
    const std::int64_t now = stream ? Clock::IdleSteps(realTime) : realTime ? Clock::RealSteps() : Clock::GameSteps();
    const std::int64_t steps = std::max<std::int64_t>(0, now - startedAt_);
    const double lives = static_cast<double>(steps) * Clock::kStep / life;
    if (!stream && lives >= 1) return;
    for (int i = 0; i < count; ++i) {
        // A stream is in full flow from its first step, its particles evenly spaced in age.
        const double own = stream ? lives + static_cast<double>(i) / count : lives;
        // With 4 particles and lives at 2.6, slot 1 is at 2.85: generation 2, number 9, age 0.85.
        // Once it passes 3 it becomes number 13, a new particle with a new path.
        const auto generation = static_cast<std::uint64_t>(own);
        DrawOne(list, look, generation * count + i, static_cast<float>(own - generation));
    }
}

void Particles::DrawOne(DrawList& list, const Look& look, std::uint64_t number, float age) const {
    // The generator is rebuilt at every drawing, so the draws below must keep the same order from
    // frame to frame, or the particle would jump.
    RandomGenerator random(RandomGenerator(seed_ + number).Next());
    const float seconds = age * life;
    const Vec2 birthplace = area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const float pace = random.Range(speed.x, speed.y);
    const Vec2 velocity = Rotated({pace, 0}, random.Range(angle.x, angle.y));

    Look own = look;
    own.transform = look.transform.Then({.position = birthplace + (velocity + gravity * seconds / 2.f) * seconds,
                                         .rotation = random.Range(-turn, turn) * seconds});
    const float zoom = std::lerp(sizes.x, sizes.y, age) / picture_->width;
    Colour colour = Colour::Mix(color, endColor, age);
    // In a stream, particles fade in over the first eighth of their life; those of a burst appear
    // at once.
    if (stream) colour.a *= std::min(1.f, age * 8);
    list.Add(
        {.picture = picture_, .source = {{}, picture_->Size()}, .colour = colour, .additive = additive, .detail = zoom},
        Rect::Around({}, picture_->Size() * zoom), own);
}
