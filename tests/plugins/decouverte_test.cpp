// A folder of files named like plug-ins, as the program finds them: the
// note is read without loading, only sound ranking types are loaded, every
// object is created, used and released, and each bad file is refused with
// its name and the reason.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "platform/sharedlibrary.h"
#include "platform/versionnote.h"
#include "plugin-sdk/objetcompte.h"
#include "plugin-sdk/typesobjets.h"
#include "tests/plugins/fichiers.h"

namespace {

using fichiers::Bytes;

// Works on a lower-cased copy, so VTRAUTREMACHINE.SO passes as well as VtrTypesTest.so. The length
// test asks for at least one character between the two ends: "vtr.so" has exactly 6 and is
// refused.
bool nomDeBibliotheque(const std::string& nom) {
    std::string bas = nom;
    // The characters go through unsigned char because std::tolower is undefined for negative
    // values, which an accented byte would give where char is signed.
    std::transform(bas.begin(), bas.end(), bas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return bas.size() > 6 && bas.rfind("vtr", 0) == 0 && bas.ends_with(".so");
}

bool dejaCharge(const std::string& path) {
    // RTLD_NOLOAD makes dlopen answer with a handle if the library is already in the process,
    // without loading it. That handle counts as one more use, so it must be closed or the query
    // itself would keep the library in memory.
    void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h != nullptr;
}

// Uses one object of each interface through a few of its operations.
void utiliser(std::uint16_t id, void* o) {
    // Each cast starts from void* and adjusts nothing, so o must be the address of the main
    // interface, as CreerObjet gives it. An id without a case is left untouched.
    switch (id) {
    case TYPE_LICENCE: {
        auto* l = static_cast<ILicence*>(o);
        l->SetTexte("12345678", 0);
        EXPECT_NE(l->GetTexte(), nullptr);
        break;
    }
    case TYPE_CLASSEMENT: {
        auto* c = static_cast<IClassement*>(o);
        // The enumeration interface has its own table, so it is reached through VtrEnumOf and not
        // by casting o. The position is set first so that Descendre starts from a known ranking.
        VtrEnumOf(o)->Atteindre(0);
        c->Descendre();
        EXPECT_NE(c->GetTexte(), nullptr);
        break;
    }
    case TYPE_CATEGORIE:
        static_cast<ICategorie*>(o)->SetCode(1, SEXE_FEMME);
        EXPECT_NE(static_cast<ICategorie*>(o)->GetNom(), nullptr);
        break;
    case TYPE_SCORE:
        EXPECT_EQ(static_cast<IScore*>(o)->SetTexte("6/4 6/3", 0, 0, 0), 1);
        EXPECT_NE(static_cast<IScore*>(o)->GetTexte(), nullptr);
        break;
    case TYPE_FORMAT_MATCH:
        static_cast<IFormatMatch*>(o)->SetCle(1);
        EXPECT_NE(static_cast<IFormatMatch*>(o)->GetNom(), nullptr);
        break;
    case TYPE_LIGUE:
        static_cast<ILigue*>(o)->SetNumero(1);
        EXPECT_NE(static_cast<ILigue*>(o)->GetNom(), nullptr);
        break;
    case TYPE_POINTS_POULE:
        EXPECT_EQ(static_cast<IPointsPoule*>(o)->AjouterMatch(1, nullptr, nullptr), 1);
        EXPECT_NE(static_cast<IPointsPoule*>(o)->GetTitreColonne(0), nullptr);
        break;
    }
}

// charge turns true once the factory entry point is found, and objets counts the creations that
// succeeded. A refused file keeps charge false and carries the reason in message.
struct Examen {
    bool charge = false;
    int objets = 0;
    std::string message; // empty when the file was taken
};

// What the program does with one file of its folder.
Examen examiner(const std::string& path) {
    Examen e;
    const vtr::VersionNoteRead note = vtr::readVersionNote(path);
    // A refused note is one that is there but cannot be used. A file with no note at all goes on
    // and ends at the missing "Types" value below, which is the reason expected for
    // vtrsansnote.so.
    if (note.status == vtr::VersionNoteRead::Status::Refused) {
        e.message = note.message();
        return e;
    }
    // This must stay before lib is built, since opening the library would make the check fail.
    EXPECT_FALSE(dejaCharge(path)) << "the note is read without loading " << path;
    const std::string* types = note.ok() ? note.note.value("Types") : nullptr;
    if (!types) {
        e.message = path + " : pas de type de classement";
        return e;
    }
    // The version follows the bar: "ESSAI|2" gives 2. Without a bar or without digits after it,
    // version stays -1 and reaches SetVersion as 255.
    const std::size_t barre = types->find('|');
    int version = -1;
    if (barre != std::string::npos)
        std::from_chars(types->data() + barre + 1, types->data() + types->size(), version);

    // lib closes the library on every return below, so the objects and the factory have to be
    // released before then: their code lives in it.
    vtr::SharedLibrary lib(path);
    if (!lib.isOpen()) {
        e.message = lib.message();
        return e;
    }
    const auto obtenir = lib.function<PFN_GetObjectFactory>(kGetObjectFactoryName);
    if (!obtenir) {
        e.message = lib.message();
        return e;
    }
    e.charge = true;
    const auto vivants = lib.function<PFN_VtrObjetsVivants>(kVtrObjetsVivantsName);
    IObjectFactory* f = nullptr;
    // EXPECT is used and not ASSERT, which returns without a value and cannot stand in a function
    // returning Examen. Hence the separate test of f.
    EXPECT_EQ(obtenir(&f), VTR_S_OK);
    if (!f) return e;
    EXPECT_EQ(f->SetVersion(static_cast<std::uint8_t>(version)), VTR_S_OK);
    // The range is walked whole, with ids the factory does not know: those must fail and leave o
    // null, and they are not counted.
    for (std::uint16_t id = TYPE_LICENCE; id <= TYPE_CATEGORIE_BIS; ++id) {
        void* o = nullptr;
        if (f->CreerObjet(id, &o) != VTR_S_OK) {
            EXPECT_EQ(o, nullptr);
            continue;
        }
        ++e.objets;
        utiliser(id, o);
        // The object holds the single reference given at creation, so one Release must bring it to
        // zero. A higher count means that utiliser or the type kept one.
        EXPECT_EQ(static_cast<IVtrUnknown*>(o)->Release(), 0u);
    }
    EXPECT_EQ(f->Release(), 0u);
    // The live count is an optional export. It is read after the factory has gone and while the
    // library is still loaded.
    if (vivants) {
        EXPECT_EQ(vivants(), 0) << path;
    }
    return e;
}

// Offset of the version note's owner name in a library image.
std::size_t noteVantrel(const Bytes& b) {
    // The four bytes are the little-endian name size, 8 for "Vantrel" and its zero. The name comes
    // 12 bytes later, after the three header words, so the offset returned is the start of the
    // note: its descriptor size is at +4 and its descriptor at +20.
    static const unsigned char owner[] = {8, 0, 0, 0};
    for (std::size_t i = 0; i + 20 < b.size(); ++i)
        if (std::memcmp(&b[i], owner, 4) == 0 && std::memcmp(&b[i + 12], "Vantrel", 8) == 0)
            return i;
    ADD_FAILURE() << "no version note";
    return 0;
}

TEST(Decouverte, TakesTheSoundTypeAndRefusesTheRest) {
    fichiers::DossierTemporaire dossier;
    const Bytes plugin = fichiers::lire(VTR_TYPETEST_SO);
    // The tests below write into the header and the note, so a missing or tiny file has to stop
    // here.
    ASSERT_GT(plugin.size(), 4096u);

    Bytes autreMachine = plugin;
    reinterpret_cast<Elf64_Ehdr*>(autreMachine.data())->e_machine = EM_AARCH64;
    Bytes noteAbimee = plugin;
    const std::size_t note = noteVantrel(noteAbimee);
    // The two low bytes of the size become 0xFFFF, so the descriptor claims at least 65535 bytes
    // and runs past the end of the notes.
    noteAbimee[note + 4] = 0xFF, noteAbimee[note + 5] = 0xFF; // descriptor size
    Bytes formatInconnu = plugin;
    formatInconnu[noteVantrel(formatInconnu) + 20] = 9; // first byte of the descriptor
    const Bytes tronque(plugin.begin(),
                        plugin.begin() + static_cast<std::ptrdiff_t>(plugin.size() / 2));

    dossier.ecrire("VtrTypesTest.so", plugin);
    dossier.ecrire("vtrtexte.so", Bytes{'t', 'e', 'x', 't', 'e', '\n'});
    dossier.ecrire("VTRAUTREMACHINE.SO", autreMachine);
    dossier.ecrire("vtrnoteabimee.so", noteAbimee);
    dossier.ecrire("vtrformatinconnu.so", formatInconnu);
    dossier.ecrire("vtrtronque.so", tronque);
    dossier.ecrire("vtrvide.so", {});
    for (const char* f : {"vtrsansfabrique.so", "vtrnonresolue.so", "vtrsansnote.so"})
        dossier.ecrire(f, fichiers::lire(fichiers::fixture(f)));
    // These two hold a sound library, so their names alone keep them out: one lacks the prefix,
    // the other the suffix.
    dossier.ecrire("autre.so", plugin);
    dossier.ecrire("vtr.txt", plugin);

    // Accents are single Latin-1 bytes. Before a letter such as e they are written in octal,
    // because a hexadecimal escape would take that letter as one more digit.
    const std::map<std::string, const char*> attendu = {
        {"VtrTypesTest.so", ""},
        {"vtrtexte.so", "n'est pas un fichier ELF"},
        {"vtrvide.so", "n'est pas un fichier ELF"},
        {"VTRAUTREMACHINE.SO", "autre machine (machine ELF 183 au lieu de 62)"},
        {"vtrnoteabimee.so", "note de version tronqu\351e"},
        {"vtrformatinconnu.so", "format 9 inconnu"},
        {"vtrtronque.so", "tronqu\xE9"},
        {"vtrsansfabrique.so", "point d'entr\351e GetObjectFactory absent"},
        {"vtrnonresolue.so", "undefined symbol: vtrFonctionQuePersonneNeFournit"},
        {"vtrsansnote.so", "pas de type de classement"},
    };
    std::map<std::string, Examen> vus;
    for (const auto& entree : std::filesystem::directory_iterator(dossier.dossier())) {
        const std::string nom = entree.path().filename().string();
        if (!nomDeBibliotheque(nom)) continue;
        vus[nom] = examiner(entree.path().string());
    }
    // Equal sizes, with each expected name found below, mean that no other file was examined.
    ASSERT_EQ(vus.size(), attendu.size());
    for (const auto& [nom, raison] : attendu) {
        SCOPED_TRACE(nom);
        ASSERT_TRUE(vus.count(nom));
        const Examen& e = vus[nom];
        // An empty reason marks the one file that must be taken.
        if (!*raison) {
            EXPECT_TRUE(e.charge);
            EXPECT_EQ(e.objets, 7) << "0xEC01-0xEC03 and 0xEC05-0xEC08";
            EXPECT_TRUE(e.message.empty()) << e.message;
            continue;
        }
        EXPECT_FALSE(e.charge);
        // Finding the path at position 0 means that the message begins with the full path of the
        // file.
        EXPECT_EQ(e.message.rfind(dossier.chemin(nom), 0), 0u) << e.message;
        EXPECT_NE(e.message.find(raison), std::string::npos) << e.message;
    }
}

} // namespace
