// The temporary files the safe writer writes beside its targets: named so that they are
// recognisably the program's own and fit wherever a target fits, removed when the program is
// interrupted, and, when a run was killed outright, removed by the next run that writes there.
#pragma once

#include <cstddef>
#include <filesystem>

namespace kestrove {

// A hidden name in folder that no file has yet: a short fixed beginning and a random end,
// whatever the length of the target's name.
std::filesystem::path temporaryNameIn(const std::filesystem::path& folder);

// True for a name temporaryNameIn makes.
bool isTemporaryName(const std::filesystem::path& name);

// Keeps a temporary file in mind until it is forgotten, so that an interruption removes it.
// Returns its place, which forget() takes; a name too long to keep is simply not kept.
std::size_t remember(const std::filesystem::path& temporary);
void forget(std::size_t place);

// Removes every temporary file still kept in mind: the program is ending mid-write.
void removeLiveTemporaryFiles();

// Removes the temporary files of the program's naming in folder that no live process holds:
// what a run killed outright left behind.
void removeLeftoversIn(const std::filesystem::path& folder);

}  // namespace kestrove
