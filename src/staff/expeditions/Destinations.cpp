/*
 * Reads a destination's texts, picture path and trip length from its row in the dispatch table,
 * afresh on each call.
 */
#include "staff/expeditions/Destinations.h"

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"

const std::string& DestinationName(int destination) {
    return TextOf(Data().DispatchEntity.At(destination).MapDescriptch);
}

const std::string& DestinationDescription(int destination) {
    return TextOf(Data().DispatchEntity.At(destination).DispatchDescribe);
}

std::string DestinationPicture(int destination) {
    return Format("Art/Staff/Destination{0}", destination);
}

float Distance(int destination) {
    return static_cast<float>(Data().DispatchEntity.At(destination).DispatchDistance);
}

float TravelTime(int destination) {
    // The cut is a percentage: with a DispatchSpeed of 25, a distance of 200 takes (1 - 0.25) *
    // 200 = 150 seconds.
    const float cutPercent = BuildingRow(BuildingId::kDispatch, Buildings().PaiQianLevel).DispatchSpeed;
    return (1 - cutPercent / 100) * Distance(destination);
}
