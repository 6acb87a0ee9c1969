// Deleting a problem from problem files of growing size.
#include <benchmark/benchmark.h>

#include "app/core/globals.h"
#include "app/core/problem_store.h"
#include "bench/bench_support.h"
#include "platform/files/record_file.h"

namespace {

// Stands in for the window: reads give empty texts and writes are dropped, so the timing leaves
// out display work.
class NoView : public ProblemView {
 public:
  QString questionLine(int) const override { return {}; }
  void setQuestionLine(int, const QString&) override {}
  QString answerText(int) const override { return {}; }
  void setAnswerText(int, const QString&) override {}
  void setValueLabel(int, const QString&) override {}
  QString fileIdText() const override { return {}; }
  void setFileIdText(const QString&) override {}
  void stopRun() override {}
};

// Builds the whole file in memory, its records numbered from 1. ProNo is a qint16, so count must
// not exceed 32767; the largest run below uses 32000.
QByteArray ProblemFile(int count) {
  QByteArray bytes;
  for (int i = 1; i <= count; ++i) {
    ProblemRecord r = ClearedProblemRecord(QString());
    r.ProNo = static_cast<qint16>(i);
    r.ProLine[0] = QStringLiteral("りんごが %1 こあります。").arg(i);
    r.ProAns[0] = static_cast<float>(i);
    r.AnsNum = 1;
    bytes += EncodeProblemRecord(r);
  }
  return bytes;
}

// Times one deletion per iteration. The file is written afresh each time with the timer paused, so
// each deletion starts from the full record count.
void BM_DeleteProblem(benchmark::State& state) {
  BenchFolder folder;
  NoView view;
  const QByteArray content = ProblemFile(static_cast<int>(state.range(0)));
  gProPath = folder.winPath("bench.pro");
  for (auto _ : state) {
    state.PauseTiming();
    // Closes what the previous iteration left open before the file is rewritten.
    plat::CloseAllFiles();
    folder.write("bench.pro", content);
    gProFileOpen = OpenProblemFile(view, gProPath);
    gProNo = 1;  // the first record: every later one moves
    folder.ui.queueAnswer(plat::vbYes);
    state.ResumeTiming();
    DeleteProblem(view);
  }
  plat::CloseAllFiles();
  // Items are the records in the file, not the deletions, so the rate reads as records per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DeleteProblem)->Arg(100)->Arg(1000)->Arg(32000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
