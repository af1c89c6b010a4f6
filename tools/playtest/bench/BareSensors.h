#pragma once

// The median seconds that Box2D alone takes for a step with the crowded night's sensors, moving as they do there.
double BareSensorStepSeconds();
