/*
 * Loads a scene from JSON text in steps, where a failing step refuses the load with a message.
 * LoadFile and LoadString each make a Load object, whose Run puts the work between the scene's
 * BeginLoad and its EndLoad or AbortLoad. Steps reads layers and settings, gathers templates,
 * fills assets, builds templates and objects, then resolves references and checks the result. Much
 * of the shared state points into the parsed documents, which the Load owns until it ends. Assets
 * and render settings wait for Commit, while layer names are written at once and put back on
 * failure.
 */
#include "engine/scene_data/SceneLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetDb.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene_data/EntryBuilder.h"
#include "engine/scene_data/SceneCheck.h"
#include "engine/scene_data/SceneFieldReader.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Gives null for an absent key. The result points into the parsed document, so it holds as long as
// that document lives unchanged.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Empty on success, else what went wrong.
std::string ReadFile(const fs::path& path, std::string& text) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return "file not found";
    if (fs::is_directory(path, ec)) return "is a directory, not a file";
    // Binary mode keeps the size from tellg equal to the bytes read delivers. Text mode on Windows
    // shortens line ends, and the read would then come up short and fail.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot open the file";
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on a failed stream, which must be caught before the cast to an unsigned size.
    if (size < 0) return "cannot read the file";
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), size);
    if (!in) return "cannot read the file";
    return {};
}

// nlohmann's text, without its exception id: "line 3, column 5: syntax error ...".
std::string ParseMessage(const char* what) {
    std::string_view s = what;
    // The first marker is followed by a position, the second is not. Text with neither is passed
    // on whole.
    for (std::string_view marker : {"parse error at ", "parse error: "})
        if (auto at = s.find(marker); at != std::string_view::npos) return std::string(s.substr(at + marker.size()));
    return std::string(s);
}

}  // namespace

// One load: the documents it read, the templates and assets it defines, and the reader
// that collects its references.
class SceneLoader::Load {
public:
    // Members are initialised in the order they are declared, so reader_ and templates_ exist when
    // builder_ is handed them. Keep builder_ declared after both.
    explicit Load(Scene& scene) : scene_(scene), reader_(scene), builder_(scene, reader_, templates_) {}

    SceneLoadResult Run(std::string_view text, std::string displayName, const fs::path& baseDir,
                        const fs::path* selfFile);

private:
    struct Document {
        std::string name;
        Json json;
    };
    struct AssetList {
        const Json* list;
        const std::string* file;
    };
    // `asset` is a newly created object that the entry is read into even when `existing` is set;
    // Commit then carries the values over. `entry` and `file` point into a Document.
    struct StagedAsset {
        std::unique_ptr<Asset> asset;
        Asset* existing;  // an asset of the same name and class already in the scene
        const Json* entry;
        const std::string* file;
    };

    bool Steps(std::string_view text, std::string displayName, const fs::path& baseDir);
    Document& AddDocument(std::string name);
    bool Parse(std::string_view text, Document& doc);
    void At(const std::string* file, std::string label = {});
    bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, std::string_view what);
    bool ReadLayers(const Json& layers);
    bool ReadRenderSettings(const Json& settings);
    bool CollectTemplates(const Json& list, const fs::path& baseDir, const std::string* file);
    bool LoadTemplateFile(const fs::path& path, const std::string* from, std::size_t index);
    bool AddTemplate(const Json& doc, const std::string* file, const fs::path& baseDir);
    bool ReadAssets();
    bool ReadAssetFields(StagedAsset& staged);
    bool BuildTemplates();
    bool BuildObjects(const Json& list, const std::string& file);
    void Commit();
    void RestoreLayers();
    std::vector<GameObject*> CheckedObjects() const;

    Scene& scene_;
    SceneFieldReader reader_;
    std::unordered_map<std::string, TemplateDef> templates_;
    // Keeps the order of definition, which the map does not. The pointers survive later insertions
    // because unordered_map does not move its elements when it rehashes.
    std::vector<const TemplateDef*> templateOrder_;
    EntryBuilder builder_;
    // Held by pointer so that a Document stays at its address when the vector grows: template
    // definitions, asset lists and data origins point at its name and json.
    std::vector<std::unique_ptr<Document>> docs_;
    std::set<fs::path> seenFiles_;
    std::vector<AssetList> assetLists_;
    std::vector<StagedAsset> staged_;
    std::array<std::string, 32> layersBefore_;
    std::optional<RenderSettings> renderSettings_;  // set on the scene only when the load succeeds
    // Filled from SceneCheck, whose problems do not go through reader_. When it is not empty, Run
    // returns it in place of the reader's message.
    std::string checkMessage_;
};

