/*
 * Turns JSON object entries into scene objects, expanding template instances and applying the
 * changes their entries ask for. BuildTemplate and BuildRoot reset the walk state and enter Build.
 * An instance pushes a Frame, then builds the template's entry through Build again or clones a
 * template from an earlier load. Frames, the list of templates being expanded and the joined name
 * path are shared by the whole recursion, so pushes and pops must balance. An object takes its own
 * values first, then those of the frames from inner to outer, then its children. Errors go to the
 * reader, and its Failed state unwinds the build with null.
 */
#include "engine/scene_data/EntryBuilder.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Depths 0 to 255 are accepted. An instance whose template root is itself an instance stays at the
// same depth, so this limit does not stop template loops; expanding_ does.
constexpr std::size_t kMaxDepth = 256;

constexpr std::string_view kPlainKeys[] = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {
    "instance", "overrides", "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
constexpr std::string_view kOverrideKeys[] = {
    "tag", "layer", "active", "position", "rotation", "scale", "components"};

// Null means the key is absent; a JSON null value still gives a pointer. Frames keep such pointers
// into the document, so it must stay unchanged until the build ends.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// For messages about an entry whose object does not exist yet.
std::string_view EntryName(const Json& entry) {
    if (entry.is_object()) {
        if (const Json* n = Member(entry, "name"); n && n->is_string()) return n->get_ref<const std::string&>();
        if (const Json* t = Member(entry, "instance"); t && t->is_string()) return t->get_ref<const std::string&>();
    }
    return "?";
}

// Override keys are paths below the instance root; "", "." and "./x" are accepted too.
std::string NormalizeOverridePath(std::string_view key) {
    // "." and "./" give "", and "./Desk/Lamp/" gives "Desk/Lamp". The result must have the form
    // PathBelow returns, because ApplyFrames compares the two as plain text.
    if (key == ".") return {};
    if (key.starts_with("./")) key.remove_prefix(2);
    while (key.ends_with('/')) key.remove_suffix(1);
    return std::string(key);
}

// Splits "Cashier[1]" into "Cashier" and 1; a bare "Cashier" means index 0. className is a view
// into key.
bool ParseComponentKey(std::string_view key, std::string_view& className, std::size_t& index) {
    index = 0;
    auto open = key.find('[');
    className = key.substr(0, open);
    if (open == std::string_view::npos) return !className.empty();
    if (className.empty() || key.back() != ']') return false;
    // For "Cashier[1]" open is 7 and the size is 10, so one character is taken from position 8.
    // The ']' tested above comes after open, so the subtraction cannot wrap. "[]", "[1x]", "[-1]"
    // and numbers too large for size_t fail below.
    std::string_view digits = key.substr(open + 1, key.size() - open - 2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return !digits.empty() && ec == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

EntryBuilder::EntryBuilder(Scene& scene, SceneFieldReader& reader,
                           const std::unordered_map<std::string, TemplateDef>& templates)
    : scene_(scene), reader_(reader), templates_(templates) {}

GameObject* EntryBuilder::BuildTemplate(const TemplateDef& def) {
    frames_.clear();
    path_.clear();
    nameStarts_.clear();
    // Seeded with the template itself, so an instance of it further down counts as a loop. Loops
    // are found by address, so def must be the element held in templates_, not a copy.
    expanding_.assign({&def});
    GameObject* root = Build(*def.entry, nullptr, true, DataOrigin{def.file, nullptr});
    expanding_.clear();
    return root;
}

// The origin carries the address of file, so the string must outlive the build.
GameObject* EntryBuilder::BuildRoot(const Json& entry, const std::string& file) {
    frames_.clear();
    path_.clear();
    nameStarts_.clear();
    expanding_.clear();
    return Build(entry, nullptr, false, DataOrigin{&file, nullptr});
}

// Returns null once an error is reported. templateRoot stays true along a chain of instances that
// leads to a template's root, and turns false for children.
GameObject* EntryBuilder::Build(const Json& entry, Transform* parent, bool templateRoot, DataOrigin origin) {
    reader_.SetOrigin(origin);
    reader_.SetPendingObject(parent ? &parent->gameObject() : nullptr, EntryName(entry));
    if (!entry.is_object()) {
        reader_.Error("expected an object entry {\"name\": ...}");
        return nullptr;
    }
    // Building recurses per level; a file nested absurdly deep must not exhaust the stack.
    if (Depth() >= kMaxDepth) {
        reader_.Error("objects nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return nullptr;
    }
    if (Member(entry, "instance")) return BuildInstance(entry, parent, templateRoot, origin);
    return BuildPlain(entry, parent, templateRoot, origin);
}

// Records the entry in a Frame and builds the template's content beneath it; BuildPlain or
// BuildClone then takes the name, properties, components and children of this entry from the
// frame.
GameObject* EntryBuilder::BuildInstance(const Json& entry, Transform* parent, bool templateRoot,
                                        const DataOrigin& origin) {
    if (!CheckKeys(entry, kInstanceKeys, "an instance entry")) return nullptr;
    const Json& instance = *Member(entry, "instance");
    reader_.EnterField("instance");
    if (!instance.is_string()) {
        reader_.Error("expected a template name");
        reader_.Leave();
        return nullptr;
    }
    const std::string& name = instance.get_ref<const std::string&>();
    auto def = templates_.find(name);
    // A template of this load hides one of the same name that the scene already has.
    GameObject* original = def == templates_.end() ? scene_.FindTemplate(name) : nullptr;
    if (def == templates_.end() && !original) reader_.Error("unknown template '" + name + "'");
    if (def != templates_.end()) {
        // If expanding_ holds A and B and this entry names A, the message shows "A -> B -> A".
        // Without the test, a template whose root is an instance of itself would recurse without
        // end, as no level is added.
        auto loop = std::find(expanding_.begin(), expanding_.end(), &def->second);
        if (loop != expanding_.end()) {
            std::string chain;
            for (auto it = loop; it != expanding_.end(); ++it) chain += (*it)->name + " -> ";
            reader_.Error("template '" + name + "' contains itself (" + chain + name + ")");
        }
    }
    reader_.Leave();
    if (reader_.Failed()) return nullptr;

    Frame frame;
    frame.site = &entry;
    frame.origin = DataOrigin{origin.file, nullptr};  // the root is the instance, once it exists
    frame.depth = Depth();
    frame.templateName = name;
    if (!ParseOverrides(entry, frame)) return nullptr;
    // Pushed before the build because the objects made below look up their overrides here, and
    // fill in the frame's origin root and hit counts.
    frames_.push_back(std::move(frame));

    GameObject* made = nullptr;
    if (original) {
        made = BuildClone(*original, parent, templateRoot);
    } else {
        expanding_.push_back(&def->second);
        made = Build(*def->second.entry, parent, templateRoot, DataOrigin{def->second.file, nullptr});
        expanding_.pop_back();
    }
    if (made && !reader_.Failed()) {
        const Frame& f = frames_.back();
        // The whole instance is built by now, so a count of zero proves that the path matches
        // nothing. The first such path is reported and ends the loop.
        for (const OverrideTarget& t : f.overrides) {
            if (t.hits > 0) continue;
            reader_.SetOrigin(f.origin);
            reader_.SetObject(made);
            reader_.EnterField("overrides");
            reader_.EnterField(t.path.empty() ? "." : t.path);
            reader_.Error("no object at this path in template '" + f.templateName + "'");
            reader_.Leave();
            reader_.Leave();
            break;
        }
    }
    frames_.pop_back();
    return reader_.Failed() ? nullptr : made;
}

GameObject* EntryBuilder::BuildPlain(const Json& entry, Transform* parent, bool templateRoot, DataOrigin origin) {
    if (!CheckKeys(entry, kPlainKeys, "an object entry")) return nullptr;
    const Json* nameValue = Member(entry, "name");
    if (!nameValue || !nameValue->is_string()) {
        reader_.Error(nameValue ? "name: expected a string" : "an object entry needs a \"name\"");
        return nullptr;
    }
    const std::size_t depth = Depth();
    const std::string* name = &nameValue->get_ref<const std::string&>();
    // The outermost instance entry rooted here names the object.
    for (const Frame& f : frames_) {
        // Several frames share a depth when a template's root is itself an instance. frames_ runs
        // from the outermost inwards, so "Red lamp" on a scene entry wins over "Lamp" in the
        // template.
        if (f.depth != depth) continue;
        if (const Json* n = Member(*f.site, "name")) {
            if (!n->is_string()) {
                reader_.SetOrigin(f.origin);
                reader_.Error("name: expected a string");
                return nullptr;
            }
            name = &n->get_ref<const std::string&>();
            break;
        }
    }

    GameObject* object = templateRoot && !parent ? scene_.CreateTemplate(*name) : scene_.CreateObject(*name, parent);
    // The top entry of a file or template becomes its own root; a child is handed an origin whose
    // root is already set, and keeps it.
    if (!origin.root) origin.root = object;
    for (Frame& f : frames_)
        if (f.depth == depth && !f.origin.root) f.origin.root = object;
    PushName(object->name);

    reader_.SetOrigin(origin);
    reader_.SetObject(object);
    reader_.NoteOrigin(*object);
    ReadProperties(*object, entry);
    if (const Json* components = Member(entry, "components"); components && !reader_.Failed())
        AddComponents(*object, *components);
    // Comes after the entry's own components, because overrides look up components that exist, and
    // after PushName, because matching relies on Depth() and path_.
    if (!reader_.Failed()) ApplyFrames(*object);
    if (const Json* children = Member(entry, "children"); children && !reader_.Failed())
        BuildChildren(*object, *children, origin);
    // Inner frames come first: template children A and B and an instance entry's C end up as A, B,
    // C. The frames are still on the stack, so their overrides can reach these children too.
    for (std::size_t i = frames_.size(); i-- > 0 && !reader_.Failed();)
        if (frames_[i].depth == depth)
            if (const Json* children = Member(*frames_[i].site, "children"))
                BuildChildren(*object, *children, frames_[i].origin);
    PopName();
    return reader_.Failed() ? nullptr : object;
}

GameObject* EntryBuilder::BuildClone(GameObject& original, Transform* parent, bool templateRoot) {
    if (templateRoot && !parent) {
        reader_.Error("a template cannot be an instance of '" + original.name + "', a template of an earlier load");
        return nullptr;
    }
    const std::size_t depth = Depth();
    GameObject* clone = scene_.Instantiate(original, parent);
    if (!clone) {
        reader_.Error("cannot instantiate template '" + original.name + "'");
        return nullptr;
    }
    bool named = false;
    // Goes on after a name is found, because the remaining frames still need their root. The name
    // must be final before VisitClone pushes it onto the path.
    for (Frame& f : frames_) {
        if (f.depth != depth) continue;
        f.origin.root = clone;
        const Json* n = Member(*f.site, "name");
        if (!n || named) continue;
        if (!n->is_string()) {
            reader_.SetOrigin(f.origin);
            reader_.Error("name: expected a string");
            return nullptr;
        }
        clone->name = n->get_ref<const std::string&>();  // the outermost entry names it
        named = true;
    }
    VisitClone(*clone);
    return reader_.Failed() ? nullptr : clone;
}

// Follows the order of BuildPlain, so that override paths match in a clone as they do in a fresh
// build: the object, the template's children, then children added by instance entries.
void EntryBuilder::VisitClone(GameObject& object) {
    const std::size_t depth = Depth();
    PushName(object.name);
    reader_.SetObject(&object);
    reader_.NoteOrigin(object);
    for (const auto& c : object.Components()) reader_.NoteOrigin(*c);
    ApplyFrames(object);
    // Copied: the instance's own children come after the template's.
    const auto& list = object.transform().Children();
    std::vector<Transform*> children(list.begin(), list.end());
    for (Transform* child : children) {
        if (reader_.Failed()) break;
        VisitClone(child->gameObject());
    }
    // This matches at the clone's root alone; further down, the active frames have a smaller
    // depth.
    for (std::size_t i = frames_.size(); i-- > 0 && !reader_.Failed();)
        if (frames_[i].depth == depth)
            if (const Json* list = Member(*frames_[i].site, "children")) BuildChildren(object, *list, frames_[i].origin);
    PopName();
}

void EntryBuilder::BuildChildren(GameObject& parent, const Json& list, const DataOrigin& origin) {
    // Set again because the objects built before have moved the reader on to their own origin and
    // object.
    reader_.SetOrigin(origin);
    reader_.SetObject(&parent);
    if (!list.is_array()) {
        reader_.EnterField("children");
        reader_.Error("expected a list of object entries");
        reader_.Leave();
        return;
    }
    for (const Json& child : list) {
        Build(child, &parent.transform(), false, origin);
        if (reader_.Failed()) return;
    }
}

// Expects an object. The first key outside the list is an error, so a misspelt "postion" fails the
// load instead of being passed over.
bool EntryBuilder::CheckKeys(const Json& entry, std::span<const std::string_view> allowed, std::string_view what) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        reader_.EnterField(it.key());
        reader_.Error("unknown key of " + std::string(what));
        reader_.Leave();
        return false;
    }
    return true;
}

// Checks the shape alone; the values are read when ApplyFrames meets the target object.
bool EntryBuilder::ParseOverrides(const Json& site, Frame& frame) {
    const Json* overrides = Member(site, "overrides");
    if (!overrides) return true;
    reader_.EnterField("overrides");
    if (!overrides->is_object()) reader_.Error("expected {\"Child/Path\": {properties, \"components\": {...}}}");
    for (auto it = overrides->begin(); it != overrides->end() && !reader_.Failed(); ++it) {
        reader_.EnterField(it.key());
        const Json& value = it.value();
        if (!value.is_object()) {
            reader_.Error("expected an object of properties and \"components\"");
        } else if (CheckKeys(value, kOverrideKeys, "an override")) {
            const Json* components = Member(value, "components");
            if (components && !components->is_object()) {
                reader_.EnterField("components");
                reader_.Error("expected {\"Class\": {fields}}");
                reader_.Leave();
            }
        }
        reader_.Leave();
        // "Desk" and "./Desk" become two targets with the same path; both apply, each with its own
        // hit count.
        frame.overrides.push_back({NormalizeOverridePath(it.key()), &value, 0});
    }
    reader_.Leave();
    return !reader_.Failed();
}

void EntryBuilder::ApplyFrames(GameObject& object) {
    const std::size_t depth = Depth() - 1;
    // Inner instances first, so the outer entry has the last word.
    for (std::size_t i = frames_.size(); i-- > 0 && !reader_.Failed();) {
        Frame& f = frames_[i];
        if (f.depth == depth) {
            reader_.SetOrigin(f.origin);
            reader_.SetObject(&object);
            ReadProperties(object, *f.site);
            if (const Json* components = Member(*f.site, "components"); components && !reader_.Failed())
                AddComponents(object, *components);
        }
        if (f.overrides.empty()) continue;
        // Inner frames are popped before a sibling starts, so a frame at another depth belongs to
        // an ancestor, and PathBelow has at least one name to return.
        std::string_view below = f.depth == depth ? std::string_view() : PathBelow(f.depth);
        for (OverrideTarget& t : f.overrides) {
            if (reader_.Failed() || t.path != below) continue;
            // Siblings may share a name; the second match turns that ambiguity into an error.
            if (++t.hits > 1) {
                reader_.SetOrigin(f.origin);
                reader_.SetObject(&object);
                reader_.EnterField("overrides");
                reader_.EnterField(t.path);
                reader_.Error("the path matches more than one object");
                reader_.Leave();
                reader_.Leave();
                return;
            }
            ApplyOverride(object, *t.value, f.origin);
        }
    }
}

void EntryBuilder::ApplyOverride(GameObject& object, const Json& value, const DataOrigin& origin) {
    reader_.SetOrigin(origin);
    reader_.SetObject(&object);
    ReadProperties(object, value);
    const Json* components = Member(value, "components");
    if (!components || reader_.Failed()) return;
    for (auto it = components->begin(); it != components->end() && !reader_.Failed(); ++it) {
        std::string_view className;
        std::size_t index = 0;
        Component* target = nullptr;
        if (ParseComponentKey(it.key(), className, index)) {
            std::size_t seen = 0;
            // seen advances for components of this exact class alone, so "Cashier[1]" passes over
            // the first Cashier (0 is not 1) and stops at the second.
            for (auto& c : object.Components())
                if (c->Type().Name() == className && seen++ == index) {
                    target = c.get();
                    break;
                }
        }
        if (!target) {
            reader_.EnterField("components");
            reader_.EnterField(it.key());
            reader_.Error("the object has no such component (write \"Class\" or \"Class[n]\")");
            reader_.Leave();
            reader_.Leave();
            return;
        }
        // The string from Segment is a temporary that lives until this call returns, so the view
        // stays valid through EndOwner.
        ReadComponentFields(*target, Segment(object, *target), it.value(), true);
    }
}

// A missing key leaves the object's value as it is, which lets entries, instances and overrides be
// laid over one another.
void EntryBuilder::ReadProperties(GameObject& object, const Json& entry) {
    if (const Json* v = Member(entry, "tag")) {
        reader_.EnterField("tag");
        if (v->is_string()) object.tag = v->get<std::string>();
        else reader_.Error("expected a string");
        reader_.Leave();
    }
    if (const Json* v = Member(entry, "layer"); v && !reader_.Failed()) {
        reader_.EnterField("layer");
        if (v->is_number_integer()) {
            // Checked before narrowing, so 4294967296 is refused rather than wrapped to 0. 31
            // passes and 32 does not; 2.0 is a float to the JSON library and ends in the last
            // branch.
            long long n = v->get<long long>();
            if (n >= 0 && n < 32) object.layer = static_cast<int>(n);
            else reader_.Error("expected a layer number 0..31 or a layer name");
        } else if (v->is_string()) {
            int n = scene_.NameToLayer(v->get_ref<const std::string&>());
            if (n >= 0) object.layer = n;
            else reader_.Error("unknown layer '" + v->get<std::string>() + "'");
        } else {
            reader_.Error("expected a layer number 0..31 or a layer name");
        }
        reader_.Leave();
    }
    if (const Json* v = Member(entry, "active"); v && !reader_.Failed()) {
        reader_.EnterField("active");
        if (v->is_boolean()) object.SetActive(v->get<bool>());  // the load itself runs no callbacks
        else reader_.Error("expected true or false");
        reader_.Leave();
    }
    if (const Json* v = Member(entry, "position"); v && !reader_.Failed()) {
        glm::vec3 p = object.transform().LocalPosition();
        reader_.EnterField("position");
        FieldTraits<glm::vec3>::Read(*v, p, reader_);
        reader_.Leave();
        object.transform().SetLocalPosition(p);
    }
    if (const Json* v = Member(entry, "rotation"); v && !reader_.Failed()) {
        glm::quat q = object.transform().LocalRotation();
        reader_.EnterField("rotation");
        FieldTraits<glm::quat>::Read(*v, q, reader_);
        reader_.Leave();
        object.transform().SetLocalRotation(q);
    }
    if (const Json* v = Member(entry, "scale"); v && !reader_.Failed()) {
        glm::vec3 s = object.transform().LocalScale();
        reader_.EnterField("scale");
        FieldTraits<glm::vec3>::Read(*v, s, reader_);
        reader_.Leave();
        object.transform().SetLocalScale(s);
    }
}

// Adds to what the object has: a list on an instance entry brings further components, while
// changing existing ones takes an override.
void EntryBuilder::AddComponents(GameObject& object, const Json& list) {
    if (!list.is_array()) {
        reader_.EnterField("components");
        reader_.Error("expected a list of {\"type\": \"Class\", ...fields}");
        reader_.Leave();
        return;
    }
    const TypeInfo& componentType = Component::StaticType();
    for (std::size_t i = 0; i < list.size() && !reader_.Failed(); ++i) {
        const Json& entry = list[i];
        const TypeInfo* type = nullptr;
        reader_.EnterField("components");
        reader_.EnterIndex(i);
        const Json* typeName = entry.is_object() ? Member(entry, "type") : nullptr;
        if (!entry.is_object()) {
            reader_.Error("expected {\"type\": \"Class\", ...fields}");
        } else if (!typeName || !typeName->is_string()) {
            reader_.Error("a component needs a \"type\" (its class name)");
        } else if (!(type = TypeRegistry::Instance().Find(typeName->get_ref<const std::string&>()))) {
            reader_.Error("unknown component class '" + typeName->get<std::string>() + "'");
        } else if (!type->IsA(componentType)) {
            reader_.Error("'" + type->Name() + "' is not a component class");
        } else if (type == &Transform::StaticType()) {
            reader_.Error("every object has its Transform; set position, rotation and scale on the object entry");
        }
        Component* component = reader_.Failed() ? nullptr : object.AddComponent(*type);
        if (!component && !reader_.Failed()) reader_.Error("cannot create a '" + type->Name() + "' (abstract class?)");
        // The list position is left before the fields are read, because ReadComponentFields names
        // the component by its Segment, such as "Cashier[1]".
        reader_.Leave();
        reader_.Leave();
        if (component) ReadComponentFields(*component, Segment(object, *component), entry, false);
    }
}

void EntryBuilder::ReadComponentFields(Component& component, std::string_view segment, const Json& entry,
                                       bool replacing) {
    reader_.BeginOwner(&component, segment, replacing);
    if (!entry.is_object()) {
        reader_.Error("expected an object of fields");
        reader_.EndOwner();
        return;
    }
    // "type" names the class of a listed component; overrides may not change it.
    auto reserved = [replacing](const std::string& key) { return key == "enabled" || (!replacing && key == "type"); };
    bool hasReserved = false;
    for (auto it = entry.begin(); it != entry.end(); ++it) hasReserved = hasReserved || reserved(it.key());
    if (const Json* enabled = Member(entry, "enabled")) {
        bool on = component.Enabled();
        reader_.EnterField("enabled");
        FieldTraits<bool>::Read(*enabled, on, reader_);
        reader_.Leave();
        component.SetEnabled(on);
    }
    // Read in place: a copy of the value would recurse as deep as the file nests.
    if (!reader_.Failed()) {
        Object* owner = &component;
        // The names in braces are keys dealt with elsewhere: "enabled" above and "type" in
        // AddComponents. In an override "type" is not exempt and goes to ReadDeclaredFields like a
        // field name.
        if (!hasReserved) ReadDeclaredFields(component.Type(), owner, entry, reader_);
        else if (replacing) ReadDeclaredFields(component.Type(), owner, entry, reader_, {"enabled"});
        else ReadDeclaredFields(component.Type(), owner, entry, reader_, {"enabled", "type"});
    }
    reader_.EndOwner();
}

// Writes the form ParseComponentKey reads, so a name from a message works as an override key. The
// component must belong to the object, or the count runs over the whole list.
std::string EntryBuilder::Segment(const GameObject& object, const Component& component) {
    std::size_t before = 0;
    for (auto& c : object.Components()) {
        if (c.get() == &component) break;
        if (&c->Type() == &component.Type()) ++before;
    }
    if (before == 0) return component.Type().Name();
    return component.Type().Name() + "[" + std::to_string(before) + "]";
}

// Tests nameStarts_ rather than path_, so a child of an object with an empty name still gets its
// separator. Shop, Desk and Lamp give "Shop/Desk/Lamp" with starts 0, 5 and 10.
void EntryBuilder::PushName(const std::string& name) {
    if (!nameStarts_.empty()) path_ += '/';
    nameStarts_.push_back(path_.size());
    path_ += name;
}

void EntryBuilder::PopName() {
    std::size_t start = nameStarts_.back();
    nameStarts_.pop_back();
    // Drops the name and the '/' before it: start 10 leaves 9 characters, "Shop/Desk". Start 0 is
    // the first name, which has no separator.
    path_.resize(start == 0 ? 0 : start - 1);
}

// Needs a name below depth, or the index runs past nameStarts_. In "Shop/Desk/Lamp", depth 0 gives
// "Desk/Lamp". The view holds until path_ changes.
std::string_view EntryBuilder::PathBelow(std::size_t depth) const {
    return std::string_view(path_).substr(nameStarts_[depth + 1]);
}

}  // namespace engine
