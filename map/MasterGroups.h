// Which group of the master file each line stands in, noted in a read of the file ahead of
// the filter pass: the map marks wave boxes, LoA sectors and the home club, which the output
// itself no longer tells apart.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "base/LineSource.h"

namespace kestrove {

enum class MasterGroup {
    None,
    WaveBox,       // after a WAVE or WAVEB tag, up to the next tag
    LoASector,     // the sectors as a Letter of Agreement divides them: after a LOAI tag
    GlidingSites,  // between GCATZS and GCATZE
};

// Where each group starts and ends in the master file.
class MasterGroups {
  public:
    // Reads master to its end, noting the groups' tags; a read error is thrown.
    static MasterGroups read(LineSource& master);

    // The group that the line of that number stands in.
    MasterGroup groupAt(std::size_t line) const;

  private:
    // From each line on, its group, in the order of the lines.
    std::vector<std::pair<std::size_t, MasterGroup>> changes_;
};

}  // namespace kestrove
