#pragma once
// Measures of styles and pages are kept in tenths of a millimetre and drawn
// in the units of a surface: n x dpi / 254 one way, n x 254 / dpi back, both
// rounded. Without a surface (null) a value is taken as it stands.

#include "plugin-sdk/metriques.h"

int ConvertirEnPixelsX(const VtrMetriques* metriques, int dixiemes);
int ConvertirEnPixelsY(const VtrMetriques* metriques, int dixiemes);
int ConvertirEnDixiemesX(const VtrMetriques* metriques, int pixels);
int ConvertirEnDixiemesY(const VtrMetriques* metriques, int pixels);
