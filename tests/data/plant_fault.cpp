// Changes the one place `find` of a data file to `replace`, byte for byte, so
// that a fault test can plant a wrong value in a copy of the shipped tree:
//
//   tarven_plant_fault <file> <find> <replace>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tarven_plant_fault <file> <find> <replace>\n";
        return 2;
    }
    std::string bytes;
    {
        std::ifstream in(argv[1], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string find = argv[2];
    const auto at = bytes.find(find);
    if (at == std::string::npos || bytes.find(find, at + 1) != std::string::npos) {
        std::cerr << argv[1] << ": \"" << find << "\" is not there exactly once\n";
        return 1;
    }
    bytes.replace(at, find.size(), argv[3]);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.flush() ? 0 : 1;
}
