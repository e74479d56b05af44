#pragma once
// Calling convention and visibility of every entry point that crosses a
// library boundary: stdcall where the platform has one, nothing elsewhere.

#if defined(__i386__) && !defined(_WIN64)
#define VTR_CALL __attribute__((stdcall))
#else
#define VTR_CALL
#endif

#define VTR_EXPORT extern "C" __attribute__((visibility("default")))