SceneLoadResult SceneLoader::LoadFile(const fs::path& path) {
    std::string text;
    std::string name = path.string();
    std::string error;
    try {
        error = ReadFile(path, text);
    } catch (const std::exception& e) {
        error = std::string("cannot read the file: ") + e.what();
    }
    if (!error.empty()) return {false, name + ": " + error};
    std::error_code ec;
    // The canonical form lets the scene file be recognised under another spelling of its path. If
    // it cannot be worked out, Run gets null and the load goes on without it.
    fs::path self = fs::weakly_canonical(path, ec);
    Load load(scene_);
    return load.Run(text, std::move(name), path.parent_path(), ec ? nullptr : &self);
}

SceneLoadResult SceneLoader::LoadString(std::string_view text, std::string displayName, const fs::path& baseDir) {
    Load load(scene_);
    return load.Run(text, std::move(displayName), baseDir, nullptr);
}

SceneLoadResult SceneLoader::Load::Run(std::string_view text, std::string displayName, const fs::path& baseDir,
                                       const fs::path* selfFile) {
    // Returns before BeginLoad and without AbortLoad, so the load already in progress is left
    // alone.
    if (scene_.IsLoading()) return {false, displayName + ": another load of this scene is in progress"};
    if (selfFile) seenFiles_.insert(*selfFile);  // a templates directory may hold the scene itself
    // Taken before Steps, because ReadLayers changes the scene's names as it reads them.
    for (int i = 0; i < 32; ++i) layersBefore_[static_cast<std::size_t>(i)] = scene_.LayerToName(i);
    // A copy for the messages below, since displayName is moved into the first Document.
    const std::string name = displayName;

    scene_.BeginLoad();
    bool ok = false;
    std::string crash;
    try {
        ok = Steps(text, std::move(displayName), baseDir);
    } catch (const std::exception& e) {
        crash = e.what();
    } catch (...) {
        crash = "unknown exception";
    }
    if (!ok) {
        // The staged assets are freed last: fields read by this load may point at them, so they
        // stay alive until AbortLoad has returned.
        scene_.AbortLoad();
        RestoreLayers();
        staged_.clear();
        if (!crash.empty()) return {false, name + ": internal error while loading: " + crash};
        return {false, checkMessage_.empty() ? reader_.Message() : checkMessage_};
    }
    try {
        // Commit goes first so that the scene owns the new assets, and has its render settings, by
        // the time EndLoad runs.
        Commit();
        scene_.EndLoad();
    } catch (const std::exception& e) {
        return {false, name + ": error while creating the loaded objects: " + e.what()};
    } catch (...) {
        return {false, name + ": error while creating the loaded objects"};
    }
    return {true, {}};
}

