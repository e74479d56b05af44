#include "model/arithmetique.h"

#include <algorithm>

namespace {

bool tdsHautBas = false;

bool IsBoite(int i) {
    return i >= 0 && i < NB_BOITES_MAX;
}
bool IsNiveau(int n) {
    return n >= 0 && n < NB_NIVEAUX_MAX;
}

// Position of a box below the outgoing level from its parent's position e,
// N the used boxes of its level and f its index in a one-outgoing tree.
int Choisir(int e, int N, int f, bool hautBas) {
    const int g = GetNiveau(f);
    bool garder = (f % 2) == 1; // the first child keeps the parent's place
    if (g > 1 && f > (1 << (g + 1)) - 2 - (1 << (g - 1))) garder = !garder;
    if (hautBas && g <= 1) garder = !garder;
    return garder ? e : N + 1 - e;
}

// i is a used box of a draw of b outgoing qualifiers (checked by the caller).
int Rang(int i, int b, bool hautBas) {
    const int L = GetNiveauSortants(b);
    const int n = GetNiveau(i);
    if (n == L) {
        const int s = GetGroupeSortant(i, b);
        return hautBas ? b - s : s + 1;
    }
    const int e = Rang((i - 1) / 2, b, hautBas);
    return Choisir(e, GetNbBoites(n, b), GetBoiteEquivalente(i, b), hautBas);
}

int RangNiveau(int i, int b, bool hautBas) {
    if (GetGroupeSortant(i, b) < 0) return -1;
    // With b a power of two the used boxes are whole levels of a
    // one-outgoing draw, numbered as such.
    if ((b & (b - 1)) == 0) b = 1;
    return Rang(i, b, hautBas);
}

int OrdrePlacement(int i, int b, bool hautBas) {
    const int p = RangNiveau(i, b, hautBas);
    if (p < 0) return -1;
    return GetNbBoites(GetNiveau(i), b) + p - b - 1;
}

// The equivalent box of i once its outgoing box s is known.
int Equivalente(int i, int b, int s) {
    const int n = GetNiveau(i);
    const int d = n - GetNiveauSortants(b);
    const int f = i - GetPremiereBoite(n, b) - (s << d);
    return (1 << d) - 1 + f;
}

} // namespace

int GetNiveau(int i) {
    if (i == -1 || !IsBoite(i)) return -1;
    return CalculerLog2(i + 1);
}

int GetDerniereBoiteNiveau(int n) {
    return IsNiveau(n) ? (2 << n) - 2 : -1;
}

int GetPremiereBoiteNiveau(int n) {
    return IsNiveau(n) ? (1 << n) - 1 : -1;
}

int CalculerPuissance2(int n) {
    return n >= 0 && n <= 30 ? 1 << n : -1;
}

int CalculerLog2(int x) {
    int n = -1;
    for (; x > 0; x >>= 1)
        ++n;
    return n;
}

int GetNiveauSortants(int b) {
    if (b < 1 || b > NB_SORTANTS_MAX) return -1;
    return GetNiveau(b - 2) + 1;
}

int GetNiveauEntree(int c, int b) {
    const int L = GetNiveauSortants(b);
    if (L < 0 || c < 1 || L + c > NB_NIVEAUX_MAX) return -1;
    return c + L - 1;
}

int GetNbBoites(int n, int b) {
    const int L = GetNiveauSortants(b);
    if (L < 0 || !IsNiveau(n)) return -1;
    if (n < L) return 0;
    return b << (n - L);
}

int GetPremiereBoite(int n, int b) {
    const int nb = GetNbBoites(n, b);
    if (nb < 0) return -1;
    return GetDerniereBoiteNiveau(n) - nb + 1;
}

int GetPremierSortant(int b) {
    const int L = GetNiveauSortants(b);
    return L < 0 ? -1 : GetPremiereBoite(L, b);
}

int GetDerniereBoite(int c, int b) {
    const int L = GetNiveauSortants(b);
    if (L < 0 || c < 1 || L + c > NB_NIVEAUX_MAX) return -1;
    return (1 << (c + L)) - 2;
}

int GetGroupeSortant(int i, int b) {
    const int L = GetNiveauSortants(b);
    if (L < 0 || !IsBoite(i)) return -1;
    const int n = GetNiveau(i);
    if (n < L) return -1;
    const int premiere = GetPremiereBoite(n, b);
    if (i < premiere) return -1;
    return (i - premiere) >> (n - L);
}

int GetBoiteEquivalente(int i, int b) {
    const int s = GetGroupeSortant(i, b);
    return s < 0 ? -1 : Equivalente(i, b, s);
}

int GetRangNiveau(int i, int b) {
    return RangNiveau(i, b, false);
}

int GetRangNiveauHautBas(int i, int b) {
    return RangNiveau(i, b, true);
}

int GetOrdrePlacement(int i, int b) {
    return OrdrePlacement(i, b, false);
}

int GetOrdrePlacementHautBas(int i, int b) {
    return OrdrePlacement(i, b, true);
}

std::vector<int> GetRangsNiveau(int nb, int b, bool hautBas) {
    nb = nb < 0 ? 0 : nb > NB_BOITES_MAX ? NB_BOITES_MAX : nb;
    std::vector<int> rangs(static_cast<std::size_t>(nb), -1);
    const int Lb = GetNiveauSortants(b);
    if (Lb < 0) return rangs;
    // As RangNiveau: a power of two numbers as a one-outgoing draw.
    const int u = (b & (b - 1)) == 0 ? 1 : b;
    const int L = GetNiveauSortants(u);
    std::vector<int> rang(rangs.size(), 0);
    for (int n = L; n < NB_NIVEAUX_MAX; ++n) {
        const int premiereNiveau = (1 << n) - 1;
        if (premiereNiveau >= nb) break;
        const int d = n - L;
        const int N = u << d;                    // GetNbBoites(n, u)
        const int premiere = (2 << n) - 1 - N;   // GetPremiereBoite(n, u)
        // GetPremiereBoite(n, b); no box of b above its outgoing level.
        const int utileB = n >= Lb ? (2 << n) - 1 - (b << (n - Lb)) : nb;
        const int fin = std::min(nb, (2 << n) - 1);
        for (int i = premiereNiveau; i < fin; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int s = i < premiere ? -1 : (i - premiere) >> d; // GetGroupeSortant(i, u)
            if (d == 0) {
                rang[k] = hautBas ? u - s : s + 1;
            } else {
                const int f = s < 0 ? -1 : (1 << d) - 1 + (i - premiere - (s << d));
                rang[k] = Choisir(rang[static_cast<std::size_t>((i - 1) / 2)], N, f, hautBas);
            }
            if (i >= utileB) rangs[k] = rang[k];
        }
    }
    return rangs;
}

int GetGroupeSortantHautBas(int i, int b) {
    const int s = GetGroupeSortant(i, b);
    return s < 0 ? -1 : b - 1 - s;
}

int GetBoiteEquivalenteHautBas(int i, int b) {
    const int h = GetGroupeSortantHautBas(i, b);
    return h < 0 ? -1 : Equivalente(i, b, b - 1 - h);
}

int GetBoiteDescendante(int i, int k) {
    if (!IsBoite(i) || k < 0 || k >= NB_BOITES_MAX) return -1;
    const int j = i + k * (1 << GetNiveau(i));
    return IsBoite(j) ? j : -1;
}

bool IsTdsHautBas() {
    return tdsHautBas;
}

void SetTdsHautBas(bool hautBas) {
    tdsHautBas = hautBas;
}
