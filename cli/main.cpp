/*
 * Passes the arguments after the program name and the standard streams to Executer; its result is
 * the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Commandes.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return rorur::cli::Executer(arguments, std::cin, std::cout, std::cerr);
}