bool SceneLoader::Load::Steps(std::string_view text, std::string displayName, const fs::path& baseDir) {
    Document& doc = AddDocument(std::move(displayName));
    if (!Parse(text, doc)) return false;
    const Json& root = doc.json;
    At(&doc.name);
    if (!root.is_object()) {
        reader_.Error("expected a scene {\"objects\": [...]}");
        return false;
    }
    // An object with none of these keys passes, since each section below is optional.
    if (!CheckKeys(root, {"layers", "renderSettings", "templates", "assets", "objects"}, "a scene file")) return false;
    if (const Json* layers = Member(root, "layers"); layers && !ReadLayers(*layers)) return false;
    if (const Json* settings = Member(root, "renderSettings"); settings && !ReadRenderSettings(*settings)) return false;
    if (const Json* list = Member(root, "templates"); list && !CollectTemplates(*list, baseDir, &doc.name))
        return false;
    // Lists from templates were added by CollectTemplates just before, so the scene's own list
    // comes last and ReadAssets handles them together.
    if (const Json* assets = Member(root, "assets")) assetLists_.push_back({assets, &doc.name});
    // ResolveAsset looks a name up at once and does not wait, so the assets must exist before
    // templates and objects are built.
    if (!ReadAssets() || !BuildTemplates()) return false;
    if (const Json* objects = Member(root, "objects"); objects && !BuildObjects(*objects, doc.name)) return false;
    // References wait until here, when the templates and objects of the load exist, so an entry
    // may name one listed after it. The check follows, because its rules need the fields filled.
    if (!reader_.ResolvePending()) return false;
    checkMessage_ = SceneCheck(scene_, CheckedObjects(), doc.name, &reader_).Run();
    return checkMessage_.empty();
}

std::vector<GameObject*> SceneLoader::Load::CheckedObjects() const {
    std::vector<GameObject*> objects = scene_.LoadingObjects();
    // A template runs only as the clones made of it at run time, so only the templates
    // that something refers to are held to their rules; a template that data only
    // instances may leave a field for its instances to set.
    const std::vector<const GameObject*>& used = reader_.ReferencedTemplates();
    // The comparison goes by the root of each object, so a reference to one child keeps its whole
    // template in the check.
    std::erase_if(objects, [&used](const GameObject* o) {
        return o->IsTemplate() &&
               std::find(used.begin(), used.end(), &o->transform().Root()->gameObject()) == used.end();
    });
    return objects;
}

SceneLoader::Load::Document& SceneLoader::Load::AddDocument(std::string name) {
    auto& doc = docs_.emplace_back(std::make_unique<Document>());
    doc->name = std::move(name);
    return *doc;
}

bool SceneLoader::Load::Parse(std::string_view text, Document& doc) {
    try {
        doc.json = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::parse_error& e) {
        // The reader may still stand at the file that listed this one, so the origin is moved to
        // the document that failed to parse.
        At(&doc.name);
        reader_.Error(ParseMessage(e.what()));
        return false;
    }
}

void SceneLoader::Load::At(const std::string* file, std::string label) {
    // With a null root, a "./" path read from here has nothing to start from and is reported as an
    // error. SetLabel also drops the object of an earlier entry, which messages would otherwise go
    // on naming.
    reader_.SetOrigin(DataOrigin{file, nullptr});
    reader_.SetLabel(std::move(label));
}

bool SceneLoader::Load::CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                                  std::string_view what) {
    // `object` must be a JSON object, since key() throws for the iterators of other values.
    // Refusing unknown keys turns a slip such as "object" for "objects" in a scene file into a
    // message that names it, instead of a section silently left out.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        reader_.EnterField(it.key());
        reader_.Error("unknown key of " + std::string(what));
        reader_.Leave();
        return false;
    }
    return true;
}

bool SceneLoader::Load::ReadRenderSettings(const Json& settings) {
    reader_.EnterField("renderSettings");
    // Starts as a copy of the scene's present settings, so a field the entry does not give keeps
    // its value, and a failed read leaves the scene as it was.
    RenderSettings read = GetRenderSettings(scene_);
    if (!settings.is_object()) reader_.Error("expected {\"fog\": true, ...}");
    else ReadDeclaredFields(RecordType<RenderSettings>(), &read, settings, reader_);
    reader_.Leave();
    if (reader_.Failed()) return false;
    renderSettings_ = read;
    return true;
}

