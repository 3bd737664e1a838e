// Runs the real pebbrix-cli in a process of its own, as a shell would: what the in-process runner
// (cli_run.h) cannot show, such as standard output sent to a full disk or the whole program's
// peak of memory.
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

struct CliProcessResult {
  int status = -1;         // exit status, 128 + the signal that ended it, or -1: not run
  std::string err;         // everything it wrote to standard error
  long peakKilobytes = 0;  // its largest resident set
};

// Runs pebbrix-cli with `args`, its standard output written to the existing file `stdoutPath`
// ("/dev/null", "/dev/full"). The child starts as a copy of the test program, so the peak counts
// that copy too (a few megabytes).
inline CliProcessResult runCliProcess(const std::vector<std::string>& args,
                                      const std::string& stdoutPath) {
  std::vector<std::string> argv = {PEBBRIX_BIN_DIR "/pebbrix-cli"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  CliProcessResult result;
  int errPipe[2];
  if (::pipe2(errPipe, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(stdoutPath.c_str(), O_WRONLY);
    if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(errPipe[1], 2) < 0) ::_exit(127);
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  ::close(errPipe[1]);
  if (child < 0) {
    ::close(errPipe[0]);
    return result;
  }
  // Read to the end before waiting: a child with more to say than the pipe holds would wait for
  // us otherwise.
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(errPipe[0], buffer, sizeof buffer);
    if (n > 0) result.err.append(buffer, static_cast<std::size_t>(n));
    if (n == 0 || (n < 0 && errno != EINTR)) break;
  }
  ::close(errPipe[0]);
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.peakKilobytes = usage.ru_maxrss;
  return result;
}
