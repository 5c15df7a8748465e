// The code page's text to UTF-8 and back, as OpenAir with class and type is written and read.
#include <gtest/gtest.h>

#include <string>

#include "base/Windows1252.h"

namespace kestrove::testing {
namespace {

TEST(Windows1252, EveryByteComesBackFromUtf8AndWhatThePageLacksIsAQuestionMark) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(bytes)), bytes);
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Caf\xc3\xa9 \xe2\x82\xac", "Caf\xe9 \x80"},
        {"\xef\xbf\xbd", "?"},          // the replacement character
        {"\xe2\x86\x92", "?"},          // an arrow, which the page has not
        {"\xc3", "?"},                  // cut short
        {"a\x80z", "a?z"},              // a continuation byte alone
        {"\xf0\x9f\x9b\xa9 X", "? X"},  // four bytes
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace kestrove::testing