bool SceneLoader::Load::ReadLayers(const Json& layers) {
    reader_.EnterField("layers");
    if (!layers.is_object()) reader_.Error("expected {\"8\": \"Floor1\", ...}");
    for (auto it = layers.begin(); it != layers.end() && !reader_.Failed(); ++it) {
        const std::string& key = it.key();
        reader_.EnterField(key);
        int layer = -1;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
        // "8" is accepted. "8a" stops before the end of the key, an empty key sets ec, and "-1"
        // and "32" parse but fall outside the range.
        if (ec != std::errc() || end != key.data() + key.size() || layer < 0 || layer >= 32) {
            reader_.Error("a layer number is 0..31");
        } else if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            reader_.Error("expected a layer name");
        } else {
            const std::string& name = it->get_ref<const std::string&>();
            int existing = scene_.NameToLayer(name);
            // Names are set as they are read, so this also catches a repeat within the block:
            // {"8": "Hall", "9": "Hall"} sets layer 8, then finds "Hall" there when it comes to 9.
            // Giving a name the number it already has passes.
            if (existing >= 0 && existing != layer) reader_.Error("'" + name + "' is already layer " + std::to_string(existing));
            else scene_.SetLayerName(layer, name);
        }
        reader_.Leave();
    }
    reader_.Leave();
    return !reader_.Failed();
}

void SceneLoader::Load::RestoreLayers() {
    // Writes back all 32 names, changed or not, so it need not know how far ReadLayers came.
    for (int i = 0; i < 32; ++i) scene_.SetLayerName(i, layersBefore_[static_cast<std::size_t>(i)]);
}

// ---------------------------------------------------------------- templates

bool SceneLoader::Load::CollectTemplates(const Json& list, const fs::path& baseDir, const std::string* file) {
    // Sets the origin again because earlier items may have moved the reader to another template
    // file. It returns false so that callers can return its result directly.
    auto fail = [&](std::size_t index, const std::string& message) {
        At(file);
        reader_.EnterField("templates");
        reader_.EnterIndex(index);
        reader_.Error(message);
        reader_.Leave();
        reader_.Leave();
        return false;
    };
    if (!list.is_array()) {
        At(file);
        reader_.EnterField("templates");
        reader_.Error("expected a list of template files, directories or template objects");
        reader_.Leave();
        return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        if (item.is_object()) {
            // An inline template has no file of its own, so its nested paths start from the same
            // baseDir and its errors name the listing file.
            if (!AddTemplate(item, file, baseDir)) return false;
            continue;
        }
        if (!item.is_string()) return fail(i, "expected a file or directory path, or a template object");
        fs::path relative = item.get<std::string>();
        // Relative only: the data stays where it is placed, and a file cannot pull in
        // arbitrary places of the machine.
        if (relative.empty() || relative.is_absolute())
            return fail(i, "template paths are relative to the file that lists them");
        fs::path full = (baseDir / relative).lexically_normal();
        std::error_code ec;
        if (!fs::is_directory(full, ec)) {
            // A path that does not exist also comes here, and ReadFile words the problem.
            if (!LoadTemplateFile(full, file, i)) return false;
            continue;
        }
        std::vector<fs::path> files;
        // Looks at the direct entries of the directory and does not go down into subdirectories.
        // With ec passed, a failing step ends the loop without throwing, and the test after the
        // loop reports it.
        for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
        if (ec) return fail(i, "cannot list the directory '" + full.string() + "'");
        // The order of a directory listing is unspecified. Sorting keeps the order of templates,
        // and so which error is met first, the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files)
            if (!LoadTemplateFile(f.lexically_normal(), file, i)) return false;
    }
    return true;
}

