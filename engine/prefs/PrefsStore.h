#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class PrefsType { Int, Float, String };

// What Open found at the path.
enum class PrefsOpenResult {
    InMemory,   // no path: nothing is read or written
    NoFile,     // nothing there yet; Save creates it
    Loaded,     // read (keys of the wrong shape may have been skipped, with a warning)
    MovedAside, // unreadable: moved to MovedAsidePath(), the store starts empty
    Unusable,   // unreadable and could not be moved aside: the store starts empty and
                // Save refuses to overwrite what is there
};

// The points of an atomic write, in order, where a test can cut it short.
enum class PrefsWriteStep { TempCreated, HalfWritten, TempWritten, TempSynced, Renamed };

enum class PrefsWriteFault {
    None,
    Crash,   // stop dead as a killed process would, leaving the files as they are
    IoError, // fail as a full disk would: the temp file is removed and Save reports it
};

// Key-value preferences: ints, floats and strings by key, kept in memory and written to
// one JSON file on Save. The write goes to a temp file in the same folder, is synced and
// renamed over the old file, so a crash leaves the old or the new file, never a torn one.
// Main thread only.
//
// The game never writes the file itself: an operation that wants its keys on disk calls
// RequestSave, and the app calls Save between frames (at the end of a frame that asked
// for it, every few seconds, on pause and on quit). An operation that spends and grants
// across several calls is whole by then, so the file never holds half of it.
//
// The file is one object with a typed entry per key:
//   {"Money": {"t": "int", "v": 120}, "Volume": {"t": "float", "v": 0.5},
//    "Day": {"t": "string", "v": "20240229"}}
// Floats are written as the exact double they widen to, so they read back bit for bit;
// infinities and NaN, which JSON lacks, as "inf", "-inf" and "nan:0x<bits>".
class PrefsStore {
public:
    using WriteHook = std::function<PrefsWriteFault(PrefsWriteStep)>;

    // In memory only: Save succeeds and writes nothing.
    PrefsStore();
    explicit PrefsStore(std::filesystem::path file);

    // Replaces the contents (unsaved changes included) with what the file holds.
    PrefsOpenResult Open(std::filesystem::path file);
    PrefsOpenResult OpenResult() const { return openResult_; }
    const std::filesystem::path& FilePath() const { return file_; }
    // Where the last Open moved an unreadable file, if it did.
    const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside_; }

    // Text that is not valid UTF-8 (keys or values) is stored with the bad bytes replaced
    // by U+FFFD, since the file cannot hold it; a warning says so.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A missing key, or one holding another type, reads the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // The same without a copy, for readers that look every few frames: valid until the key
    // is next written or the store is opened again.
    std::string_view GetStringView(std::string_view key, std::string_view defaultValue = "") const;

    bool HasKey(std::string_view key) const;
    std::optional<PrefsType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Sorted.
    std::vector<std::string> Keys() const;

    // Asks for the keys to reach storage at the end of this frame.
    void RequestSave() { saveRequested_ = true; }
    bool SaveRequested() const { return saveRequested_; }

    // Runs the before-save hooks, then writes the changes made since the last successful
    // write; true when storage holds them afterwards. Clears a request either way.
    // Failures are logged as "[Save] ..." warnings (a failure repeating the last one is
    // not logged again) and leave the store dirty.
    bool Save();
    bool IsDirty() const { return dirty_; }
    // Why the last Save failed; empty after a successful one.
    const std::string& LastFailure() const { return lastFailure_; }

    // Called at the start of every Save, so state kept elsewhere (the game's own key set)
    // is put into the store before it is written. Returns an id for RemoveBeforeSave.
    int AddBeforeSave(std::function<void()> hook);
    void RemoveBeforeSave(int id);

    // Tests only: called at each step of the atomic write.
    void SetWriteHook(WriteHook hook) { writeHook_ = std::move(hook); }

private:
    // Alternatives in the order of PrefsType.
    using Value = std::variant<std::int32_t, float, std::string>;

    template <class T>
    void Set(std::string_view key, T value);
    void Load();
    void MoveAside(const std::string& reason);
    void ReportFailure(std::string message);
    void RemoveStrayTempFiles() const;
    const std::string& Serialize();
    // Empty on success, otherwise why it failed.
    std::string WriteAtomically(const std::string& text);

    std::filesystem::path file_;
    // Hashed: SAVE looks every key of the game up many times a second. Sorted only where
    // order shows (the file, Keys).
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    Values values_;
    bool dirty_ = false;
    bool saveRequested_ = false;
    bool saving_ = false;
    std::vector<std::pair<int, std::function<void()>>> beforeSave_;
    int nextHookId_ = 1;
    std::string lastFailure_;
    PrefsOpenResult openResult_ = PrefsOpenResult::InMemory;
    std::optional<std::filesystem::path> movedAside_;
    WriteHook writeHook_;
    // Reused by every write.
    std::string serialized_;
    std::vector<const Values::value_type*> serializeOrder_;
};

}  // namespace engine
