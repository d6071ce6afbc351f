#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "desktop/GameWindow.h"
#include "desktop/ui/FontFace.h"
#include "tests/support/GameRun.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ShippedPanels.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

// Every panel of the shipped game opened by its own operation, laid out with the fonts
// the window draws with, and checked as a player would look at it: cells apart and
// inside their views, labels inside their boxes, all of it on the screen, in the phone
// shape the game is laid out for and in a landscape desktop window.
namespace {

struct Shown {
    const char* lang;
    int width, height;
};

class PanelLayoutTest : public ::testing::TestWithParam<Shown> {
protected:
    static void SetUpTestSuite() {
        grown_ = new fixture::TempFolder();
        e2e::GameRun run = e2e::GrowRestaurant(*grown_);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        auto regular = desktop::FontFace::Load(desktop::DefaultFontPath());
        auto bold = desktop::FontFace::Load(desktop::DefaultBoldFontPath());
        ASSERT_NE(regular, nullptr) << "the window's font";
        metrics_ = std::make_shared<desktop::FontTextMetrics>(regular, bold);
    }
    static void TearDownTestSuite() {
        delete grown_;
        grown_ = nullptr;
        metrics_.reset();
    }

    // A copy of the grown game, so each panel starts from the same restaurant.
    std::unique_ptr<GameSession> Open(const fixture::TempFolder& dir) {
        std::filesystem::copy(grown_->Path(), dir.Path(), std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
        AppOptions o;
        o.saveDir = dir.str();
        o.lang = GetParam().lang;
        o.seed = 11;
        o.clock = "2027-01-01T12:00";
        auto session = std::make_unique<GameSession>();
        if (auto error = session->Open(o, true)) {
            ADD_FAILURE() << *error;
            return nullptr;
        }
        session->scene().System<engine::CanvasSystem>().SetTextMetrics(metrics_);
        engine::Screen& screen = engine::GetScreen(session->scene());
        screen.width = GetParam().width;
        screen.height = GetParam().height;
        return session;
    }

    static void Tick(GameSession& s, int frames) {
        for (int i = 0; i < frames; ++i) s.Step(1.0f / 60);
    }

    static std::string Join(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += "  " + l + "\n";
        return out;
    }

    static inline fixture::TempFolder* grown_ = nullptr;
    static inline std::shared_ptr<const engine::TextMetrics> metrics_;
};

TEST_P(PanelLayoutTest, EveryPanelIsLaidOutWithinItsBoxes) {
    for (const e2e::ShippedPanel& panel : e2e::ShippedPanels()) {
        SCOPED_TRACE(panel.name);
        fixture::TempFolder dir;
        std::unique_ptr<GameSession> session = Open(dir);
        ASSERT_NE(session, nullptr);
        Tick(*session, 120);  // the splash has faded and the restaurant runs
        ASSERT_TRUE(panel.open(session->scene())) << "the panel did not open";
        Tick(*session, 40);  // pop-ins and fades at rest
        const std::vector<std::string> faults = e2e::LayoutFaults(session->scene());
        EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << Join(faults);
    }
}

// The check sees what it is for: the outfit cells as they were laid out when a stretched
// overlay the data gave no size stood 100 units larger than its cell.
TEST_P(PanelLayoutTest, AnOverlayLargerThanItsCellIsReported) {
    fixture::TempFolder dir;
    std::unique_ptr<GameSession> session = Open(dir);
    ASSERT_NE(session, nullptr);
    Tick(*session, 120);
    ASSERT_TRUE(e2e::OpenPanel(session->scene(), "outfit"));
    Tick(*session, 40);
    engine::GameObject* content = session->scene().Find("UI/Outfit/Window/Grids/Grid0/Content");
    ASSERT_NE(content, nullptr);
    int grown = 0;
    for (engine::Transform* cell : content->transform().Children())
        for (engine::Transform* part : cell->Children())
            if (part->gameObject().name == "Lock" && part->gameObject().ActiveInHierarchy()) {
                part->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
                ++grown;
            }
    ASSERT_GT(grown, 0) << "no locked piece to show";
    Tick(*session, 1);
    const std::vector<std::string> faults = e2e::LayoutFaults(session->scene());
    EXPECT_GE(faults.size(), static_cast<std::size_t>(grown)) << Join(faults);
    for (const std::string& f : faults) EXPECT_NE(f.find("Lock"), std::string::npos) << f;
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayoutTest,
                         ::testing::Values(Shown{"en", 720, 1280}, Shown{"ko", 720, 1280}, Shown{"en", 1280, 720},
                                           Shown{"ko", 1280, 720}, Shown{"en", 480, 1280}),
                         [](const auto& info) {
                             return std::string(info.param.lang) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
