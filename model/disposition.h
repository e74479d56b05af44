#pragma once
// Where the painter put the boxes of a draw, kept by the draw until its
// structure changes.

#include <vector>

struct CDisposition {
    struct Position {
        int x = 0;
        int y = 0;
    };
    std::vector<Position> m_Boites; // one per box
    int m_Largeur = 0;
    int m_Hauteur = 0;
};
