// make-big-master SAMPLE OUT LINES: writes a large master file for timing runs by
// repeating the body of a sample master file. Whole bodies keep the tag pairs intact.
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Matches exactly three characters spelling END in any mix of cases, such as "End". A line with a
// blank before or after the word counts as body.
bool isEndLine(const std::string& line) {
    return line.size() == 3 && (line[0] == 'E' || line[0] == 'e') &&
           (line[1] == 'N' || line[1] == 'n') && (line[2] == 'D' || line[2] == 'd');
}

int fail(const std::string& message) {
    std::cerr << "make-big-master: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: make-big-master SAMPLE OUT LINES\n";
        return 2;
    }
    const std::string countText = argv[3];
    unsigned long wanted = 0;
    // from_chars skips no blanks and stops at the first character that is not a digit, so success
    // alone is not enough: "12x" gives 12 with end at the x, and is refused for that.
    const auto [end, error] =
        std::from_chars(countText.data(), countText.data() + countText.size(), wanted);
    if (error != std::errc() || end != countText.data() + countText.size())
        return fail("LINES must be a whole number: " + countText);

    std::ifstream sample(argv[1], std::ios::binary);
    if (!sample) return fail(std::string("cannot read ") + argv[1]);
    std::string header;
    std::vector<std::string> body;
    bool haveHeader = false;
    bool sawEnd = false;
    for (std::string line; std::getline(sample, line);) {
        // The sample has CR LF line ends; getline leaves the CR behind.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!haveHeader) {
            header = line;
            haveHeader = true;
        } else if (isEndLine(line)) {
            sawEnd = true;
            break;
        } else {
            body.push_back(line);
        }
    }
    if (!sawEnd) return fail(std::string(argv[1]) + " has no END line");
    // An empty body would never raise the count, and the loop below would not end for LINES above
    // 1.
    if (body.empty()) return fail(std::string(argv[1]) + " has nothing between its header and END");

    // This empties an existing output, so it comes after the checks of the sample.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out) return fail(std::string("cannot create ") + argv[2]);
    out << header << "\r\n";
    unsigned long written = 1;
    do {
        for (const std::string& line : body) out << line << "\r\n";
        written += body.size();
    } while (written < wanted);
    out << "END\r\n";
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) return fail(std::string("cannot write ") + argv[2]);
    std::cout << "wrote " << written + 1 << " lines to " << argv[2] << '\n';
    return 0;
}
