// The settings file: the user's choices carried from one run to the next. It looks like an
// INI file but is read as a plain list of lines; entry names are collected for the scan.
#pragma once

#include <filesystem>
#include <vector>

#include "base/FileLayer.h"
#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "model/SelectionModel.h"

namespace kestrove {

// Applies what the file holds to options and collects the other lines in savedLines. A
// number that cannot be read leaves its option as it was and comes back as an error naming
// file and line; the reading goes on, so that no choice after it is lost and the latitudes
// are made consistent all the same. File errors are thrown.
std::vector<KestroveError> LoadSettings(LineSource& file, SelectionOptions& options,
                                        SavedLines& savedLines);
std::vector<KestroveError> LoadSettings(const std::filesystem::path& file,
                                        SelectionOptions& options, SavedLines& savedLines);

// Rewrites the file from the options and entries; HomeClub must hold the chosen club.
void SaveSettings(const std::filesystem::path& file, const SelectionModel& model,
                  FileLayer& disk = realDisk());

}  // namespace kestrove
