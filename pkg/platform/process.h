// The process around a run: its standard streams, its command line, local time, and the
// system's texts for its error codes. Implemented for POSIX systems (process_posix.cpp) and
// for Windows (process_windows.cpp); nothing else of vestrel differs between the two.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace platform {

/// Sets the standard streams up for a run: a reader that goes away makes writes fail instead of
/// ending the process (POSIX: SIGPIPE is ignored); on Windows standard output and standard error
/// take the bytes as they are, so that every line ends with LF, never with the C runtime's
/// CR LF.
void PrepareStandardStreams();

/// The words of the command line as UTF-8, the program's name first. POSIX: argv as it is.
/// Windows: the process's command line in UTF-16, split by the system's rules and converted
/// once, so that letters outside the ANSI code page come through.
std::vector<std::string> CommandLine(int argc, char** argv);

/// A descriptor of standard error as it is now, writing bytes as they are and not inherited by
/// programs the process starts; -1 when there is none.
int DuplicateStandardError();

/// The width in columns of the terminal that standard error writes to; 0 when it is no
/// terminal (a file, a pipe).
int StandardErrorColumns();

/// The process's own number, as the system gives it.
long ProcessId();

/// `now` in the local time zone.
std::tm LocalTime(std::time_t now);

/// The system's text for an error code (an errno value on POSIX, a GetLastError value on
/// Windows), as the system words it ("Resource temporarily unavailable").
std::string ErrorText(int code);

}  // namespace platform
