// The sample problem files as the build leaves them in the program folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/core/problem_record.h"

namespace {

struct SampleFile {
  const char* name;
  const char* fileId;  // trimmed; "" for a file anyone may open
  int minProblems;
};

const SampleFile kSampleFiles[] = {
    {"sansu1.pro", "", 12},
    {"kakezan.pro", "2468", 10},
};

QDir ProgramDir() { return QDir(qEnvironmentVariable("HAKURO_PROGRAM_DIR")); }

// The records of a sample file; a file that is not whole records fails the test.
std::vector<ProblemRecord> ReadProblems(const SampleFile& sample) {
  QFile file(ProgramDir().filePath(QString::fromLatin1(sample.name)));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
    return {};
  }
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.size() % kProblemRecordSize, 0) << sample.name;
  std::vector<ProblemRecord> records;
  for (qsizetype at = 0; at + kProblemRecordSize <= bytes.size(); at += kProblemRecordSize) {
    records.push_back(DecodeProblemRecord(bytes.mid(at, kProblemRecordSize)));
  }
  return records;
}

TEST(SamplesTest, RecordsAreNumberedAndCarryTheFileId) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("HAKURO_PROGRAM_DIR"));
  for (const SampleFile& sample : kSampleFiles) {
    const std::vector<ProblemRecord> records = ReadProblems(sample);
    EXPECT_GE(records.size(), size_t(sample.minProblems)) << sample.name;
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].ProNo, int(i + 1)) << sample.name;
      EXPECT_EQ(records[i].FileID.trimmed(), QString::fromLatin1(sample.fileId))
          << sample.name << " record " << i + 1;
    }
  }
}

// Answers fill boxes 1..AnsNum with no gap, as the learner types them in order, and are
// whole numbers (a child cannot be asked to match a rounding error).
TEST(SamplesTest, AnswersFillTheFirstBoxesWithWholeNumbers) {
  for (const SampleFile& sample : kSampleFiles) {
    const std::vector<ProblemRecord> records = ReadProblems(sample);
    for (size_t i = 0; i < records.size(); ++i) {
      const ProblemRecord& r = records[i];
      EXPECT_GE(r.AnsNum, 2) << sample.name << " record " << i + 1;
      for (int box = 0; box < kProblemAnswers; ++box) {
        const float answer = r.ProAns[box];
        EXPECT_EQ(answer != 0.0f, box < r.AnsNum) << sample.name << " record " << i + 1;
        EXPECT_EQ(answer, std::round(answer)) << sample.name << " record " << i + 1;
      }
    }
  }
}

TEST(SamplesTest, EveryProblemHasAHint) {
  for (const SampleFile& sample : kSampleFiles) {
    const std::vector<ProblemRecord> records = ReadProblems(sample);
    for (size_t i = 0; i < records.size(); ++i) {
      const auto& lines = records[i].ProLine;
      const bool hint = std::any_of(lines.begin(), lines.end(),
                                    [](const QString& line) { return line.startsWith(u'!'); });
      EXPECT_TRUE(hint) << sample.name << " record " << i + 1;
    }
  }
}

// A picture is flagged exactly when named, found under the program folder by its
// Windows-style name, and is a 24-bit 200 x 250 bitmap.
TEST(SamplesTest, PicturesAreFlaggedFoundAndSized) {
  for (const SampleFile& sample : kSampleFiles) {
    int pictures = 0;
    for (const ProblemRecord& r : ReadProblems(sample)) {
      const QString name = r.PicFile.trimmed();
      const std::string where = std::string(sample.name) + " record " + std::to_string(r.ProNo);
      EXPECT_EQ(r.PicFlag, name.isEmpty() ? 0 : 1) << where;
      if (name.isEmpty()) continue;
      ++pictures;
      QFile file(ProgramDir().filePath(QString(name).replace(u'\\', u'/')));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << where << ": " << name.toStdString();
      const QByteArray bytes = file.readAll();
      ASSERT_GE(bytes.size(), 30) << where;
      EXPECT_TRUE(bytes.startsWith("BM")) << where;
      EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24) << where;
      const QImage image = QImage::fromData(bytes, "BMP");
      EXPECT_EQ(image.size(), QSize(200, 250)) << where;
    }
    EXPECT_GE(pictures, 2) << sample.name;
  }
}

}  // namespace
