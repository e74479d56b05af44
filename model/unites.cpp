/*
 * Each function picks the resolution of its axis, then scales through MulDiv, or returns the value
 * unchanged when the surface is null.
 */
#include "model/unites.h"

#include "platform/muldiv.h"

namespace {

constexpr int kDixiemesParPouce = 254;

// A surface that gives no resolution converts nothing rather than divide by it.
int versPixels(int n, int dpi) {
    // At 96 dpi a length of 34 gives 34 x 96 / 254 = 12.85, so 13 pixels; converting 13 back gives
    // 34.4, so 34.
    return dpi > 0 ? vtr::MulDiv(n, dpi, kDixiemesParPouce) : n;
}
int versDixiemes(int n, int dpi) {
    return dpi > 0 ? vtr::MulDiv(n, kDixiemesParPouce, dpi) : n;
}

} // namespace

int ConvertirEnPixelsX(const VtrMetriques* m, int dixiemes) {
    return m ? versPixels(dixiemes, m->dpiX) : dixiemes;
}

int ConvertirEnPixelsY(const VtrMetriques* m, int dixiemes) {
    return m ? versPixels(dixiemes, m->dpiY) : dixiemes;
}

int ConvertirEnDixiemesX(const VtrMetriques* m, int pixels) {
    return m ? versDixiemes(pixels, m->dpiX) : pixels;
}

int ConvertirEnDixiemesY(const VtrMetriques* m, int pixels) {
    return m ? versDixiemes(pixels, m->dpiY) : pixels;
}
