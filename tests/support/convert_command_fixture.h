// The real tegrel-convert run in a fresh folder of its own, with helpers for the files it reads and writes.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

class ConvertCommand : public testing::Test {
protected:
    void SetUp() override {
        folder = makeTempFolder("convert");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    ProcessResult run(std::vector<std::string> arguments, const std::string& input = {}) {
        arguments.insert(arguments.begin(), TEGREL_CONVERT);
        return runProcess(arguments, input, folder);
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(path(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Every file in the folder, to see that a failure wrote nothing.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string picture(uint8_t seed = 1) {
        std::string bytes(2001, '\0');
        for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = char(uint8_t(index * seed + 3));
        return bytes;
    }

    std::string folder;
};
