// make-map-cases DIR: writes the master files the map is timed on, each in a folder of its
// own under DIR: one record of 3,000 and one of 10,000 points strewn over the UK, so that its
// edges cross each other everywhere (crossing-3000, crossing-10000), and 12,500 triangles on
// top of each other over the Midlands (triangles-12500). The same files every time.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A generator of its own, so that the files are the same with every library.
class Numbers {
  public:
    // Uniform in [low, high).
    double between(double low, double high) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t state_ = 1;
};

struct Point {
    double latitude, longitude;
};

// "N523000 W0013000"
std::string position(Point p) {
    const auto seconds = [](double degrees) { return static_cast<long>(degrees * 3600 + 0.5); };
    const long lat = seconds(p.latitude < 0 ? -p.latitude : p.latitude);
    const long lon = seconds(p.longitude < 0 ? -p.longitude : p.longitude);
    char text[64];
    std::snprintf(text, sizeof text, "%c%02ld%02ld%02ld %c%03ld%02ld%02ld",
                  p.latitude < 0 ? 'S' : 'N', lat / 3600, lat / 60 % 60, lat % 60,
                  p.longitude < 0 ? 'W' : 'E', lon / 3600, lon / 60 % 60, lon % 60);
    return text;
}

struct Record {
    std::string name;
    std::vector<Point> points;
};

bool write(const std::filesystem::path& folder, const std::vector<Record>& records) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "KestroveDataSource.sua", std::ios::binary | std::ios::trunc);
    out << "*MAPCASE.sua\r\n";
    for (const Record& record : records) {
        out << "TITLE=" << record.name << "\r\nTYPE=DANGER\r\nCLASS=G\r\nBASE=SFC\r\n"
            << "TOPS=2000ALT\r\n";
        for (Point p : record.points) out << "POINT=" << position(p) << "\r\n";
    }
    out << "END\r\n";
    out.close();
    return static_cast<bool>(out);
}

Record crossing(Numbers& numbers, int points) {
    Record record{"CROSSING " + std::to_string(points), {}};
    for (int i = 0; i < points; ++i)
        record.points.push_back({numbers.between(50, 58), numbers.between(-6, 2)});
    return record;
}

std::vector<Record> triangles(Numbers& numbers, int count) {
    std::vector<Record> records;
    for (int i = 0; i < count; ++i) {
        const Point corner{numbers.between(52, 54), numbers.between(-3, -1)};
        records.push_back({"TRIANGLE " + std::to_string(i + 1),
                           {corner,
                            {corner.latitude + numbers.between(0.2, 0.8),
                             corner.longitude + numbers.between(-0.5, 0.5)},
                            {corner.latitude + numbers.between(-0.5, 0.5),
                             corner.longitude + numbers.between(0.3, 1.0)}}});
    }
    return records;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make-map-cases DIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    Numbers numbers;
    try {
        if (write(dir / "crossing-3000", {crossing(numbers, 3000)}) &&
            write(dir / "crossing-10000", {crossing(numbers, 10000)}) &&
            write(dir / "triangles-12500", triangles(numbers, 12500)))
            return 0;
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "make-map-cases: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "make-map-cases: cannot write below " << dir.string() << '\n';
    return 1;
}
