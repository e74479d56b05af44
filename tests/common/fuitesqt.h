#pragma once
// fontconfig keeps caches it never frees; the leak checker of the
// sanitized builds is told to ignore them in the test programs that draw
// text with Qt. Include in exactly one file of such a program.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
