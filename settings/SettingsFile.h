// The settings file: the user's choices carried from one run to the next. It looks like an
// INI file but is read as a plain list of lines; entry names are collected for the scan.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/FileLayer.h"
#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "model/SelectionModel.h"

namespace kestrove {

// Told what the reader made of each line, for a check of the file; line numbers count from 1.
class SettingsReport {
  public:
    virtual ~SettingsReport() = default;
    virtual void keyword(std::size_t line, std::string_view keyword) = 0;
    virtual void section(std::size_t line, std::string_view text) = 0;
    virtual void savedLine(std::size_t line, std::string_view text) = 0;
    // A value that was read but not as written: clamped, or a latitude put back.
    virtual void valueChanged(std::size_t line, std::string_view message) = 0;
};

// Applies what the file holds to options and collects the other lines in savedLines. A
// number that cannot be read leaves its option as it was and comes back as an error naming
// file and line; the reading goes on, so that no choice after it is lost and the latitudes
// are made consistent all the same. File errors are thrown.
std::vector<KestroveError> LoadSettings(LineSource& file, SelectionOptions& options,
                                        SavedLines& savedLines, SettingsReport* report = nullptr);
std::vector<KestroveError> LoadSettings(const std::filesystem::path& file,
                                        SelectionOptions& options, SavedLines& savedLines);

// The keyword the reader takes a line for, or nothing when it takes it for another line.
std::optional<std::string_view> settingsKeywordOf(std::string_view line);
// True for one of the section headers the writer writes.
bool isSettingsSection(std::string_view line);

// Rewrites the file from the options and entries; HomeClub must hold the chosen club.
void SaveSettings(const std::filesystem::path& file, const SelectionModel& model,
                  FileLayer& disk = realDisk());

}  // namespace kestrove
