/*
 * Exercises the queue of requested preview renders by reading, frame by frame, which cameras the
 * render log recorded. Requests come straight from a test or from a component's Update, are
 * counted per camera and are served in the order the cameras were first asked for, within a cap
 * per frame. The shared scene helper ticks once before a test begins, so start-up has already put
 * the listed cameras on demand or left them on. Run turns each tick's log into a string such as
 * "AB", and the last tick's log stays behind for counting ordinary frame renders.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/RT_CameraOnDemandRenderer.h"

namespace {

// Runs a test's call in its own Update, as a panel that opens in a frame would.
class RenderRequester : public engine::Component {
    ENGINE_COMPONENT(RenderRequester, engine::Component)
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The callable is swapped out before it runs, so a request fires in one frame only,
        // however many frames the test then ticks.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};
ENGINE_REGISTER_COMPONENT(RenderRequester)

constexpr float kDt = 1.0f / 64;

// Preview cameras A, B and C listed in that order on one renderer.
struct Previews {
    engine::Scene scene;
    // The raw pointers here point into objects the scene owns. An entry of cams must not be used
    // once its object is destroyed and the scene has ticked.
    RT_CameraOnDemandRenderer* rt = nullptr;
    std::vector<engine::Camera*> cams;
    RenderRequester* requester = nullptr;

    explicit Previews(bool disableOnStart = true, int count = 3) {
        rt = scene.CreateObject("RT")->AddComponent<RT_CameraOnDemandRenderer>();
        rt->disableAutoRenderOnStart = disableOnStart;
        for (int i = 0; i < count; ++i) {
            // One-letter names let a frame's renders be joined without separators: "AB" reads as
            // A, then B.
            engine::Camera* cam = Camera(std::string(1, char('A' + i)));
            cams.push_back(cam);
            rt->rtCameras.emplace_back(cam);
        }
        requester = scene.CreateObject("Panel")->AddComponent<RenderRequester>();
        scene.Tick(kDt);  // start-up: the listed cameras go on demand
        Log().Clear();
    }

    engine::Camera* Camera(const std::string& name) {
        return scene.CreateObject(name)->AddComponent<engine::Camera>();
    }
    engine::RenderLog& Log() { return scene.System<engine::RenderSystem>().renderLog; }

    // The cameras rendered on request in each of the next `frames` frames, "-" for none.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            // Cleared before the tick rather than after it, so the last frame's records are still
            // there for FrameRenders.
            Log().Clear();
            scene.Tick(kDt);
            std::string names;
            for (const auto& r : Log().Records())
                if (r.onDemand) names += r.camera ? r.camera->gameObject().name : "?";
            out.push_back(names.empty() ? "-" : names);
        }
        return out;
    }
    // Renders of the frame's own render step (cameras rendering every frame).
    int FrameRenders() const {
        int n = 0;
        for (const auto& r : scene.FindSystem<engine::RenderSystem>()->renderLog.Records())
            if (!r.onDemand) ++n;
        return n;
    }
};

using Frames = std::vector<std::string>;

TEST(RT_CameraOnDemandRenderer, ListedCamerasStopRenderingEveryFrameAtStartUnlessAsked) {
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disableAutoRenderOnStart" : "kept rendering");
        Previews p(disable);
        for (engine::Camera* cam : p.cams) EXPECT_EQ(cam->Enabled(), !disable);
        p.Run(1);
        EXPECT_EQ(p.FrameRenders(), disable ? 0 : 3);
    }
}

TEST(RT_CameraOnDemandRenderer, RenderAllOnceRendersOneCameraPerFrameInListOrderFromTheRequestFrame) {
    Previews p;
    p.requester->onUpdate = [&] { p.rt->RenderAllOnce(); };
    // The request is made during the first tick and is served in that same tick. With one render a
    // frame, three cameras fill three frames and the rest stay idle.
    EXPECT_EQ(p.Run(5), (Frames{"A", "B", "C", "-", "-"}));
    EXPECT_EQ(p.FrameRenders(), 0);
}

TEST(RT_CameraOnDemandRenderer, ACameraOwedSeveralRendersKeepsItsPlace) {
    Previews p;
    p.requester->onUpdate = [&] {
        p.rt->RenderAllOnce();
        p.rt->RenderAllOnce();
    };
    // Each camera is owed two renders, and the one in front is paid off in full before the next
    // has its turn.
    EXPECT_EQ(p.Run(7), (Frames{"A", "A", "B", "B", "C", "C", "-"}));

    // A request for a camera already owed adds to its count without moving it.
    p.rt->RenderOnce(1);
    p.rt->RenderOnce(0);
    p.rt->RenderForFrames(1, 2);
    // B asked first and is owed 1 + 2 = 3, so A waits for the fourth frame although its request
    // came before B's second one.
    EXPECT_EQ(p.Run(4), (Frames{"B", "B", "B", "A"}));
}

TEST(RT_CameraOnDemandRenderer, RequestCountsAndIndexesAtTheirEdges) {
    struct Case {
        const char* name;
        std::function<void(RT_CameraOnDemandRenderer&, engine::Camera& unlisted)> request;
        Frames frames;
    };
    const Case cases[] = {
        {"zero frames count as one", [](auto& rt, auto&) { rt.RenderForFrames(0, 0); }, {"A", "-"}},
        {"negative frames count as one", [](auto& rt, auto&) { rt.RenderForFrames(2, -3); }, {"C", "-"}},
        {"three frames", [](auto& rt, auto&) { rt.RenderForFrames(1, 3); }, {"B", "B", "B", "-"}},
        {"index -1", [](auto& rt, auto&) { rt.RenderOnce(-1); rt.RenderForFrames(-1, 2); }, {"-"}},
        {"index equal to the count", [](auto& rt, auto&) { rt.RenderOnce(3); rt.RenderForFrames(3, 2); }, {"-"}},
        {"a null camera", [](auto& rt, auto&) { rt.RenderOnce(static_cast<engine::Camera*>(nullptr)); }, {"-"}},
        {"a camera that is not listed", [](auto& rt, auto& unlisted) { rt.RenderOnce(&unlisted); }, {"U", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Previews p;
        engine::Camera* unlisted = p.Camera("U");
        c.request(*p.rt, *unlisted);
        // As many frames are run as the case lists, so a trailing "-" shows that no further render
        // follows.
        EXPECT_EQ(p.Run(static_cast<int>(c.frames.size())), c.frames);
    }
}

TEST(RT_CameraOnDemandRenderer, ADestroyedCameraIsDroppedAndTheNextOneRendersInTheSameFrame) {
    Previews p;
    p.rt->RenderAllOnce();
    EXPECT_EQ(p.Run(1), (Frames{"A"}));
    p.scene.Destroy(&p.cams[1]->gameObject());
    // B was next in line. Its entry must not use up a frame's turn, or C would appear one frame
    // late.
    EXPECT_EQ(p.Run(3), (Frames{"C", "-", "-"}));
}

TEST(RT_CameraOnDemandRenderer, ACameraFreedWhileOwedLeavesNothingToTheCameraMadeAfterIt) {
    Previews p;
    p.rt->maxRendersPerFrame = 0;  // nothing is served: every request stays owed
    p.rt->RenderForFrames(0, 3);
    EXPECT_EQ(p.Run(1), (Frames{"-"}));
    EXPECT_EQ(p.rt->Get_PendingFrames(p.cams[0]), 3);

    p.scene.Destroy(&p.cams[0]->gameObject());
    p.Run(1);  // its memory is released; another camera may take its place
    engine::Camera* next = p.Camera("N");
    p.rt->RenderOnce(next);
    // Had the new camera inherited the three renders owed to the freed one, for instance by
    // sharing its address, this would read 4.
    EXPECT_EQ(p.rt->Get_PendingFrames(next), 1);

    p.rt->maxRendersPerFrame = 1;
    EXPECT_EQ(p.Run(3), (Frames{"N", "-", "-"}));
}

TEST(RT_CameraOnDemandRenderer, TheCapBoundsTheRendersOfAFrame) {
    Previews p;
    p.rt->maxRendersPerFrame = 2;
    p.rt->RenderAllOnce();
    // A is now owed two renders, B and C one each: four renders at two a frame take two frames,
    // leaving the third empty.
    p.rt->RenderOnce(0);
    // A camera renders at most once a frame; the one owed two keeps its place for its second.
    EXPECT_EQ(p.Run(3), (Frames{"AB", "AC", "-"}));
}

TEST(RT_CameraOnDemandRenderer, SetAutoRenderTrueCancelsWhatWasOwedAndFalseOnlyDisables) {
    Previews p;
    p.rt->RenderForFrames(0, 3);
    p.rt->RenderOnce(1);
    p.rt->SetAutoRender(0, true);
    EXPECT_TRUE(p.cams[0]->Enabled());
    EXPECT_EQ(p.rt->Get_PendingFrames(p.cams[0]), 0);
    EXPECT_EQ(p.Run(2), (Frames{"B", "-"}));
    EXPECT_EQ(p.FrameRenders(), 1) << "A renders every frame again";

    p.rt->RenderForFrames(2, 2);
    p.rt->SetAutoRender(2, false);
    EXPECT_FALSE(p.cams[2]->Enabled());
    // Disabling a camera leaves its debt alone, unlike enabling it, which drops the debt to 0.
    EXPECT_EQ(p.rt->Get_PendingFrames(p.cams[2]), 2);
    p.rt->SetAutoRender(0, false);
    EXPECT_EQ(p.rt->Get_PendingFrames(p.cams[0]), 0) << "switching off adds no render";
    EXPECT_EQ(p.Run(3), (Frames{"C", "C", "-"}));
    EXPECT_EQ(p.FrameRenders(), 0);
}

TEST(RT_CameraOnDemandRenderer, ACameraRenderingEveryFrameGoesOnDemandAtItsFirstRequest) {
    Previews p(false, 1);
    p.Run(1);
    EXPECT_EQ(p.FrameRenders(), 1);
    p.rt->RenderOnce(0);
    // The camera is switched off by the request itself, before any tick. Otherwise the next frame
    // would render it twice, once on demand and once in the frame's own step.
    EXPECT_FALSE(p.cams[0]->Enabled());
    EXPECT_EQ(p.Run(1), (Frames{"A"}));
    EXPECT_EQ(p.FrameRenders(), 0);
    EXPECT_EQ(p.Run(1), (Frames{"-"}));
}

}  // namespace
