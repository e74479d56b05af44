// The HTTP client against real HTTPS servers on 127.0.0.1, with a CA made
// for the test run.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>

#include "platform/clock.h"
#include "tests/web/serveurs.h"
#include "web/common/clienthttp.h"
#include "web/common/crc32.h"

namespace {

// Checks signed posts, conditional gets, empty, long and binary answers, and failures with their
// codes and delays. The tests that fetch pages share one Serveurs object and build their clients
// from Options(). Echoed answers go through Champs, which splits a line at its first '=' into a
// map: "body=a=1" gives body the value "a=1", a line without '=' is dropped, and a repeated name
// keeps its last value.
std::map<std::string, std::string> Champs(const std::string& reponse) {
    std::map<std::string, std::string> champs;
    std::istringstream in(reponse);
    for (std::string ligne; std::getline(in, ligne);) {
        const auto egal = ligne.find('=');
        if (egal != std::string::npos) champs[ligne.substr(0, egal)] = ligne.substr(egal + 1);
    }
    return champs;
}

// serveurs_ is set before the first test of the suite and deleted after the last, so Options() and
// the ports can only be used inside a test.
class ClientHttp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { serveurs_ = new Serveurs(VTR_SERVEUR_HTTPS); }
    static void TearDownTestSuite() {
        delete serveurs_;
        serveurs_ = nullptr;
    }
    // The CA of the run is named here so that the local certificate is accepted. The 2 second
    // slowness limit matters to the silent server: the total of 20 lies beyond the 15 seconds that
    // EchecsDansLesDelais allows.
    OptionsHttp Options() const {
        OptionsHttp o;
        o.fichierAutorites = serveurs_->ca();
        o.secondesConnexion = 5;
        o.secondesLenteur = 2;
        o.secondesTotal = 20;
        return o;
    }
    static Serveurs* serveurs_;
};
Serveurs* ClientHttp::serveurs_ = nullptr;

