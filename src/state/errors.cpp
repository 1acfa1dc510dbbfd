#include "state/errors.h"

namespace telvor {

std::string WithFullStop(const std::string& message) {
    if (!message.empty() && message.back() == '.') {
        return message;
    }
    return message + ".";
}

}  // namespace telvor
