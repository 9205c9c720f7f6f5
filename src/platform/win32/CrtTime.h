#pragma once
// The C runtime's wall clock and its local calendar form. While the test
// clock of GetLocalTime is set (tests, soaks and replays set it, so clock
// faces cannot change a state digest) both answer that fixed local time.

#include <cstdint>
#include <ctime>

namespace crt {
// Seconds since 1970-01-01 00:00:00; also written to out when out is not null.
int64_t time(int64_t* out);
// The local calendar time of t; false, and out untouched, when t cannot be converted.
bool localtime(int64_t t, std::tm& out);
} // namespace crt
