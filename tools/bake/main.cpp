/*
 * Bakes one folder into another and tells the outcome by exit code: 0 for success, 1 for an error,
 * 2 for wrong usage.
 */
#include <iostream>

#include "bake/bake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake SOURCE_DIR OUTPUT_DIR\n";
    return 2;
  }
  try {
    const int jobs = Pelagon::Bake::BakeContent(argv[1], argv[2]);
    if (jobs > 0) std::cout << "bake: " << jobs << " job(s) done\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bake: error: " << error.what() << '\n';
    return 1;
  }
}
