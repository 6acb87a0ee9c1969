// Writes the sample problem files and their pictures into the folder given as the first
// argument: sansu1.pro, kakezan.pro and pics/*.bmp. Run with QT_QPA_PLATFORM=offscreen;
// needs the IPA Japanese fonts. Any problem that would not show well stops the build.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/core/problem_record.h"
#include "platform/text/cp932.h"
#include "samples.h"

namespace {

using samples::Problem;

// The picture covers the right half of lines 2 to 10; text beside it must stay short.
constexpr int kLinesBesidePicture = 10;
constexpr int kBytesBesidePicture = 28;
const char* const kFileIdKakezan = "2468";

[[noreturn]] void Die(const QString& message) {
  std::fprintf(stderr, "make_samples: %s\n", qPrintable(message));
  std::exit(1);
}

QString FullWidthNumber(int n) {
  QString text = QString::number(n);
  for (QChar& c : text) c = QChar(c.unicode() - u'0' + 0xFF10);
  return text;
}

void CheckLine(const QString& where, const QString& line, bool besidePicture) {
  const QByteArray bytes = plat::ToCp932(line);
  if (plat::FromCp932(bytes) != line) Die(where + " has characters CP932 cannot hold");
  if (bytes.size() > problem_field::kProLineLen) {
    Die(where + QStringLiteral(" is %1 bytes, more than %2")
                    .arg(bytes.size())
                    .arg(problem_field::kProLineLen));
  }
  if (besidePicture && bytes.size() > kBytesBesidePicture) {
    Die(where + QStringLiteral(" is %1 bytes and runs under the picture").arg(bytes.size()));
  }
}

// The learner must be able to tell from the text how many answers there are and which
// box takes which: the sub-questions are numbered (1), (2), ... exactly up to the count.
void CheckProblem(const QString& where, const Problem& problem) {
  if (problem.lines.size() > size_t{kProblemLines}) Die(where + " has too many lines");
  if (problem.answers.empty() || problem.answers.size() > size_t{kProblemAnswers}) {
    Die(where + " needs 1 to 10 answers");
  }
  QString text;
  bool hint = false;
  for (size_t i = 0; i < problem.lines.size(); ++i) {
    const QString line = QString::fromUtf8(problem.lines[i]);
    CheckLine(where + QStringLiteral(" line %1").arg(i + 1), line,
              *problem.picture && i < size_t{kLinesBesidePicture});
    hint = hint || line.startsWith(u'!');
    text += line;
  }
  if (!hint) Die(where + " has no hint line");
  const int count = static_cast<int>(problem.answers.size());
  for (int k = 1; k <= count + 1; ++k) {
    const bool numbered = text.contains(QStringLiteral("（%1）").arg(FullWidthNumber(k)));
    if (numbered != (k <= count)) Die(where + " does not number its questions 1 to the count");
  }
  for (int answer : problem.answers) {
    if (answer == 0) Die(where + " has an answer of 0, which the file reads as no answer");
  }
}

ProblemRecord MakeRecord(const Problem& problem, int number, const QString& fileId) {
  ProblemRecord r = ClearedProblemRecord(fileId);
  r.ProNo = static_cast<qint16>(number);
  for (size_t i = 0; i < problem.lines.size(); ++i)
    r.ProLine[i] = QString::fromUtf8(problem.lines[i]);
  r.AnsNum = static_cast<qint16>(problem.answers.size());
  for (size_t i = 0; i < problem.answers.size(); ++i) r.ProAns[i] = float(problem.answers[i]);
  if (*problem.picture) {
    r.PicFlag = 1;
    r.PicFile = QStringLiteral("pics\\") + QString::fromLatin1(problem.picture);
  }
  return r;
}

void WriteProblems(const QDir& dir, const char* name, const std::vector<Problem>& problems,
                   const QString& fileId, std::set<QString>& pictures) {
  QByteArray bytes;
  for (size_t i = 0; i < problems.size(); ++i) {
    const QString where = QStringLiteral("%1 problem %2").arg(QLatin1String(name)).arg(i + 1);
    CheckProblem(where, problems[i]);
    if (*problems[i].picture) pictures.insert(QString::fromLatin1(problems[i].picture));
    bytes += EncodeProblemRecord(MakeRecord(problems[i], static_cast<int>(i + 1), fileId));
  }
  QFile file(dir.filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    Die(QStringLiteral("cannot write ") + file.fileName());
  }
}

// Every picture a problem names is painted, and no other.
void WritePictures(const QDir& dir, const std::set<QString>& wanted) {
  std::set<QString> painted;
  for (const samples::Picture& picture : samples::Pictures()) {
    const QString name = QString::fromLatin1(picture.file);
    if (!wanted.count(name)) Die(name + " is used by no problem");
    const QImage image = picture.paint();
    if (image.size() != QSize(samples::kPictureWidth, samples::kPictureHeight)) {
      Die(name + " is not 200 x 250");
    }
    // RGB888 so the file is a plain 24-bit bitmap, as the older readers expect.
    if (!image.convertToFormat(QImage::Format_RGB888).save(dir.filePath(name), "BMP")) {
      Die(QStringLiteral("cannot write ") + dir.filePath(name));
    }
    painted.insert(name);
  }
  for (const QString& name : wanted) {
    if (!painted.count(name)) Die(name + " is named by a problem but never painted");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: hakuro_make_samples PROGRAM_DIR\n");
    return 2;
  }
  if (!QFontDatabase::families().contains(QStringLiteral("IPAPGothic"))) {
    Die(QStringLiteral("font IPAPGothic is not installed"));
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("pics"))) Die(QStringLiteral("cannot create the pics folder"));
  std::set<QString> pictures;
  WriteProblems(dir, "sansu1.pro", samples::SansuProblems(), QString(), pictures);
  WriteProblems(dir, "kakezan.pro", samples::KakezanProblems(), QString::fromLatin1(kFileIdKakezan),
                pictures);
  WritePictures(QDir(dir.filePath(QStringLiteral("pics"))), pictures);
  return 0;
}
