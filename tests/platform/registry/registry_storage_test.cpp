/*
 * Tests how the registry is kept on disk: the exact JSON, the file's mode, its default place, and
 * what happens when the file is damaged, the disk is full or several processes write at once. The
 * tests change the registry through the public calls and then look at the file itself, or write
 * the file by hand and ask the calls what they see. The rule behind many of them is that a change
 * either goes through whole or leaves the old bytes as they were. Child processes serve for the
 * size limit and for the concurrent writers.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>

#include "platform/files/win_path.h"
#include "tests/platform/registry/registry_fixture.h"
#include "tests/support/child_process.h"

namespace plat {
namespace {

constexpr auto kHklm = RegRoot::kLocalMachine;

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike to
// the caller.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a folder holds, hidden names too: shows a work file left behind.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  // The fixture only names the file, so its folder may not exist yet when a test writes the file
  // by hand.
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The registry file of a test: a document around the key entries `keys`.
QByteArray Document(const QByteArray& keys) {
  // `keys` goes in as it stands, without any check, so a test can also build a document that is
  // valid JSON but not a valid registry.
  return R"({"format": "HAKURO REGISTRY", "version": 1, "HKEY_LOCAL_MACHINE": [)" + keys + "]}";
}

TEST_F(RegistryTest, TheFileIsTheDocumentedJson) {
  // The deepest key is written first and SOFTWARE last, yet the file lists the keys in sorted
  // order. SOFTWARE\Uninstall, made only on the way to Sample, gets an entry of its own with no
  // values.
  SetValue("SOFTWARE\\Uninstall\\Sample", "DisplayName", "ソフト");
  SetValue("SOFTWARE\\Uninstall\\Sample", "UninstallString", R"("C:\A 1\Zorvek.exe")");
  SetValue("SOFTWARE", "", "line\nnext\x02");
  const QByteArray written = ReadAll(file());
  EXPECT_EQ(written, R"({
    "HKEY_LOCAL_MACHINE": [
        {
            "key": "SOFTWARE",
            "values": [
                {
                    "data": "line\nnext\u0002",
                    "name": "",
                    "type": "REG_SZ"
                }
            ]
        },
        {
            "key": "SOFTWARE\\Uninstall",
            "values": [
            ]
        },
        {
            "key": "SOFTWARE\\Uninstall\\Sample",
            "values": [
                {
                    "data": "ソフト",
                    "name": "DisplayName",
                    "type": "REG_SZ"
                },
                {
                    "data": "\"C:\\A 1\\Zorvek.exe\"",
                    "name": "UninstallString",
                    "type": "REG_SZ"
                }
            ]
        }
    ],
    "format": "HAKURO REGISTRY",
    "version": 1
}
)");
  // The lock file stays beside the registry after the change; a work file must not.
  EXPECT_EQ(Entries(QFileInfo(file()).path()),
            (QStringList{"registry.json", "registry.json.lock"}));

  // The same registry made in another order, and written again, gives the
  // same bytes.
  ASSERT_TRUE(QFile::remove(file()));
  // The second history takes detours that must leave no trace: a key made and deleted again, and a
  // DisplayName first stored as "old".
  SetValue("SOFTWARE", "", "line\nnext\x02");
  MakeKey("SOFTWARE\\Uninstall\\Sample\\Gone");
  SetValue("SOFTWARE\\Uninstall\\Sample", "DisplayName", "old");
  SetValue("SOFTWARE\\Uninstall\\Sample", "UninstallString", R"("C:\A 1\Zorvek.exe")");
  SetValue("SOFTWARE\\Uninstall\\Sample", "DisplayName", "ソフト");
  ASSERT_EQ(RegDeleteKey(kHklm, "SOFTWARE\\Uninstall\\Sample\\Gone"), RegStatus::kOk);
  EXPECT_EQ(ReadAll(file()), written);
}

// A change keeps the file's mode, so a registry kept from other users stays so.
TEST_F(RegistryTest, AChangeKeepsTheModeOfTheFile) {
  SetValue("SOFTWARE", "a", "1");
  for (const mode_t mode : {0600, 0640, 0604}) {
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), mode), 0);
    // The mode doubles as the value, 384, 416 and 388 in decimal, so the text differs in each
    // round and the file really has to be written anew.
    SetValue("SOFTWARE", "a", QString::number(mode));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits, with
    // set-user-ID, set-group-ID and sticky.
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
  }
}

// Out of room (a file size limit, in a child process) a change fails and the
// old file stays whole, with no work file left beside it.
TEST_F(RegistryTest, FullDiskKeepsTheOldFile) {
  for (int i = 0; i < 30; ++i) {
    SetValue("SOFTWARE\\Uninstall\\Sample", QString("v%1").arg(i), QString(80, u'x'));
  }
  const QByteArray before = ReadAll(file());
  // The limits make the size test meaningful. The old file must fit in 8192 bytes, and the new
  // value must not: it brings 4000 bytes of data and some 140 bytes of names and layout, so even a
  // file of 4097 bytes would grow past the limit.
  ASSERT_GT(before.size(), 4096);
  ASSERT_LT(before.size(), 8192);
  EXPECT_EQ(testing_support::RunWithFileSizeLimit(
                8192,
                [] {
                  // The child reports by number: 1 if the key could not be opened, 2 if the write
                  // gave any status but kStorageFailed, 0 for the expected failure.
                  RegKey key;
                  if (RegCreateKey(kHklm, "SOFTWARE\\Uninstall\\Sample", &key) != RegStatus::kOk)
                    return 1;
                  return RegSetValue(key, "Long", QString(4000, u'y')) == RegStatus::kStorageFailed
                             ? 0
                             : 2;
                }),
            0);
  // Compared inside EXPECT_TRUE, so a mismatch does not print two files of several kilobytes.
  EXPECT_TRUE(ReadAll(file()) == before);
  EXPECT_EQ(Entries(QFileInfo(file()).path()),
            (QStringList{"registry.json", "registry.json.lock"}));
}

// A file written by hand, in any layout and with texts no A call could
// store, reads as written and keeps every text exactly through changes.
TEST_F(RegistryTest, AFileWrittenByHandIsReadAndKeptThroughChanges) {
  struct Case {
    const char* name;
    QByteArray json;
    QString expected;
  };
  const Case cases[] = {
      {"Escapes", R"("\\ \" \/ \b\f\n\r\t")", "\\ \" / \b\f\n\r\t"},
      {"Controls", R"("\u0001\u001F\u007f")", "\x01\x1f\x7f"},
      {"Nul", R"("a\u0000b")", QString::fromLatin1("a\0b", 3)},
      {"NonBmpEscaped", R"("\ud83d\ude00")", QString::fromUtf8("\U0001F600")},
      {"NonBmpRaw", "\"\xF0\x9F\x98\x80\"", QString::fromUtf8("\U0001F600")},
      {"Japanese", "\"ぽこりっち ｾｯﾄｱｯﾌﾟ 表\"", "ぽこりっち ｾｯﾄｱｯﾌﾟ 表"},
      {"NotInCp932", "\"\xC3\xA9\\u20ac\"", QString::fromUtf8("\u00e9\u20ac")},
      {"Empty", R"("")", ""},
  };
  QByteArray values;
  for (const Case& c : cases) {
    values += QByteArray(values.isEmpty() ? "" : ",\r\n") + R"({"type": "REG_SZ", "name": ")" +
              c.name + R"(", "data": )" + c.json + "}";
  }
  // The layout differs from what the program writes: a byte order mark in front, CRLF between
  // entries, keys out of order and members in another order. Software\Deep has no entry and must
  // still exist, because a key below it has one.
  WriteAll(file(), "\xEF\xBB\xBF" + Document(R"({"values": [], "key": "Software\\Other"},)"
                                             "\r\n"
                                             R"({"key": "Software\\Deep\\Key", "values": [)" +
                                             values + "]}"));
  // The first pass reads the file as written by hand. The change at its end rewrites the file, so
  // the second pass shows whether each text came through the rewriting.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(RegKeyExists(kHklm, "SOFTWARE\\deep"));
    for (const Case& c : cases) {
      EXPECT_EQ(Query("software\\DEEP\\key", c.name), c.expected) << c.name;
    }
    EXPECT_EQ(RegValueNames(kHklm, "Software\\Deep\\Key").size(), qsizetype(std::size(cases)));
    SetValue("Software\\Other", "x", "1");  // rewrites the file
  }
  EXPECT_EQ(RegSubKeyNames(kHklm, "SOFTWARE"), (QStringList{"Deep", "Other"}));
}

TEST_F(RegistryTest, ADamagedFileIsNeverOverwritten) {
  SetValue("A", "v", "x");
  const QByteArray whole = ReadAll(file());
  // These two wrap their members in an otherwise correct document, so that a row differs from a
  // valid file only in the members it names.
  const auto keyEntry = [](const QByteArray& members) { return Document("{" + members + "}"); };
  const auto valueEntry = [](const QByteArray& members) {
    return Document(R"({"key": "A", "values": [{)" + members + "}]}");
  };
  // An empty file counts as damaged, not as a new registry. The written file ends in a brace and a
  // newline, so chopped(2) leaves JSON that lacks just its last brace. Other rows are well-formed
  // JSON with a missing, unknown or wrongly typed member, another format or version, or a key path
  // that could not be created through the calls.
  const QByteArray damaged[] = {
      "",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A]\n",
      whole.left(whole.size() / 2),
      whole.chopped(2),
      whole + "x",
      whole + whole,
      "[]",
      R"({"format": "HAKURO REGISTRY", "version": 1})",
      R"({"format": "HAKURO REGISTRY", "version": 1, "HKEY_LOCAL_MACHINE": [], "x": 1})",
      R"({"format": "REGEDIT4", "version": 1, "HKEY_LOCAL_MACHINE": []})",
      R"({"format": "HAKURO REGISTRY", "version": 2, "HKEY_LOCAL_MACHINE": []})",
      R"({"format": "HAKURO REGISTRY", "version": "1", "HKEY_LOCAL_MACHINE": []})",
      R"({"format": "HAKURO REGISTRY", "version": 1, "HKEY_LOCAL_MACHINE": {}})",
      R"({"format": "HAKURO REGISTRY", "version": 1, "HKEY_CURRENT_USER": []})",
      Document("1"),
      Document("null"),
      keyEntry(R"("key": "A")"),
      keyEntry(R"("key": "A", "values": {})"),
      keyEntry(R"("key": "A", "values": [], "x": 1)"),
      keyEntry(R"("key": 1, "values": [])"),
      keyEntry(R"("key": "", "values": [])"),
      keyEntry(R"("key": "A\\\\B", "values": [])"),
      keyEntry(R"("key": "A\\", "values": [])"),
      keyEntry(R"("key": "A\u0001", "values": [])"),
      keyEntry("\"key\": \"\xFF\xFE\", \"values\": []"),
      Document(R"({"key": "A", "values": ["v"]})"),
      valueEntry(R"("name": "v", "type": "REG_SZ")"),
      valueEntry(R"("name": "v", "type": "REG_SZ", "data": "x", "x": 1)"),
      valueEntry(R"("name": "v", "type": "REG_SZ", "data": 1)"),
      valueEntry(R"("name": "v", "type": "REG_DWORD", "data": "1")"),
      valueEntry(R"("name": null, "type": "REG_SZ", "data": "x")"),
  };
  for (const QByteArray& bytes : damaged) {
    WriteAll(file(), bytes);
    RegKey key;
    // "B" is a valid name, so the refusal can only come from the file. The calls that change
    // something report kStorageFailed, while those that only read answer as if nothing were
    // stored.
    EXPECT_EQ(RegCreateKey(kHklm, "B", &key), RegStatus::kStorageFailed) << bytes.data();
    EXPECT_EQ(RegDeleteKey(kHklm, "A"), RegStatus::kStorageFailed) << bytes.data();
    EXPECT_FALSE(RegKeyExists(kHklm, "A")) << bytes.data();
    EXPECT_EQ(Query("A", "v"), std::nullopt) << bytes.data();
    // Checked after both attempts to change the registry, so neither may have touched the file.
    EXPECT_EQ(ReadAll(file()), bytes);
  }
}

TEST_F(RegistryTest, TheDefaultFileLiesInTheWindowsFolderOfDriveC) {
  // Without the variable the default path applies. TearDown puts the variable back, but drive C is
  // restored by the last line of this test. The checks here are therefore EXPECTs: an ASSERT that
  // failed in this body would leave the drive changed for later tests.
  qunsetenv("HAKURO_REGISTRY_FILE");
  const QString savedC = DriveHostFolder('C');
  SetDrive('C', tmp_.path("c"));
  QDir().mkpath(tmp_.path("c/windows"));  // found whatever its case
  SetValue("SOFTWARE\\Sample", "DisplayName", "x");
  EXPECT_EQ(RegistryFilePath(), tmp_.path("c/windows/hakuro-registry.json"));
  EXPECT_TRUE(ReadAll(tmp_.path("c/windows/hakuro-registry.json"))
                  .contains(R"("key": "SOFTWARE\\Sample")"));
  // With no drive C there is no place for the file: the path is empty and a change fails instead
  // of going elsewhere.
  SetDrive('C', QString());
  EXPECT_EQ(RegistryFilePath(), QString());
  RegKey key;
  EXPECT_EQ(RegCreateKey(kHklm, "SOFTWARE", &key), RegStatus::kStorageFailed);
  SetDrive('C', savedC);
}

// Processes that write at once each keep every value they wrote.
TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
  constexpr int kWriters = 4;
  constexpr int kValues = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    // The child gets a copy of whatever output is still buffered, so the buffers are emptied
    // before the fork.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The child counts its failures and reports them through its exit status, because a failed
      // check inside it would not reach the parent's test result. It leaves by _exit, so it
      // neither goes on with the parent's loop nor runs the fixture's destructors on the folder
      // that the others still use.
      int failures = 0;
      for (int i = 0; i < kValues; ++i) {
        RegKey shared, own;
        failures += RegCreateKey(kHklm, "Shared", &shared) != RegStatus::kOk;
        failures += RegSetValue(shared, QString("w%1-%2").arg(w).arg(i), "v") != RegStatus::kOk;
        failures +=
            RegCreateKey(shared, QString("Writer %1\\%2").arg(w).arg(i), &own) != RegStatus::kOk;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // 4 writers with 40 values each make 160. If two processes read the same state and each wrote
  // back its own change, the later write would drop a value and the count would fall short.
  EXPECT_EQ(RegValueNames(kHklm, "Shared").size(), kWriters * kValues);
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(RegSubKeyNames(kHklm, QString("Shared\\Writer %1").arg(w)).size(), kValues);
    for (int i = 0; i < kValues; ++i) {
      EXPECT_EQ(Query("Shared", QString("w%1-%2").arg(w).arg(i)), "v");
    }
  }
}

}  // namespace
}  // namespace plat
