#pragma once
// The desktop's colours that the styles take as defaults, from a Qt palette
// (the application's at start-up and whenever the desktop's theme changes).

class QPalette;

void AppliquerPaletteQt(const QPalette& palette);
