// Disks that fail as real ones do, handed to the writers through the file layer: one that
// fills up, and one that loses its power and with it everything not yet synced.
#pragma once

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "base/FileLayer.h"

namespace kestrove::testing {

// Once the room is used, every write fails with the platform's "No space left on device".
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

// The power goes after a number of calls through the layer: that call and every later one
// fail as a dead disk does and change nothing. powerCut() then leaves the folder as the disk
// would find it on the next start: only names that a folder sync made lasting, each with the
// bytes synced to its file. The files there beforehand count as lasting.
class PowerCutDisk : public FileLayer {
  public:
    PowerCutDisk(std::filesystem::path folder, int callsBeforeTheCut)
        : folder_(std::move(folder)), callsLeft_(callsBeforeTheCut) {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            lasting_[entry.path().filename()] = named_[entry.path().filename()] =
                std::make_shared<Content>(Content{{}, readBytes(entry.path())});
    }

    int write(std::FILE* file, std::string_view bytes) override {
        if (!powered()) return EIO;
        open(file).written += bytes;
        return FileLayer::write(file, bytes);
    }
    int sync(std::FILE* file) override {
        if (!powered()) return EIO;
        open(file).synced = open(file).written;
        return FileLayer::sync(file);
    }
    int rename(std::FILE* file, const std::filesystem::path& from,
               const std::filesystem::path& to) override {
        if (!powered()) return EIO;
        open(file);
        named_[to.filename()] = open_[file];
        named_.erase(from.filename());
        return FileLayer::rename(file, from, to);
    }
    int close(std::FILE* file) override {
        if (!powered()) return EIO;
        open_.erase(file);
        return FileLayer::close(file);
    }
    // Every name in the folder lasts now; one the layer never saw renamed (a temporary file)
    // has a file with nothing synced.
    int syncFolder(const std::filesystem::path& folder) override {
        if (!powered()) return EIO;
        lasting_.clear();
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::filesystem::path name = entry.path().filename();
            lasting_[name] = named_.contains(name) ? named_[name] : std::make_shared<Content>();
        }
        return FileLayer::syncFolder(folder);
    }

    void powerCut() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove(entry.path());
        for (const auto& [name, content] : lasting_) writeBytes(folder_ / name, content->synced);
    }

  private:
    struct Content {
        std::string written;
        std::string synced;
    };

    bool powered() {
        if (callsLeft_ == 0) return false;
        --callsLeft_;
        return true;
    }
    Content& open(std::FILE* file) {
        std::shared_ptr<Content>& content = open_[file];
        if (!content) content = std::make_shared<Content>();
        return *content;
    }

    std::filesystem::path folder_;
    int callsLeft_;
    std::map<std::FILE*, std::shared_ptr<Content>> open_;
    std::map<std::filesystem::path, std::shared_ptr<Content>> named_;    // as the folder is now
    std::map<std::filesystem::path, std::shared_ptr<Content>> lasting_;  // as a cut leaves it
};

}  // namespace kestrove::testing
