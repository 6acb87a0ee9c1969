#pragma once

#include <QString>
#include <vector>

// One record of a score file that matched a search.
struct HitEntry {
  qint32 RecNo = 0;    // record number in the score file
  qint32 CodeNum = 0;  // the learner code as a whole number; empty = 0
};

// The search result, in ascending CodeNum, equal codes in file order.
// Entry k-1 holds hit k; gHitCount is its size.
extern std::vector<HitEntry> gHitList;
extern qint32 gHitCount;

// The sort key of a code that is no whole number: after every number.
inline constexpr qint32 kNonNumericCode = 2147483647;

// The score file of a problem file: gScoreDir (the program folder when it
// is empty), the problem file's path relative to the program folder cut
// before its first ".", then ".dat". A problem file outside the program
// folder is known by its file name alone.
// Throws RunError 5 when that name holds no ".".
QString GetScoreFilePath(const QString& problemPath);

// Stamps gScore with today's long date and the whole minutes of gStudySec
// and appends it to gScorePath under a write lock; reports the outcome in a
// message box.
void SaveScore();

// Fills gHitList with the records of gScorePath whose trimmed learner code
// matches `pattern` (see LikePattern).
void SearchScores(const QString& pattern);

// Fills gRank(1..20) with the records of gScorePath with the most points,
// highest first; among equal points the earlier record comes first.
void MakeRanking();

// The learner code as a sort key.
qint32 CodeNumber(const QString& trimmedCode);

// The search and the ranking read the file kScoreScanChunk records at a time
// through one reader: plat::GetRecords, unless a test puts in one that fails
// part-way. nullptr puts plat::GetRecords back.
inline constexpr qint32 kScoreScanChunk = 4096;
using ScoreRecordsReader = void (*)(qint16 fileNo, qint32 first, qint32 count, QByteArray& into);
void SetScoreRecordsReader(ScoreRecordsReader reader);
