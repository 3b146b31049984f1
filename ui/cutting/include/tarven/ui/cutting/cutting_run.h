// The plans of the groups solved one after another on a thread of their own.
#pragma once

#include "tarven/cut/solver_module.h"
#include "tarven/ui/cutting/cutting_result.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <variant>
#include <vector>

namespace tarven {

struct CuttingJob {
    cut::ListGroup group;
    CuttingSettings settings;
};

// Reports arrive on the thread that made the run; a run ended early by
// cancel() or by its end reports nothing more.
class CuttingRun final : public QObject {
    Q_OBJECT

public:
    CuttingRun(cut::SolveFunction solve, std::vector<CuttingJob> jobs,
               std::chrono::milliseconds timePerGroup, QObject* parent = nullptr);
    ~CuttingRun() override;

    void cancel();

signals:
    // The group being solved, from 0, and the best plan and bound so far in its objective.
    void progressed(int group, qint64 best, qint64 bound);
    // Every group's plan; not sent after cancel().
    void finished(const std::vector<GroupPlan>& plans);

private:
    void Solve(cut::SolveFunction solve, std::vector<CuttingJob> jobs,
               std::chrono::milliseconds timePerGroup);

    std::atomic<bool> cancel_ = false;
    std::thread thread_;
};

// The solver, from its module in `moduleDirectory` (loaded the first time), or
// the message for the user why not.
std::variant<const cut::SolverModule*, QString>
LoadCuttingSolver(const std::filesystem::path& moduleDirectory);

// The plan of one group by `solve` with its bars to buy as list items, on any thread.
GroupPlan SolveGroup(cut::SolveFunction solve, const CuttingJob& job,
                     const cut::Settings& settings);

} // namespace tarven
