/*
 * Drives PlayerLook one tick at a time and compares the label's world forward with the unit vector
 * from camera to label. The tests move the camera or the object that carries the label, and the
 * new facing is read only after the next tick. Expected vectors follow by hand from the positions:
 * label minus camera, normalised.
 */
#include <gtest/gtest.h>

#include "game/restaurant/PlayerLook.h"
#include "tests/support/PlayerFixture.h"

namespace {

// Compared per component with a tolerance, because directions that come out of rotation maths
// carry rounding error.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

}  // namespace

TEST(PlayerLook, TheLabelsForwardPointsFromTheCameraThroughTheLabel) {
    fixture::PlayerWorld w;
    engine::GameObject* label = w.AddPoint("Label", {0.0f, 10.0f, 5.0f});
    label->AddComponent<PlayerLook>();
    engine::GameObject* cam = w.Named("PlayerCam");
    cam->transform().SetPosition({0.0f, 10.0f, -10.0f});
    ExpectNear(label->transform().Forward(), {0.0f, 0.0f, 1.0f}, "untouched before its first frame");

    cam->transform().SetPosition({10.0f, 10.0f, 5.0f});
    // Label minus camera is (0,10,5) - (10,10,5) = (-10,0,0), which normalises to -X.
    w.Tick();
    ExpectNear(label->transform().Forward(), {-1.0f, 0.0f, 0.0f}, "facing away from the camera");
    ExpectNear(label->transform().Up(), {0.0f, 1.0f, 0.0f}, "world up");

    cam->transform().SetPosition({0.0f, 20.0f, -5.0f});
    // The camera is now higher than the label, so the difference (0,-10,10) keeps a downward part
    // and the label tilts.
    w.Tick();
    ExpectNear(label->transform().Forward(), glm::normalize(glm::vec3(0.0f, -10.0f, 10.0f)), "follows the camera");
}

TEST(PlayerLook, TheLabelTurnsWhenWhatCarriesItMovesAndKeepsStillOtherwise) {
    // Labels ride on customers and staff: the label's own transform is never touched.
    fixture::PlayerWorld w;
    engine::GameObject* carrier = w.AddPoint("Carrier", {0.0f, 10.0f, 5.0f});
    engine::GameObject* label = w.scene().CreateObject("Label", &carrier->transform());
    label->AddComponent<PlayerLook>();
    w.Named("PlayerCam")->transform().SetPosition({0.0f, 10.0f, -10.0f});
    w.Tick();
    ExpectNear(label->transform().Forward(), {0.0f, 0.0f, 1.0f}, "facing away from the camera");

    carrier->transform().SetPosition({10.0f, 10.0f, -10.0f});
    // The camera is still at (0,10,-10), so the carrier's new place gives (10,0,0), hence +X.
    w.Tick();
    ExpectNear(label->transform().Forward(), {1.0f, 0.0f, 0.0f}, "turned with its carrier's move");

    // Turned by something else while nothing moved: the next frame faces it back.
    carrier->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    w.Tick();
    ExpectNear(label->transform().Forward(), {1.0f, 0.0f, 0.0f}, "the carrier's turn undone");
    for (int i = 0; i < 3; ++i) w.Tick();
    ExpectNear(label->transform().Forward(), {1.0f, 0.0f, 0.0f}, "still");
}
