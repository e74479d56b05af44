// vtrrankweb: refreshes the rankings of a player base from the ranking
// service; started by the player base extension as "-v <0|1> -b <base>".
#include <QApplication>

#include <string>
#include <vector>

#include "web/rankweb/fenetres/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return vtr::rankweb::ExecuterVtrRankWeb(arguments);
}
