// baize-replay: one command a line on standard input, answers on standard output.
#include <iostream>
#include <string>

#include "replay/replay.h"

int main(int argumentCount, char** /*arguments*/) {
  constexpr int BAD_INPUT = 2;
  if (argumentCount > 1) {
    std::cerr << "baize-replay takes no arguments. It reads commands from standard input: see docs/replay.md\n";
    return BAD_INPUT;
  }
  baize::Replay replay;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    try {
      // The flush lets a program at the other end of a pipe read each answer before it sends the
      // next line.
      if (const auto answer = replay.Run(line)) std::cout << *answer << std::endl;
    } catch (const baize::Replay::BadLine& error) {
      // The first bad line ends the run; the number counts from 1 and includes blank lines.
      std::cerr << "baize-replay: line " << number << ": " << error.what() << '\n';
      return BAD_INPUT;
    }
  }
  return 0;
}
