#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The console report, followed by the ratio of each side of a comparison to its yardstick,
// both measured in the same run. A side whose yardstick did not run is left out. Where both
// give the processor time of their work in a counter "cpu_ms", its ratio is shown as well:
// on a loaded machine it is steadier than the real time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The comparison a benchmark of the given name belongs to, and its side in it.
    using Split = std::function<std::pair<std::string, std::string>(const std::string& name)>;
    // The sides that a side is measured against; a yardstick is not measured itself.
    using Yardstick = std::function<std::vector<std::string>(const std::string& side)>;

    RatioReporter(std::string title, Split split, Yardstick yardstick)
        : title_(std::move(title)), split_(std::move(split)), yardstick_(std::move(yardstick)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median of each benchmark.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            const auto [comparison, side] = split_(nameOf(run));
            times_[comparison][side] = run.GetAdjustedRealTime();
            const auto cpu = run.counters.find("cpu_ms");
            if (cpu != run.counters.end())
                cpuTimes_[comparison][side] = cpu->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\n" << title_ << ":\n";
        for (const auto& [comparison, times] : times_)
            for (const auto& entry : times) {
                const std::string& side = entry.first;
                const std::vector<std::string> yardsticks = yardstick_(side);
                if (std::find(yardsticks.begin(), yardsticks.end(), side) == yardsticks.end())
                    for (const std::string& yardstick : yardsticks)
                        printRatio(out, comparison, side, yardstick);
            }
    }

    // Every side measured against the same yardsticks.
    static Yardstick against(std::vector<std::string> yardsticks) {
        return [yardsticks](const std::string&) { return yardsticks; };
    }

    // A name ending in /SIDE: the comparison is what comes before.
    static std::pair<std::string, std::string> sideLast(const std::string& name) {
        const size_t sideAt = name.rfind('/');
        return {name.substr(0, sideAt), name.substr(sideAt + 1)};
    }

    // A name ending in /SIDE/SIZE: the comparison is the rest with the size.
    static std::pair<std::string, std::string> sideBeforeSize(const std::string& name) {
        const size_t sizeAt = name.rfind('/');
        const size_t sideAt = name.rfind('/', sizeAt - 1);
        return {name.substr(0, sideAt) + name.substr(sizeAt),
                name.substr(sideAt + 1, sizeAt - sideAt - 1)};
    }

private:
    void printRatio(std::ostream& out, const std::string& comparison, const std::string& side,
                    const std::string& yardstick) {
        const auto& times = times_[comparison];
        if (!times.contains(yardstick))
            return;
        const std::string name = yardstick_(side).size() > 1 ? side + " / " + yardstick : side;
        out << "  " << comparison << ", " << name << ": " << times.at(side) / times.at(yardstick)
            << "\n";
        const auto& cpuTimes = cpuTimes_[comparison];
        if (cpuTimes.contains(side) && cpuTimes.contains(yardstick))
            out << "  " << comparison << ", " << name << ", processor time: " << cpuTimes.at(side)
                << " ms / " << cpuTimes.at(yardstick)
                << " ms = " << cpuTimes.at(side) / cpuTimes.at(yardstick) << "\n";
    }

    // The benchmark's name and arguments, without the iteration count a run may be given.
    static std::string nameOf(const Run& run) {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }

    std::string title_;
    Split split_;
    Yardstick yardstick_;
    std::map<std::string, std::map<std::string, double>> times_;     // comparison -> side -> time
    std::map<std::string, std::map<std::string, double>> cpuTimes_;  // where given, in ms
};

}  // namespace bench
