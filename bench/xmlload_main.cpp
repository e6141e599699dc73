// xmlload FILE STAGING.dat: loads a vendor XML file into the staging database named, without
// windows (every question answered No or Cancel), and prints the result and the file's version.

#include <QCoreApplication>
#include <chrono>
#include <iostream>

#include "xmlload_tool.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: xmlload FILE STAGING.dat\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const XMLLoadToolResult result = runXMLLoadTool(argv[1], argv[2]);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "loaded: " << (result.loaded ? "yes" : "no") << "\n"
              << "version: " << (result.version.isEmpty() ? "(none)" : result.version.toStdString()) << "\n"
              << "buildings: " << result.buildings << "\nunits: " << result.units << "\nevents: " << result.events
              << "\nseconds: " << took.count() << "\n";
    return result.loaded ? 0 : 1;
}
