/*
 * Tests the registry calls as a program sees them: what text a value gives back, how names are
 * matched, and what creating, closing and deleting keys does to open handles. The tests set up
 * keys through the fixture or a RegKey and read them back through calls that take a path. Refused
 * calls are checked twice, by their status and by the keys and values that must still be there.
 */
#include <QFile>

#include "tests/platform/registry/registry_fixture.h"

namespace plat {
namespace {

constexpr auto kHklm = RegRoot::kLocalMachine;
const QString kKey = QStringLiteral("SOFTWARE\\Tovensoft\\Kavrilo");

TEST_F(RegistryTest, ValuesReadBackAsTheAnsiCallsStoreThem) {
  struct Case {
    const char* name;
    QString value;
    QString expected;
  };
  const Case cases[] = {
      {"DisplayName", "ぽこりっち ｾｯﾄｱｯﾌﾟ", "ぽこりっち ｾｯﾄｱｯﾌﾟ"},
      {"UninstallString", R"("C:\Program Files\Sample 1\Zorvek.exe")",
       R"("C:\Program Files\Sample 1\Zorvek.exe")"},
      {"ソ表\\\"=@", "ソ表\\", "ソ表\\"},  // CP932 trail byte 0x5C, quotes, separators
      {"Lines", "a\nb\r\tc\x01\x7f", "a\nb\r\tc\x01\x7f"},
      {"Empty", "", ""},
      {"", "default value", "default value"},
      {"NotInCp932", QString::fromUtf8("a\u00e9\U0001F600"), "a??"},
      {"CutAtNul", QString::fromLatin1("ab\0cd", 5), "ab"},
  };
  // All values are stored before the first is read, so a name that was confused with another would
  // show up as an overwritten value. The count below confirms that the rows stay separate, the
  // unnamed default value included.
  for (const Case& c : cases) SetValue(kKey, c.name, c.value);
  for (const Case& c : cases) {
    EXPECT_EQ(Query(kKey, c.name), c.expected) << c.name;
  }
  EXPECT_EQ(RegValueNames(kHklm, kKey).size(), qsizetype(std::size(cases)));
  EXPECT_EQ(Query(kKey, "Missing"), std::nullopt);
  EXPECT_EQ(Query("SOFTWARE\\Missing", "DisplayName"), std::nullopt);
  // What RegQueryValueExA hands back: the CP932 bytes and one NUL.
  EXPECT_EQ(
      RegQueryValueData(kHklm, kKey, "DisplayName"),
      QByteArray("\x82\xDB\x82\xB1\x82\xE8\x82\xC1\x82\xBF \xBE\xAF\xC4\xB1\xAF\xCC\xDF", 18) +
          QByteArray(1, '\0'));
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstCase) {
  MakeKey("SOFTWARE\\Tovensoft");
  RegKey key;
  ASSERT_EQ(RegCreateKey(kHklm, "software\\TOVENSOFT\\Kavrilo", &key), RegStatus::kOk);
  // The two existing keys keep the case they were made with, and only the new last part takes the
  // case passed here.
  EXPECT_EQ(key.path(), "SOFTWARE\\Tovensoft\\Kavrilo");
  EXPECT_EQ(RegSetValue(key, "DisplayName", "old"), RegStatus::kOk);
  EXPECT_EQ(RegSetValue(key, "DISPLAYNAME", "new"), RegStatus::kOk);
  EXPECT_EQ(RegValueNames(kHklm, kKey), QStringList{"DisplayName"});
  EXPECT_EQ(Query("Software\\tovensoft\\KAVRILO", "displayname"), "new");
  EXPECT_EQ(RegSubKeyNames(kHklm, "software"), QStringList{"Tovensoft"});

  // Letters of every script CP932 holds, full-width ones included.
  const std::pair<const char*, const char*> pairs[] = {
      {"ＳＯＦＴ", "ｓｏｆｔ"}, {"ΣΩ", "σω"}, {"ДЖ", "дж"}};
  for (const auto& [upper, lower] : pairs) {
    // Key and value are stored under the upper-case name and looked up under the lower-case one,
    // so folding is tested for both.
    SetValue(QString("Case\\") + upper, upper, "v");
    EXPECT_TRUE(RegKeyExists(kHklm, QString("case\\") + lower)) << lower;
    EXPECT_EQ(Query(QString("Case\\") + lower, lower), "v") << lower;
    EXPECT_EQ(RegSubKeyNames(kHklm, "CASE").count(QString(upper)), 1) << upper;
  }
  EXPECT_EQ(RegSubKeyNames(kHklm, "Case").size(), qsizetype(std::size(pairs)));
}

TEST_F(RegistryTest, CreateMakesEveryKeyAboveAndAKeyBelowAnOpenOne) {
  RegKey parent, child;
  ASSERT_EQ(RegCreateKey(kHklm, "A\\B\\C", &parent), RegStatus::kOk);
  EXPECT_TRUE(RegKeyExists(kHklm, "A"));
  EXPECT_TRUE(RegKeyExists(kHklm, "A\\B"));
  ASSERT_EQ(RegCreateKey(parent, "d\\E", &child), RegStatus::kOk);
  EXPECT_EQ(child.path(), "A\\B\\C\\d\\E");
  EXPECT_EQ(RegCloseKey(&child), RegStatus::kOk);
  EXPECT_FALSE(child.isOpen());
  // Closing clears the handle, so a second close, a write or a create through it gives kBadHandle.
  EXPECT_EQ(RegCloseKey(&child), RegStatus::kBadHandle);
  EXPECT_EQ(RegSetValue(child, "x", "y"), RegStatus::kBadHandle);
  EXPECT_EQ(RegCreateKey(child, "F", &parent), RegStatus::kBadHandle);
}

TEST_F(RegistryTest, DeleteRemovesTheKeyAndEverythingBelowIt) {
  // "A B" and "A!" sort between "A" and "A\B": they must survive.
  for (const char* path : {"A\\B\\C", "A\\B2", "A B", "A B\\C", "A!", "AB"})
    SetValue(path, "v", path);
  RegKey open;
  // Opened before the deletion, to have a handle whose key goes away beneath it.
  ASSERT_EQ(RegCreateKey(kHklm, "a\\b", &open), RegStatus::kOk);
  EXPECT_EQ(RegDeleteKey(kHklm, "a"), RegStatus::kOk);
  for (const char* gone : {"A", "A\\B", "A\\B\\C", "A\\B2"})
    EXPECT_FALSE(RegKeyExists(kHklm, gone));
  // Each key holds its own path as its value, so this also shows that no survivor was mixed up
  // with another.
  for (const char* kept : {"A B", "A B\\C", "A!", "AB"}) EXPECT_EQ(Query(kept, "v"), kept) << kept;
  EXPECT_EQ(RegDeleteKey(kHklm, "A"), RegStatus::kNotFound);
  // A handle to a deleted key writes nothing and does not bring it back.
  EXPECT_EQ(RegSetValue(open, "v", "again"), RegStatus::kKeyDeleted);
  EXPECT_FALSE(RegKeyExists(kHklm, "A\\B"));
}

TEST_F(RegistryTest, PathsWithoutANameOfTheirOwnAreRefused) {
  SetValue("Uninstall", "DisplayName", "keep");
  // The last path is split into two literals because a hex escape takes in every hex digit after
  // it: "\x01B" would be read as the one character 0x1B.
  const QString bad[] = {"",
                         "\\",
                         "Uninstall\\",
                         "\\Uninstall",
                         "A\\\\B",
                         "Uninstall\\\\",
                         "A\x01"
                         "B"};
  for (const QString& path : bad) {
    RegKey key;
    EXPECT_EQ(RegCreateKey(kHklm, path, &key), RegStatus::kBadName) << path.toStdString();
    EXPECT_FALSE(key.isOpen());
    EXPECT_EQ(RegDeleteKey(kHklm, path), RegStatus::kBadName) << path.toStdString();
  }
  RegKey uninstall, same;
  // The same rule holds below an open key: an empty name must not give back the key itself, and
  // `same` must stay closed.
  ASSERT_EQ(RegCreateKey(kHklm, "Uninstall", &uninstall), RegStatus::kOk);
  for (const QString& sub : {QString(), QString("\\"), QString("X\\")}) {
    EXPECT_EQ(RegCreateKey(uninstall, sub, &same), RegStatus::kBadName);
    EXPECT_FALSE(same.isOpen());
  }
  EXPECT_EQ(Query("Uninstall", "DisplayName"), "keep");
  // No refused path may leave part of itself behind, such as an A from "A\\B" with its doubled
  // separator.
  EXPECT_EQ(RegSubKeyNames(kHklm, ""), QStringList{"Uninstall"});
  EXPECT_EQ(RegSubKeyNames(kHklm, "Uninstall"), QStringList{});
}

}  // namespace
}  // namespace plat
