#pragma once

#include <string>

// Destinations are numbered from 1: food, medicine, armour, equipment.

const std::string& DestinationName(int destination);
const std::string& DestinationDescription(int destination);
std::string DestinationPicture(int destination);

// Seconds of the world clock, on foot.
float Distance(int destination);
// The same with the dispatch building's cut.
float TravelTime(int destination);
