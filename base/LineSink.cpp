/*
 * Joins the pieces in a temporary string, so the view emit() receives is valid only during that
 * call.
 */
#include "base/LineSink.h"

namespace kestrove {

void LineSink::emitPieces(std::span<const std::string_view> pieces) {
    std::string line;
    for (std::string_view piece : pieces) line += piece;
    emit(std::string_view(line));
}

}  // namespace kestrove
