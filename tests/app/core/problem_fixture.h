#pragma once

#include <array>

#include "app/core/problem_record.h"
#include "app/core/problem_view.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/ui/common_dialog.h"
#include "tests/app/core/app_fixture.h"

// The authoring boxes as plain texts.
class FakeView : public ProblemView {
 public:
  QString questionLine(int i) const override { return lines[i]; }
  void setQuestionLine(int i, const QString& text) override { lines[i] = text; }
  QString answerText(int i) const override { return answers[i]; }
  void setAnswerText(int i, const QString& text) override { answers[i] = text; }
  void setValueLabel(int i, const QString& text) override { labels[i] = text; }
  QString fileIdText() const override { return fileId; }
  void setFileIdText(const QString& text) override { fileId = text; }
  void stopRun() override { ++stops; }

  std::array<QString, 13> lines;
  std::array<QString, 10> answers;
  std::array<QString, 4> labels;
  QString fileId;
  int stops = 0;
};

// A program folder with the settings read, and problem files made to order.
class ProblemFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gCrLf = "\r\n";
  }
  void TearDown() override {
    plat::CloseAllFiles();
    AppFixture::TearDown();
  }

  static ProblemRecord Problem(const QString& id, const QString& firstLine, float answer = 0) {
    ProblemRecord r = ClearedProblemRecord(id);
    r.ProLine[0] = firstLine;
    r.ProAns[0] = answer;
    r.AnsNum = answer == 0 ? 0 : 1;
    return r;
  }
  // Writes a problem file of these records into the program folder and
  // gives its Windows path.
  QString writeProblems(const QString& name, const std::vector<ProblemRecord>& records) {
    QByteArray bytes;
    for (const ProblemRecord& r : records) bytes += EncodeProblemRecord(r);
    dir.write(name, bytes);
    return gAppDir + name;
  }
  QByteArray fileBytes(const QString& name) const { return dir.read(name); }
  // Opens a file the way the menus do.
  void open(const QString& path) {
    gProPath = path;
    gProFileOpen = OpenProblemFileForTest(path);
  }
  qint16 OpenProblemFileForTest(const QString& path);

  FakeView view;
  plat::FakeFileDialogHost files;
};
