// The installer's moving of files into place beside `cp` of the same files
// in the same iteration: 1,000 small files, and three large ones (and fewer
// or smaller ones, to show how the time grows). The time reported is the
// installer's; "vs_cp" is its throughput over cp's (1 or more: as fast).
//   Move:   distribution and destination on one file system (renamed).
//   Across: the distribution on another file system (/dev/shm): copied, then
//           the source deleted.
//   Keep:   a distribution whose files stay, as on a disc: copied only.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "install/common/install_move.h"
#include "platform/files/win_path.h"

namespace {

// `count` files of `size` bytes in `folder`, with bytes that no file system
// can make light work of.
QStringList MakeSources(const QString& folder, int count, qint64 size) {
  QDir().mkpath(folder);
  QByteArray bytes(size, '\0');
  QStringList names;
  for (int i = 0; i < count; ++i) {
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    const QString name = QStringLiteral("file%1.dat").arg(i);
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size) return {};
    names.append(name);
  }
  return names;
}

double CpSeconds(const QString& from, const QStringList& names, const QString& to) {
  QDir().mkpath(to);
  QStringList arguments = {QStringLiteral("--")};
  for (const QString& name : names) arguments.append(from + u'/' + name);
  arguments.append(to + u'/');
  QElapsedTimer timer;
  timer.start();
  QProcess cp;
  cp.start(QStringLiteral("cp"), arguments);
  cp.waitForFinished(-1);
  return cp.exitCode() == 0 ? timer.nsecsElapsed() / 1e9 : -1;
}

// The run's step for each file: skipped when the destination exists, else
// copied into place and its source deleted.
double MoveSeconds(const QString& from, const QStringList& names, const QString& to,
                   bool keepSources) {
  QDir().mkpath(to);
  const QString source = plat::ToWinPath(from) + u'\\';
  const QString target = plat::ToWinPath(to) + u'\\';
  QElapsedTimer timer;
  timer.start();
  InstallTargets targets;
  for (const QString& name : names) {
    if (targets.FileExists(target + name)) continue;
    targets.Move(source + name, target + name, keepSources);
  }
  return timer.nsecsElapsed() / 1e9;
}

enum class Kind { kMove, kAcross, kKeep };

void RunMoves(benchmark::State& state, Kind kind, int count, qint64 size) {
  QTemporaryDir dir;
  // The sources on another file system than the destination, for Across.
  QTemporaryDir shm(QStringLiteral("/dev/shm/install_copy_bench-XXXXXX"));
  if (kind == Kind::kAcross && !shm.isValid()) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  double cpTotal = 0, installTotal = 0;
  int round = 0;
  for (auto _ : state) {
    const QString base = dir.filePath(QString::number(round));
    const QString sources =
        (kind == Kind::kAcross ? shm.path() : base) + "/src" + QString::number(round++);
    const QStringList names = MakeSources(sources, count, size);
    if (names.isEmpty()) {
      state.SkipWithError("cannot write the sources");
      return;
    }
    const double cp = CpSeconds(sources, names, base + "/cp");
    if (cp < 0) {
      state.SkipWithError("cp failed");
      return;
    }
    const double install = MoveSeconds(sources, names, base + "/installed", kind == Kind::kKeep);
    state.SetIterationTime(install);
    cpTotal += cp;
    installTotal += install;
    QDir(base).removeRecursively();
    QDir(sources).removeRecursively();
  }
  state.SetBytesProcessed(state.iterations() * count * size);
  state.counters["cp_s"] = benchmark::Counter(cpTotal / state.iterations());
  state.counters["vs_cp"] = benchmark::Counter(installTotal > 0 ? cpTotal / installTotal : 0);
}

// Files of 4 KiB, by the count.
void SmallFiles(benchmark::State& state, Kind kind) {
  RunMoves(state, kind, static_cast<int>(state.range(0)), 4096);
  state.SetComplexityN(state.range(0));
}
// Three files, by their size in MB.
void LargeFiles(benchmark::State& state, Kind kind) {
  RunMoves(state, kind, 3, state.range(0) * 1000 * 1000);
  state.SetComplexityN(state.range(0));
}

void Small(benchmark::internal::Benchmark* b) {
  b->Arg(250)
      ->Arg(500)
      ->Arg(1000)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}
void Large(benchmark::internal::Benchmark* b) {
  b->Arg(12)
      ->Arg(25)
      ->Arg(50)
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(SmallFiles, Move, Kind::kMove)->Apply(Small);
BENCHMARK_CAPTURE(LargeFiles, Move, Kind::kMove)->Apply(Large);
BENCHMARK_CAPTURE(SmallFiles, Across, Kind::kAcross)->Apply(Small);
BENCHMARK_CAPTURE(LargeFiles, Across, Kind::kAcross)->Apply(Large);
BENCHMARK_CAPTURE(SmallFiles, Keep, Kind::kKeep)->Apply(Small);
BENCHMARK_CAPTURE(LargeFiles, Keep, Kind::kKeep)->Apply(Large);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
