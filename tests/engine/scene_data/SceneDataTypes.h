/*
 * Declares small asset and component classes whose fields cover the value kinds a scene file can
 * carry, and two helpers that reach loaded objects and fixture files. Each class ties its JSON
 * keys to its members in a static Declare, so a test can load text and then read plain members.
 * The expected error messages quote these class and field names, so renaming one also changes
 * fixtures and expected texts.
 */
#pragma once
// Component and asset classes the scene-data tests name in their fixture files.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"

namespace scene_data_test {

// Numbered 0 to 2 without gaps. SdEverything::Declare bounds the field by the first and last name,
// so a value added after Rush needs that range widened.
enum class SdMood { Calm, Busy, Rush };

// Refers to nothing else, so it serves as the target of SdClip::sprite and as the wrong class
// where a SdClip is wanted.
class SdSprite : public engine::Asset {
    ENGINE_ASSET(SdSprite, engine::Asset)
public:
    int size = 0;
    static void Declare(engine::FieldList<SdSprite>& f) { f.Field("size", &SdSprite::size); }
};

class SdClip : public engine::Asset {
    ENGINE_ASSET(SdClip, engine::Asset)
public:
    float volume = 1.0f;
    // A plain pointer to a shared asset: SdClip neither creates nor deletes it, and tests compare
    // it with what the scene's asset store returns.
    SdSprite* sprite = nullptr;
    static void Declare(engine::FieldList<SdClip>& f) { f.Field("volume", &SdClip::volume).Field("sprite", &SdClip::sprite); }
};

class SdProbe : public engine::Component {
    ENGINE_COMPONENT(SdProbe, engine::Component)
public:
    int value = 0;
    engine::Ref<engine::GameObject> link;
    engine::Ref<SdProbe> peer;
    std::vector<engine::Ref<SdProbe>> list;
    int awakeCount = 0;  // runtime only

    // awakeCount is not listed, so it has no key in a file and changes only through Awake.
    static void Declare(engine::FieldList<SdProbe>& f) {
        f.Field("value", &SdProbe::value).Field("link", &SdProbe::link).Field("peer", &SdProbe::peer).Field("list", &SdProbe::list);
    }
    // Counts rather than sets a flag, so a second Awake on the same component shows up as 2.
    void Awake() override { ++awakeCount; }
};

// A plain record, neither asset nor component: it is not registered and is filled only as part of
// SdEverything.
struct SdSlot {
    glm::vec3 position{0.0f};
    engine::Ref<engine::GameObject> marker;
    static void Declare(engine::FieldList<SdSlot>& f) { f.Field("position", &SdSlot::position).Field("marker", &SdSlot::marker); }
};

// One field of every kind the scene data can fill.
class SdEverything : public engine::Component {
    ENGINE_COMPONENT(SdEverything, engine::Component)
public:
    bool flag = false;
    int count = 0;
    // Holds 0..255, so 300 has to be refused; narrowed silently it would become 44.
    std::uint8_t small = 0;
    SdMood mood = SdMood::Calm;
    float speed = 1.0f;
    double precise = 0.0;
    std::string label = "default";
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    // glm takes w first here, so this is the identity rotation.
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color tint;
    engine::Color tint2;
    engine::Ref<engine::GameObject> target;
    engine::Ref<SdProbe> probe;
    SdClip* clip = nullptr;
    std::vector<int> numbers;
    std::array<float, 2> pair{};
    SdSlot slot;
    std::vector<SdSlot> slots;
    std::vector<engine::Ref<SdProbe>> probes;
    int untouched = 42;  // declared, never written by the fixture: keeps the code default

    static void Declare(engine::FieldList<SdEverything>& f) {
        f.Field("flag", &SdEverything::flag)
            .Field("count", &SdEverything::count)
            .Field("small", &SdEverything::small)
            .Field("mood", &SdEverything::mood).Range(SdMood::Calm, SdMood::Rush)
            .Field("speed", &SdEverything::speed)
            .Field("precise", &SdEverything::precise)
            .Field("label", &SdEverything::label)
            .Field("v2", &SdEverything::v2)
            .Field("v3", &SdEverything::v3)
            .Field("v4", &SdEverything::v4)
            .Field("turn", &SdEverything::turn)
            .Field("tint", &SdEverything::tint)
            .Field("tint2", &SdEverything::tint2)
            .Field("target", &SdEverything::target)
            .Field("probe", &SdEverything::probe)
            .Field("clip", &SdEverything::clip)
            .Field("numbers", &SdEverything::numbers)
            .Field("pair", &SdEverything::pair)
            .Field("slot", &SdEverything::slot)
            .Field("slots", &SdEverything::slots)
            .Field("probes", &SdEverything::probes)
            .Field("untouched", &SdEverything::untouched);
    }
};

// Object at a '/'-path from a root, hidden ones included ("/Restaurant/Storage/Box").
inline engine::GameObject* At(const engine::Scene& scene, std::string_view path) {
    // "/Restaurant/Storage/Box" loses its first slash, the next one is found at 10, root is
    // "Restaurant" and Find gets "Storage/Box".
    if (path.starts_with('/')) path.remove_prefix(1);
    auto slash = path.find('/');
    // Without a second slash the position is npos, and substr then gives the whole path as the
    // root name.
    std::string_view root = path.substr(0, slash);
    for (engine::GameObject* r : scene.Roots()) {
        if (r->name != root) continue;
        if (slash == std::string_view::npos) return r;
        engine::Transform* t = r->transform().Find(path.substr(slash + 1));
        // The first root with a matching name decides: if the rest is not under it, later roots of
        // the same name are not tried.
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

// Adds the separators itself, so the relative path starts without a slash.
inline std::string DataPath(std::string_view relative) {
    return std::string(BURGER_TEST_DATA_DIR) + "/scene_data/" + std::string(relative);
}

}  // namespace scene_data_test
