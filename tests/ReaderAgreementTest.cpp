// The TNP reader and the converter with the OpenAir reader agree on every airspace of the
// sample, laid out as it is or as other sources lay TNP out, and of masters with odd records.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ReaderAgreement.h"
#include "TestSupport.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

std::string sample() {
    return readBytes(std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua");
}

TEST(ReaderAgreement, TnpAndTheConvertedOpenAirDrawTheSameAirspaces) {
    struct Case {
        const char* what;
        std::string master;
        std::size_t airspaces;
    };
    const std::string respaced =
        std::regex_replace(std::regex_replace(sample(), std::regex("(POINT|CENTRE|TO)="), "$1 =  "),
                           std::regex("RADIUS="), "Radius= ");
    const Case cases[] = {
        {"the sample", sample(), 50},
        {"the sample re-spaced", respaced, 50},
        {"arcs both ways, a circle, a carried class, a damaged record between",
         crlf({"*T_0101.sua", "CLASS=D", "TITLE=ARCS", "BASE=SFC", "TOPS=FL065",
               "POINT=N513000 W0010000",
               "CLOCKWISE RADIUS=2.000 CENTRE=N513000 W0003000 TO=N513000 W0000000",
               "ANTI-CLOCKWISE RADIUS=1.0 CENTRE=N510000 W0000000 TO=N503000 W0000000",
               "TITLE=DAMAGED", "POINT=N5130O0 W0010000", "POINT=N503000 W0000000",
               "POINT=N510000 E0010000", "TITLE=CIRCLE", "TOPS=2500ALT",
               "CIRCLE RADIUS=10 CENTRE=N520000 W0020000", "TITLE=LINE", "POINT=N520000 W0020000",
               "POINT=N530000 W0020000", "END"}),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryLineSource master(c.master);
        const agreement::Readings readings = agreement::readBoth(master);
        EXPECT_EQ(agreement::difference(readings), "");
        EXPECT_EQ(readings.tnp.airspaces.size(), c.airspaces);
    }
}

}  // namespace
}  // namespace kestrove::testing