bool SceneLoader::Load::LoadTemplateFile(const fs::path& path, const std::string* from, std::size_t index) {
    std::error_code ec;
    // Two spellings of one file give the same key. The key is stored before the file is read,
    // which ends cycles: if a.json lists b.json and b.json lists a.json, the second visit to
    // a.json returns true at once.
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec) key = path;
    if (!seenFiles_.insert(key).second) return true;  // listed twice, read once
    std::string text;
    std::string error;
    try {
        error = ReadFile(path, text);
    } catch (const std::exception& e) {
        error = std::string("cannot read the file: ") + e.what();
    }
    if (!error.empty()) {
        // The error is placed at the list entry that led here, as the file has no Document yet.
        // For a directory that entry is the directory's, and the path in the message tells which
        // file it was.
        At(from);
        reader_.EnterField("templates");
        reader_.EnterIndex(index);
        reader_.Error("cannot load '" + path.string() + "': " + error);
        reader_.Leave();
        reader_.Leave();
        return false;
    }
    Document& doc = AddDocument(path.string());
    // Templates listed inside this file are found relative to its own directory, not the scene's.
    return Parse(text, doc) && AddTemplate(doc.json, &doc.name, path.parent_path());
}

bool SceneLoader::Load::AddTemplate(const Json& doc, const std::string* file, const fs::path& baseDir) {
    At(file);
    if (!doc.is_object()) {
        reader_.Error("expected a template {\"object\": {...}}");
        return false;
    }
    if (!CheckKeys(doc, {"object", "assets", "templates"}, "a template")) return false;
    const Json* object = Member(doc, "object");
    // Stays null unless `object` is a JSON object, so the two checks below can run in turn and
    // give separate messages.
    const Json* name = object && object->is_object() ? Member(*object, "name") : nullptr;
    if (!object || !object->is_object()) {
        reader_.Error("a template needs its \"object\" entry");
        return false;
    }
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        reader_.Error("object: a template's object needs a \"name\" (the template's name)");
        return false;
    }
    const std::string& templateName = name->get_ref<const std::string&>();
    // Two lookups are needed: templates of this load are not registered with the scene until
    // BuildTemplates, so templates_ knows those and FindTemplate knows the earlier ones.
    if (auto it = templates_.find(templateName); it != templates_.end()) {
        reader_.Error("duplicate template '" + templateName + "' (also in " + *it->second.file + ")");
        return false;
    }
    if (scene_.FindTemplate(templateName)) {
        reader_.Error("duplicate template '" + templateName + "' (the scene already has one)");
        return false;
    }
    // Entered before the nested list is followed, so a nested template of the same name is refused
    // as a duplicate.
    auto [it, added] = templates_.emplace(templateName, TemplateDef{templateName, object, file});
    templateOrder_.push_back(&it->second);
    // The list is just noted here; its assets are made in ReadAssets, once the lists of the other
    // templates are known too.
    if (const Json* assets = Member(doc, "assets")) assetLists_.push_back({assets, file});
    if (const Json* list = Member(doc, "templates")) return CollectTemplates(*list, baseDir, file);
    return true;
}

bool SceneLoader::Load::BuildTemplates() {
    for (const TemplateDef* def : templateOrder_) {
        GameObject* root = builder_.BuildTemplate(*def);
        if (!root) return false;
        // "template:Name" paths are looked up through the scene's FindTemplate, so the root must
        // be registered before ResolvePending runs.
        scene_.RegisterTemplate(def->name, root);
    }
    return true;
}

// ---------------------------------------------------------------- assets

