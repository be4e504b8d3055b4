/*
 * Stores the message and captures the stack during construction, before unwinding starts.
 */
#include "core/exceptions.h"

#include <utility>

namespace rose {

Exception::Exception(std::string message)
    : message_(std::move(message)), trace_(StackTrace::capture(1)) {}

} // namespace rose
