#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace bench {

// The console report, then the ratios a benchmark program prints from its runs' times: each
// run's real time by its name without the iteration suffix ("list_window/open/raw/10000").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Times = std::map<std::string, double>;
    using Ratios = std::function<void(std::ostream&, const Times&)>;

    RatioReporter(std::string heading, Ratios ratios)
        : heading_(std::move(heading)), ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        GetOutputStream() << "\n" << heading_ << ":\n";
        ratios_(GetOutputStream(), times_);
    }

    // One line "label: ours ms / yardstick ms = ratio", left out when a side did not run.
    static void print(std::ostream& out, const std::string& label, double ours, double yardstick) {
        if (ours > 0 && yardstick > 0)
            out << "  " << label << ": " << ours << " ms / " << yardstick
                << " ms = " << ours / yardstick << "\n";
    }

private:
    std::string heading_;
    Ratios ratios_;
    Times times_;
};

// The time of a run, 0 when it did not run.
inline double timeOf(const RatioReporter::Times& times, const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? 0 : found->second;
}

}  // namespace bench
