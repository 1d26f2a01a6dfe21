#pragma once
#include <string>

// The performance goals the benchmarks read off their runs: each benchmark that measures one records it
// here, and the program prints them all, met or not, after the runs. Goals never fail the program: a
// loaded machine must not turn into a red build (they are read, not tested).
namespace nh::bench {

// `what` is the goal in words, `figure` the counter it reads; met when `value` is at least (atLeast) or
// at most (!atLeast) `bound`. A goal recorded again (a repeated run) keeps the last value.
void Goal(const std::string& what, const std::string& figure, double value, double bound, bool atLeast);
// Prints every recorded goal, in the order they were first recorded; returns how many are met.
int PrintGoals();

}  // namespace nh::bench
