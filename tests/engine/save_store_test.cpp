/*
 * Checks that saved data survives failing disks and damaged files, and that records and curves are
 * read from JSON strictly. The save tests swap the host's file system for DyingDisk to make
 * operations fail, then put a working one back before looking at the result. Store and Stored open
 * a fresh store on every call, so values pass through the files and not through memory.
 */
#include "engine/io/save_store.h"

#include "engine/core/curve.h"
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

// A disk that dies at its n-th changing operation; a write that dies leaves half of its bytes.
class DyingDisk : public FileSystem {
 public:
  explicit DyingDisk(int operations) : _left(operations) {}

  void Write(const std::string& path, std::string_view bytes) override {
    // The half write happens just at the fatal operation. Afterwards the count is negative, so
    // later changes throw and leave nothing behind, while reads still work.
    if (_left == 0) FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
    Spend();
    FileSystem::Write(path, bytes);
  }
  void Sync(const std::string&) override { Spend(); }
  void Rename(const std::string& from, const std::string& to) override {
    Spend();
    FileSystem::Rename(from, to);
  }

 private:
  void Spend() {
    if (_left-- <= 0) throw std::system_error(ENOSPC, std::generic_category());
  }
  int _left;
};

class SaveStoreTest : public EngineTest {
 protected:
  static bool Store(int number) {
    SaveStore store("save");
    store.Save("n", number);
    return store.Flush();
  }
  static int Stored() { return SaveStore("save").Load("n", -1); }
  std::string Path(const std::string& name) { return host.DataFolder() + "/" + name; }
};

TEST_F(SaveStoreTest, AFailureAtAnyOperationLeavesTheOldOrTheNewSave) {
  int failures = 0;
  // The disk fails one operation later in each round until a save gets through. Storing 0 and 1
  // first makes 1 the newest save, so falling back to 0 would be noticed.
  for (bool saved = false; !saved; ++failures) {
    ASSERT_TRUE(Store(0) && Store(1));
    host.files = std::make_unique<DyingDisk>(failures);
    saved = Store(2);
    host.files = std::make_unique<FileSystem>();
    EXPECT_TRUE(Stored() == 2 || (!saved && Stored() == 1)) << "failing at operation " << failures;
  }
  EXPECT_GT(failures, 4);
  // The counter also rises after the round that succeeds, hence one failure fewer.
  EXPECT_EQ(log.Count("Could not save"), failures - 1);
  EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(SaveStoreTest, DamagedFilesAreAllKeptAndTheBackupIsUsed) {
  ASSERT_TRUE(Store(1) && Store(2));
  // One text is cut short, the other is valid JSON of the wrong kind; both must fall back to the
  // backup, which holds 1.
  for (const char* text : {"{\"n\": 2", "[]"}) {
    host.Files().Write(Path("save"), text);
    EXPECT_EQ(Stored(), 1);
  }
  EXPECT_EQ(host.Files().Read(Path("save.damaged")), "{\"n\": 2");
  EXPECT_EQ(host.Files().Read(Path("save.damaged.2")), "[]");
  EXPECT_EQ(log.Count("the backup is used"), 2);

  const auto refuse = [](const SaveStore&) { throw FieldError("unplayable"); };
  EXPECT_FALSE(SaveStore("save", refuse).KeyExists("n"));
  EXPECT_EQ(log.Count("unplayable"), 1);
}

TEST_F(SaveStoreTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
  host.Files().Write(Path("save"), "precious");
  host.files = std::make_unique<DyingDisk>(0);
  SaveStore store("save");
  host.files = std::make_unique<FileSystem>();
  // The move that failed on opening has to be made up for before the new save is written, and a
  // second flush must not replace the rescued file.
  ASSERT_TRUE(store.Flush() && store.Flush());
  EXPECT_EQ(host.Files().Read(Path("save.damaged")), "precious");
}

struct Sample {
  float ratio = 0;
  int kept = 7;
  DateTime when;
  std::map<int, std::vector<std::string>> names;

  void Fields(FieldVisitor& field) {
    field("ratio", ratio);
    field("kept", kept);
    field("when", when);
    field("names", names);
  }
};

TEST(FieldsTest, RecordsRoundTripAndAbsentFieldsKeepTheirValue) {
  const auto sample = Decoded<Sample>(
      ParseJson(R"({"ratio": 0.1, "when": "2024-02-29T23:59:58.5Z", "names": {"-2": ["é"]}, "newer": 1})"));
  // The unknown field is dropped, the absent one keeps its 7, and 0.1 comes back short although it
  // passed through a float.
  EXPECT_EQ(WriteJson(Encode(sample)),
            R"({"ratio":0.1,"kept":7,"when":"2024-02-29T23:59:58.500Z","names":{"-2":["é"]}})");
  EXPECT_EQ(sample.when.UnixSeconds(), 1709251198.5);
}

TEST(FieldsTest, ValuesThatDoNotFitAreRefused) {
  for (const std::string& json :
       std::vector<std::string>{R"({"kept": 3000000000})", R"({"kept": 1.5})", R"({"ratio": 1e300})",
                                R"({"when": "2023-02-29T00:00:00Z"})", R"({"names": {"x": []}})",
                                R"({"names": {"1": [2]}})", "[]", std::string(100000, '[')}) {
    EXPECT_THROW(Decoded<Sample>(ParseJson(json)), FieldError) << json.substr(0, 40);
  }
}

TEST(FieldsTest, CurvesAreStraightWithoutSlopesAndSmoothWithThem) {
  const auto curve = Decoded<Curve>(ParseJson("[[0, 0], [1, 2], [2, 2, 0, 0], [3, 4, 0, 0]]"));
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  // With flat slopes a quarter of the way gives 3/16 - 2/64 = 0.15625 of the rise of 2, so 2.3125.
  // Past the last key its value holds.
  EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 2.3125f);
  EXPECT_EQ(curve.Evaluate(9), 4);
}

}  // namespace
}  // namespace Pelagon
