// Search and ranking of score files against a plain read of the same file.
#include <benchmark/benchmark.h>

#include "app/core/globals.h"
#include "app/results/results_globals.h"
#include "app/results/score_file.h"
#include "bench/bench_support.h"
#include "platform/files/record_file.h"

namespace {

// A score file of `count` records saved by the six classes of two school
// years (codes YCCNN: 2 or 3, class 01-03, seat 01-40), with varied points.
QByteArray ScoreFile(int count) {
  QByteArray bytes;
  bytes.reserve(qsizetype(count) * kScoreRecordSize);
  for (int i = 0; i < count; ++i) {
    ScoreRecord r = BlankScoreRecord();
    const int learner = (i * 7919) % 240;
    r.LearnerCode = QStringLiteral("%1%2%3")
                        .arg(2 + learner / 120)
                        .arg(1 + learner / 40 % 3, 2, 10, QChar('0'))
                        .arg(1 + learner % 40, 2, 10, QChar('0'));
    r.LearnerName = QStringLiteral("学習者%1").arg(i % 40);
    r.Points = static_cast<qint16>((i * 104729) % 300);
    r.StudyDate = QStringLiteral("2026年12月21日");
    r.StudyTime = QStringLiteral("12分");
    bytes += EncodeScoreRecord(r);
  }
  return bytes;
}

class ScoreBench {
 public:
  explicit ScoreBench(int count) {
    folder.write("unit.dat", ScoreFile(count));
    gScorePath = folder.winPath("unit.dat");
  }
  BenchFolder folder;
};

// The same file read as the search and the ranking read it (the same open,
// the same chunks through the same calls), touching every record, and
// nothing else.
void BM_PlainRead(benchmark::State& state) {
  ScoreBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const qint16 no = plat::FreeFile();
    plat::OpenRandom(no, gScorePath, kScoreRecordSize, plat::FileShare::kReadCommitted);
    const qint32 count = plat::RecordCount(no);
    qint64 sum = 0;
    QByteArray chunk;
    for (qint32 first = 1; first <= count; first += kScoreScanChunk) {
      plat::GetRecords(no, first, std::min(kScoreScanChunk, count - first + 1), chunk);
      const char* bytes = chunk.constData();
      for (qsizetype at = 30; at < chunk.size(); at += kScoreRecordSize) sum += bytes[at];
    }
    plat::CloseFile(no);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A run that failed (a refused open, a message box) would only look fast.
bool Failed(benchmark::State& state, const ScoreBench& bench, bool done) {
  if (done && bench.folder.ui.asked().empty()) return false;
  state.SkipWithError("the operation failed");
  return true;
}

void BM_SearchScores(benchmark::State& state) {
  ScoreBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SearchScores(QStringLiteral("202*"));
    benchmark::DoNotOptimize(gHitCount);
  }
  if (Failed(state, bench, gHitCount > 0)) return;
  state.counters["hits"] = gHitCount;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MakeRanking(benchmark::State& state) {
  ScoreBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MakeRanking();
    benchmark::DoNotOptimize(gRank[1].Points);
  }
  if (Failed(state, bench, gRank[20].Points > 0)) return;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PlainRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchScores)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeRanking)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
