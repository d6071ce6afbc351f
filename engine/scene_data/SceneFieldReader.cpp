/*
 * Turns the text of references in scene data into pointers, and words the message of a load that
 * fails. While fields are read, the Enter and Leave calls keep a dotted path, and the origin and
 * object setters keep the rest of the position. AddPending copies that position into a queue,
 * because the target may not exist yet. ResolvePending later takes the queue through Resolve,
 * FindObject and PickComponent and hands the result to the stored callback. Asset names are looked
 * up at once instead, so assets must be added before a field that names them is read.
 */
#include "engine/scene_data/SceneFieldReader.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/AssetDb.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

constexpr std::string_view kTemplatePrefix = "template:";

// Splits "name/rest" at the first '/'.
std::string_view NextSegment(std::string_view& rest) {
    // For "Root/Child/Leaf" this returns "Root" and leaves "Child/Leaf" in rest. With no slash
    // left, substr takes the whole text and rest becomes empty, which is what ends the caller's
    // loop.
    auto slash = rest.find('/');
    std::string_view seg = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return seg;
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// "Name" or "Name[3]".
bool ParseIndexed(std::string_view selector, std::string_view& name, std::size_t& index) {
    index = 0;
    auto open = selector.find('[');
    name = selector.substr(0, open);
    if (open == std::string_view::npos) return !name.empty();
    if (selector.back() != ']' || name.empty()) return false;
    // "Seat[2]" has size 7 and open 4, so one character, "2", is cut out.
    std::string_view digits = selector.substr(open + 1, selector.size() - open - 2);
    if (digits.empty()) return false;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // A number too large for size_t shows up in ec, and trailing characters, as in "[2x]", leave
    // end short of the last character; both refuse the selector.
    return ec == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

SceneFieldReader::SceneFieldReader(Scene& scene) : scene_(scene) {}

std::string SceneFieldReader::ObjectPath(const GameObject& object) { return "/" + object.transform().Path(); }

void SceneFieldReader::SetObject(const GameObject* object) {
    object_ = object;
    hasPendingChild_ = false;
    label_.clear();
}

void SceneFieldReader::SetPendingObject(const GameObject* parent, std::string_view childName) {
    object_ = parent;
    pendingChild_.assign(childName);
    hasPendingChild_ = true;
    label_.clear();
}

void SceneFieldReader::SetLabel(std::string label) {
    object_ = nullptr;
    hasPendingChild_ = false;
    label_ = std::move(label);
}

std::string SceneFieldReader::Where() const {
    // The pending child is tested first because object_ then holds the parent, not the object
    // being read. Without a parent the result is just "/childName".
    if (hasPendingChild_) return (object_ ? ObjectPath(*object_) : std::string()) + "/" + pendingChild_;
    if (object_) return ObjectPath(*object_);
    return label_;
}

void SceneFieldReader::BeginOwner(Object* owner, std::string_view segment, bool replacing) {
    // The segment is entered before owner_ is set, so EnterField does not record the class name as
    // a field. The depth is taken after it, so names entered at exactly that depth are the owner's
    // own fields.
    EnterField(segment);
    // An override adds no entry here, so FileOf still names the file that made the owner for
    // fields the override leaves alone.
    if (!replacing) origins_.push_back({owner, {}, origin_.file});
    owner_ = owner;
    ownerDepth_ = marks_.size();
    replacing_ = replacing;
}

void SceneFieldReader::EndOwner() {
    owner_ = nullptr;
    replacing_ = false;
    Leave();
}

void SceneFieldReader::Fail(const std::string* file, std::string where, std::string_view fieldPath,
                            std::string_view message) {
    if (failed_) return;  // the first error is the one worth reading
    failed_ = true;
    message_.clear();
    // Joins the non-empty parts with ": ", for example "a.json: /Root: Seat.icon: unknown asset
    // 'coin'". A missing file or an empty label leaves no stray separator.
    auto add = [this](std::string_view part) {
        if (part.empty()) return;
        if (!message_.empty()) message_ += ": ";
        message_ += part;
    };
    add(file ? std::string_view(*file) : std::string_view());
    add(where);
    add(fieldPath);
    add(message);
}

void SceneFieldReader::Error(std::string_view message) { Fail(origin_.file, Where(), fieldPath_, message); }

void SceneFieldReader::EnterField(std::string_view name) {
    // Names entered deeper, such as the members of a record inside a field, fail this depth test
    // and stay booked under ownerField_, the top-level field they belong to.
    if (owner_ && marks_.size() == ownerDepth_) {
        // An override replaces the whole value; references the earlier value left
        // waiting point into memory the new read may free (a resized list).
        if (replacing_)
            for (auto& p : pending_)
                if (p.owner == owner_ && p.ownerField == name) p.dropped = true;
        ownerField_.assign(name);
        origins_.push_back({owner_, name, origin_.file});
    }
    // The length before the segment is saved so that Leave can cut back to it. With "Seat.rows" (9
    // characters), EnterIndex(2) saves 9 and makes "Seat.rows[2]"; Leave returns to 9. An Enter
    // without its Leave would shift the path and the owner depth of what follows.
    marks_.push_back(fieldPath_.size());
    if (!fieldPath_.empty()) fieldPath_ += '.';
    fieldPath_ += name;
}

void SceneFieldReader::EnterIndex(std::size_t index) {
    marks_.push_back(fieldPath_.size());
    // 24 characters hold the 20 digits of the largest 64-bit value, so to_chars cannot run out of
    // room.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, index);
    (void)ec;
    fieldPath_ += '[';
    fieldPath_.append(buf, end);
    fieldPath_ += ']';
}

void SceneFieldReader::Leave() {
    if (marks_.empty()) return;
    fieldPath_.resize(marks_.back());
    marks_.pop_back();
}

// ---------------------------------------------------------------- references

void SceneFieldReader::AddPending(const nlohmann::json& value, const TypeInfo* wanted,
                                  std::function<void(GameObject*)> assignObject,
                                  std::function<void(Component*)> assignComponent) {
    // Null needs no lookup, so it is assigned now. Callers pass one of the two callbacks and leave
    // the other empty, hence the tests.
    if (value.is_null()) {
        if (assignObject) assignObject(nullptr);
        if (assignComponent) assignComponent(nullptr);
        return;
    }
    if (!value.is_string()) {
        Error("expected an object path or null");
        return;
    }
    // The whole position is copied, since the reader has moved on to other entries by the time
    // Resolve needs it for a message.
    Pending& p = pending_.emplace_back();
    p.text = value.get_ref<const std::string&>();
    p.wanted = wanted;
    p.assignObject = std::move(assignObject);
    p.assignComponent = std::move(assignComponent);
    p.origin = origin_;
    p.object = object_;
    if (!object_) p.label = label_;
    p.fieldPath = fieldPath_;
    if (owner_) {
        p.owner = owner_;
        p.ownerField = ownerField_;
    }
}

void SceneFieldReader::ResolveObject(const nlohmann::json& value, std::function<void(GameObject*)> assign) {
    AddPending(value, nullptr, std::move(assign), nullptr);
}

void SceneFieldReader::ResolveComponent(const nlohmann::json& value, const TypeInfo& type,
                                        std::function<void(Component*)> assign) {
    AddPending(value, &type, nullptr, std::move(assign));
}

bool SceneFieldReader::ResolvePending() {
    // An error recorded while reading stops the loop before anything is assigned. The queue is
    // cleared on failure too, so no callback is kept for a later call.
    for (const Pending& p : pending_) {
        if (failed_) break;
        if (!p.dropped && !Resolve(p)) break;
    }
    pending_.clear();
    return !failed_;
}

bool SceneFieldReader::Resolve(const Pending& p) {
    std::string error;
    std::string_view text = p.text;
    // "/Shop/Till#Seat[1]" splits into the path "/Shop/Till" and the selector "Seat[1]".
    // FindObject and PickComponent set error whenever they return null, so an empty error below
    // means that object is set, and component too if a class is wanted.
    auto hash = text.find('#');
    std::string_view path = text.substr(0, hash);
    std::string_view selector = hash == std::string_view::npos ? std::string_view() : text.substr(hash + 1);
    GameObject* object = nullptr;
    Component* component = nullptr;
    if (!p.wanted && hash != std::string_view::npos) {
        error = "an object reference takes no '#Component' (" + Quoted(text) + ")";
    } else if (hash != std::string_view::npos && selector.empty()) {
        error = "expected a component class after '#' in " + Quoted(text);
    } else if ((object = FindObject(path, p.origin.root, error)) && p.wanted) {
        component = PickComponent(*object, path, selector, *p.wanted, error);
    }
    if (!error.empty()) {
        // Reports the saved position; Error() would name the place the reader stands at now.
        Fail(p.origin.file, p.object ? ObjectPath(*p.object) : p.label, p.fieldPath, error);
        return false;
    }
    // A template is used as it is when something outside it names it; its own "./" paths
    // do not count.
    if (object->IsTemplate()) {
        // Templates are noted once, by their root, so naming a child marks the whole template. A
        // reference held by an asset has no object and counts as coming from outside.
        const GameObject* top = &object->transform().Root()->gameObject();
        if ((!p.object || &p.object->transform().Root()->gameObject() != top) &&
            std::find(referencedTemplates_.begin(), referencedTemplates_.end(), top) == referencedTemplates_.end())
            referencedTemplates_.push_back(top);
    }
    if (p.wanted) p.assignComponent(component);
    else p.assignObject(object);
    return true;
}

const std::string* SceneFieldReader::FileOf(const Object* owner, std::string_view field) const {
    const std::string* made = nullptr;
    // Goes from newest to oldest, so the latest write of a field wins. If b.json overrides "rows"
    // of an owner made in a.json, "rows" gives b.json and a field never set gives a.json.
    for (auto it = origins_.rbegin(); it != origins_.rend(); ++it) {
        if (it->owner != owner) continue;
        if (!field.empty() && it->field == field) return it->file;
        if (it->field.empty()) made = it->file;
    }
    return made;
}

GameObject* SceneFieldReader::FindObject(std::string_view path, GameObject* root, std::string& error) const {
    GameObject* cur = nullptr;
    std::string_view rest;
    if (path.starts_with(kTemplatePrefix)) {
        rest = path.substr(kTemplatePrefix.size());
        std::string_view name = NextSegment(rest);
        cur = scene_.FindTemplate(name);
        if (!cur) {
            error = "unknown template " + Quoted(name);
            return nullptr;
        }
    } else if (path.starts_with('/')) {
        rest = path.substr(1);
        std::string_view name = NextSegment(rest);
        int matches = 0;
        // Counting goes on after the first match, so two roots of one name are an error instead of
        // a silent pick of the first.
        for (GameObject* r : scene_.Roots())
            if (r->name == name && !matches++) cur = r;
        if (matches > 1) {
            error = "more than one root object named " + Quoted(name) + " (in " + Quoted(path) + ")";
            return nullptr;
        }
    } else if (path == "." || path.starts_with("./")) {
        if (!root) {
            error = "a relative path (" + Quoted(path) + ") needs an enclosing object";
            return nullptr;
        }
        // "." and "./" leave rest empty and mean the root itself. A path that begins with "../" is
        // not accepted; going up is written "./../Sibling".
        cur = root;
        rest = path.size() > 2 ? path.substr(2) : std::string_view();
    } else {
        error = "expected an object path ('/Root/Child', './Child' or 'template:Name'), got " + Quoted(path);
        return nullptr;
    }
    // The loop ends when a child is not found as well as when the path is used up; the test of cur
    // after it tells the two apart. A doubled slash gives an empty name, while a trailing one just
    // leaves rest empty.
    while (cur && !rest.empty()) {
        std::string_view name = NextSegment(rest);
        if (name.empty()) {
            error = "empty name in path " + Quoted(path);
            return nullptr;
        }
        if (name == ".") continue;
        if (name == "..") {
            Transform* up = cur->transform().Parent();
            if (!up) {
                error = "path " + Quoted(path) + " goes above its top object";
                return nullptr;
            }
            cur = &up->gameObject();
            continue;
        }
        GameObject* next = nullptr;
        int matches = 0;
        for (Transform* child : cur->transform().Children())
            if (child->gameObject().name == name && !matches++) next = &child->gameObject();
        if (matches > 1) {
            error = "more than one object named " + Quoted(name) + " under " + Quoted(ObjectPath(*cur)) + " (in " +
                    Quoted(path) + ")";
            return nullptr;
        }
        cur = next;
    }
    if (!cur) error = "no object at " + Quoted(path);
    return cur;
}

Component* SceneFieldReader::PickComponent(GameObject& object, std::string_view path, std::string_view selector,
                                           const TypeInfo& wanted, std::string& error) const {
    const TypeInfo* filter = &wanted;
    std::size_t index = 0;
    if (!selector.empty()) {
        std::string_view className;
        if (!ParseIndexed(selector, className, index)) {
            error = "expected '#Class' or '#Class[n]', got " + Quoted(selector);
            return nullptr;
        }
        // From here the selector's class decides what is counted, so "#Seat[1]" is the second Seat
        // whatever class the field wants.
        filter = TypeRegistry::Instance().Find(className);
        if (!filter) {
            error = "unknown component class " + Quoted(className);
            return nullptr;
        }
    }
    Component* found = nullptr;
    std::size_t seen = 0;
    // The Transform is tested first, apart from the listed components: when it fits the filter it
    // is number 0 and the next match is number 1. The && keeps seen from advancing on a component
    // that does not fit.
    if (Transform::StaticType().IsA(*filter) && seen++ == index) found = &object.transform();
    for (auto& c : object.Components()) {
        if (found) break;
        if (!c->IsDestroyed() && c->Type().IsA(*filter) && seen++ == index) found = c.get();
    }
    if (!found) {
        error = Quoted(path) + " has no " +
                (selector.empty() ? wanted.Name() : "component " + std::string(selector));
        return nullptr;
    }
    // Judges the class of the component found, not of the selector, so a selector naming a base
    // class passes when the component behind it is of the wanted type.
    if (!found->Type().IsA(wanted)) {
        error = Quoted(std::string(path) + "#" + std::string(selector)) + " is a " + found->Type().Name() + ", not a " +
                wanted.Name();
        return nullptr;
    }
    return found;
}

// ---------------------------------------------------------------- assets

bool SceneFieldReader::AddLoadAsset(const std::string& name, Asset* asset) {
    // emplace leaves an existing entry alone, so the first asset of a name stays and false reports
    // the duplicate.
    return loadAssets_.emplace(name, asset).second;
}

Asset* SceneFieldReader::ResolveAsset(const nlohmann::json& value, const TypeInfo& type) {
    if (!value.is_string()) {
        Error("expected an asset name or null");
        return nullptr;
    }
    const std::string& name = value.get_ref<const std::string&>();
    Asset* asset = nullptr;
    // New assets of this load are not in the scene's AssetDb until the load commits, so they are
    // found through this table. Names it lacks may still belong to assets of earlier loads.
    if (auto it = loadAssets_.find(name); it != loadAssets_.end()) asset = it->second;
    else asset = scene_.Assets().Find(name);
    if (!asset) {
        Error("unknown asset " + Quoted(name));
        return nullptr;
    }
    if (!asset->Type().IsA(type)) {
        Error("asset " + Quoted(name) + " is a " + asset->Type().Name() + ", not a " + type.Name());
        return nullptr;
    }
    return asset;
}

}  // namespace engine
