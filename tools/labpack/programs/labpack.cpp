/*
 * Passes the arguments, without the program name, to labpack::run.
 */
#include <iostream>

#include "tools/labpack/labpack.h"

int main(int argc, char** argv) {
    return labpack::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
