// pebbrix-cli's standard output: a buffer over a file descriptor that keeps the reason its first
// write failed, so that a command whose output is lost says so, and why.
#pragma once
#include <iosfwd>
#include <streambuf>
#include <string>

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd);
  ~DescriptorOutput() override;
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // The errno of the first write that failed; 0 while none has. Once one fails, every later
  // write fails too: output with a hole in it is no output.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain();

  int fd_;
  int error_ = 0;
  char buffer_[8192];
};

// Flushes `out`; false when anything written to it has been lost.
bool flushOutput(std::ostream& out);
// "WHAT cannot be written", with the system's reason when `out` writes through a
// DescriptorOutput that met one.
std::string lostOutput(const std::ostream& out, const std::string& what = "the output");
