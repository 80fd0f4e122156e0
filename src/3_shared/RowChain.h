#pragma once
// Browsing handlers of the windows over the geographic tables (grid row
// changes, search boxes, lookups): each step that fails is passed over and
// the handler goes on with its next step; only the fault numbers that a
// handler names are acted on, in practice 3021 (no current row) and 3167
// (row deleted). And the grids' row changes run one another (a handler
// moves a source, whose grid raises its own row change): ChainGuard cuts
// such a chain at a depth that no table can reach.
//
//   ChainGuard guard(depth_);
//   if (guard.tooDeep()) return;
//   StepFaults faults;
//   faults([&] { Data5->Recordset().Seek("=", Data1->Recordset().Fields("cCity")); });
//   faults.recover(dberr::RecordDeleted, [&] { Data5->Recordset().MovePrevious(); });
//   faults.recover(dberr::NoCurrentRecord, [&] { Data5->Recordset().MoveFirst(); });
#include <utility>

#include "1_calc/Numbers.h"
#include "2_platform/DbError.h"

namespace orvandi {

// Runs one step, passing over a database or number-conversion fault: the
// fault's error number, 0 when the step ran.
template <typename F>
int runStep(F&& f) {
    try {
        std::forward<F>(f)();
        return 0;
    } catch (const DbError& e) {
        return e.number();
    } catch (const TypeMismatch& e) {
        return e.number();
    }
}

// The fault a handler knows of while it passes over failing steps: the
// number of the last fault not yet cleared (0 for none).
class StepFaults {
public:
    // Runs a step (runStep); a fault becomes the last one. Its number, 0
    // when the step ran.
    template <typename F>
    int operator()(F&& f) {
        const int n = runStep(std::forward<F>(f));
        if (n != 0) last_ = n;
        return n;
    }
    int number() const { return last_; }
    void clear() { last_ = 0; }
    // When the last fault is `number`: clears it and runs `recovery` as a
    // step (a fault of the recovery becomes the last one). True when it ran.
    template <typename F>
    bool recover(int number, F&& recovery) {
        if (last_ != number) return false;
        last_ = 0;
        (*this)(std::forward<F>(recovery));
        return true;
    }

private:
    int last_ = 0;
};

// Handlers that run one another beyond this depth stop at once.
inline constexpr int MaxChainDepth = 12;

// Counts the handlers of one chain running inside one another: each
// handler holds a guard on the chain's counter for its whole run and
// returns at once when tooDeep().
class ChainGuard {
public:
    explicit ChainGuard(int& depth) : depth_(depth) { ++depth_; }
    ~ChainGuard() { --depth_; }
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
    bool tooDeep() const { return depth_ > MaxChainDepth; }

private:
    int& depth_;
};

}  // namespace orvandi
