/*
 * Solves the cutting jobs one group after another on a worker thread and hands the results back to
 * the thread the run object lives in. The constructor starts the thread, Solve calls SolveGroup
 * for each job, and progress and finished plans travel as queued calls that become signals. The
 * state both threads touch is the atomic cancel_, which the solver also gets a pointer to.
 */
#include "tarven/ui/cutting/cutting_run.h"

#include "tarven/ui/common/program_module.h"

#include <QMetaObject>
#include <QPointer>

namespace tarven {

std::variant<const cut::SolverModule*, QString>
LoadCuttingSolver(const std::filesystem::path& moduleDirectory) {
    return LoadModule<cut::SolverModule>(moduleDirectory, QStringLiteral("tarven-cutting"),
                                         cut::SolverEntryName, cut::SolverInterface,
                                         QStringLiteral("Раскрой"));
}

GroupPlan SolveGroup(cut::SolveFunction solve, const CuttingJob& job,
                     const cut::Settings& settings) {
    // Starts as an error with nothing to buy; only a returned plan fills in the purchase and its
    // mass.
    GroupPlan plan{job.group, job.settings, cut::CutError{}, {}, {}};
    cut::Problem problem{job.group.pieces, job.settings.stocks, job.settings.kerf,
                         job.settings.shortestOffcut};
    plan.outcome = solve(problem, settings);
    if (const auto* cutting = std::get_if<cut::Plan>(&plan.outcome)) {
        plan.purchase = cut::PurchaseItems(job.group, job.settings.stocks, *cutting);
        plan.purchaseKilograms = cut::TotalKilograms(plan.purchase);
    }
    return plan;
}

CuttingRun::CuttingRun(cut::SolveFunction solve, std::vector<CuttingJob> jobs,
                       std::chrono::milliseconds timePerGroup, QObject* parent)
    : QObject(parent) {
    thread_ = std::thread([this, solve, jobs = std::move(jobs), timePerGroup]() mutable {
        Solve(solve, std::move(jobs), timePerGroup);
    });
}

CuttingRun::~CuttingRun() {
    // The flag goes first, or join could wait for every remaining group to use up its time.
    cancel_ = true;
    thread_.join();
}

void CuttingRun::cancel() {
    cancel_ = true;
}

void CuttingRun::Solve(cut::SolveFunction solve, std::vector<CuttingJob> jobs,
                       std::chrono::milliseconds timePerGroup) {
    std::vector<GroupPlan> plans;
    for (std::size_t g = 0; g < jobs.size() && !cancel_; ++g) {
        cut::Settings settings;
        settings.timeLimit = timePerGroup;
        settings.cancel = &cancel_;
        const int group = static_cast<int>(g);
        // Queued to this object: dropped once it is gone, checked against a cancel
        // that came in the meantime.
        settings.progress = [this, group](const cut::Progress& progress) {
            QMetaObject::invokeMethod(
                this,
                [this, group, progress] {
                    if (!cancel_)
                        emit progressed(group, progress.best, progress.bound);
                },
                Qt::QueuedConnection);
        };
        plans.push_back(SolveGroup(solve, jobs[g], settings));
    }
    // Posted after the progress reports, so it arrives behind them. A cancelled loop can leave
    // fewer plans than jobs; the check on delivery keeps that short list from being sent.
    QMetaObject::invokeMethod(
        this,
        [this, plans = std::move(plans)] {
            if (!cancel_)
                emit finished(plans);
        },
        Qt::QueuedConnection);
}

} // namespace tarven
