#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// Processor time of this thread, so that other programs on the machine disturb the figures as little as they can.
template <class Work>
double ProcessorSeconds(const Work& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec before{}, after{};
    clock_gettime(clock, &before);
    work();
    clock_gettime(clock, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
}

// With the time spent waiting for the disk.
template <class Work>
double WallSeconds(const Work& work) {
    return ProcessorSeconds(work, CLOCK_MONOTONIC);
}

inline double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}
