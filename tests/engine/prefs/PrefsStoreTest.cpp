/*
 * Checks PrefsStore end to end against real files: one store sets typed values and saves them,
 * then a second store opened on the same path shows what reached the disk. A fixture supplies the
 * temporary folder and the path, while the save-request tests at the end make their own. Failures
 * come from a write hook that injects a fault at a chosen step, or from bad files and folders
 * planted before the store opens. LogCapture objects are created ahead of the call whose warnings
 * they check, since opening a store can already log.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using fixture::ReadFile;
using fixture::TempFolder;
using fixture::WriteFile;

// Copies the raw bytes so that floats can be compared exactly. With == a NaN differs from itself
// and 0.0f equals -0.0f, although the last two have the bits 0x00000000 and 0x80000000. memcpy is
// used because reading a float through an integer pointer is undefined behaviour.
std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Inverse of Bits: builds a float from a bit pattern, which is how the tests reach NaN payloads
// that no float literal can spell.
float FromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// rfind with start position 0 can only match at the front, so this is a starts-with test:
// "prefs.json.tmp-x" matches the prefix "prefs.json.tmp-", but "old-prefs.json.tmp-x" does not.
bool HasFileStartingWith(const TempFolder& folder, const std::string& prefix) {
    for (const auto& name : folder.FileNames())
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

// GoogleTest builds a new fixture object for each test, so folder_ is not shared between tests and
// prefs.json is absent until a test saves or writes it.
class PrefsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / "prefs.json"; }

    // Saves one int under "coins" through a fresh store, as a previous session would have.
    void SaveCoins(int coins) {
        // The store is local, so it is gone before the caller opens its own and the file is the
        // only link between the two.
        PrefsStore earlier(File());
        earlier.SetInt("coins", coins);
        ASSERT_TRUE(earlier.Save());
    }

    TempFolder folder_;
};

TEST_F(PrefsStoreTest, EveryTypeRoundTripsThroughTheFile) {
    PrefsStore store(File());
    // A missing file is a normal first launch, reported apart from a file that was there and
    // loaded.
    EXPECT_EQ(store.OpenResult(), PrefsOpenResult::NoFile);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    store.SetInt("zero", 0);
    store.SetFloat("speed", 3.25f);
    store.SetString("name", "Cheese Burger");
    ASSERT_TRUE(store.Save());

    PrefsStore reread(File());
    EXPECT_EQ(reread.OpenResult(), PrefsOpenResult::Loaded);
    // Keys come back sorted by name, not in the order they were set: "min" was set first but is
    // listed after "max".
    EXPECT_EQ(reread.Keys(), (std::vector<std::string>{"max", "min", "name", "speed", "zero"}));
    EXPECT_EQ(reread.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reread.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    // The default of 99 tells a stored 0 from a missing key; with the usual default of 0 both
    // would look the same.
    EXPECT_EQ(reread.GetInt("zero", 99), 0);
    EXPECT_EQ(reread.TypeOf("zero"), PrefsType::Int);
    EXPECT_EQ(reread.GetFloat("speed"), 3.25f);
    EXPECT_EQ(reread.TypeOf("speed"), PrefsType::Float);
    EXPECT_EQ(reread.GetString("name"), "Cheese Burger");
    EXPECT_EQ(reread.TypeOf("name"), PrefsType::String);
    // Loading fills the store without counting as a change, so a store that was just opened has
    // nothing to save.
    EXPECT_FALSE(reread.IsDirty());
}

// Pins the format on disk: an object with one member per key, where "t" names the type and "v"
// holds the value. Changing these names would make files from earlier sessions unreadable.
TEST_F(PrefsStoreTest, FileHoldsOneTypedEntryPerKey) {
    PrefsStore store(File());
    store.SetInt("Money", 120);
    store.SetFloat("Volume", 0.5f);
    store.SetString("FsssR_Day_yyyyMMdd", "20240229");
    ASSERT_TRUE(store.Save());

    const auto json = nlohmann::json::parse(ReadFile(File()));
    // Comparing parsed documents instead of text leaves whitespace and member order free to
    // change. 0.5 is exact in binary, so the float compares equal without a tolerance.
    EXPECT_EQ(json, nlohmann::json::parse(R"({
        "Money": {"t": "int", "v": 120},
        "Volume": {"t": "float", "v": 0.5},
        "FsssR_Day_yyyyMMdd": {"t": "string", "v": "20240229"}
    })"));
}

TEST_F(PrefsStoreTest, AwkwardStringsRoundTripAsValuesAndKeys) {
    // Covers the empty string, characters that JSON must escape, multi-byte UTF-8, a string that
    // itself looks like a typed entry and must stay text, and a 100003-byte string whose "end"
    // tail would reveal truncation.
    const std::vector<std::string> texts = {
        "",
        "say \"hi\"",
        "back\\slash \\n not a newline",
        "line one\nline two\r\n\ttabbed",
        "\x01\x1f control bytes",
        "치즈버거 세트",
        "🍔🍟 emoji and \xe2\x80\xa8 line separator",
        R"({"t":"int","v":5})",
        std::string(100000, 'x') + "end",
    };
    PrefsStore store(File());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store.SetString("value" + std::to_string(i), texts[i]);
        // The same text is also used as a key, since keys pass through JSON escaping too. The
        // "key:" prefix keeps these names apart from "value0", "value1" and so on.
        store.SetInt("key:" + texts[i], static_cast<int>(i));
    }
    ASSERT_TRUE(store.Save());

    PrefsStore reread(File());
    ASSERT_EQ(reread.OpenResult(), PrefsOpenResult::Loaded);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Only the first 40 bytes go into the failure message, otherwise the long string would
        // flood it.
        SCOPED_TRACE(texts[i].substr(0, 40));
        EXPECT_EQ(reread.GetString("value" + std::to_string(i), "missing"), texts[i]);
        EXPECT_EQ(reread.GetInt("key:" + texts[i], -1), static_cast<int>(i));
    }
}

TEST_F(PrefsStoreTest, FloatsRoundTripBitForBit) {
    // Holds the edges where a decimal conversion tends to lose something: signed zeros, the
    // smallest and largest magnitudes, and infinities and NaNs, which JSON numbers cannot express
    // at all.
    std::vector<float> values = {
        0.1f, 1.0f / 3.0f, -0.0f, 0.0f, FLT_MIN, std::numeric_limits<float>::denorm_min(),
        FLT_MAX, -FLT_MAX, 16777215.0f, 1e-40f, 123456.789f,
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), FromBits(0x7fc00001u), FromBits(0xffa00000u),
    };
    // A fixed seed gives the same 2000 patterns on each run, so a failure can be reproduced.
    // Drawing raw bits rather than a numeric range spreads the samples over the whole set of
    // exponents.
    Random random(7);
    for (int i = 0; i < 2000; ++i) values.push_back(FromBits(random.NextUInt32()));

    PrefsStore store(File());
    for (std::size_t i = 0; i < values.size(); ++i) store.SetFloat(std::to_string(i), values[i]);
    ASSERT_TRUE(store.Save());

    PrefsStore reread(File());
    ASSERT_EQ(reread.OpenResult(), PrefsOpenResult::Loaded);
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(values[i]));
        // The default of 42.0f makes a dropped entry show up as a mismatch. A default of 0.0f
        // would hide the loss of the stored 0.0f.
        EXPECT_EQ(Bits(reread.GetFloat(std::to_string(i), 42.0f)), Bits(values[i]));
    }
}

// Getters do not convert between types. A key holding another type behaves like a missing key and
// yields the caller's default.
TEST_F(PrefsStoreTest, MissingKeyOrOtherTypeReadsTheDefault) {
    PrefsStore store;
    store.SetInt("count", 5);
    store.SetFloat("ratio", 0.75f);
    store.SetString("label", "7");

    EXPECT_EQ(store.GetInt("nothing"), 0);
    EXPECT_EQ(store.GetFloat("nothing"), 0.0f);
    EXPECT_EQ(store.GetString("nothing"), "");
    EXPECT_EQ(store.GetInt("nothing", 3), 3);

    // "count" holds the int 5, yet reading it as a float gives the default 1.5 and not 5.0.
    // Likewise the string "7" under "label" is not parsed, so GetInt returns 0.
    EXPECT_EQ(store.GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("count", "d"), "d");
    EXPECT_EQ(store.GetInt("ratio", -1), -1);
    EXPECT_EQ(store.GetString("ratio"), "");
    EXPECT_EQ(store.GetInt("label"), 0);
    EXPECT_EQ(store.GetFloat("label", 2.0f), 2.0f);

    // Setting another type replaces the value and its type.
    store.SetString("count", "five");
    EXPECT_EQ(store.TypeOf("count"), PrefsType::String);
    EXPECT_EQ(store.GetInt("count", -7), -7);
    EXPECT_EQ(store.GetString("count"), "five");
}

// The dirty flag follows differences in content, not calls: setting an equal value or deleting an
// absent key leaves it clear, while a new key or a real deletion sets it until the next successful
// Save.
TEST_F(PrefsStoreTest, HasDeleteAndDirtyFollowRealChanges) {
    SaveCoins(10);
    PrefsStore store(File());
    EXPECT_TRUE(store.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("gems"));
    EXPECT_FALSE(store.IsDirty());

    // Writing back what is already there, as the periodic save does, is not a change.
    store.SetInt("coins", 10);
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("gems");
    EXPECT_FALSE(store.IsDirty());

    store.SetInt("gems", 3);
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());

    store.DeleteKey("coins");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Save());
    // A fresh store reads the file, which proves that the deletion was written and not just
    // applied in memory.
    EXPECT_EQ(PrefsStore(File()).Keys(), std::vector<std::string>{"gems"});

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_TRUE(store.Save());
    PrefsStore reread(File());
    // Saving an emptied store leaves a valid file with no entries, so the next open reports Loaded
    // and not NoFile.
    EXPECT_EQ(reread.OpenResult(), PrefsOpenResult::Loaded);
    EXPECT_TRUE(reread.Keys().empty());
}

// 0.0f == -0.0f is true, so a change check based on == would miss this update and the new sign
// would not be saved. The store has to tell the two apart by their bits.
TEST_F(PrefsStoreTest, FloatChangeOfSignOnlyIsStillAChange) {
    PrefsStore store(File());
    store.SetFloat("x", 0.0f);
    ASSERT_TRUE(store.Save());
    store.SetFloat("x", -0.0f);
    EXPECT_TRUE(store.IsDirty());
}

// Without a path there is nowhere to write, and that counts as success: Save returns true and
// clears the dirty flag, the values stay readable, and no file appears in the folder.
TEST_F(PrefsStoreTest, InMemoryStoreSavesNothing) {
    PrefsStore store;
    EXPECT_EQ(store.OpenResult(), PrefsOpenResult::InMemory);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_TRUE(folder_.FileNames().empty());
}

TEST_F(PrefsStoreTest, SaveReplacesTheFileInsteadOfRewritingIt) {
    SaveCoins(1);
    const std::string before = ReadFile(File());
    // A second name for the old file: a rewrite in place would change it too.
    ASSERT_EQ(::link(File().c_str(), (folder_ / "old-link").c_str()), 0);

    PrefsStore store(File());
    store.SetInt("coins", 2);
    ASSERT_TRUE(store.Save());

    // A hard link names the file's data, not its path. Renaming a new file over prefs.json leaves
    // the link on the old data, so unchanged contents here show that the old file was replaced as
    // a whole.
    EXPECT_EQ(ReadFile(folder_ / "old-link"), before);
    EXPECT_EQ(PrefsStore(File()).GetInt("coins"), 2);
    // The exact listing also proves that a successful save leaves no temporary file behind.
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"old-link", "prefs.json"}));
}

// One injected fault and its expected outcome. A crash leaves the temporary file where it was,
// while an I/O error lets Save remove it. Before the rename the old 100 coins survive; after it
// the new 200 are in place.
struct InterruptCase {
    PrefsWriteStep step;
    PrefsWriteFault fault;
    int coinsAfter;       // what the next launch reads
    bool tempLeftBehind;  // before the next launch cleans up
};

class PrefsStoreInterruptTest : public PrefsStoreTest,
                                public ::testing::WithParamInterface<InterruptCase> {};

// Walks one fault through three stages: the failed Save, a next launch that opens the same folder,
// and a retry by the store that failed. Whatever the step, prefs.json has to parse and hold one
// complete version.
TEST_P(PrefsStoreInterruptTest, InterruptedWriteLeavesOldOrNewFileWhole) {
    const InterruptCase& c = GetParam();
    SaveCoins(100);

    PrefsStore store(File());
    store.SetInt("coins", 200);
    store.SetString("padding", std::string(5000, 'p'));  // so half a write is truly partial
    // The store asks the hook at the steps of a write and acts on the fault it returns. Answering
    // None elsewhere lets the write run normally up to the chosen step.
    store.SetWriteHook([&](PrefsWriteStep step) {
        return step == c.step ? c.fault : PrefsWriteFault::None;
    });
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains("[Save]", LogLevel::Warning));
    }
    // Save reports failure and stays dirty even for a crash after the rename, when the new file is
    // already in place. Writing the same contents again later does no harm.
    EXPECT_TRUE(store.IsDirty());
    // Has to be checked before nextLaunch is built, because opening a store clears leftover
    // temporary files.
    EXPECT_EQ(HasFileStartingWith(folder_, "prefs.json.tmp-"), c.tempLeftBehind);

    PrefsStore nextLaunch(File());
    EXPECT_EQ(nextLaunch.OpenResult(), PrefsOpenResult::Loaded);
    // The partial data only ever sat in the temporary file, so prefs.json is not taken for corrupt
    // and nothing is moved aside.
    EXPECT_FALSE(nextLaunch.MovedAsidePath().has_value());
    EXPECT_EQ(nextLaunch.GetInt("coins"), c.coinsAfter);
    EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"prefs.json"});

    // The failed store keeps its changes and writes them on the next try.
    store.SetWriteHook(nullptr);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(File()).GetInt("coins"), 200);
}

// GoogleTest needs unique names made of letters, digits and underscores. An I/O error at
// HalfWritten becomes "IoErrorAtHalfWritten".
std::string InterruptCaseName(const ::testing::TestParamInfo<InterruptCase>& info) {
    // Indexed by the numeric value of PrefsWriteStep, so the order here must match the enum. A
    // step added to the enum needs its name at the same position, or the lookup picks a wrong name
    // or runs past the end.
    static const char* const kSteps[] = {"TempCreated", "HalfWritten", "TempWritten", "TempSynced",
                                         "Renamed"};
    return std::string(info.param.fault == PrefsWriteFault::Crash ? "CrashAt" : "IoErrorAt") +
           kSteps[static_cast<int>(info.param.step)];
}

// The crash at Renamed is the one row expecting 200: the rename has already turned the temporary
// file into prefs.json, which is also why no temporary file remains.
INSTANTIATE_TEST_SUITE_P(
    Steps, PrefsStoreInterruptTest,
    ::testing::Values(
        InterruptCase{PrefsWriteStep::TempCreated, PrefsWriteFault::Crash, 100, true},
        InterruptCase{PrefsWriteStep::HalfWritten, PrefsWriteFault::Crash, 100, true},
        InterruptCase{PrefsWriteStep::TempWritten, PrefsWriteFault::Crash, 100, true},
        InterruptCase{PrefsWriteStep::TempSynced, PrefsWriteFault::Crash, 100, true},
        InterruptCase{PrefsWriteStep::Renamed, PrefsWriteFault::Crash, 200, false},
        InterruptCase{PrefsWriteStep::TempCreated, PrefsWriteFault::IoError, 100, false},
        InterruptCase{PrefsWriteStep::HalfWritten, PrefsWriteFault::IoError, 100, false},
        InterruptCase{PrefsWriteStep::TempSynced, PrefsWriteFault::IoError, 100, false}),
    InterruptCaseName);

// Cleanup must take only the store's own leftovers. "prefs.json.tmp-a1B2c3" goes, but
// "prefs.json.tmp-notes.txt" stays despite the same prefix, and so does the temporary file
// belonging to other.json.
TEST_F(PrefsStoreTest, StrayPartialTempFileIsIgnoredAndCleared) {
    SaveCoins(100);
    const std::string full = ReadFile(File());
    WriteFile(folder_ / "prefs.json.tmp-a1B2c3", full.substr(0, full.size() / 2));
    WriteFile(folder_ / "prefs.json.tmp-notes.txt", "not ours");
    WriteFile(folder_ / "other.json.tmp-a1B2c3", "not ours either");

    PrefsStore store(File());
    EXPECT_EQ(store.OpenResult(), PrefsOpenResult::Loaded);
    EXPECT_EQ(store.GetInt("coins"), 100);
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"other.json.tmp-a1B2c3", "prefs.json",
                                                             "prefs.json.tmp-notes.txt"}));
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Contents that cannot be used as a whole: broken JSON, valid JSON whose top level is not an
    // object, and invalid UTF-8. A zero-byte file counts as damaged too, unlike a missing one. The
    // junk with a leading NUL needs an explicit length, as a plain C string would end at once.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "coins = 5"},
        {"empty", ""},
        {"binary junk", std::string("\x00\xff\xfe\x01PK\x03\x04", 9)},
        {"array", "[1, 2, 3]"},
        {"bare string", "\"coins\""},
        {"truncated", R"({"coins": {"t": "int", "v": 1})"},
        {"invalid utf-8", "{\"name\": {\"t\": \"string\", \"v\": \"\xff\xfe\"}}"},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        // A separate folder per case keeps files moved aside by earlier cases out of the checks.
        TempFolder folder;
        const auto file = folder / "prefs.json";
        WriteFile(file, bytes);

        LogCapture log;
        PrefsStore store(file);
        EXPECT_EQ(store.OpenResult(), PrefsOpenResult::MovedAside);
        EXPECT_TRUE(store.Keys().empty());
        ASSERT_TRUE(store.MovedAsidePath().has_value());
        const auto moved = *store.MovedAsidePath();
        EXPECT_EQ(moved.parent_path(), folder.Path());
        // rfind returns 0 only when the name begins with the prefix, and the suffix after it is
        // left open.
        EXPECT_EQ(moved.filename().string().rfind("prefs.json.corrupt-", 0), 0u);
        // The damaged bytes are kept unchanged, so a player's data can still be examined or
        // recovered by hand.
        EXPECT_EQ(ReadFile(moved), bytes);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(log.Contains(moved.string(), LogLevel::Warning));

        // After the move the original path is free again, so the store works as usual, and saving
        // to it must not touch the file that was set aside.
        store.SetInt("coins", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PrefsStore(file).GetInt("coins"), 1);
        EXPECT_EQ(ReadFile(moved), bytes);
    }
}

// Three corruptions in quick succession must get three different names. A name that repeated would
// replace the earlier file and lose its contents.
TEST_F(PrefsStoreTest, LaterCorruptionNeverOverwritesAnEarlierMovedFile) {
    std::vector<std::filesystem::path> moved;
    for (const std::string junk : {"first junk", "second junk", "third junk"}) {
        WriteFile(File(), junk);
        PrefsStore store(File());
        ASSERT_EQ(store.OpenResult(), PrefsOpenResult::MovedAside);
        moved.push_back(*store.MovedAsidePath());
    }
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_NE(moved[1], moved[2]);
    EXPECT_NE(moved[0], moved[2]);
    EXPECT_EQ(ReadFile(moved[0]), "first junk");
    EXPECT_EQ(ReadFile(moved[1]), "second junk");
    EXPECT_EQ(ReadFile(moved[2]), "third junk");
}

// Damage inside a single entry costs only that entry; the file itself still counts as Loaded.
// Integers are held to the 32-bit range, so -2147483648 loads while 2147483648 and -2147483649,
// one step outside, are dropped. A whole number is accepted for a float, and unknown extra members
// are ignored.
TEST_F(PrefsStoreTest, WrongShapedEntriesAreSkippedAndTheRestKept) {
    WriteFile(File(), R"({
        "good_int": {"t": "int", "v": -2147483648},
        "good_float_from_int": {"t": "float", "v": 3},
        "good_string": {"t": "string", "v": "ok", "extra": true},
        "bare_number": 5,
        "int_as_text": {"t": "int", "v": "12"},
        "int_fraction": {"t": "int", "v": 1.5},
        "int_too_big": {"t": "int", "v": 2147483648},
        "int_too_small": {"t": "int", "v": -2147483649},
        "float_as_word": {"t": "float", "v": "fast"},
        "float_too_big": {"t": "float", "v": 1e300},
        "string_as_number": {"t": "string", "v": 3},
        "unknown_type": {"t": "bool", "v": true},
        "no_type": {"v": 1},
        "no_value": {"t": "int"}
    })");
    LogCapture log;
    PrefsStore store(File());
    EXPECT_EQ(store.OpenResult(), PrefsOpenResult::Loaded);
    EXPECT_EQ(store.Keys(),
              (std::vector<std::string>{"good_float_from_int", "good_int", "good_string"}));
    EXPECT_EQ(store.GetInt("good_int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetFloat("good_float_from_int"), 3.0f);
    EXPECT_EQ(store.GetString("good_string"), "ok");
    for (const char* bad : {"bare_number", "int_as_text", "int_fraction", "int_too_big",
                            "int_too_small", "float_as_word", "float_too_big", "string_as_number",
                            "unknown_type", "no_type", "no_value"}) {
        SCOPED_TRACE(bad);
        // The warning quotes the key, so a search for "int_too_big" with its quotes finds the
        // right line.
        EXPECT_TRUE(log.Contains("\"" + std::string(bad) + "\"", LogLevel::Warning));
    }
    // Of the 14 entries 3 are good, leaving 11 warnings: one per skipped entry and none for the
    // others.
    EXPECT_EQ(log.Count(LogLevel::Warning), 11);
    EXPECT_FALSE(store.MovedAsidePath().has_value());
}

TEST_F(PrefsStoreTest, UnwritableFolderIsReportedBySave) {
    // A file where the folder should be stops even root.
    WriteFile(folder_ / "blocker", "");
    const auto file = folder_ / "blocker" / "prefs.json";
    PrefsStore store(file);
    // Opening sees only that there is no file. The bad folder comes to light when Save tries to
    // write.
    EXPECT_EQ(store.OpenResult(), PrefsOpenResult::NoFile);
    store.SetInt("coins", 5);

    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("[Save] could not write " + file.string(), LogLevel::Warning));
    // A failed save loses nothing in memory: the value stays readable and the store stays dirty
    // for another attempt.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("coins"), 5);
}

TEST_F(PrefsStoreTest, ReadOnlyFolderIsReportedBySave) {
    // Root bypasses permission bits, so the save would succeed and the expectations below would
    // fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    SaveCoins(1);
    PrefsStore store(File());
    store.SetInt("coins", 2);
    // Read plus execute still allows listing the folder and opening files in it, but not creating
    // or renaming entries. That blocks the temporary file while the old prefs.json remains
    // readable.
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("[Save]", LogLevel::Warning));
    EXPECT_EQ(PrefsStore(File()).GetInt("coins"), 1);
}

// A directory at the path is not treated as a corrupt file: it is neither moved aside nor
// replaced. The store is Unusable, and Save refuses although the surrounding folder is writable.
TEST_F(PrefsStoreTest, SomethingOtherThanAFileAtThePathIsLeftAlone) {
    std::filesystem::create_directory(File());
    WriteFile(File() / "inside", "keep me");

    LogCapture log;
    PrefsStore store(File());
    EXPECT_EQ(store.OpenResult(), PrefsOpenResult::Unusable);
    EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Warning));
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(File() / "inside"), "keep me");
    EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"prefs.json"});
}

// JSON text must be valid UTF-8, so bad bytes are swapped for the replacement character U+FFFD (EF
// BF BD) when they are set. In "Bob\xff\xc0!" both bytes are invalid on their own and give two
// replacements.
TEST_F(PrefsStoreTest, InvalidUtf8IsStoredReplacedSoTheFileStaysReadable) {
    LogCapture log;
    PrefsStore store(File());
    store.SetString("name", "Bob\xff\xc0!");
    store.SetInt("bad\xffkey", 4);
    // One warning per call, not per bad byte: the value has two bad bytes and the key has one, yet
    // the count is 2.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Checked before Save: memory already holds the replaced text, so a running game and the next
    // launch read the same value.
    EXPECT_EQ(store.GetString("name"), "Bob\xEF\xBF\xBD\xEF\xBF\xBD!");
    ASSERT_TRUE(store.Save());

    PrefsStore reread(File());
    EXPECT_EQ(reread.OpenResult(), PrefsOpenResult::Loaded);
    EXPECT_EQ(reread.GetString("name"), "Bob\xEF\xBF\xBD\xEF\xBF\xBD!");
    EXPECT_EQ(reread.GetInt("bad\xEF\xBF\xBDkey"), 4);
}

TEST_F(PrefsStoreTest, OpenDropsUnsavedChangesForTheFileContents) {
    SaveCoins(7);
    PrefsStore store(File());
    store.SetInt("coins", 8);
    store.SetInt("gems", 1);
    // Opening again discards the contents in memory: coins returns from 8 to the saved 7, the
    // unsaved gems key vanishes, and the dirty flag clears.
    EXPECT_EQ(store.Open(File()), PrefsOpenResult::Loaded);
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_FALSE(store.HasKey("gems"));
    EXPECT_FALSE(store.IsDirty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using fixture::TempFolder;

// RequestSave only raises a flag for a later Save to serve, so several requests can share one
// write. A successful Save lowers it again.
TEST(PrefsStoreSaveTest, ARequestWritesNothingUntilSave) {
    TempFolder folder;
    PrefsStore store(folder / "prefs.json");
    store.SetInt("coins", 5);
    store.RequestSave();
    EXPECT_TRUE(store.SaveRequested());
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json")) << "a request only marks the store";
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.SaveRequested());
    EXPECT_EQ(PrefsStore(folder / "prefs.json").GetInt("coins"), 5);
}

TEST(PrefsStoreSaveTest, BeforeSaveHooksPutTheirKeysInEveryWrittenFile) {
    TempFolder folder;
    PrefsStore store(folder / "prefs.json");
    int coins = 1;
    int calls = 0;
    // The hook runs inside Save before the file is written, so the values it sets are part of that
    // same write. It captures coins by reference, which is why the later change to 7 reaches the
    // second save.
    const int id = store.AddBeforeSave([&] {
        ++calls;
        store.SetInt("coins", coins);
        store.RequestSave();  // a hook that asks again does not loop or leave a request behind
    });
    ASSERT_TRUE(store.Save());
    coins = 7;
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(store.SaveRequested());
    EXPECT_EQ(PrefsStore(folder / "prefs.json").GetInt("coins"), 7);

    // Once removed, the hook no longer copies coins into the store, so the 9 stays in the local
    // variable and the file keeps 7.
    store.RemoveBeforeSave(id);
    coins = 9;
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PrefsStore(folder / "prefs.json").GetInt("coins"), 7);
}

TEST(PrefsStoreSaveTest, ARepeatedFailureIsLoggedOnceAndAgainAfterASuccess) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    PrefsStore store(file);
    store.SetInt("coins", 1);
    bool fail = true;
    // Reads fail by reference, so the test can switch the fault on and off without installing
    // another hook.
    store.SetWriteHook([&](PrefsWriteStep step) {
        return fail && step == PrefsWriteStep::TempWritten ? PrefsWriteFault::IoError : PrefsWriteFault::None;
    });
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the periodic write retries; one line says it fails";
    EXPECT_NE(store.LastFailure().find(file.string()), std::string::npos) << store.LastFailure();

    fail = false;
    EXPECT_TRUE(store.Save());
    // A success clears the failure text and also rearms the warning, so the next failure is logged
    // again and the count goes from 1 to 2.
    EXPECT_TRUE(store.LastFailure().empty());
    fail = true;
    // Changes the value so that the store has something new to write when the fault returns.
    store.SetInt("coins", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine
