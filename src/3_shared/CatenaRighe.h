#pragma once
// Browsing handlers of the windows over the geographic tables (grid row
// changes, search boxes, lookups): each step that fails is passed over and
// the handler goes on with its next step; only the fault numbers that a
// handler names are acted on, in practice 3021 (no current row) and 3167
// (row deleted). And the grids' row changes run one another (a handler
// moves a source, whose grid raises its own row change): GuardiaCatena cuts
// such a chain at a depth that no table can reach.
//
//   GuardiaCatena guard(profondita_);
//   if (guard.troppoProfonda()) return;
//   GuastiPassi faults;
//   faults([&] { Data5->Recordset().Seek("=", Data1->Recordset().Fields("cCity")); });
//   faults.recupera(dberr::RecordDeleted, [&] { Data5->Recordset().MovePrevious(); });
//   faults.recupera(dberr::NoCurrentRecord, [&] { Data5->Recordset().MoveFirst(); });
#include <utility>

#include "1_calc/Numbers.h"
#include "2_platform/DbError.h"

namespace orvandi {

// Runs one step, passing over a database or number-conversion fault: the
// fault's error number, 0 when the step ran.
template <typename F>
int eseguiPasso(F&& f) {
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
class GuastiPassi {
public:
    // Runs a step (eseguiPasso); a fault becomes the last one. Its number, 0
    // when the step ran.
    template <typename F>
    int operator()(F&& f) {
        const int n = eseguiPasso(std::forward<F>(f));
        if (n != 0) ultimo_ = n;
        return n;
    }
    int numero() const { return ultimo_; }
    void azzera() { ultimo_ = 0; }
    // When the last fault is `number`: clears it and runs `recovery` as a
    // step (a fault of the recovery becomes the last one). True when it ran.
    template <typename F>
    bool recupera(int numero, F&& recupero) {
        if (ultimo_ != numero) return false;
        ultimo_ = 0;
        (*this)(std::forward<F>(recupero));
        return true;
    }

private:
    int ultimo_ = 0;
};

// Handlers that run one another beyond this depth stop at once.
inline constexpr int ProfonditaMassimaCatena = 12;

// Counts the handlers of one chain running inside one another: each
// handler holds a guard on the chain's counter for its whole run and
// returns at once when troppoProfonda().
class GuardiaCatena {
public:
    explicit GuardiaCatena(int& profondita) : profondita_(profondita) { ++profondita_; }
    ~GuardiaCatena() { --profondita_; }
    GuardiaCatena(const GuardiaCatena&) = delete;
    GuardiaCatena& operator=(const GuardiaCatena&) = delete;
    bool troppoProfonda() const { return profondita_ > ProfonditaMassimaCatena; }

private:
    int& profondita_;
};

}  // namespace orvandi
