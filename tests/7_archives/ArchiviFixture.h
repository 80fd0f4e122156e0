#pragma once
// What the archive tests share: a fixture database with the geographic
// tables and a few archives, the program's paths pointing at it, and
// sample charts.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "3_shared/StartupState.h"
#include "1_calc/Records.h"
#include "fixtures/FixtureDb.h"
#include "fixtures/FormsCleanup.h"
#include "2_platform/Form.h"
#include "3_shared/VekState.h"

namespace orvandi::testing {

// A chart: Padova, 45°24' N 11°53' E, zone -1, on the given date and time.
TipoTema temaProva(const std::string& nome, double oraL = 14.0 + 5.0 / 60, double estiva = 0,
                   const std::string& cmto = "");

// Shows a window, lets it paint and, when ORVANDI_SHOTS names a folder,
// keeps its picture there as "archives_<nome>.png", to be looked at.
void fotografa(Form& f, const char* nome);

// The rows of an archive in name order: Nome trimmed, or "<null>".
std::vector<std::string> nomiIn(Database& db, const std::string& archivio);

class ArchiviTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates an archive with these charts, written in this order.
    void archivio(const std::string& nome, const std::vector<TipoTema>& temi = {});

    FixtureDb f;
};

}  // namespace orvandi::testing
