// Any master through the TNP reader and through the converter and the OpenAir reader: the
// two must draw the same airspaces, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "fuzz/FuzzSupport.h"
#include "tests/ReaderAgreement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrove;
    MemoryLineSource master(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const std::string differs = agreement::difference(agreement::readBoth(master));
        if (!differs.empty()) fuzz::broken(differs.c_str());
    } catch (const KestroveError&) {
        // A LIMIT line that is no number stops the pass for both alike.
    }
    return 0;
}
