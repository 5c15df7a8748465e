// The machine-readable listing of what the scan found: one TAB-separated record a line.
#pragma once

#include <iosfwd>

#include "model/SelectionModel.h"

namespace kestrove {

void writeListing(std::ostream& out, const SelectionModel& model);

}  // namespace kestrove
