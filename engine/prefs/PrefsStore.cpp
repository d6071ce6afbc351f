/*
 * Holds typed values in memory and mirrors them in one JSON file. Open goes through Load, which
 * fills values_ and records in openResult_ how that went; a file that can be neither read nor
 * moved aside blocks later writes. Setters raise dirty_ on a real change, and Save runs its hooks,
 * then writes if dirty_ is up. The write goes to a temp file that is synced and renamed over the
 * old one, so an interrupted save leaves a complete file. Text is made valid UTF-8 on its way in,
 * which lets the serializer do no more than escape it.
 */
#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;
// Same alternatives, in the same order, as PrefsStore::Value and PrefsType.
using Value = std::variant<std::int32_t, float, std::string>;

// WriteAtomically names its temp files with this infix plus six characters, and
// RemoveStrayTempFiles looks for just that form, so the two must change together.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kCorruptInfix = ".corrupt-";
constexpr int kMaxMoveAsideTries = 1000;

std::string ErrnoText(int error) { return std::strerror(error); }

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one (overlong forms,
// surrogates and code points past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // Plain char may be signed, and then a byte such as 0xC3 would compare as a negative number.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length;
    // Four lead bytes narrow the range of the second byte: E0 and F0 to shut out overlong forms,
    // ED surrogates, F4 code points that are too high. ED A0 80 would be U+D800 and fails because
    // A0 is above 9F.
    unsigned char minSecond = 0x80, maxSecond = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) minSecond = 0xA0;
        if (lead == 0xED) maxSecond = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) minSecond = 0x90;
        if (lead == 0xF4) maxSecond = 0x8F;
    } else {
        // Lands here for a continuation byte without a lead, for C0 and C1, which could start only
        // overlong forms, and for F5 and up.
        return 0;
    }
    // Must come before the reads below, or a sequence cut off at the end of the text would be read
    // past its end.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < minSecond || byte(i + 1) > maxSecond) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // This is U+FFFD. Just one byte is skipped, so reading picks up again at the next good
            // one: E2 82 41 becomes two replacement characters and an "A". The result can be
            // longer than the input, and two different bad texts can come out the same.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float FloatFromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reads back each form AppendFloat writes: a plain number, or text for the infinities and NaN.
// Other text gives nullopt, and ParseEntry then rejects the entry.
std::optional<float> FloatFromJson(const Json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // A number outside the float range, such as 1e39, is refused, as converting it would have
        // no defined result. The test is negated so that a NaN fails it too.
        if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) return std::nullopt;
        return static_cast<float>(d);
    }
    if (!v.is_string()) return std::nullopt;
    const auto& text = v.get_ref<const std::string&>();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    constexpr std::string_view kNanPrefix = "nan:0x";
    if (text.size() == kNanPrefix.size() + 8 &&
        text.compare(0, kNanPrefix.size(), kNanPrefix) == 0) {
        char* end = nullptr;
        const unsigned long bits = std::strtoul(text.c_str() + kNanPrefix.size(), &end, 16);
        const float value = FloatFromBits(static_cast<std::uint32_t>(bits));
        // All eight digits must have been used and the bits must really be a NaN: "nan:0x3f800000"
        // is the bits of 1.0 and is refused.
        if (*end == '\0' && std::isnan(value)) return value;
    }
    return std::nullopt;
}

