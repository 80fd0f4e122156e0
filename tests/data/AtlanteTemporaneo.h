#pragma once
// The default geographic database built from the committed CSV sources of
// data/ into a temporary folder of its own, removed with it: what the tests
// of the bundled atlas read.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "data/DefaultDatabase.h"

namespace orvandi::testing {

class AtlanteTemporaneo {
public:
    AtlanteTemporaneo() : path_(dir_.path().toStdString() + "/Orvandi.Mdb") {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(geodata::ensureDefaultDatabase(ORVANDI_DATA_DIR, path_));
    }
    const std::string& path() const { return path_; }

private:
    QTemporaryDir dir_;
    std::string path_;
};

}  // namespace orvandi::testing
