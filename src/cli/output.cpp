// pebbrix-cli's standard output and the check that it was written.
#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
  // The whole array is the put area, so bytes wait here until 8192 have gathered, a flush asks for
  // them or the object is destroyed.
  setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorOutput::~DescriptorOutput() { drain(); }

bool DescriptorOutput::drain() {
  const char* next = pbase();
  if (error_ == 0) {
    while (next < pptr()) {
      const ssize_t n = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A return of 0 sets no errno, so EIO stands in; a stale or zero errno could hide the
        // failure.
        error_ = n < 0 ? errno : EIO;
        break;
      }
      // A write may take only part: with 8192 bytes waiting and 5000 taken, the next turn offers
      // the remaining 3192.
      next += n;
    }
  }
  // Emptied after a failure too, which drops the unwritten bytes.
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  // An eof argument carries no character to store, and not_eof() turns it into a value that means
  // success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

bool flushOutput(std::ostream& out) {
  if (out) out.flush();
  return static_cast<bool>(out);
}

std::string lostOutput(const std::ostream& out, const std::string& what) {
  std::string text = what + " cannot be written";
  const auto* buffer = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
  if (buffer && buffer->error() != 0) text += std::string(": ") + std::strerror(buffer->error());
  return text;
}
