#pragma once
// The self-updater's own French texts, by string number.
#include <QString>

QString TexteMaj(int numero);
