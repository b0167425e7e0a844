/*
 * Gives each googletest case its own directory under the system's temporary one, held in dir_ from
 * SetUp to TearDown.
 */
#pragma once

// A fresh directory for each test, removed after it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace qv::tktest {

class ScratchDirTest : public testing::Test {
protected:
    void SetUp() override {
        // A string rather than a path, because mkdtemp writes the final name over the X characters
        // in place.
        std::string pattern = (std::filesystem::temp_directory_path() / "qv_toolkit_XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A file that cannot be opened reads as empty.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path dir_;
};

} // namespace qv::tktest
