// A disk that fills up: once the room is used, every write fails with the platform's
// "No space left on device", as a full disk would.
#pragma once

#include <cerrno>

#include "base/FileLayer.h"

namespace kestrove::testing {

class FullDisk : public FileLayer {
  public:
    explicit FullDisk(long long room) : room_(room) {}

    int write(std::FILE* file, std::string_view bytes) override {
        if (static_cast<long long>(bytes.size()) > room_) return ENOSPC;
        room_ -= static_cast<long long>(bytes.size());
        return FileLayer::write(file, bytes);
    }

  private:
    long long room_;
};

}  // namespace kestrove::testing
