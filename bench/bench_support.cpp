/*
 * Sets up what the benchmarks share: a temporary program folder wired into the global paths, and a
 * runner that starts Google Benchmark under a Qt application.
 */
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "app/core/globals.h"
#include "platform/files/win_path.h"

BenchFolder::BenchFolder() {
  // The trailing backslash is needed because winPath appends names directly to gAppDir.
  gAppDir = plat::ToWinPath(dir_.path()) + "\\";
  gScoreDir = gAppDir;
  gCrLf = "\r\n";
}

QString BenchFolder::winPath(const QString& name) const { return gAppDir + name; }

void BenchFolder::write(const QString& name, const QByteArray& bytes) const {
  QFile file(hostPath(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

int RunBenchmarks(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
