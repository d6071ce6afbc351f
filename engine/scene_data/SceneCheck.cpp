/*
 * Collects the rule problems of a set of scene objects into one text, which is empty when nothing
 * is wrong. Run first walks the declared field rules through RuleWalk and calls the registered
 * checks if that found nothing. Both kinds of finding end in Add, which counts them and keeps a
 * limited number of lines. CheckPlaced gathers the objects already in a scene and runs the same
 * steps on them.
 */
#include "engine/scene_data/SceneCheck.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/EntryBuilder.h"
#include "engine/scene_data/SceneFieldReader.h"

namespace engine {

namespace {

// A function-local static is created on first use, so Register can be called while other source
// files initialise their globals, whatever the order.
std::vector<SceneCheck::Check>& Checks() {
    static std::vector<SceneCheck::Check> checks;
    return checks;
}

// The field a path below a component starts with: "Seats" of "Seats[2].x".
std::string_view TopField(std::string_view path) { return path.substr(0, path.find_first_of(".[")); }

}  // namespace

bool SceneCheck::Register(Check check) {
    Checks().push_back(check);
    return true;
}

SceneCheck::SceneCheck(Scene& scene, std::vector<GameObject*> objects, std::string mainFile,
                       const SceneFieldReader* reader)
    : scene_(scene), objects_(std::move(objects)), mainFile_(std::move(mainFile)), reader_(reader) {}

// Walks the declared rules of the components, keeping the field path their problems
// name. Rules pass far more often than not, so the path is spelt out only for a problem.
class SceneCheck::RuleWalk final : public FieldCheck {
public:
    explicit RuleWalk(SceneCheck& check) : check_(check) {}
    void Start(const Component& component) {
        component_ = &component;
        steps_.clear();
    }

    // A broken rule is named under the file that wrote the value.
    void Problem(std::string_view message) override {
        std::string path;
        for (const Step& s : steps_) {
            // Tests the pointer, not the length: EnterIndex stores a default view, whose data() is
            // null. The steps Seats, 2 and x give "Seats[2].x".
            if (s.name.data()) {
                if (!path.empty()) path += '.';
                path += s.name;
            } else {
                // A 64-bit index has at most 20 digits, so to_chars has room enough.
                char buf[24];
                auto [end, ec] = std::to_chars(buf, buf + sizeof buf, s.index);
                (void)ec;
                path += '[';
                path.append(buf, end);
                path += ']';
            }
        }
        check_.Line(check_.FileOf(component_, TopField(path)), *component_, path, message);
    }
    // The name is kept as a view, so its text must live until the matching Leave.
    void EnterField(std::string_view name) override { steps_.push_back({name, 0}); }
    void EnterIndex(std::size_t index) override { steps_.push_back({{}, index}); }
    void Leave() override { steps_.pop_back(); }

private:
    struct Step {
        std::string_view name;  // null for a list index
        std::size_t index;
    };
    SceneCheck& check_;
    const Component* component_ = nullptr;
    std::vector<Step> steps_;
};

std::string SceneCheck::Run() {
    CheckDeclaredRules();
    // The checks across objects rely on every declared rule.
    if (!HasProblems())
        for (Check check : Checks()) check(*this);
    if (!HasProblems()) return {};
    std::string message;
    for (const std::string& line : lines_) {
        if (!message.empty()) message += '\n';
        message += line;
    }
    // count_ includes problems whose lines were dropped: with 23 found and 20 kept, this would
    // report 3 more.
    if (count_ > lines_.size())
        message += "\n" + mainFile_ + ": and " + std::to_string(count_ - lines_.size()) + " more problems";
    return message;
}

std::string SceneCheck::CheckPlaced(Scene& scene, std::string file) {
    std::vector<GameObject*> objects;
    std::vector<const Transform*> open;
    for (const GameObject* root : scene.Roots()) open.push_back(&root->transform());
    // Uses its own stack instead of recursion, so a deep scene cannot exhaust the call stack.
    // Roots A and B, with A1 and A2 below A, are visited as B, A, A2, A1.
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        objects.push_back(&t->gameObject());
        for (const Transform* child : t->Children()) open.push_back(child);
    }
    return SceneCheck(scene, std::move(objects), std::move(file)).Run();
}

void SceneCheck::CheckDeclaredRules() {
    RuleWalk walk(*this);
    for (const GameObject* object : objects_)
        for (const auto& c : object->Components()) {
            walk.Start(*c);
            // Qualified because the member function of the same name hides the free one.
            engine::CheckDeclaredRules(c->Type(), static_cast<const Object*>(c.get()), walk);
        }
}

// Names the main file without asking the reader who wrote the field, unlike RuleWalk.
void SceneCheck::Problem(const Component& where, std::string_view field, std::string_view message) {
    Line(mainFile_, where, field, message);
}

void SceneCheck::Problem(const GameObject& where, std::string_view message) {
    Add(mainFile_ + ": " + ScenePath(where) + ": " + std::string(message));
}

void SceneCheck::Line(const std::string& file, const Component& where, std::string_view field, std::string_view message) {
    std::string line = file + ": " + ScenePath(where.gameObject()) + ": " + EntryBuilder::Segment(where.gameObject(), where);
    if (!field.empty()) line += "." + std::string(field);
    Add(line + ": " + std::string(message));
}

// Falls back to the main file when there is no reader or it has no file for this field.
std::string SceneCheck::FileOf(const Object* owner, std::string_view field) const {
    const std::string* file = reader_ ? reader_->FileOf(owner, field) : nullptr;
    return file ? *file : mainFile_;
}

void SceneCheck::Add(std::string line) {
    ++count_;
    if (lines_.size() < kMaxLines) lines_.push_back(std::move(line));
}

}  // namespace engine
