// The handler of errors that escape the program's own start-up steps.
#pragma once

namespace rose {

// Reports the error being handled (std::current_exception) and ends the
// process: exit code 217 once the report returns, 0 if the user cancels.
[[noreturn]] void handleTopLevelException() noexcept;

} // namespace rose
