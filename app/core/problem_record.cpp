/*
 * Converts a problem between its struct and the fixed byte layout used in problem files. Encoding
 * and decoding walk the same offsets, so a change to one side must be made in the other, or stored
 * files read back wrongly.
 */
#include "app/core/problem_record.h"

#include "platform/text/fixed_field.h"

using namespace problem_field;

QByteArray EncodeProblemRecord(const ProblemRecord& r) {
  QByteArray bytes(kProblemRecordSize, ' ');
  plat::PutField(bytes, kFileID, kFileIDLen, r.FileID);
  plat::PutInt16(bytes, kProNo, r.ProNo);
  plat::PutInt16(bytes, kPicFlag, r.PicFlag);
  plat::PutInt16(bytes, kAnsNum, r.AnsNum);
  for (int i = 0; i < kProblemLines; ++i) {
    plat::PutField(bytes, kProLine + kProLineLen * i, kProLineLen, r.ProLine[i]);
  }
  for (int i = 0; i < kProblemAnswers; ++i) plat::PutFloat(bytes, kProAns + 4 * i, r.ProAns[i]);
  plat::PutField(bytes, kPicFile, kPicFileLen, r.PicFile);
  return bytes;
}

ProblemRecord DecodeProblemRecord(const QByteArray& read) {
  QByteArray bytes = read.left(kProblemRecordSize);
  // Filling up to the full size keeps the fixed offsets below inside the buffer.
  if (bytes.size() < kProblemRecordSize) bytes.append(kProblemRecordSize - bytes.size(), '\0');
  ProblemRecord r;
  r.FileID = plat::GetFieldToNul(bytes, kFileID, kFileIDLen);
  r.ProNo = plat::GetInt16(bytes, kProNo);
  r.PicFlag = plat::GetInt16(bytes, kPicFlag);
  r.AnsNum = plat::GetInt16(bytes, kAnsNum);
  for (int i = 0; i < kProblemLines; ++i) {
    r.ProLine[i] = plat::GetFieldToNul(bytes, kProLine + kProLineLen * i, kProLineLen);
  }
  for (int i = 0; i < kProblemAnswers; ++i) r.ProAns[i] = plat::GetFloat(bytes, kProAns + 4 * i);
  r.PicFile = plat::GetFieldToNul(bytes, kPicFile, kPicFileLen);
  return r;
}

ProblemRecord ClearedProblemRecord(const QString& fileId) {
  ProblemRecord r;
  r.FileID = fileId;
  r.ProNo = 1;
  // Text fields are blank at full width; PicFlag, AnsNum and the answers keep their zero defaults.
  r.ProLine.fill(QString(kProLineLen, u' '));
  r.PicFile = QString(kPicFileLen, u' ');
  return r;
}
