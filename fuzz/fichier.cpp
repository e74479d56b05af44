// The tournament file reader against any bytes: a file is read or refused
// with an archive error, and a file read is written and read back to the
// same bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/archive.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "tests/common/hotetypetest.h"

namespace {

// Serves the test type under its own name and under the name older files
// get.
class CHoteFuzz : public CHoteTypeTest {
public:
    CHoteFuzz() : CHoteTypeTest({"FFT"}) {}
    std::string GetCheminParametres() const override { return "/nonexistent/vantrel.ini"; }
};

std::vector<std::uint8_t> Ecrire(CDocVantrel& doc) {
    CArchiveMemoire memoire;
    doc.Serialize(memoire);
    return memoire.Octets();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CHoteFuzz hote;
    static CInterfaceModeleFixee installe(hote);
    CDocVantrel doc;
    try {
        CArchiveMemoire lecture(std::vector<std::uint8_t>(data, data + size));
        doc.Serialize(lecture);
    } catch (const CArchiveException&) {
        return 0;
    }
    const auto une = Ecrire(doc);
    CDocVantrel relu;
    CArchiveMemoire lecture(une);
    relu.Serialize(lecture);
    if (Ecrire(relu) != une) std::abort();
    return 0;
}
