#!/usr/bin/env python3
"""Writes the two pictures of the results sheet's cover page as placeable
Windows metafiles, in tenths of a millimetre from the page's top left
corner: the form's top part (197 mm by 195.3 mm) and its foot (197 mm by
60.2 mm). The boxes frame the places where the sheet prints the
tournament's data.

    formulaire.py <top.wmf> <foot.wmf>
"""

import struct
import sys

ARIAL = b"Arial"


class Metafichier:
    def __init__(self, largeur, hauteur):
        self.largeur = largeur
        self.hauteur = hauteur
        self.records = []
        self.objets = 0
        self.record(0x020B, struct.pack("<hh", 0, 0))  # window origin (y, x)
        self.record(0x020C, struct.pack("<hh", hauteur, largeur))  # window extent
        self.record(0x0102, struct.pack("<H", 1))  # transparent background
        self.record(0x012E, struct.pack("<H", 0))  # text from its top left
        self.stylo_ = self.objet(0x02FA, struct.pack("<HhhI", 0, 3, 0, 0))
        self.fin_ = self.objet(0x02FA, struct.pack("<HhhI", 0, 0, 0, 0))
        self.objet(0x02FC, struct.pack("<HIH", 1, 0, 0))  # hollow brush
        self.select(2)
        self.petite = self.police(-25, 400)
        self.titre = self.police(-32, 700)
        self.select(self.stylo_)
        self.select(self.petite)

    def record(self, fonction, parametres):
        if len(parametres) % 2:
            parametres += b"\0"
        mots = 3 + len(parametres) // 2
        self.records.append(struct.pack("<IH", mots, fonction) + parametres)

    def objet(self, fonction, parametres):
        self.record(fonction, parametres)
        self.objets += 1
        return self.objets - 1

    def select(self, index):
        self.record(0x012D, struct.pack("<H", index))

    def police(self, hauteur, graisse):
        nom = ARIAL + b"\0" * (32 - len(ARIAL))
        return self.objet(0x02FB, struct.pack("<hhhhhBBBBBBBB", hauteur, 0, 0, 0, graisse,
                                              0, 0, 0, 0, 0, 0, 0, 0x22) + nom)

    def rect(self, g, h, d, b):
        self.record(0x041B, struct.pack("<hhhh", b, d, h, g))

    def ligne(self, x1, y1, x2, y2):
        self.record(0x0214, struct.pack("<hh", y1, x1))
        self.record(0x0213, struct.pack("<hh", y2, x2))

    def texte(self, x, y, texte, police=None):
        if police is not None:
            self.select(police)
        octets = texte.encode("cp1252")
        remplissage = octets + (b"\0" if len(octets) % 2 else b"")
        self.record(0x0521, struct.pack("<h", len(octets)) + remplissage +
                    struct.pack("<hh", y, x))
        if police is not None:
            self.select(self.petite)

    def cases(self, x, y, pas, n, largeur, hauteur):
        for i in range(n):
            self.rect(x + i * pas, y, x + i * pas + largeur, y + hauteur)

    def octets(self):
        self.record(0x0000, b"")
        corps = b"".join(self.records)
        plus_grand = max(len(r) for r in self.records) // 2
        taille = (18 + len(corps)) // 2
        entete = struct.pack("<HHHIHIH", 1, 9, 0x0300, taille, self.objets, plus_grand, 0)
        place = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.largeur, self.hauteur, 254, 0)
        somme = 0
        for (mot,) in struct.iter_unpack("<H", place):
            somme ^= mot
        return place + struct.pack("<H", somme) + entete + corps


def haut():
    m = Metafichier(1970, 1953)
    m.rect(80, 150, 1960, 1945)
    m.texte(560, 165, "ETAT DE RESULTATS D'UN TOURNOI HOMOLOGUE", m.titre)
    m.ligne(80, 215, 1960, 215)
    # League.
    m.texte(100, 245, "Ligue")
    m.rect(190, 272, 1200, 337)
    # Approval number: 20 boxes 5.2 mm apart.
    m.texte(100, 380, "N\xb0 d'homologation")
    m.cases(515, 390, 52, 20, 52, 60)
    # Dates: eight figures each, 4.2 mm apart.
    m.texte(100, 505, "Du")
    m.cases(312, 487, 42, 8, 42, 60)
    m.texte(950, 505, "au")
    m.cases(1255, 487, 42, 8, 42, 60)
    for x in (312, 1255):
        for k in (2, 4):
            m.ligne(x + k * 42, 480, x + k * 42, 555)
    # The two kinds of event.
    m.texte(100, 590, "Epreuve avec poules")
    m.rect(660, 578, 720, 640)
    m.texte(900, 590, "Epreuve de consolation")
    m.rect(1440, 578, 1500, 640)
    # Organising club and referee, three lines each.
    m.texte(100, 720, "Club organisateur")
    m.texte(100, 760, "(nom et adresse)")
    m.rect(680, 700, 1940, 895)
    m.texte(100, 939, "Juge-arbitre")
    m.texte(100, 979, "(nom et adresse)")
    m.rect(680, 919, 1940, 1114)
    # Age categories: one column each, men above, women below.
    m.texte(190, 1122, "Cat\xe9gorie d'\xe2ge")
    m.cases(180, 1200, 67, 16, 67, 65)
    m.texte(1265, 1215, "Messieurs")
    m.cases(180, 1265, 67, 16, 67, 65)
    m.texte(1265, 1280, "Dames")
    m.texte(1420, 1170, "Format de match")
    m.rect(1650, 1155, 1730, 1230)
    # Winner and bonus.
    m.texte(100, 1395, "Vainqueur")
    m.rect(390, 1372, 1420, 1445)
    m.texte(1450, 1340, "Bonus")
    m.rect(1450, 1372, 1940, 1445)
    m.ligne(80, 1480, 1960, 1480)
    m.texte(100, 1500, "Observations du juge-arbitre")
    m.rect(100, 1540, 1940, 1780)
    m.texte(1310, 1800, "Signature du juge-arbitre")
    m.rect(1300, 1830, 1940, 1930)
    return m.octets()


def pied():
    m = Metafichier(1970, 602)
    m.rect(80, 20, 1960, 580)
    m.texte(100, 40, "Cadre r\xe9serv\xe9 \xe0 la ligue", m.titre)
    m.ligne(80, 95, 1960, 95)
    for i, titre in enumerate(("Re\xe7u le", "Contr\xf4l\xe9 le", "Saisi le")):
        x = 100 + i * 620
        m.texte(x, 130, titre)
        m.cases(x, 180, 42, 8, 42, 60)
    m.texte(100, 300, "Visa de la commission de classement")
    m.rect(100, 340, 1000, 560)
    m.texte(1100, 300, "Les feuillets suivants donnent, pour chaque joueur, les num\xe9ros")
    m.texte(1100, 340, "d'ordre de ceux qui l'ont battu.")
    return m.octets()


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: formulaire.py <top.wmf> <foot.wmf>\n")
        sys.exit(1)
    for chemin, octets in zip(sys.argv[1:], (haut(), pied())):
        with open(chemin, "wb") as f:
            f.write(octets)


if __name__ == "__main__":
    main()
