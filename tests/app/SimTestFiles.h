#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

// Writes `contents` into the test's own data folder and returns the file's path.
inline std::string WriteTestFile(const std::string& name, const std::string& contents) {
    const std::string path = std::string(std::getenv("HEARTS_DATA_DIR")) + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
    return path;
}
