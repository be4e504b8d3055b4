// The error classes of the program. Every error carries a UTF-8 message and
// the stack trace of the place where it was made.
#pragma once

#include "core/stack_trace.h"

#include <exception>
#include <string>

namespace rose {

class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string &message() const noexcept { return message_; }
    // The pointer refers to this object's own string, so it is valid only while the exception
    // lives.
    const char *what() const noexcept override { return message_.c_str(); }
    // Virtual, so a handler that catches Exception by reference still gets the name of the class
    // thrown.
    virtual const char *ClassName() const noexcept { return "Exception"; }
    const StackTrace &stackTrace() const noexcept { return trace_; }

private:
    std::string message_;
    StackTrace trace_;
};

// Inherits the base constructors, so each class is made from a message and gets its trace through
// Exception. The name text is the class name itself, and the closing semicolon comes from the use.
#define ROSE_ERROR_CLASS(Name, Base)                                                               \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
        const char *ClassName() const noexcept override { return #Name; }                          \
    }

ROSE_ERROR_CLASS(EConvertError, Exception);
ROSE_ERROR_CLASS(EExternal, Exception);
ROSE_ERROR_CLASS(EMathError, EExternal);
// Handlers for EMathError, EExternal or Exception catch this too, so a more specific handler must
// stand before them.
ROSE_ERROR_CLASS(EOverflow, EMathError);
ROSE_ERROR_CLASS(EResNotFound, Exception);
ROSE_ERROR_CLASS(EAbort, Exception);
ROSE_ERROR_CLASS(EStreamError, Exception);
ROSE_ERROR_CLASS(EReadError, EStreamError);
ROSE_ERROR_CLASS(EInvalidGraphic, Exception);

#undef ROSE_ERROR_CLASS

} // namespace rose
