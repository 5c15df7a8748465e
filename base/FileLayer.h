// The calls a safe write makes on the disk, in one place, so that a test can hand a writer a
// disk that fills up or fails, the way the platform would.
#pragma once

#include <cstdio>
#include <string_view>

namespace kestrove {

class FileLayer {
  public:
    virtual ~FileLayer() = default;
    // Each returns 0 or the platform's error number.
    virtual int write(std::FILE* file, std::string_view bytes);
    // Flushes, puts the bytes on the disk and closes the file, closing it whatever happens.
    virtual int finish(std::FILE* file);
};

// The disk as the platform gives it.
FileLayer& realDisk();

}  // namespace kestrove
