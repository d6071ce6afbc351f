/*
 * Pins down how a camera turns world points into viewport, screen and ray values and back, which
 * camera counts as the main one, and when cameras render. Tests place cameras in a scene through
 * MakeCamera and compare vectors with ExpectNear. The rendering tests advance frames with
 * Scene::Tick, then read what the RenderSystem logged or handed to its hook. Expected screen
 * positions rest on the default screen of 720 by 1280 unless a test sets another size.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/AssetDb.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// With the default arguments the camera sits at the origin and looks along +Z, so points with
// positive z are in front of it.
Camera* MakeCamera(Scene& scene, const glm::vec3& position = glm::vec3(0.0f), const glm::vec3& euler = glm::vec3(0.0f)) {
    GameObject* o = scene.CreateObject("Camera");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o->AddComponent<Camera>();
}

TEST(CameraTest, ScreenCentreIsStraightAheadOnTheDefaultPortraitScreen) {
    Scene scene;
    Camera* cam = MakeCamera(scene, {1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f});
    EXPECT_EQ(cam->PixelWidth(), 720);
    EXPECT_EQ(cam->PixelHeight(), 1280);
    // Yaw 90 looks along +X.
    ExpectNear(cam->WorldToScreenPoint({11.0f, 2.0f, 3.0f}), {360.0f, 640.0f, 10.0f}, 1e-3f);
    // The z of a screen point is its distance ahead of the camera: from x = 1, a depth of 4 along
    // +X lands at x = 5.
    ExpectNear(cam->ScreenToWorldPoint({360.0f, 640.0f, 4.0f}), {5.0f, 2.0f, 3.0f}, 1e-4f);

    Ray ray = cam->ScreenPointToRay({360.0f, 640.0f, 0.0f});
    ExpectNear(ray.direction, {1.0f, 0.0f, 0.0f}, 1e-5f);
    // The ray starts on the near plane, not at the camera's position, hence the offset along X.
    ExpectNear(ray.origin, {1.0f + cam->nearClipPlane, 2.0f, 3.0f}, 1e-5f);
}

TEST(CameraTest, RightAndUpOfTheCameraAreRightAndUpOnScreen) {
    Scene scene;
    Camera* cam = MakeCamera(scene);
    // Both points lie 10 ahead of the camera, so only their sideways or upward shift can move them
    // off the centre at (360, 640).
    glm::vec3 right = cam->WorldToScreenPoint({1.0f, 0.0f, 10.0f});
    glm::vec3 up = cam->WorldToScreenPoint({0.0f, 1.0f, 10.0f});
    EXPECT_GT(right.x, 360.0f);
    EXPECT_NEAR(right.y, 640.0f, 1e-3f);
    EXPECT_GT(up.y, 640.0f);
    EXPECT_NEAR(up.x, 360.0f, 1e-3f);
    // The top edge of a 60 degree view at depth 10 is tan(30) * 10 up.
    glm::vec3 top = cam->WorldToViewportPoint({0.0f, std::tan(30.0f * math::kDeg2Rad) * 10.0f, 10.0f});
    EXPECT_NEAR(top.y, 1.0f, 1e-5f);
    // Behind the camera the depth is negative, which is how callers tell.
    EXPECT_LT(cam->WorldToScreenPoint({0.0f, 0.0f, -5.0f}).z, 0.0f);
}

TEST(CameraTest, WorldToScreenRoundTripsForEveryKindOfView) {
    struct Case {
        const char* name;
        glm::vec3 position, euler;
        bool orthographic;
        Rect rect;
        bool toTexture;
    };
    const Case cases[] = {
        {"perspective, turned and pitched", {3.0f, 8.0f, -6.0f}, {35.0f, 210.0f, 0.0f}, false, {0, 0, 1, 1}, false},
        {"perspective, rolled", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 30.0f}, false, {0, 0, 1, 1}, false},
        {"orthographic", {-2.0f, 5.0f, 1.0f}, {60.0f, 45.0f, 0.0f}, true, {0, 0, 1, 1}, false},
        {"half viewport", {1.0f, 1.0f, 1.0f}, {10.0f, 20.0f, 0.0f}, false, {0.5f, 0.25f, 0.5f, 0.5f}, false},
        {"render texture", {0.0f, 2.0f, -4.0f}, {15.0f, 0.0f, 0.0f}, false, {0, 0, 1, 1}, true},
    };
    // Some points fall behind some cameras, and the round trip must hold there too. The origin,
    // for example, is behind the half viewport camera, which sits at (1, 1, 1) and looks mostly
    // along +Z.
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {4.0f, -1.0f, 7.0f}, {-3.0f, 6.0f, -2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Camera* cam = MakeCamera(scene, c.position, c.euler);
        cam->orthographic = c.orthographic;
        cam->rect = c.rect;
        // A target texture replaces the screen as the source of the pixel size, so the same
        // conversions are checked against 256 by 128.
        if (c.toTexture) {
            auto* rt = scene.Assets().Create<RenderTexture>("rt");
            rt->width = 256;
            rt->height = 128;
            cam->targetTexture = rt;
            EXPECT_EQ(cam->PixelWidth(), 256);
        }
        for (const glm::vec3& p : points) {
            glm::vec3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
            glm::vec3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p, 1e-3f);
            ExpectNear(cam->ViewportToScreenPoint(v), s, 1e-2f);
            // The renderer's matrices put the point where the conversions do.
            glm::vec4 clip = cam->ProjectionMatrix() * cam->WorldToCameraMatrix() * glm::vec4(p, 1.0f);
            // Dividing by w gives coordinates from -1 to 1 across the view; halving and adding 0.5
            // brings them to the viewport's 0 to 1, where they can be compared with v.
            glm::vec3 ndc = glm::vec3(clip) / clip.w;
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4f);
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4f);
            // A ray through the screen point passes through the world point.
            Ray ray = cam->ScreenPointToRay(s);
            glm::vec3 toPoint = p - ray.origin;
            // Projecting onto the direction gives the signed distance along the ray, which is
            // negative for a point behind the ray's origin. This works only if the direction has
            // unit length.
            float along = glm::dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 1e-2f);
        }
    }
}

TEST(CameraTest, ViewportRectMapsToItsPixelsAndTheScreenSizeIsPerScene) {
    Scene scene;
    GetScreen(scene) = {1000, 500};
    Camera* cam = MakeCamera(scene);
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The right half of a 1000 by 500 screen is a square of 500 pixels starting at x = 500. That
    // makes the aspect 1 and puts the centre of the view at (750, 250).
    EXPECT_EQ(cam->PixelRect(), (Rect{500.0f, 0.0f, 500.0f, 500.0f}));
    EXPECT_FLOAT_EQ(cam->Aspect(), 1.0f);
    ExpectNear(cam->WorldToScreenPoint({0.0f, 0.0f, 3.0f}), {750.0f, 250.0f, 3.0f}, 1e-3f);
    // A rect reaching past the target is clipped to it.
    cam->rect = {0.75f, -0.5f, 1.0f, 1.0f};
    // In x the rect runs from 0.75 to 1.75 and is cut at 1, leaving 0.25 * 1000 = 250 pixels. In y
    // it runs from -0.5 to 0.5 and is cut at 0, leaving 0.5 * 500 = 250.
    EXPECT_EQ(cam->PixelRect(), (Rect{750.0f, 0.0f, 250.0f, 250.0f}));
}

TEST(CameraTest, LayerBitHelpersIgnoreLayersOutsideTheMask) {
    Scene scene;
    Camera* cam = MakeCamera(scene);
    cam->cullingMask = 0;
    cam->SetLayerBit(9);
    cam->SetLayerBit(31);
    // Bit n of the mask stands for layer n, so 31 is the highest layer. The unsigned 1u keeps the
    // shift into the top bit well defined.
    EXPECT_EQ(cam->cullingMask, (1u << 9) | (1u << 31));
    const std::uint32_t before = cam->cullingMask;
    // Shifting a 32-bit value by a negative count, or by 32 or more, is undefined in C++, so such
    // layers have to be turned away before any shift is made.
    for (int bad : {-1, 32, -32}) {
        SCOPED_TRACE(bad);
        cam->SetLayerBit(bad);
        cam->ClearLayerBit(bad);
        cam->SetLayerVisible(bad, true);
        EXPECT_EQ(cam->cullingMask, before);
        EXPECT_FALSE(cam->DrawsLayer(bad));
    }
    // An unknown layer name is -1; editing by it leaves every floor as it was.
    cam->cullingMask = 0xFFFFFFFFu;
    cam->ClearLayerBit(scene.NameToLayer("NoSuchFloor"));
    EXPECT_EQ(cam->cullingMask, 0xFFFFFFFFu);
    cam->ClearLayerBit(9);
    EXPECT_FALSE(cam->DrawsLayer(9));
    EXPECT_TRUE(cam->DrawsLayer(8));
    cam->SetLayerVisible(9, true);
    EXPECT_EQ(cam->cullingMask, 0xFFFFFFFFu);
}

TEST(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera* other = MakeCamera(scene);
    Camera* first = MakeCamera(scene);
    Camera* second = MakeCamera(scene);
    first->gameObject().tag = "MainCamera";
    second->gameObject().tag = "MainCamera";
    // Of two tagged cameras the one created earlier wins, and the untagged one created before both
    // is passed over.
    EXPECT_EQ(Camera::Main(scene), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    // Made active again first, so that the null result after Destroy can't be put down to an
    // inactive object.
    second->gameObject().SetActive(true);
    scene.Destroy(&second->gameObject());
    EXPECT_EQ(Camera::Main(scene), nullptr);  // at once, not only after the destroy step
    scene.Tick(1.0f / 64);
    EXPECT_EQ(Camera::Main(scene), nullptr);
    (void)other;
}

TEST(CameraTest, EnabledCamerasRenderEachFrameAndRenderRecordsOnDemand) {
    Scene scene;
    auto* rt = scene.Assets().Create<RenderTexture>("preview");
    Camera* screenCam = MakeCamera(scene);
    screenCam->depth = -1.0f;
    Camera* preview = MakeCamera(scene);
    preview->targetTexture = rt;
    preview->depth = 5.0f;
    Camera* off = MakeCamera(scene);
    off->SetEnabled(false);
    // This camera shares its texture with preview, so the texture's version counts the renders of
    // both: 1 after the first frame, 2 after the request, 3 after the second frame.
    off->targetTexture = rt;

    scene.Tick(1.0f / 64);
    // Bound by reference, so the later checks also see the records added after this point.
    const RenderLog& log = scene.System<RenderSystem>().renderLog;
    ASSERT_EQ(log.Records().size(), 2u);
    // Texture targets first, whatever their depth.
    EXPECT_EQ(log.Records()[0].camera, preview);
    EXPECT_EQ(log.Records()[0].target, rt);
    EXPECT_EQ(log.Records()[1].camera, screenCam);
    EXPECT_EQ(log.Records()[1].target, nullptr);
    EXPECT_EQ(rt->Version(), 1u);

    // A switched-off camera renders when asked, at once, and stays off.
    off->Render();
    EXPECT_EQ(rt->Version(), 2u);
    EXPECT_EQ(log.Records().back().camera, off);
    EXPECT_TRUE(log.Records().back().onDemand);
    // The request came between the first and the second Tick, so it is booked under frame 1.
    EXPECT_EQ(log.Records().back().frame, 1);
    EXPECT_FALSE(off->Enabled());

    scene.Tick(1.0f / 64);
    EXPECT_EQ(log.CountFor(off), 1);
    EXPECT_EQ(log.CountFor(preview), 2);
    // The two are preview and screenCam; the record of the switched-off camera belongs to frame 1.
    EXPECT_EQ(log.CountInFrame(2), 2);
    EXPECT_EQ(rt->LastRenderFrame(), 2);

    // A destroyed camera neither renders by itself nor on request.
    scene.Destroy(&preview->gameObject());
    preview->Render();
    scene.Tick(1.0f / 64);
    // Only screenCam is left to render, and the texture keeps version 3 because the request to the
    // destroyed camera did nothing.
    EXPECT_EQ(log.CountInFrame(3), 1);
    EXPECT_EQ(rt->Version(), 3u);
}

// Notes, in call order, the object name of each camera it is told to draw together with the kind
// of target, so one list comparison checks order, number and target. A null target means the
// screen.
class CountingHook : public RenderHook {
public:
    void RenderCamera(Camera& camera, RenderTexture* target) override {
        names.push_back(camera.gameObject().name + (target ? ":rt" : ":screen"));
    }
    void EndFrame(Scene&) override { ++frames; }
    std::vector<std::string> names;
    int frames = 0;
};

TEST(CameraTest, TheHookDrawsWhatTheLogRecords) {
    Scene scene;
    auto hook = std::make_shared<CountingHook>();
    scene.System<RenderSystem>().SetHook(hook);
    MakeCamera(scene)->gameObject().name = "World";
    scene.Tick(1.0f / 64);
    scene.Tick(1.0f / 64);
    EXPECT_EQ(hook->names, (std::vector<std::string>{"World:screen", "World:screen"}));
    EXPECT_EQ(hook->frames, 2);
}

TEST(CameraTest, RenderLogStaysBoundedOverALongRun) {
    // The limit of 8 applies to the records kept, not to TotalCount, which goes on to 100.
    // Trimming has to drop old records, since the newest, frame 99, must still be found.
    RenderLog log(8);
    for (int i = 0; i < 100; ++i) log.Add({i, {}, nullptr, false});
    EXPECT_LE(log.Records().size(), 8u);
    EXPECT_EQ(log.TotalCount(), 100u);
    EXPECT_EQ(log.Records().back().frame, 99);
    EXPECT_EQ(log.CountInFrame(99), 1);
}

}  // namespace
