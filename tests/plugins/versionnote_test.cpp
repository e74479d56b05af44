/*
 * Feeds vtr::readVersionNote ELF images put together in memory, then real built files, and checks
 * what it reports. An Image model is adjusted, turned into bytes by octets() and passed through
 * lire, while the file tests give the reader a path. Results fall into three statuses: Read with a
 * filled note, Missing when the file is sound but holds no note of ours, and Refused with a
 * reason. In the last two versionWord() falls back on the default version.
 */
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/random.h"
#include "platform/versionnote.h"
#include "tests/plugins/elfimage.h"
#include "tests/plugins/fichiers.h"

using elfimage::Bytes;
using elfimage::Descripteur;
using elfimage::Image;
using vtr::VersionNoteRead;
using Status = vtr::VersionNoteRead::Status;

namespace {

// By default the image must suit the host; anyMachine passes a null machine, which turns that
// check off so that 32-bit and big-endian images can be read. The name given here turns up in
// message().
VersionNoteRead lire(const Bytes& b, bool anyMachine = false) {
    const vtr::ElfMachine host = vtr::ElfMachine::host();
    return vtr::readVersionNote(b, anyMachine ? nullptr : &host, "essai.so");
}

TEST(VersionNoteImage, ReadsEveryClassAndByteOrder) {
    struct Cas {
        bool wide, little, sections, segments;
    } cas[] = {
        {true, true, true, false},   {true, true, false, true},  {true, true, true, true},
        {false, true, true, false},  {false, true, false, true}, {true, false, true, false},
        {false, false, false, true},
    };
    for (const Cas& c : cas) {
        Image i;
        i.wide = c.wide;
        i.little = c.little;
        i.sections = c.sections;
        i.segments = c.segments;
        i.machine = c.wide ? EM_X86_64 : EM_386;
        // The note header follows the image's byte order, but octets() takes no order: the
        // descriptor bytes are the same in both, and so must be the values read from them.
        i.notes = elfimage::note("Vantrel", 1, Descripteur{}.octets(), c.little);
        SCOPED_TRACE(testing::Message() << "64 bits " << c.wide << ", LSB " << c.little
                                        << ", sections " << c.sections);
        const VersionNoteRead r = lire(i.octets(), true);
        ASSERT_EQ(r.status, Status::Read) << r.message();
        EXPECT_TRUE(r.note.isLibrary());
        EXPECT_EQ(r.versionWord(), 0x00090900u);
        EXPECT_EQ(r.note.fileVersion, (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
        EXPECT_EQ(r.note.translations, std::vector<std::uint32_t>{0x040C04E4});
        ASSERT_NE(r.note.value("types"), nullptr);
        EXPECT_EQ(*r.note.value("TYPES"), "ESSAI|2");
    }
}

TEST(VersionNoteImage, FindsItsNoteAmongOthersInAnAlignedSegment) {
    Image i;
    i.sections = false;
    i.segments = true;
    // With 8-byte alignment the first note takes 12 bytes of header, 4 of name and 20 of
    // descriptor, 36 in all, padded to 40. A reader that stepped by 4 would look for the next note
    // at 36 and land in the padding.
    i.segmentAlign = 8;
    Descripteur d;
    d.valeurs = {{"Print", "Feuilles|3"}};
    i.notes = elfimage::note("GNU", 3, Bytes(20, 0xAB), true, 8);
    const Bytes ours = elfimage::note("Vantrel", 1, d.octets(), true, 8);
    i.notes.insert(i.notes.end(), ours.begin(), ours.end());
    const VersionNoteRead r = lire(i.octets());
    ASSERT_EQ(r.status, Status::Read) << r.message();
    EXPECT_EQ(*r.note.value("print"), "Feuilles|3");
}

TEST(VersionNoteImage, ZeroPaddingAfterTheNotesIsNotANote) {
    Image i;
    // Eight bytes are too few for a 12-byte note header, so they pass only as padding, and padding
    // must be all zero: a single 1 in the last byte gets the image refused.
    i.notes.insert(i.notes.end(), 8, 0);
    EXPECT_TRUE(lire(i.octets()).ok());
    i.notes.back() = 1;
    EXPECT_EQ(lire(i.octets()).status, Status::Refused);
}

TEST(VersionNoteImage, ValuesAndVersionWord) {
    Image i;
    Descripteur d;
    // One byte per part, the first highest: 1, 2, 3, 4 give 0x01020304.
    d.produit[0] = 1, d.produit[1] = 2, d.produit[2] = 3, d.produit[3] = 4;
    d.typeFichier = 1;
    // Lookup ignores case, so FileExtent and fileextent are one key and their order decides which
    // value is found.
    d.valeurs = {{"InitDll", ""}, {"FileExtent", "dbf"}, {"Vide", ""}, {"fileextent", "xxx"}};
    i.notes = elfimage::noteVantrel(d);
    const VersionNoteRead r = lire(i.octets());
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(r.versionWord(), 0x01020304u);
    EXPECT_FALSE(r.note.isLibrary());
    EXPECT_EQ(r.note.value("InitDll"), nullptr) << "an empty value counts as absent";
    EXPECT_EQ(r.note.value("Absente"), nullptr);
    EXPECT_EQ(*r.note.value("FILEEXTENT"), "dbf") << "the first of a key wins";
}

TEST(VersionNoteImage, WithoutOurNoteTheDefaultVersion) {
    // Owner and type must both match, and the owner in full: "Vantrel2" is there against a
    // comparison of the first letters only. None of these notes is damaged, so the status is
    // Missing and not Refused.
    struct Cas {
        const char* quoi;
        Bytes notes;
        bool segments;
    } cas[] = {
        {"no note at all", {}, false},
        {"another owner", elfimage::note("GNU", 1, Descripteur{}.octets()), false},
        {"our owner, another type", elfimage::note("Vantrel", 2, Descripteur{}.octets()), true},
        {"a longer owner", elfimage::note("Vantrel2", 1, Descripteur{}.octets()), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Image i;
        i.notes = c.notes;
        i.sections = !c.segments;
        i.segments = c.segments;
        const VersionNoteRead r = lire(i.octets());
        EXPECT_EQ(r.status, Status::Missing) << r.message();
        EXPECT_EQ(r.versionWord(), vtr::VERSION_DLL_DEFAUT);
        EXPECT_EQ(r.versionWord(), 0x00090805u);
    }
}

// Each damaged or foreign image is refused with a reason.
TEST(VersionNoteImage, RefusesDamagedAndForeignFiles) {
    const Image sain;
    const Bytes bon = sain.octets();
    const std::uint64_t notes = elfimage::debutNotes(sain);
    // Changes the model before it is laid out, so the rest of the image stays consistent with the
    // change.
    auto avec = [](auto change) {
        Image i;
        change(i);
        return i.octets();
    };
    // Overwrites bytes in a copy of the sound image, at a file offset; nothing is moved, and the
    // bytes must fit inside the image.
    auto patch = [&](std::uint64_t at, std::initializer_list<unsigned char> v) {
        Bytes b = bon;
        std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    auto desc = [&](auto change) {
        Descripteur d;
        change(d);
        Image i;
        i.notes = elfimage::noteVantrel(d);
        return i.octets();
    };
    auto descBrut = [&](Bytes d) {
        Image i;
        i.notes = elfimage::note("Vantrel", 1, d);
        return i.octets();
    };
    Bytes deux = elfimage::noteVantrel();
    deux.insert(deux.end(), deux.begin(), deux.end());
    Bytes enTrop = Descripteur{}.octets();
    enTrop.push_back(0);
    Bytes coupe = Descripteur{}.octets();
    coupe.resize(coupe.size() - 3);

    // Offsets 58 and 62 are e_shentsize and e_shstrndx of a 64-bit ELF header; a note starts with
    // its name size, followed at +4 by its descriptor size. The name size 0xFFFFFFF0 is so near
    // the 32-bit limit that a 32-bit sum could wrap round and pass a bounds check. The machine
    // texts expect an x86-64 host, ELF machine 62.
    struct Cas {
        const char* quoi;
        Bytes image;
        // Part of the expected reason, in single-byte text where 0xE9 is an e with an acute
        // accent. Before a letter e it is written \351, since \xE9e would be read as one longer
        // hex number.
        const char* raison;
    } cas[] = {
        {"empty file", {}, "n'est pas un fichier ELF"},
        {"text", Bytes{'M', 'Z', 0x90, 0, 'h', 'e', 'l', 'l', 'o'}, "n'est pas un fichier ELF"},
        {"magic alone", Bytes(bon.begin(), bon.begin() + 4), "en-t\xEAte ELF tronqu\xE9"},
        {"header cut", Bytes(bon.begin(), bon.begin() + 40), "en-t\xEAte ELF tronqu\xE9"},
        {"class 3", patch(EI_CLASS, {3}), "classe ELF inconnue"},
        {"byte order 0", patch(EI_DATA, {0}), "ordre des octets ELF inconnu"},
        {"ELF version 2", patch(EI_VERSION, {2}), "version ELF inconnue"},
        {"another machine", avec([](Image& i) { i.machine = EM_AARCH64; }),
         "autre machine (machine ELF 183 au lieu de 62)"},
        {"32-bit file", avec([](Image& i) { i.wide = false, i.machine = EM_386; }),
         "autre machine (ELF 32 bits au lieu de 64)"},
        {"big-endian file", avec([](Image& i) { i.little = false; }), "ordre des octets inverse"},
        {"object file", avec([](Image& i) { i.type = ET_REL; }), "ni biblioth\xE8que ni programme"},
        {"section table cut", Bytes(bon.begin(), bon.end() - 10), "table des sections tronqu\351e"},
        {"section entry size", patch(58, {12, 0}), "taille des sections 12"},
        {"name table index", patch(62, {9, 0}), "table des noms de sections"},
        {"note section type", avec([](Image& i) { i.sectionType = SHT_PROGBITS; }),
         "n'est pas une note"},
        {"descriptor beyond section", patch(notes + 4, {0xFF, 0xFF, 0, 0}),
         "note de version tronqu\351e"},
        {"name beyond section", patch(notes, {0xF0, 0xFF, 0xFF, 0xFF}),
         "note de version tronqu\351e"},
        {"two notes", avec([&](Image& i) { i.notes = deux; }), "plusieurs notes de version"},
        {"format 2", desc([](Descripteur& d) { d.format = 2; }), "format 2 inconnu"},
        {"descriptor cut", descBrut(coupe), "descripteur tronqu\xE9"},
        {"descriptor too long", descBrut(enTrop), "1 octets en trop"},
        {"empty descriptor", descBrut({}), "(vide)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const VersionNoteRead r = lire(c.image);
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_NE(r.reason.find(c.raison), std::string::npos) << r.reason;
        EXPECT_NE(r.message().find("essai.so"), std::string::npos);
        EXPECT_EQ(r.versionWord(), vtr::VERSION_DLL_DEFAUT);
        EXPECT_TRUE(r.note.values.empty());
    }
}

TEST(VersionNoteImage, EveryTruncationIsRefused) {
    for (bool segments : {false, true}) {
        Image i;
        i.segments = segments;
        i.sections = !segments;
        const Bytes b = i.octets();
        std::size_t fin = b.size();
        // With sections the table at the end of the image is needed, so a cut anywhere is refused.
        // With segments what follows the notes may not matter, and the cuts stop at the last byte
        // of the notes.
        if (segments) fin = elfimage::debutNotes(i) + i.notes.size();
        for (std::size_t n = 0; n < fin; ++n) {
            const Bytes part(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(lire(part).status, Status::Refused) << n << " bytes";
        }
    }
}

// Random damage never crashes the reader nor yields a half-read note.
TEST(VersionNoteImage, RandomDamageIsHandled) {
    // Fixed seed, so a failing run can be repeated.
    vtr::Random alea(20240601);
    for (bool segments : {false, true}) {
        Image i;
        i.segments = segments;
        i.sections = !segments;
        const Bytes bon = i.octets();
        for (int essai = 0; essai < 3000; ++essai) {
            // Each round starts from the sound image and hits one to four bytes; damage does not
            // pile up.
            Bytes b = bon;
            const int coups = 1 + alea.below(4);
            for (int k = 0; k < coups; ++k)
                b[static_cast<std::size_t>(alea.below(static_cast<int>(b.size())))] =
                    static_cast<unsigned char>(alea.below(256));
            const VersionNoteRead r = lire(b, true);
            // Read is a fair outcome too, as a hit may fall on bytes that do not matter or inside
            // a value.
            if (r.status != Status::Read) {
                EXPECT_TRUE(r.note.values.empty());
            }
        }
    }
}

// Built files: what vtr_version_note() writes is what the reader finds.
TEST(VersionNoteFile, TheTestTypeDeclaresItself) {
    for (const std::string& path :
         {std::string(VTR_TYPETEST_SO), fichiers::fixture("vtrtypesstrip.so")}) {
        SCOPED_TRACE(path);
        const VersionNoteRead r = vtr::readVersionNote(path);
        ASSERT_EQ(r.status, Status::Read) << r.message();
        EXPECT_TRUE(r.note.isLibrary());
        EXPECT_EQ(r.note.fileVersion, (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
        EXPECT_EQ(r.versionWord(), 0x00090901u);
        EXPECT_EQ(r.note.translations, std::vector<std::uint32_t>{0x040C04E4});
        ASSERT_NE(r.note.value("Types"), nullptr);
        EXPECT_EQ(*r.note.value("Types"), "TEST|1");
    }
}

TEST(VersionNoteFile, ValuesAreStoredInWindows1252) {
    const VersionNoteRead r = vtr::readVersionNote(fichiers::fixture("vtrsansfabrique.so"));
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(r.note.fileVersion, (std::array<std::uint16_t, 4>{2, 0, 65535, 7}));
    EXPECT_EQ(r.versionWord(), 0x01020304u);
    EXPECT_EQ(r.note.translations, (std::vector<std::uint32_t>{0x040C04E4, 0x0409FDE9}));
    // One byte per character: 0xE9 is the accented e and 0x80 the euro sign, which Latin-1 does
    // not have there.
    EXPECT_EQ(*r.note.value("FileDescription"), "Essai \xE9\x80 fini");
    EXPECT_EQ(*r.note.value("Import"), "Texte (*.txt)|*.txt;*.csv");
    EXPECT_EQ(r.note.value("Export"), nullptr);
    ASSERT_EQ(r.note.values.size(), 4u) << "an empty value is still stored";
}

TEST(VersionNoteFile, SurvivesGarbageCollectionAndTheLossOfSectionHeaders) {
    const VersionNoteRead gc = vtr::readVersionNote(fichiers::fixture("vtrramasse.so"));
    ASSERT_TRUE(gc.ok()) << gc.message();
    EXPECT_EQ(*gc.note.value("InitDll"), "1");
    EXPECT_EQ(gc.versionWord(), 0x00090902u);

    // Without section table the reader falls back on the PT_NOTE segments.
    fichiers::DossierTemporaire dossier;
    Bytes b = fichiers::lire(VTR_TYPETEST_SO);
    ASSERT_GT(b.size(), sizeof(Elf64_Ehdr));
    // Edits the header inside b, which the size check above makes sure is there. The three fields
    // are cleared together, so that the header says there is no table rather than pointing at a
    // bad one.
    auto* h = reinterpret_cast<Elf64_Ehdr*>(b.data());
    h->e_shoff = 0;
    h->e_shnum = 0;
    h->e_shstrndx = 0;
    const std::string copie = dossier.ecrire("vtrsanssections.so", b);
    const VersionNoteRead r = vtr::readVersionNote(copie);
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(*r.note.value("types"), "TEST|1");
}

TEST(VersionNoteFile, ProgramsAndLibrariesWithoutNote) {
    // The running test program, which carries a note of its own: an executable is read like a
    // library and told apart by isLibrary().
    const VersionNoteRead soi = vtr::readVersionNote("/proc/self/exe");
    ASSERT_TRUE(soi.ok()) << soi.message();
    EXPECT_FALSE(soi.note.isLibrary());
    EXPECT_EQ(*soi.note.value("FileDescription"), "Tests des extensions");

    const VersionNoteRead sans = vtr::readVersionNote(fichiers::fixture("vtrsansnote.so"));
    EXPECT_EQ(sans.status, Status::Missing) << sans.message();
    EXPECT_EQ(sans.versionWord(), 0x00090805u);
}

TEST(VersionNoteFile, RefusesWhatIsNotARegularFile) {
    fichiers::DossierTemporaire dossier;
    const std::string fifo = dossier.chemin("vtrfifo.so");
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did not
    // look at the file type would hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // chemin("") names the folder itself, so a directory is tried as well.
    struct Cas {
        std::string chemin;
        const char* raison;
    } cas[] = {
        {dossier.chemin("vtrabsente.so"), "fichier absent"},
        {dossier.chemin(""), "n'est pas un fichier ordinaire"},
        {fifo, "n'est pas un fichier ordinaire"},
    };
    for (const Cas& c : cas) {
        const VersionNoteRead r = vtr::readVersionNote(c.chemin);
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_NE(r.message().find(c.chemin), std::string::npos);
        EXPECT_NE(r.reason.find(c.raison), std::string::npos) << r.reason;
    }
}

} // namespace