bool SceneLoader::Load::ReadAssets() {
    // Every asset exists before any field is read, so assets may name each other.
    for (const AssetList& list : assetLists_) {
        At(list.file);
        reader_.EnterField("assets");
        if (!list.list->is_array()) reader_.Error("expected a list of {\"type\": \"Class\", \"name\": ...}");
        for (std::size_t i = 0; !reader_.Failed() && i < list.list->size(); ++i) {
            const Json& entry = (*list.list)[i];
            reader_.EnterIndex(i);
            const Json* type = entry.is_object() ? Member(entry, "type") : nullptr;
            const Json* name = entry.is_object() ? Member(entry, "name") : nullptr;
            const TypeInfo* info = nullptr;
            // The chain stops at the first fault. When it reports none, type, name and info are
            // set, and the code below relies on that.
            if (!type || !type->is_string()) {
                reader_.Error("an asset needs a \"type\" (its class name)");
            } else if (!(info = TypeRegistry::Instance().Find(type->get_ref<const std::string&>()))) {
                reader_.Error("unknown asset class '" + type->get<std::string>() + "'");
            } else if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
                reader_.Error("an asset needs a \"name\"");
            } else if (reader_.HasLoadAsset(name->get_ref<const std::string&>())) {
                reader_.Error("duplicate asset '" + name->get<std::string>() + "'");
            }
            std::unique_ptr<Asset> asset;
            if (!reader_.Failed()) {
                // A component class is refused without being created. Any other object that proves
                // not to be an Asset is deleted here, since no unique_ptr took it; for a component
                // class, made is null and the delete does nothing.
                Object* made = info->IsA(Component::StaticType()) ? nullptr : info->Create();
                asset.reset(dynamic_cast<Asset*>(made));
                if (!asset) {
                    delete made;
                    reader_.Error("'" + info->Name() + "' is not an asset class");
                }
            }
            Asset* existing = reader_.Failed() ? nullptr : scene_.Assets().Find(name->get_ref<const std::string&>());
            // The class must be exactly the same, not a base or derived one, because Commit copies
            // the fields from one object to the other using a single type.
            if (existing && &existing->Type() != info)
                reader_.Error("asset '" + name->get<std::string>() + "' already exists as a " + existing->Type().Name());
            if (!reader_.Failed()) {
                asset->name = name->get<std::string>();
                // Fields take the asset that stays: a reloaded asset keeps its identity.
                reader_.AddLoadAsset(asset->name, existing ? existing : asset.get());
                // Moving the unique_ptr leaves the asset at its address, so the pointer just given
                // to AddLoadAsset stays right.
                staged_.push_back({std::move(asset), existing, &entry, list.file});
            }
            reader_.Leave();
        }
        reader_.Leave();
        if (reader_.Failed()) return false;
    }
    for (StagedAsset& staged : staged_)
        if (!ReadAssetFields(staged)) return false;
    return true;
}

bool SceneLoader::Load::ReadAssetFields(StagedAsset& staged) {
    At(staged.file, "asset '" + staged.asset->name + "'");
    const TypeInfo& type = staged.asset->Type();
    // Reads into the staged asset even when the scene already has one of that name, so a refused
    // load leaves the existing asset's values alone.
    Object* owner = staged.asset.get();
    reader_.BeginOwner(owner, type.Name(), false);
    // ReadAssets has already used "type" and "name", so they are passed along as keys that are not
    // fields of the class.
    ReadDeclaredFields(type, owner, *staged.entry, reader_, {"type", "name"});
    reader_.EndOwner();
    return !reader_.Failed();
}

void SceneLoader::Load::Commit() {
    if (renderSettings_) GetRenderSettings(scene_) = *renderSettings_;
    for (StagedAsset& staged : staged_) {
        if (staged.existing) {
            const Object* from = staged.asset.get();
            Object* to = staged.existing;
            // Copying into the existing asset keeps pointers to it valid in objects loaded
            // earlier. The staged asset's own references were filled by ResolvePending, so they
            // are ready to be copied.
            CopyDeclaredFields(staged.existing->Type(), from, to, CloneContext{});
        } else {
            scene_.Assets().Add(std::move(staged.asset));
        }
    }
    staged_.clear();
}

// ---------------------------------------------------------------- objects

bool SceneLoader::Load::BuildObjects(const Json& list, const std::string& file) {
    At(&file);
    if (!list.is_array()) {
        reader_.EnterField("objects");
        reader_.Error("expected a list of object entries");
        reader_.Leave();
        return false;
    }
    // Goes in list order and stops at the first entry that cannot be built. The order does not
    // limit references between entries, since those wait in reader_ until the end.
    for (const Json& entry : list)
        if (!builder_.BuildRoot(entry, file)) return false;
    return true;
}

}  // namespace engine
