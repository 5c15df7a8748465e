// Which group of the master file each line stands in, noted as the filter pass reads the
// file: the map marks wave boxes, LoA sectors and the home club, which the output itself
// no longer tells apart.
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

// Passes the master file's lines through unchanged and notes where a group starts or ends.
class MasterGroupWatch : public LineSource {
  public:
    explicit MasterGroupWatch(LineSource& master) : master_(master) {}

    bool next(std::string_view& line) override;
    std::size_t lineNumber() const override { return master_.lineNumber(); }
    const std::filesystem::path& path() const override { return master_.path(); }

    // The group that the line of that number stands in.
    MasterGroup groupAt(std::size_t line) const;

  private:
    LineSource& master_;
    MasterGroup current_ = MasterGroup::None;
    // From each line on, its group, in the order of the lines.
    std::vector<std::pair<std::size_t, MasterGroup>> changes_;
};

}  // namespace kestrove
