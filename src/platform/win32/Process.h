#pragma once
// Starting other programs: always by an absolute path with an argument
// vector, never through a shell or the search path, so no file name or
// argument is ever parsed as a command.

#include <string>
#include <vector>

namespace platform {

// Starts the program; its process id, or -1 when the path is not absolute or
// the program could not be started. The arguments follow the program's own
// path as argv[1...].
int StartProcess(const std::string& path, const std::vector<std::string>& arguments);

// Waits for a started process without a time limit; its exit code, or -1
// when it did not exit normally or the id is not a child.
int WaitForProcess(int processId);

// The absolute path of the running program.
std::string OwnProgramPath();

} // namespace platform