TEST(Crc32, EstCeluiDeZlib) {
    EXPECT_EQ(vtr::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(vtr::Crc32(""), 0u);
    // Starts at 1 so that the check below shows the old value was replaced.
    std::uint32_t crc = 1;
    EXPECT_EQ(CalculerCrc32("The quick brown fox jumps over the lazy dog", &crc), 0);
    EXPECT_EQ(crc, 0x414FA339u);
    // The signature covers the body, one blank and the time in lower-case
    // hexadecimal, nothing else.
    EXPECT_EQ(CClientHttp::Signature("a=1", 3, 0x5F3A2B1C), vtr::Crc32("a=1 5f3a2b1c"));
}

TEST_F(ClientHttp, PostSigneAvecSesEntetesEtSansSaRequete) {
    ASSERT_NE(serveurs_->bon, 0) << "the local HTTPS servers did not start";
    // The clock stands still while portee lives, so the age echoed by the server is known
    // beforehand: this number in hexadecimal.
    vtr::FixedClock horloge(0x6789abcd);
    vtr::ScopedClock portee(horloge);
    CClientHttp client("VtrRankWeb", Options());
    const char* r = client.Telecharger(Serveurs::url(serveurs_->bon, "/ws/x.php?q=1").c_str(), true,
                                       "lic=1234567A&v=2");
    ASSERT_NE(r, nullptr) << client.GetDerniereErreur();
    auto champs = Champs(r);
    EXPECT_EQ(champs["method"], "POST");
    EXPECT_EQ(champs["path"], "/ws/x.php");
    EXPECT_EQ(champs["signature"], "ok");
    EXPECT_EQ(champs["age"], "6789abcd");
    EXPECT_EQ(champs["agent"], "Vantrel HTTP Web Client");
    EXPECT_EQ(champs["referer"], "VtrRankWeb");
    EXPECT_EQ(champs["accept"], "*/*");
    EXPECT_EQ(champs["type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(champs["body"], "lic=1234567A&v=2");
    // A body of a given length goes out as exactly those bytes.
    r = client.Telecharger(Serveurs::url(serveurs_->bon, "/ws/x.php").c_str(), true, "a=1&b=2", 3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Champs(r)["body"], "a=1");
    // The signature must be made from the three bytes sent, not from the whole string passed in.
    EXPECT_EQ(Champs(r)["signature"], "ok");
}

TEST_F(ClientHttp, GetConditionnelOuNon) {
    CClientHttp client("vtrselfupdate", Options());
    const char* r = client.Telecharger(Serveurs::url(serveurs_->bon, "/echo").c_str(), false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Champs(r)["ims"], "None");
    EXPECT_EQ(Champs(r)["method"], "GET");
    ASSERT_TRUE(client.OuvrirUrl(Serveurs::url(serveurs_->bon, "/echo").c_str(), true));
    std::string lu;
    // Seven bytes are fewer than the answer holds, so the loop has to join several reads. Zero or
    // a negative count ends it.
    char morceau[7];
    for (int n; (n = client.LireReponse(morceau, sizeof morceau)) > 0;)
        lu.append(morceau, n);
    EXPECT_EQ(Champs(lu)["ims"], "Fri, 22 Sep 2000 15:41:13 GMT");
}

TEST_F(ClientHttp, ReponsesVidesLonguesEtAvecZeros) {
    CClientHttp client("Vantrel", Options());
    const char* r = client.Telecharger(Serveurs::url(serveurs_->bon, "/vide").c_str(), false);
    // An empty answer is a success: null means failure, so here the caller gets an empty string.
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r, "");
    EXPECT_EQ(client.GetLongueurCorps(), 0);
    // Many chunks, every byte value, zero bytes included: whole and in order.
    const int n = 100000;
    r = client.Telecharger(Serveurs::url(serveurs_->bon, "/grand?n=" + std::to_string(n)).c_str(),
                           false);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(client.GetLongueurCorps(), n);
    // Byte i of the answer is i % 256. A step of 997 moves the remainder by 229, so the samples
    // fall on changing values: 0, 229, 202 and so on.
    for (int i = 0; i < n; i += 997)
        ASSERT_EQ(static_cast<unsigned char>(r[i]), i % 256) << i;
    EXPECT_EQ(r[n], '\0');
    // Past the cap the answer is refused, and the previous one stays.
    OptionsHttp petit = Options();
    petit.tailleMaximale = 1000;
    CClientHttp borne("Vantrel", petit);
    const char* premier =
        borne.Telecharger(Serveurs::url(serveurs_->bon, "/grand?n=10").c_str(), false);
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(borne.Telecharger(Serveurs::url(serveurs_->bon, "/grand?n=5000").c_str(), false),
              nullptr);
    EXPECT_EQ(borne.GetDerniereErreur(), CClientHttp::kReponseTropLongue);
    EXPECT_EQ(borne.GetLongueurCorps(), 10);
    // premier still points at the first answer after the refusal. The length is given because the
    // text begins with a zero byte, where a plain C string would end.
    EXPECT_EQ(std::string(premier, 3), std::string("\0\1\2", 3));
}

TEST_F(ClientHttp, EchecsDansLesDelais) {
    struct Cas {
        const char* nom;
        std::string adresse;
        bool poster;
        long erreur;
    };
    constexpr long kCertificat = 60, kDelai = 28;
    // The clear-text case uses a port where a server listens, so its refusal comes from the
    // address and not from a failed connection.
    const Cas cas[] = {
        {"autre nom", Serveurs::url(serveurs_->mauvaisNom, "/echo"), false, kCertificat},
        {"expire", Serveurs::url(serveurs_->expire, "/echo"), false, kCertificat},
        {"autorite inconnue", Serveurs::url(serveurs_->inconnu, "/echo"), true, kCertificat},
        {"statut 500", Serveurs::url(serveurs_->bon, "/erreur"), true, CClientHttp::kStatutRefuse},
        {"renvoi d'un post", Serveurs::url(serveurs_->bon, "/renvoi"), true,
         CClientHttp::kStatutRefuse},
        {"serveur muet", Serveurs::url(serveurs_->bon, "/lent"), false, kDelai},
        {"http en clair", "http://127.0.0.1:" + std::to_string(serveurs_->bon) + "/echo", true,
         CClientHttp::kAdresseRefusee},
        {"fichier", "file:///etc/passwd", false, CClientHttp::kAdresseRefusee},
        {"pas une adresse", "n importe quoi", false, CClientHttp::kAdresseRefusee},
    };
    for (const auto& c : cas) {
        CClientHttp client("Vantrel", Options());
        const auto debut = std::chrono::steady_clock::now();
        // A success first on the same client: the failure after it must give null and its own
        // code, not the earlier answer.
        const char* premier =
            client.Telecharger(Serveurs::url(serveurs_->bon, "/vide").c_str(), false);
        ASSERT_NE(premier, nullptr);
        EXPECT_EQ(client.Telecharger(c.adresse.c_str(), c.poster, "a=1"), nullptr) << c.nom;
        EXPECT_EQ(client.GetDerniereErreur(), c.erreur) << c.nom;
        // The bound covers both requests, as debut is taken before the first.
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(15)) << c.nom;
    }
    CClientHttp client("Vantrel", Options());
    EXPECT_EQ(client.Telecharger(nullptr, false), nullptr);
    EXPECT_EQ(client.GetDerniereErreur(), CClientHttp::kSansAdresse);
    // A GET follows a redirect on the same service.
    const char* r = client.Telecharger(Serveurs::url(serveurs_->bon, "/renvoi").c_str(), false);
    ASSERT_NE(r, nullptr);
    // The path is that of the redirect's target; the same address fails for a post in the table
    // above.
    EXPECT_EQ(Champs(r)["path"], "/echo");
}

} // namespace
