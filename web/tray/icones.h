#pragma once
// The icons of the web programs, by the numbers their resources give them,
// drawn in code so that no picture file has to travel with the programs.

#include <QIcon>

constexpr int kIconeProgramme = 128;
constexpr int kIconeBulle = 135;
constexpr int kIconeAnimation1 = 8041;
constexpr int kIconeAnimation2 = 8042;
constexpr int kIconeMarqueur = 8045;
constexpr int kIconeInitiale = 8046;

// A null icon for a number that is not one of ours.
QIcon IconeRessource(int id);
