/*
 * Gives each test that derives from it an empty directory, dir_, created before the test body and
 * deleted with its contents after it.
 */
#pragma once
// A fresh folder per test for store files, removed afterwards.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine::test {

class StoreDir : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("wg-store-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                info->name());
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

}  // namespace engine::test
