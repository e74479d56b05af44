#pragma once
// Boxes and players kept by undo commands, each with the place it is to
// go back to.

#include <cstdint>
#include <vector>

#include "model/boite.h"
#include "model/joueur.h"
#include "model/referenceboite.h"

class CDocVantrel;

class CBoiteSauvee : public CBoite {
public:
    CBoiteSauvee(const CBoite& boite, const ReferenceBoite& place)
        : CBoite(boite), m_Place(place) {}

    ReferenceBoite m_Place;
};

class CJoueurSauve : public CJoueur {
public:
    CJoueurSauve(const CJoueur& joueur, int index) : CJoueur(joueur), m_Index(index) {}

    std::int32_t m_Index;
};

// Copies of the document's boxes that hold the player.
std::vector<CBoiteSauvee> SauverBoitesJoueur(const CDocVantrel& document, int joueur);
// Copies of the document's match boxes planned on the court.
std::vector<CBoiteSauvee> SauverBoitesCourt(const CDocVantrel& document, int court);
// Each box takes its saved content back; a place the document no longer
// has is skipped.
void RestaurerBoites(CDocVantrel& document, const std::vector<CBoiteSauvee>& boites);
