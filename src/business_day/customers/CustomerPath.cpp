#include "business_day/customers/CustomerPath.h"

#include <algorithm>

namespace {

constexpr float kIntervalCreep = 0.01f;
// Penalties can add up to -100% and beyond, which would turn the interval negative and flood the shop.
constexpr float kWorstTraffic = -90;

}  // namespace

Vec2 Heading(EM_CustDir direction) {
    switch (direction) {
        case EM_CustDir::up: return {0, 1};
        case EM_CustDir::down: return {0, -1};
        case EM_CustDir::left: return {-1, 0};
        case EM_CustDir::right: return {1, 0};
    }
    return {};
}

// Each test sees the turn before it, so along the top leg the first two cancel out.
EM_CustDir NextDirection(EM_CustDir direction, Vec2 position, std::span<const Vec2> path) {
    using enum EM_CustDir;
    if (direction == left && position.x <= path[1].x) direction = up;
    if (direction == up && position.y >= path[2].y) direction = left;
    if (direction == left && position.x <= path[3].x && position.y >= path[3].y) direction = down;
    if (direction == down && position.y <= path[4].y) direction = right;
    return direction;
}

bool HasLeft(EM_CustDir direction, Vec2 position, std::span<const Vec2> path) {
    return direction == EM_CustDir::right && position.x > path[5].x;
}

float NextCustomerInterval(float current, int baseSeconds, float trafficPercent) {
    auto base = static_cast<float>(baseSeconds);
    if (trafficPercent != 0) base = base / (std::max(trafficPercent, kWorstTraffic) + 100) * 100;
    return std::max(current - kIntervalCreep, base);
}
