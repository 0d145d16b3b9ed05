/*
 * Builds a failure's message from what failed and strerror's text for the error.
 */
#include "console/byte_streams.h"

#include <cstring>

namespace console {

StreamFailure::StreamFailure(std::string_view whatFailed, int error)
    : message_(std::string(whatFailed) + ": " + std::strerror(error)) {}

}  // namespace console
