// SPDX-License-Identifier: MIT
// The working folders of a test process are removed when every test passed
// (after a failure they stay for inspection).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class ScratchFolders : public ::testing::Environment {
  public:
    void TearDown() override {
        if (::testing::UnitTest::GetInstance()->failed_test_count() != 0) return;
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("tsurphu-e2e-" + std::to_string(::getpid())),
                                    ec);
    }
};

[[maybe_unused]] ::testing::Environment* const scratch_folders =
    ::testing::AddGlobalTestEnvironment(new ScratchFolders);

}  // namespace
