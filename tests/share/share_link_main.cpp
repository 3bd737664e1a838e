// share-link MAZE PAGE: prints the link that the designer's "Udostępnij" makes for the maze in
// the file MAZE and the page's address PAGE. The page's test in the browser opens it.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "share/share_link.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: share-link MAZE PAGE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "share-link: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string maze((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::cout << shareLink(maze, argv[2]) << "\n";
  return 0;
}
