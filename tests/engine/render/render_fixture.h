#pragma once
// A headless engine over a folder with the demo scene's frame picture, its UI and a 540 x 960
// offscreen renderer: what the render tests draw with.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "demo_scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "harness.h"
#include "screen_shots.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { enginetest::useDummyDrivers(); }
    void SetUp() override {
        root_ = enginetest::makeTempDir("wordgames-render");
        writeFramePicture(root_);
        harness_ = std::make_unique<enginetest::Harness>(enginetest::HarnessOptions{root_});
        ui_ = std::make_unique<engine::Ui>(harness_->engine());
        renderer_ = enginetest::phoneRenderer(harness_->engine(), *ui_);
        ASSERT_TRUE(renderer_->ok());
    }
    void TearDown() override {
        renderer_.reset();
        ui_.reset();
        harness_.reset();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    std::unique_ptr<enginetest::Harness> harness_;
    std::unique_ptr<engine::Ui> ui_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace rendertest
