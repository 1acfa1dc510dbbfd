/*
 * Packs construction inputs that refer to the state's points, uncopied.
 */
#include "constructions/construction.h"

namespace telvor {

ConstructionInputs InputsOf(const EditorState& s) {
    return {s.Points, s.LastIndex, s.MinX, s.MaxX, ReadParameters(s)};
}

}  // namespace telvor
