#pragma once
#include "core/save/SaveData.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rw::test {

// A fresh save directory per test; the store facade points into it and starts unloaded.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rw-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl + "/";
        Device::SetDataDirectoryOverride(dir);
        SaveData::ResetInstance();
        Log::Capture(&log);
    }
    void TearDown() override {
        Log::Capture(nullptr);
        SaveData::ResetInstance();
        Device::SetDataDirectoryOverride("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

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

    std::string dir;
    std::string log;
};

} // namespace rw::test
