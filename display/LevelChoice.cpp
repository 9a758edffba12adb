/*
 * Converts a weighting to its settings letter and back; reading accepts either case, writing gives
 * capitals.
 */
#include "display/LevelChoice.h"

namespace display {

const char* WeightingKey(analysis::Weighting weighting) {
    // Any value other than A or C is written as "Z".
    return weighting == analysis::Weighting::A   ? "A"
           : weighting == analysis::Weighting::C ? "C"
                                                 : "Z";
}

std::optional<analysis::Weighting> WeightingOfKey(const std::string& key) {
    if (key == "A" || key == "a") {
        return analysis::Weighting::A;
    }
    if (key == "C" || key == "c") {
        return analysis::Weighting::C;
    }
    if (key == "Z" || key == "z") {
        return analysis::Weighting::Z;
    }
    // Empty or longer text also ends here, as only whole one-letter keys match.
    return std::nullopt;
}

}  // namespace display
