// The steps of the browsing handlers: faults passed over and remembered
// until cleared, recoveries only for the fault they name, and the depth
// stop of handlers that run one another.
#include <gtest/gtest.h>

#include <functional>

#include "3_shared/CatenaRighe.h"

using namespace orvandi;

TEST(RowChain, StepsPassOverFaultsAndRecoverOnlyFromTheFaultNamed) {
    EXPECT_EQ(eseguiPasso([] {}), 0);
    EXPECT_EQ(eseguiPasso([] { throw DbError(dberr::NoCurrentRecord); }), dberr::NoCurrentRecord);
    EXPECT_EQ(eseguiPasso([] { throw TypeMismatch("x"); }), 13);

    GuastiPassi faults;
    std::vector<std::string> ran;
    faults([] { throw DbError(dberr::RecordDeleted); });
    faults([&] { ran.push_back("next step"); });  // a step that runs keeps the fault
    EXPECT_EQ(faults.numero(), dberr::RecordDeleted);
    EXPECT_FALSE(faults.recupera(dberr::NoCurrentRecord, [&] { ran.push_back("first row"); }));
    EXPECT_TRUE(faults.recupera(dberr::RecordDeleted, [&] { ran.push_back("previous row"); }));
    EXPECT_EQ(faults.numero(), 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"next step", "previous row"}));

    // A recovery that fails leaves its own fault.
    faults([] { throw DbError(dberr::RecordDeleted); });
    faults.recupera(dberr::RecordDeleted, [] { throw DbError(dberr::NoCurrentRecord); });
    EXPECT_EQ(faults.numero(), dberr::NoCurrentRecord);
    faults.azzera();
    EXPECT_EQ(faults.numero(), 0);
}

TEST(RowChain, HandlersRunningOneAnotherStopAtTheDepthLimit) {
    int depth = 0;
    int runs = 0;
    std::function<void()> handler = [&] {
        GuardiaCatena guard(depth);
        if (guard.troppoProfonda()) return;
        ++runs;
        handler();  // a chain that would never end by itself
    };
    handler();
    EXPECT_EQ(runs, ProfonditaMassimaCatena);
    EXPECT_EQ(depth, 0);
}
