/*
 * Gives failures a number and a Japanese text, and reads both back from any standard exception. A
 * RunError may carry a longer description than the table's, so handlers that must tell cases apart
 * should compare the number, not the text. The reading functions look at the dynamic type, so
 * exceptions have to be caught by reference; a copy made as std::exception would lose its number
 * and description.
 */
#include "platform/error/run_error.h"

#include <new>

namespace plat {

QString ErrorDescription(int number) {
  switch (number) {
    case err::kBadCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case err::kOverflow: return QStringLiteral("オーバーフローしました。");
    case err::kOutOfMemory: return QStringLiteral("メモリが不足しています。");
    case err::kSubscript: return QStringLiteral("インデックスが有効範囲にありません。");
    case err::kDivisionByZero: return QStringLiteral("0 で除算しました。");
    case err::kTypeMismatch: return QStringLiteral("型が一致しません。");
    case err::kBadFileNameOrNumber: return QStringLiteral("ファイル名または番号が不正です。");
    case err::kFileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case err::kBadFileMode: return QStringLiteral("ファイル モードが不正です。");
    case err::kFileAlreadyOpen: return QStringLiteral("ファイルは既に開かれています。");
    case err::kDeviceIo: return QStringLiteral("デバイス I/O エラーです。");
    case err::kFileAlreadyExists: return QStringLiteral("既に同名のファイルが存在しています。");
    case err::kBadRecordLength: return QStringLiteral("レコード長が一致しません。");
    case err::kDiskFull: return QStringLiteral("ディスクの空き容量が不足しています。");
    case err::kInputPastEnd: return QStringLiteral("ファイルにこれ以上データがありません。");
    case err::kBadRecordNumber: return QStringLiteral("レコード番号が不正です。");
    case err::kTooManyFiles: return QStringLiteral("ファイルが多すぎます。");
    case err::kDeviceUnavailable: return QStringLiteral("デバイスが準備されていません。");
    case err::kPermissionDenied: return QStringLiteral("書き込みできません。");
    case err::kDiskNotReady: return QStringLiteral("ディスクが準備されていません。");
    case err::kRenameAcrossDisks:
      return QStringLiteral("ドライブが異なるため名前を変更できません。");
    case err::kPathFileAccess: return QStringLiteral("パス名が無効です。");
    case err::kPathNotFound: return QStringLiteral("パスが見つかりません。");
    case err::kNoDdeAnswer:
      return QStringLiteral("DDE の初期化に応答する外部アプリケーションがありません。");
    case err::kDdeRefused:
      return QStringLiteral("外部アプリケーションは DDE メソッドまたは操作を実行しません。");
    case err::kNoDdeChannel:
      return QStringLiteral("DDE チャネルが開かれていない状態で DDE メソッドが呼び出されました。");
    case err::kBadFileFormat: return QStringLiteral("ファイル形式が不正です。");
    case err::kBadPropertyValue: return QStringLiteral("プロパティの値が不正です。");
    case err::kInvalidPicture: return QStringLiteral("ピクチャが無効です。");
    // Also taken for 0, the number ErrorNumberOf gives a foreign exception. Looking that number up
    // therefore yields this generic text, whereas ErrorTextOf shows the exception's own.
    default: return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
  }
}

RunError::RunError(int number) : RunError(number, ErrorDescription(number)) {}

RunError::RunError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toStdString()) {}

int ErrorNumberOf(const std::exception& e) {
  if (auto* run = dynamic_cast<const RunError*>(&e)) return run->number();
  // The standard library throws this without a number, so it is mapped to 7 to match a RunError
  // made for the same condition.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return err::kOutOfMemory;
  return 0;
}

QString ErrorTextOf(const std::exception& e) {
  if (auto* run = dynamic_cast<const RunError*>(&e)) return run->description();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return ErrorDescription(err::kOutOfMemory);
  // The bytes are read as UTF-8, the encoding toStdString produces for what_ too.
  return QString::fromUtf8(e.what());
}

}  // namespace plat
