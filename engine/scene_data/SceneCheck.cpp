#include "engine/scene_data/SceneCheck.h"

#include <charconv>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene_data/EntryBuilder.h"
#include "engine/scene_data/SceneFieldReader.h"

namespace engine {

namespace {

std::vector<SceneCheck::Check>& Checks() {
    static std::vector<SceneCheck::Check> checks;
    return checks;
}

std::string PathOf(const GameObject& object) {
    return (object.IsTemplate() ? "template:" : "/") + object.transform().Path();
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

// Walks the declared rules of one component, keeping the field path its problems name.
class SceneCheck::RuleWalk final : public FieldCheck {
public:
    RuleWalk(SceneCheck& check, const Component& component) : check_(check), component_(component) {}

    void Problem(std::string_view message) override { check_.Problem(component_, path_, message); }
    void EnterField(std::string_view name) override {
        marks_.push_back(path_.size());
        if (!path_.empty()) path_ += '.';
        path_ += name;
    }
    void EnterIndex(std::size_t index) override {
        marks_.push_back(path_.size());
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, index);
        (void)ec;
        path_ += '[';
        path_.append(buf, end);
        path_ += ']';
    }
    void Leave() override {
        path_.resize(marks_.back());
        marks_.pop_back();
    }

private:
    SceneCheck& check_;
    const Component& component_;
    std::string path_;
    std::vector<std::size_t> marks_;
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
    if (count_ > lines_.size())
        message += "\n" + mainFile_ + ": and " + std::to_string(count_ - lines_.size()) + " more problems";
    return message;
}

void SceneCheck::CheckDeclaredRules() {
    for (const GameObject* object : objects_)
        for (const auto& c : object->Components()) {
            RuleWalk walk(*this, *c);
            engine::CheckDeclaredRules(c->Type(), static_cast<const Object*>(c.get()), walk);
        }
}

void SceneCheck::Problem(const Component& where, std::string_view field, std::string_view message) {
    std::string line = FileOf(&where, TopField(field)) + ": " + PathOf(where.gameObject()) + ": " +
                       EntryBuilder::Segment(where.gameObject(), where);
    if (!field.empty()) line += "." + std::string(field);
    Add(line + ": " + std::string(message));
}

void SceneCheck::Problem(const GameObject& where, std::string_view message) {
    Add(FileOf(&where, {}) + ": " + PathOf(where) + ": " + std::string(message));
}

std::string SceneCheck::FileOf(const Object* owner, std::string_view field) const {
    const std::string* file = reader_ ? reader_->FileOf(owner, field) : nullptr;
    return file ? *file : mainFile_;
}

void SceneCheck::Add(std::string line) {
    ++count_;
    if (lines_.size() < kMaxLines) lines_.push_back(std::move(line));
}

}  // namespace engine
