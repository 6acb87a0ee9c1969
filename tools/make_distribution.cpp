// Puts the sample distribution together: the hakuro program folder as a
// product to install, its install project "Setup.log", the installer's
// music, and the uninstaller as "Zorvek.tvn".
//   hakuro_make_distribution <distribution folder> <program folder> <Zorvek>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "install/common/CKavriloProject.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"

namespace {

// A cheerful little tune for the installer's background, as a standard MIDI
// file (format 0, one track).
QByteArray Tune() {
  QByteArray track;
  const auto varLen = [&track](quint32 v) {
    QByteArray bytes(1, char(v & 0x7F));
    while (v >>= 7) bytes.prepend(char((v & 0x7F) | 0x80));
    track += bytes;
  };
  const auto event = [&](quint32 delta, std::initializer_list<int> data) {
    varLen(delta);
    for (int b : data) track += char(b);
  };
  event(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 120 beats a minute
  event(0, {0xC0, 10});                            // music box
  event(0, {0xC1, 0});                             // piano for the bass
  // Melody (channel 0) and bass (channel 1), in eighth notes of 240 ticks.
  const int melody[] = {72, 76, 79, 76, 77, 74, 71, 74, 72, 76, 79, 84, 83, 79, 77, 74,
                        76, 77, 79, 81, 79, 77, 76, 74, 72, 74, 76, 79, 76, 74, 72, -1};
  const int bass[] = {48, 43, 48, 43, 41, 43, 48, 43};
  quint32 pending = 0;
  for (int i = 0; i < 32; ++i) {
    if (i % 4 == 0) event(pending, {0x91, bass[(i / 4) % 8], 70}), pending = 0;
    if (melody[i] > 0) event(pending, {0x90, melody[i], 96}), pending = 0;
    const bool last = i == 31;
    event(240, {0x80, melody[i] > 0 ? melody[i] : 72, 0});
    if (i % 4 == 3 || last) event(0, {0x81, bass[(i / 4) % 8], 0});
  }
  event(480, {0xFF, 0x2F, 0x00});
  QByteArray file("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14);  // 480 ticks a beat
  file += "MTrk";
  const quint32 n = track.size();
  file += char(n >> 24);
  file += char(n >> 16);
  file += char(n >> 8);
  file += char(n);
  return file + track;
}

struct ProductFile {
  QString name;     // in the program folder, and its name once installed
  QString folder;   // destination, with its prefix
  QString caption;  // the Program Manager item, or "" for none
};

const QString kHome = QStringLiteral("ProgMitra\\Pokoricchi");

QList<ProductFile> Product(const QString& programDir) {
  QList<ProductFile> files = {
      {"hakuro", kHome, QStringLiteral("ホルテア『ぽこりっち』")},
      {"tavix.ini", kHome, ""},
      {"click.sud", kHome, ""},
      {"beep.sud", kHome, ""},
      {"seikai.sud", kHome, ""},
      {"hakuro.sud", kHome, ""},
      {"hakuro.hlp", kHome, QStringLiteral("ぽこりっち ヘルプ")},
      {"sansu1.pro", kHome, ""},
      {"kakezan.pro", kHome, ""},
  };
  const QStringList pictures =
      QDir(programDir + "/pics").entryList({"*.bmp"}, QDir::Files, QDir::Name);
  for (const QString& picture : pictures) files.append({"pics/" + picture, kHome + "\\pics", ""});
  return files;
}

bool Copy(const QString& from, const QString& to) {
  QFile::remove(to);
  if (QFile::copy(from, to)) return true;
  std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
  return false;
}

const char* kReadMe =
    "ホルテア『ぽこりっち』をお使いいただき、ありがとうございます。\r\n\r\n"
    "このセットアップは、算数の練習プログラム「ぽこりっち」と、\r\n"
    "見本の問題ファイル（たし算・ひき算、かけ算九九）をインストールします。\r\n\r\n"
    "インストールが終わると、ぽこりっちが起動します。\r\n"
    "先生は「ユーザー」メニューの「ｵﾌﾟｼｮﾝ設定」で管理者ＩＤを変更して下さい。\r\n"
    "見本のかけ算九九のＩＤ番号は 2468 です。";

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: hakuro_make_distribution <distribution> <program folder> <Zorvek>\n");
    return 2;
  }
  const QString dist = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const QString programDir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(dist);
  try {
    CKavriloProject& project = *gProject;
    project.InitProject();
    project.SetProjectName(QStringLiteral("ぽこりっち"));
    project.SetProjectDir(plat::ToWinPath(dist));
    project.PlusGroup(QStringLiteral("ホルテア"));
    const QList<ProductFile> files = Product(programDir);
    for (qsizetype i = 0; i < files.size(); ++i) {
      // The distribution folder holds every file under its own name.
      const QString title = QFileInfo(files[i].name).fileName();
      if (!Copy(programDir + "/" + files[i].name, dist + "/" + title)) return 1;
      QString caption = files[i].caption;
      project.ModifyFiles(0, plat::ToWinPath(dist + "/" + title), title, files[i].folder, 0,
                          caption, 1);
      if (title == QLatin1String("hakuro")) project.SetOPTCmdline(static_cast<qint16>(i + 1));
    }
    if (!Copy(QString::fromLocal8Bit(argv[3]), dist + "/Zorvek.tvn")) return 1;
    QFile music(dist + "/setup.mid");
    if (!music.open(QIODevice::WriteOnly) || music.write(Tune()) < 0) return 1;
    music.close();
    project.SetBGMFPath(plat::ToWinPath(dist + "/setup.mid"));
    project.SetBGMFTitle(QStringLiteral("setup.mid"));
    project.SetBGVType(QStringLiteral("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
    project.SetBGVTitle(QStringLiteral("ホルテア『ぽこりっち』 セットアップ"));
    project.SetBGUTitle(QStringLiteral("ホルテア『ぽこりっち』"));
    project.SetOPTText(QString::fromUtf8(kReadMe));
    project.OutSetupLog();
  } catch (const plat::RunError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
