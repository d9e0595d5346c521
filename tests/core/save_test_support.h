#pragma once
#include "core/save/SaveData.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rw::test {

// A fresh save directory per test; the store facade points into it and starts unloaded.
class SaveDirTest : public IsolatedTest {
protected:
    void SetUp() override { Log::Capture(&log); }
    void TearDown() override { Log::Capture(nullptr); }

    std::string SaveFile() const { return dir + SaveData::DefaultFileName(); }

    static std::string ReadBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void WriteBytes(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Names of the files in the save directory other than the save file itself.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename() != SaveData::DefaultFileName())
                out.push_back(e.path().filename().string());
        return out;
    }

    const std::string& dir = saveDir;
    std::string log;
};

} // namespace rw::test
