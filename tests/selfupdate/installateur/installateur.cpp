// A stand-in for the product's installer: run as "--silent --dir=<folder>",
// it writes "installe.txt" into the folder with the arguments it got, and
// ends with the status written in the folder's "code-sortie" (0 without),
// after the milliseconds of its "attente-ms" when there is one.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--silent") return 90;
    const std::string dir = argv[2];
    if (dir.rfind("--dir=", 0) != 0) return 91;
    const std::string dossier = dir.substr(6);
    int attente = 0;
    std::ifstream(dossier + "attente-ms") >> attente;
    std::this_thread::sleep_for(std::chrono::milliseconds(attente));
    std::ofstream marque(dossier + "installe.txt");
    marque << argv[0] << '\n' << argv[1] << '\n' << argv[2] << '\n';
    int code = 0;
    std::ifstream(dossier + "code-sortie") >> code;
    return code;
}
