#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace test {

// A fresh folder under the system temp dir, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() /
                fmt::format("velmora-{}-{}-{:x}", info->test_suite_name(), info->name(), seed());
        std::filesystem::create_directories(_path);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

    // Writes a file and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = _path / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // An SVG of one solid rectangle filling the picture.
    std::filesystem::path WriteSolidSvg(const std::string& name, int width, int height,
                                        const std::string& fill) const {
        return Write(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" )"
                                       R"(height="{1}" viewBox="0 0 {0} {1}">)"
                                       R"(<rect x="0" y="0" width="{0}" height="{1}" fill="{2}"/>)"
                                       "</svg>",
                                       width, height, fill));
    }

private:
    std::filesystem::path _path;
};

}  // namespace test
