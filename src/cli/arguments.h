// What every pebbrix-cli command needs to read its arguments: the usage error and whole numbers.
#pragma once
#include <iosfwd>
#include <string>

// Prints "pebbrix-cli: WHAT" and the hint to --help; returns the usage exit status, 2.
int usage(std::ostream& err, const std::string& what);

// A decimal number of digits only, at most `max`.
bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& value);
