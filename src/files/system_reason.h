#pragma once

#include <string>

namespace telvor {

// Whether the messages of failed file operations say the system's reason: only while a
// translation is in use, so that the source texts (the C locale's, telvor-render's) stay as they
// are. The window sets it as it installs or removes its translation.
void ShowSystemReasons(bool shown);
bool SystemReasonsShown();

// Why the system refused, for the error number `error`, in the language chosen: the program's
// own words for the errors a file operation meets often, else the C library's text.
std::string SystemReason(int error);

}  // namespace telvor
