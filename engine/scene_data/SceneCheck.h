#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Object;
class GameObject;
class Component;
class SceneFieldReader;

// The loader's check step, run once every reference of a load is resolved and before
// any component of it is created: first the rules each class declares on its fields
// (FieldDecl), then the checks across objects that a layer above the engine registers.
// Any problem refuses the whole load, so nothing of a refused scene ever runs.
class SceneCheck {
public:
    // A check across objects. It may take every declared rule of the load as holding.
    using Check = void (*)(SceneCheck& check);
    // Returns true, to initialise a static in the registering .cpp.
    static bool Register(Check check);

    // Checks the components of `objects`. Problems name the file `reader` saw write the
    // value, else `mainFile`.
    SceneCheck(Scene& scene, std::vector<GameObject*> objects, std::string mainFile,
               const SceneFieldReader* reader = nullptr);

    // Empty when the objects pass; else the message of a refused load, one line per
    // problem ("file: /Object/Path: Class.field[2]: what is wrong"), at most kMaxLines.
    std::string Run();
    // The same check of every object placed in a scene that is already built (by hand,
    // or loaded long ago), problems named under `file`.
    static std::string CheckPlaced(Scene& scene, std::string file);

    Scene& GetScene() const { return scene_; }
    // What is checked: the objects of the load, hidden ones and the referenced templates
    // included. Objects of earlier loads, or made by hand, held to no rule, are not in it.
    const std::vector<GameObject*>& Objects() const { return objects_; }
    // A problem across objects, named under the scene file: it lies in how the scene puts
    // its parts together. `field` is the field's path below the component ("Seats[2]");
    // the line names the component by its class ("Table", or "Table[1]" for the second
    // on its object).
    void Problem(const Component& where, std::string_view field, std::string_view message);
    void Problem(const GameObject& where, std::string_view message);
    bool HasProblems() const { return !lines_.empty(); }

    static constexpr std::size_t kMaxLines = 20;

private:
    class RuleWalk;
    void CheckDeclaredRules();
    void Line(const std::string& file, const Component& where, std::string_view field, std::string_view message);
    std::string FileOf(const Object* owner, std::string_view field) const;
    void Add(std::string line);

    Scene& scene_;
    std::vector<GameObject*> objects_;
    std::string mainFile_;
    const SceneFieldReader* reader_;
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};

}  // namespace engine
