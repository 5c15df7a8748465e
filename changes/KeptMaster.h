// The master file the last output was made from, kept per working folder in a folder of the
// user's own (never in the working folder, whose files are the program's fixed set), so that
// the next master can be compared with it.
#pragma once

#include <filesystem>
#include <string>

namespace kestrove::changes {

// The name of the kept master's folder for a working folder: a hash of the folder's absolute
// path in hexadecimal, the same on every run.
std::string keptFolderName(const std::filesystem::path& workingDir);

// Copies master to kept line by line through the safe writer, making kept's folders first.
// Throws KestroveError when either file fails.
void keepMaster(const std::filesystem::path& master, const std::filesystem::path& kept);

// The amendment in the header of a master file; throws KestroveError when it cannot be read.
std::string amendmentOf(const std::filesystem::path& master);

}  // namespace kestrove::changes