// Null stands both for a missing key and for a key that holds another type, so callers treat the
// two alike. The pointer leads into the map and lasts only until that entry is changed or removed.
template <class T, class Map>
const T* Find(const Map& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Compares bits, not values: a NaN set again counts as unchanged and does not dirty the store,
// while going from 0.0 to -0.0 is a change that gets saved.
bool SameValue(const Value& stored, float value) {
    const float* f = std::get_if<float>(&stored);
    return f && FloatBits(*f) == FloatBits(value);
}

// A stored value of another type never counts as the same, so Set replaces it and the key takes
// the new type.
template <class T>
bool SameValue(const Value& stored, const T& value) {
    const T* v = std::get_if<T>(&stored);
    return v && *v == value;
}

const char* StepName(PrefsWriteStep step) {
    switch (step) {
        case PrefsWriteStep::TempCreated: return "temp created";
        case PrefsWriteStep::HalfWritten: return "half written";
        case PrefsWriteStep::TempWritten: return "temp written";
        case PrefsWriteStep::TempSynced: return "temp synced";
        case PrefsWriteStep::Renamed: return "renamed";
    }
    return "?";
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped, and a call
// broken off by a signal is repeated. On false, errno still tells the caller why.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Empty string on success.
std::string SyncDirectory(const fs::path& dir) {
    // Syncing a file does not cover its name in the folder, so without this a power loss could
    // undo a finished rename.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "could not open folder " + dir.string() + ": " + ErrnoText(errno);
    std::string error;
    // Some file systems cannot sync a folder at all; the rename is then as safe as it gets.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        error = "could not sync folder " + dir.string() + ": " + ErrnoText(errno);
    ::close(fd);
    return error;
}

fs::path FolderOf(const fs::path& file) {
    // A bare file name has an empty parent path, which cannot be opened as a folder; "." stands in
    // for it.
    const fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Whole seconds only, so two calls close together can give the same text; MoveAside tells such
// names apart with a number.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames without replacing an existing file; false with errno set otherwise.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Only a refusal of the flag or the call itself leads to the fallback. EEXIST goes back to the
    // caller, who takes it as a cue to try another name.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace: check first, accepting the small race.
    struct stat st;
    // lstat does not follow links, so a link that leads nowhere still counts as a taken name.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// The value must fit its named type: 1.0 is refused as an "int", while a whole number is accepted
// as a "float". `why` is filled in only when nullopt is returned.
std::optional<Value> ParseEntry(const Json& entry, std::string& why) {
    if (!entry.is_object()) {
        why = "expected an object {\"t\": type, \"v\": value}";
        return std::nullopt;
    }
    const auto type = entry.find("t");
    const auto value = entry.find("v");
    if (type == entry.end() || !type->is_string() || value == entry.end()) {
        why = "expected an object {\"t\": type, \"v\": value}";
        return std::nullopt;
    }
    const auto& typeName = type->get_ref<const std::string&>();
    if (typeName == "int") {
        // The parser keeps non-negative integers as unsigned and negative ones as signed, so both
        // branches are needed. The range is checked before the cast: 2147483648 is refused instead
        // of turning negative.
        if (value->is_number_unsigned()) {
            const auto u = value->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(u);
        } else if (value->is_number_integer()) {
            const auto i = value->get<std::int64_t>();
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(i);
        }
        why = "expected a 32-bit integer";
        return std::nullopt;
    }
    if (typeName == "float") {
        if (auto f = FloatFromJson(*value)) return *f;
        why = "expected a float";
        return std::nullopt;
    }
    if (typeName == "string") {
        if (value->is_string()) return value->get<std::string>();
        why = "expected a string";
        return std::nullopt;
    }
    why = "unknown type \"" + typeName + "\"";
    return std::nullopt;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(std::filesystem::path file) { Open(std::move(file)); }

// Values not yet saved to the previous file are dropped, as Load empties the store first. The
// hooks stay in place.
PrefsOpenResult PrefsStore::Open(std::filesystem::path file) {
    file_ = std::move(file);
    Load();
    return openResult_;
}

// Shared by the typed setters. It cleans a new key but not a value, so text must be valid UTF-8
// before it gets here; SetString sees to that.
template <class T>
void PrefsStore::Set(std::string_view key, T value) {
    // A key found is one stored before, so valid already: the periodic save sets every
    // key again and should cost a lookup each.
    auto it = values_.find(key);
    if (it == values_.end()) {
        std::string cleanKey;
        if (!IsValidUtf8(key)) {
            cleanKey = ReplaceInvalidUtf8(key);
            Log::Warning("[Save] key \"" + cleanKey + "\" is not valid UTF-8; bad bytes replaced");
            // The view now points at cleanKey, which is declared in the outer block so that it
            // lives until the emplace. The second lookup is needed because the cleaned key may be
            // stored already.
            key = cleanKey;
            it = values_.find(key);
        }
        if (it == values_.end()) {
            values_.emplace(std::string(key), std::move(value));
            dirty_ = true;
            return;
        }
    }
    // Unchanged values must not dirty the store.
    if (SameValue(it->second, value)) return;
    it->second = std::move(value);
    dirty_ = true;
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    // The value stored is valid text, so the same bytes are too.
    if (const std::string* stored = Find<std::string>(values_, key); stored && *stored == value) return;
    if (IsValidUtf8(value)) {
        Set(key, std::string(value));
        return;
    }
    std::string clean = ReplaceInvalidUtf8(value);
    // The key is cleaned here for the log line only; Set is given the raw one and cleans it
    // itself.
    Log::Warning("[Save] value of \"" + ReplaceInvalidUtf8(key) +
                 "\" is not valid UTF-8; bad bytes replaced");
    Set(key, std::move(clean));
}

// Nothing is converted: a key stored as a float gives the default here, even if it holds a whole
// number. The other getters treat a type mismatch the same way.
std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::int32_t* v = Find<std::int32_t>(values_, key);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}

// Spares GetString's copy, but the view points into the store or at the caller's default. It must
// not be kept past a change to that key, a delete or another Open.
std::string_view PrefsStore::GetStringView(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? std::string_view(*v) : defaultValue;
}

// True whatever the type, so a getter can still return its default for a key reported here; TypeOf
// tells which getter fits.
bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefsType> PrefsStore::TypeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Holds only while PrefsType lists its types in the order of the variant's alternatives.
    return static_cast<PrefsType>(it->second.index());
}

void PrefsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting a key that is not there leaves dirty_ alone, so it causes no write.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Gives copies, so the caller can delete keys while walking through them.
std::vector<std::string> PrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Hooks run in the order they were added. The id goes up with each call, so removing one hook does
// not free its id for another.
int PrefsStore::AddBeforeSave(std::function<void()> hook) {
    beforeSave_.emplace_back(nextHookId_, std::move(hook));
    return nextHookId_++;
}

void PrefsStore::RemoveBeforeSave(int id) {
    std::erase_if(beforeSave_, [id](const auto& entry) { return entry.first == id; });
}

// True means there is nothing left to write, also when nothing had changed. After a failed write
// dirty_ stays up, so the next call tries again.
bool PrefsStore::Save() {
    saveRequested_ = false;
    // A hook that saved again would write a file the outer call then writes once more.
    if (saving_) return false;
    // The hooks go before the dirty_ check because the values they set can be the only change
    // there is to write.
    saving_ = true;
    for (std::size_t i = 0; i < beforeSave_.size(); ++i) beforeSave_[i].second();
    saving_ = false;
    // Cleared a second time because a hook may have asked for a save, and the write below already
    // covers what it set.
    saveRequested_ = false;

    // Without a file the hooks have still run, and the store counts as saved.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    // Comes before the dirty_ check, so a blocked store returns false even when nothing has
    // changed.
    if (openResult_ == PrefsOpenResult::Unusable) {
        ReportFailure("not writing " + file_.string() + ": it could not be read or moved aside, so it is kept as it is");
        return false;
    }
    if (!dirty_) return true;
    const std::string error = WriteAtomically(Serialize());
    if (!error.empty()) {
        ReportFailure("could not write " + file_.string() + ": " + error);
        return false;
    }
    // Reached only once the folder sync has succeeded too. If just that sync fails, the new file
    // is in place but the store stays dirty and is written again.
    dirty_ = false;
    // Forgetting the last failure lets the same one be logged again if it comes back after a good
    // write.
    lastFailure_.clear();
    return true;
}

void PrefsStore::ReportFailure(std::string message) {
    // The periodic write retries every few seconds; one line per kind of failure is enough.
    if (message == lastFailure_) return;
    Log::Warning("[Save] " + message);
    lastFailure_ = std::move(message);
}

// Starts from an empty store, and each way out sets openResult_, here or in MoveAside. Save relies
// on that to know whether it may replace the file.
void PrefsStore::Load() {
    values_.clear();
    dirty_ = false;
    saveRequested_ = false;
    lastFailure_.clear();
    movedAside_.reset();
    if (file_.empty()) {
        openResult_ = PrefsOpenResult::InMemory;
        return;
    }
    RemoveStrayTempFiles();

    struct stat st;
    if (::stat(file_.c_str(), &st) != 0) {
        // Copied at once, since later calls may overwrite errno before the message is built.
        const int error = errno;
        // A missing folder counts as no file as well; it shows up as an error only when Save tries
        // to create its temp file there.
        if (error == ENOENT || error == ENOTDIR) {
            openResult_ = PrefsOpenResult::NoFile;
            return;
        }
        // With any other error a file may well be there unseen, so the store is barred from
        // writing over it.
        Log::Warning("[Save] cannot look at " + file_.string() + ": " + ErrnoText(error) +
                     "; starting empty and not saving over it");
        openResult_ = PrefsOpenResult::Unusable;
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Log::Warning("[Save] " + file_.string() +
                     " is not a regular file; starting empty and not saving over it");
        openResult_ = PrefsOpenResult::Unusable;
        return;
    }

    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    // Renaming needs rights to the folder, not to the file, so a file that cannot be opened can
    // often still be moved out of the way.
    if (fd < 0) {
        MoveAside("could not be opened (" + ErrnoText(errno) + ")");
        return;
    }
    std::string text;
    char buffer[1 << 14];
    bool readFailed = false;
    int readError = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // What was read so far is only part of the file, so it is not parsed. The error is
            // kept in a variable because close may change errno.
            readFailed = true;
            readError = errno;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (readFailed) {
        MoveAside("could not be read (" + ErrnoText(readError) + ")");
        return;
    }

    // With exceptions switched off, bad text comes back as a discarded value. An empty file is not
    // valid JSON either and is moved aside.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        MoveAside("is not valid JSON");
        return;
    }
    if (!root.is_object()) {
        MoveAside("does not hold a JSON object");
        return;
    }
    for (const auto& [key, entry] : root.items()) {
        std::string why;
        auto value = ParseEntry(entry, why);
        if (!value) {
            Log::Warning("[Save] " + file_.string() + ": skipped key \"" + key + "\": " + why);
            // One bad entry does not cost the others. It does not dirty the store, so the file is
            // left as it is until some value changes; the text written then holds only what was
            // loaded or set.
            continue;
        }
        values_.emplace(key, std::move(*value));
    }
    openResult_ = PrefsOpenResult::Loaded;
}

// Ends in one of two states: MovedAside, where Save may write a new file under the old name, or
// Unusable, where Save refuses. Load has emptied values_ before, so the store starts empty either
// way.
void PrefsStore::MoveAside(const std::string& reason) {
    const std::string base = file_.filename().string() + std::string(kCorruptInfix) + UtcStamp();
    const fs::path dir = FolderOf(file_);
    int error = 0;
    // The first try uses the plain name, the next ones add "-2", "-3" and so on.
    for (int attempt = 1; attempt <= kMaxMoveAsideTries; ++attempt) {
        const fs::path target =
            dir / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (RenameNoReplace(file_, target)) {
            SyncDirectory(dir);
            movedAside_ = target;
            openResult_ = PrefsOpenResult::MovedAside;
            Log::Warning("[Save] " + file_.string() + " " + reason + "; moved it to " +
                         target.string() + " and started empty");
            return;
        }
        error = errno;
        // An earlier moved-aside file keeps its name; try the next one.
        if (error != EEXIST) break;
    }
    // Comes here on an error other than a taken name, or when every try met a taken one. The file
    // has not been touched.
    openResult_ = PrefsOpenResult::Unusable;
    Log::Warning("[Save] " + file_.string() + " " + reason + " and could not be moved aside (" +
                 ErrnoText(error) + "); starting empty and not saving over it");
}

// A crash between creating a temp file and renaming it leaves the temp behind; the real
// file is still the last complete write, so the leftover holds nothing worth keeping.
void PrefsStore::RemoveStrayTempFiles() const {
    const std::string prefix = file_.filename().string() + std::string(kTempInfix);
    std::error_code ec;
    // The error code form does not throw: a missing folder means no rounds at all, and an error on
    // the way ends the walk early.
    for (fs::directory_iterator it(FolderOf(file_), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only the prefix plus exactly six characters matches, the length mkostemp fills in, so a
        // longer name that starts the same way is left alone.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // Kept apart from `ec`, which the loop tests: one file that cannot be removed must not end
        // the walk.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            Log::Info("[Save] removed an unfinished write " + it->path().string());
    }
}

namespace {
// The JSON string form of text that is valid UTF-8 (everything stored went through Set
// or the parser): quotes, backslashes and control characters escaped, the rest as is.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // If char is signed, bytes above 0x7F are negative and would pass the test for control
        // characters; UTF-8 text would then be escaped byte by byte.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
    char text[32];
    // to_chars ignores the locale, so the decimal sign is a dot everywhere, as JSON needs.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    out.append(text, ec == std::errc() ? end : text);
}

// JSON has no infinities or NaN, so those are written as text.
void AppendFloat(std::string& out, float value) {
    if (std::isfinite(value)) {
        // Shortest text that reads back as the same double. A whole number keeps a ".0"
        // so that it reads back as a float: "-0" would read as the integer 0.
        const std::size_t from = out.size();
        // Widening to double is exact, so the value narrows back to the same float: 0.1f is
        // written as 0.10000000149011612.
        AppendNumber(out, static_cast<double>(value));
        // The search begins at `from` because the text before it already holds such letters. 3 has
        // neither sign and becomes 3.0.
        if (out.find_first_of(".e", from) == std::string::npos) out += ".0";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        char text[32];
        // All 32 bits are written out, so the NaN's sign and payload survive until FloatFromJson
        // reads them back.
        std::snprintf(text, sizeof text, "\"nan:0x%08" PRIx32 "\"", FloatBits(value));
        out += text;
    }
}
}  // namespace

// The result refers to a member buffer that the next call overwrites, so it has to be used before
// then.
const std::string& PrefsStore::Serialize() {
    // Written every few seconds all game long: built in buffers kept from the last write.
    std::string& out = serialized_;
    out.clear();
    if (values_.empty()) {
        // An empty store is still written as an object, so that it loads again; an empty text
        // would be moved aside as invalid.
        out = "{}\n";
        return out;
    }
    // In key order, so a file's text depends only on what it holds.
    std::vector<const Values::value_type*>& entries = serializeOrder_;
    // These are pointers into values_ from the last write and may be stale by now, so they are
    // dropped before use.
    entries.clear();
    for (const auto& entry : values_) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    out += "{\n";
    bool first = true;
    for (const auto* stored : entries) {
        const auto& [key, value] = *stored;
        if (!first) out += ",\n";
        first = false;
        out += "  ";
        AppendJsonString(out, key);
        // The numbers follow the order of the variant's alternatives. A further type needs its own
        // case, or the default branch would throw when it asks for a string.
        switch (value.index()) {
            case 0:
                out += ": {\"t\":\"int\",\"v\":";
                AppendNumber(out, std::get<std::int32_t>(value));
                break;
            case 1:
                out += ": {\"t\":\"float\",\"v\":";
                AppendFloat(out, std::get<float>(value));
                break;
            default:
                out += ": {\"t\":\"string\",\"v\":";
                AppendJsonString(out, std::get<std::string>(value));
                break;
        }
        out += '}';
    }
    out += "\n}\n";
    return out;
}

// Returns an empty string on success, otherwise the reason. Until the rename the old file is
// untouched, so a failure or crash before it costs only the new values.
std::string PrefsStore::WriteAtomically(const std::string& text) {
    const fs::path dir = FolderOf(file_);
    // The temp file sits in the target's own folder because a rename cannot cross file systems.
    // mkostemp replaces the X's in place, so `pattern` then holds the real name.
    std::string pattern =
        (dir / (file_.filename().string() + std::string(kTempInfix) + "XXXXXX")).string();
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return "could not create a temp file in " + dir.string() + ": " + ErrnoText(errno);
    const std::string temp = pattern;

    bool crashed = false;
    // Cleans up after a failure; a simulated crash leaves everything where it lies.
    const auto fail = [&](std::string why) {
        // A negative fd means the file is closed already. The reason was put into words before
        // this call, so close and unlink cannot spoil the errno it came from.
        if (fd >= 0) ::close(fd);
        if (!crashed) ::unlink(temp.c_str());
        return why;
    };
    // Empty when the hook lets the step pass.
    const auto hook = [&](PrefsWriteStep step) -> std::string {
        const PrefsWriteFault fault = writeHook_ ? writeHook_(step) : PrefsWriteFault::None;
        if (fault == PrefsWriteFault::None) return {};
        // Tells `fail` to leave the temp file behind, as a real crash would; a simulated I/O error
        // cleans up.
        crashed = fault == PrefsWriteFault::Crash;
        return std::string(crashed ? "interrupted" : "simulated I/O error") + " at step \"" +
               StepName(step) + "\"";
    };

    if (auto why = hook(PrefsWriteStep::TempCreated); !why.empty()) return fail(why);
    // Written in two parts so that the HalfWritten step finds a truly partial file: 11 bytes go
    // out as 5 and then 6.
    const std::size_t half = text.size() / 2;
    if (!WriteAll(fd, text.data(), half)) return fail("write to " + temp + ": " + ErrnoText(errno));
    if (auto why = hook(PrefsWriteStep::HalfWritten); !why.empty()) return fail(why);
    if (!WriteAll(fd, text.data() + half, text.size() - half))
        return fail("write to " + temp + ": " + ErrnoText(errno));
    if (auto why = hook(PrefsWriteStep::TempWritten); !why.empty()) return fail(why);
    // The contents must reach the disk before the rename. Otherwise a power loss could leave the
    // real name on a file with missing data.
    if (::fsync(fd) != 0) return fail("sync of " + temp + ": " + ErrnoText(errno));
    if (auto why = hook(PrefsWriteStep::TempSynced); !why.empty()) return fail(why);
    const int closeResult = ::close(fd);
    // Reset before the result is checked, so that `fail` does not close the same descriptor twice.
    fd = -1;
    if (closeResult != 0) return fail("close of " + temp + ": " + ErrnoText(errno));
    // Replaces the old file in one step: whoever opens it finds the old text or the new one, never
    // a mix.
    if (::rename(temp.c_str(), file_.c_str()) != 0)
        return fail("rename of " + temp + ": " + ErrnoText(errno));
    // A fault here is reported as a failed save although the new file is already in place, and the
    // store stays dirty.
    if (auto why = hook(PrefsWriteStep::Renamed); !why.empty()) return fail(why);
    return SyncDirectory(dir);
}

}  // namespace engine
