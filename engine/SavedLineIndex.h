// The saved lines of the settings file ordered by their text ignoring case, so that the lines
// naming an entry are found by a search rather than by a walk over every line: a master file
// with many entries and a settings file with many names start in (entries + names) x log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/SelectionOptions.h"

namespace kestrove {

class SavedLineIndex {
  public:
    explicit SavedLineIndex(const SavedLines& lines);

    // The positions, in file order, of the saved lines that begin with name ignoring case.
    // An empty name would match every line, so it matches none.
    const std::vector<std::size_t>& linesNaming(std::string_view name);

    // Whether any entry's name matched the saved line at that position so far.
    bool used(std::size_t position) const { return used_[position]; }

  private:
    std::vector<std::string> lowered_;  // each line with its capitals made small
    std::vector<std::size_t> order_;    // positions, sorted by lowered text
    std::vector<bool> used_;
    std::vector<std::size_t> found_;
};

}  // namespace kestrove
