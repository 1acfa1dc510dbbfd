#include "state/errors.h"

namespace telvor {

std::string withFullStop(const std::string& message) {
    if (!message.empty() && message.back() == '.') {
        return message;
    }
    return message + ".";
}

}  // namespace telvor
