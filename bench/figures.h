#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace crm {

double median(std::vector<double> samples);

/// The median of what each function returns. They take turns, so that whatever else the computer does weighs on all
/// alike, and the first round does not count.
auto medians(const auto&... samplers)
{
    constexpr int rounds = 21;
    std::array<std::vector<double>, sizeof...(samplers)> samples;
    (samplers(), ...);
    for (int round = 0; round < rounds; ++round) {
        auto next = samples.begin();
        ((next++->push_back(samplers())), ...);
    }
    std::array<double, sizeof...(samplers)> result;
    std::ranges::transform(samples, result.begin(), median);
    return result;
}

/// One line of the benchmark's table.
struct Figure {
    QString measure;
    double ours;
    /// What ours is compared with, if anything, and its figure.
    QString beside;
    double theirs = 0;
    QString target;
    bool met;
    QString unit = "ms";
};

/// A figure whose target is a ratio and nothing else.
Figure atMost(double ratio, Figure figure);

void printHeading(const QString& engine);
void print(const Figure& figure);

} // namespace crm
