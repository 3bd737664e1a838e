// What every pebbrix-cli command needs besides its options (cli/options.h): the usage error, the
// maze file and the exit status of lost output.
#pragma once
#include <iosfwd>
#include <string>

// The exit status of a command whose output cannot be written (standard output, or solve's
// answer file), as of a run that stopped inside its loop.
constexpr int kExitOutputLost = 4;

// Prints "pebbrix-cli: WHAT" and the hint to --help; returns the usage exit status, 2.
int usage(std::ostream& err, const std::string& what);

// Reads the maze file `path` whole (at most kMaxMazeFileBytes) into `text` and makes sure it
// reads as a maze. False with the reader's English message on `err` otherwise.
bool readMazeText(const std::string& path, std::string& text, std::ostream& err);
