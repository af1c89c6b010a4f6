/*
 * Builds a Box2D world of its own, holding only circular sensors in a grid of defenders, a crowd
 * drifting down and shots flying up, and returns the median processor time of 240 steps. No game
 * code runs inside the timed call, which leaves the cost of the physics itself.
 */
#include "playtest/bench/BareSensors.h"

#include <box2d/box2d.h>

#include "engine/scene/Clock.h"
#include "playtest/bench/CrowdedNight.h"
#include "playtest/bench/Timing.h"

namespace {

enum Layer : uint16 { kMonster = 1, kReach = 2, kDefence = 4, kShot = 8 };

// Box2D pairs two fixtures only if each one's mask accepts the other's category, so `touches` has
// to be matched on the other side: kShot names kMonster and kMonster names kShot. The world owns
// the body and clones the shape.
b2Body* AddSensor(b2World& world, b2Vec2 position, b2Vec2 velocity, float radius, Layer layer, uint16 touches) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = position;
    definition.linearVelocity = velocity;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.isSensor = true;
    fixture.filter.categoryBits = layer;
    fixture.filter.maskBits = touches;
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace

double BareSensorStepSeconds() {
    RandomGenerator random(1);
    b2World world({0, 0});
    // Defenders never move, so they would otherwise fall asleep and drop out of the cost.
    world.SetAllowSleeping(false);
    for (int i = 0; i <= CrowdedNight::kDefenders; ++i) {
        const int column = i % 5, row = i / 5;
        // For example, i = 7 is column 2, row 1, at (0, -0.55).
        AddSensor(world, {(column - 2) * 0.9f, 0.3f - row * 0.85f}, {0, 0}, 0.25f, kDefence, kMonster | kReach);
    }
    for (int i = 0; i < CrowdedNight::kMonsters; ++i) {
        const b2Vec2 position{random.Range(-2.2f, 2.2f), random.Range(1.f, 4.5f)}, velocity{0, -0.4f};
        AddSensor(world, position, velocity, 0.2f, kMonster, kDefence | kShot);
        // The reach is a second body that keeps up with its monster by having the same start and
        // velocity.
        AddSensor(world, position, velocity, 0.73f, kReach, kDefence);
    }
    std::vector<b2Body*> shots;
    for (int i = 0; i < CrowdedNight::kProjectiles; ++i) {
        shots.push_back(
            AddSensor(world, {random.Range(-2.2f, 2.2f), random.Range(-2.f, 2.f)}, {0, 10}, 0.07f, kShot, kMonster));
    }

    std::vector<double> samples;
    for (int step = 0; step < 240; ++step) {
        // Like the night's arrows, they get as far as the front of the crowd.
        for (b2Body* shot : shots) {
            // Moved outside the timed call; SetTransform leaves the velocity alone, so the shot
            // flies on upwards.
            if (shot->GetPosition().y > 2) shot->SetTransform({shot->GetPosition().x, -2}, 0);
        }
        samples.push_back(ProcessorSeconds([&] { world.Step(Clock::kStep, 1, 1); }));
    }
    return Median(samples);
}
