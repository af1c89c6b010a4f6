/*
 * Finds which colliders overlap and tells the components of their nodes. Collider::Refresh adds
 * and removes entries in `bodies_`, keyed by a serial that grows with each switching on.
 * FindTouches copies the shapes into Box2D and lets it compare them; Record queues the changes,
 * World::Step sorts them, and Tell calls the components of both sides. The queue holds serials
 * instead of pointers, so a callback may remove a collider that later touches still name.
 * OverlapCircle bypasses Box2D and measures the colliders directly.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <deque>
#include <map>

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"

// Box2D only finds the touches. They are told afterwards, in an order of our own, when callbacks may change anything.
class Physics::World : b2ContactListener, b2ContactFilter {
public:
    World() {
        world_.SetContactListener(this);
        world_.SetContactFilter(this);
        world_.SetAllowSleeping(false);
    }

    std::uint32_t LayerBit(std::string_view name) {
        // A name gets the next free bit when it is first asked for, even by a query. "Default" has
        // index 0 and so the value 1, with which a Collider's layer_ starts; the 32nd name gets
        // the last bit of the mask.
        const size_t index = std::ranges::find(layers_, name) - layers_.begin();
        if (index >= 32) throw FatalError("the layouts name more than 32 layers");
        if (index == layers_.size()) layers_.emplace_back(name);
        return 1u << index;
    }

    void Add(Collider& collider) {
        collider.serial_ = ++lastSerial_;
        // Follow makes the Box2D body later, so the collider joins contacts from the next search
        // on, while Overlapping sees it at once.
        bodies_[collider.serial_] = {.collider = &collider, .serial = collider.serial_};
    }

    void Remove(Collider& collider) { Erase(bodies_.find(std::exchange(collider.serial_, 0))); }

    void Step() {
        // What a pause left over is told first, and a step that does so looks for no new touches.
        if (touches_.empty()) {
            FindTouches();
            std::ranges::sort(touches_);
        }
        // A pause keeps the rest for when the game goes on.
        while (!touches_.empty() && !Clock::Paused()) {
            const Touch touch = touches_.front();
            touches_.pop_front();
            // Both sides are told even if the first callback pauses the game, as the pause is
            // looked at between touches.
            Tell(touch.first, touch.second, touch.entered);
            Tell(touch.second, touch.first, touch.entered);
        }
    }

    std::vector<Collider*> Overlapping(Vec2 centre, float radius, std::uint32_t layers) const {
        std::vector<Collider*> found;
        for (const auto& [serial, body] : bodies_) {
            Collider* collider = body.collider;
            if (!collider || !(collider->layer_ & layers)) continue;
            const Vec2 away = collider->ClosestPoint(centre) - centre;
            // A circle that just reaches counts: an offset of (3, 4) with radius 5 compares 25
            // with 25.
            if (away.x * away.x + away.y * away.y <= radius * radius) found.push_back(collider);
        }
        return found;
    }

private:
    struct Body {
        Handle<Collider> collider;
        std::uint64_t serial = 0;
        b2Body* body = nullptr;
        Collider::Shape shape;
    };
    using Bodies = std::map<std::uint64_t, Body>;

    struct Touch {
        // Compared first, and false sorts before true: exits are told before entries, each group
        // by the lower serial and then the higher.
        bool entered;
        std::uint64_t first, second;
        auto operator<=>(const Touch&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
    };

    static const Body& BodyOf(b2Fixture* fixture) {
        return *reinterpret_cast<const Body*>(fixture->GetBody()->GetUserData().pointer);  // NOLINT: Box2D's way
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider &first = *BodyOf(a).collider, &second = *BodyOf(b).collider;
        return (first.touches_ & second.layer_) || (second.touches_ & first.layer_);
    }
    void BeginContact(b2Contact* contact) override { Record(*contact, true); }
    void EndContact(b2Contact* contact) override { Record(*contact, false); }

    void Record(b2Contact& contact, bool entered) {
        // Destroying a body or a fixture also ends its contacts, outside the step. Those ends are
        // not queued, so switching a collider off brings no exit.
        if (!stepping_) return;
        const auto [first, second] =
            std::minmax(BodyOf(contact.GetFixtureA()).serial, BodyOf(contact.GetFixtureB()).serial);
        touches_.push_back({entered, first, second});
    }

    Bodies::iterator Erase(Bodies::iterator place) {
        if (place->second.body) world_.DestroyBody(place->second.body);
        return bodies_.erase(place);
    }

    void FindTouches() {
        for (auto place = bodies_.begin(); place != bodies_.end();) {
            Collider* collider = place->second.collider;
            if (collider && collider->IsShown()) {
                Follow((place++)->second);
            } else {
                // Switched on from Awake and hidden before its OnEnable.
                if (collider) collider->serial_ = 0;
                place = Erase(place);
            }
        }
        stepping_ = true;
        world_.Step(0, 0, 0);
        stepping_ = false;
    }

    void Follow(Body& body) {
        const Collider::Shape shape = body.collider->WorldShape();
        const b2Vec2 centre(shape.centre.x, shape.centre.y);
        const float angle = glm::radians(shape.rotation);
        const bool resized = shape.radius != body.shape.radius || shape.halfSize != body.shape.halfSize;
        if (!body.body) {
            b2BodyDef definition;
            // Box2D pairs two bodies only if at least one is dynamic; a step of no time moves
            // neither.
            definition.type = b2_dynamicBody;
            definition.position = centre;
            definition.angle = angle;
            // A std::map does not move its elements, so the address holds until Erase.
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
            body.body = world_.CreateBody(&definition);
            AddSensor(*body.body, shape);
        } else if (resized || shape.centre != body.shape.centre || shape.rotation != body.shape.rotation) {
            // Resized in place, so that what it touches does not enter a second time.
            if (resized) Reshape(*body.body, shape);
            // Needed after a mere resize too: it brings the bounds by which Box2D searches up to
            // date.
            body.body->SetTransform(centre, angle);
        }
        body.shape = shape;
    }

    static void SetBox(b2PolygonShape& box, Vec2 halfSize) {
        box.SetAsBox(std::max(halfSize.x, b2_linearSlop), std::max(halfSize.y, b2_linearSlop));
    }

    static void AddSensor(b2Body& body, const Collider::Shape& shape) {
        b2CircleShape circle;
        circle.m_radius = shape.radius;
        b2PolygonShape box;
        SetBox(box, shape.halfSize);
        b2FixtureDef fixture;
        fixture.isSensor = true;
        fixture.shape = shape.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
        body.CreateFixture(&fixture);
    }

    static void Reshape(b2Body& body, const Collider::Shape& shape) {
        b2Shape& current = *body.GetFixtureList()->GetShape();
        if ((current.GetType() == b2Shape::e_circle) != (shape.radius > 0)) {
            // A fixture cannot change its kind of shape, so its contacts start anew and what still
            // overlaps enters again.
            body.DestroyFixture(body.GetFixtureList());
            AddSensor(body, shape);
        } else if (shape.radius > 0) {
            current.m_radius = shape.radius;
        } else {
            SetBox(static_cast<b2PolygonShape&>(current), shape.halfSize);
        }
    }

    Collider* Live(std::uint64_t serial) const {
        const auto found = bodies_.find(serial);
        return found == bodies_.end() ? nullptr : found->second.collider.Get();
    }

    void Tell(std::uint64_t listenerSerial, std::uint64_t otherSerial, bool entered) const {
        Collider *listener = Live(listenerSerial), *other = Live(otherSerial);
        // The filter lets a pair through if either side wants it; here the listener's own mask
        // decides whether it hears.
        if (!listener || !other || !(listener->touches_ & other->layer_)) return;
        const Node& node = listener->GetNode();
        // Goes by index and fetches the list afresh, as a callback may change the components.
        for (size_t i = 0; i < node.Components().size(); ++i) {
            // A collider switched off has serial 0, and on again a new one: the remaining
            // components then hear nothing of the old touch.
            if (listener->serial_ != listenerSerial || other->serial_ != otherSerial) return;
            Component& component = *node.Components()[i];
            Guarded(&node, [&] { entered ? component.OnTriggerEnter(*other) : component.OnTriggerExit(*other); });
        }
    }

    b2World world_{b2Vec2(0, 0)};
    Bodies bodies_;
    std::deque<Touch> touches_;
    std::vector<std::string> layers_{"Default"};
    std::uint64_t lastSerial_ = 0;
    bool stepping_ = false;
};

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, std::string_view layer) {
    Physics& physics = Game::Current().Own<Physics>();
    return physics.world_->Overlapping(centre, radius, physics.LayerMask(layer));
}

void Physics::Step() {
    if (!Clock::Paused()) world_->Step();
}

std::uint32_t Physics::LayerMask(std::string_view names) {
    std::uint32_t mask = 0;
    // Each name adds its bit: "Default" together with the layer first named after it gives 1 | 2 =
    // 3.
    for (const std::string_view name : Split(names, ' ')) mask |= world_->LayerBit(name);
    return mask;
}

void Physics::Add(Collider& collider) {
    world_->Add(collider);
}

void Physics::Remove(Collider& collider) {
    world_->Remove(collider);
}
