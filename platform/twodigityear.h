#pragma once
// The century of a year typed with two digits. A fixed century turns this
// year's dates into dates a hundred years back once the calendar passes it,
// so the window follows today's date (from the program's clock): a year is
// taken at most ten years after today, and 0-20 always mean 2000-2020.

namespace vtr {

// 0-99 become a full year; any other value is returned unchanged.
int expandTwoDigitYear(int year);

} // namespace vtr
