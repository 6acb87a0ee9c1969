#pragma once

#include <QString>
#include <exception>
#include <string>

namespace plat {

// Error numbers of the run time that the program's handlers test or show.
namespace err {
inline constexpr int kBadCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscript = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kBadFileNameOrNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIo = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kBadRecordLength = 59;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kNoDdeAnswer = 282;
inline constexpr int kDdeRefused = 285;
inline constexpr int kNoDdeChannel = 293;
inline constexpr int kBadFileFormat = 321;
inline constexpr int kBadPropertyValue = 380;
inline constexpr int kInvalidPicture = 481;
}  // namespace err

// The description the run time gives for an error number, in Japanese.
// Unknown numbers get the generic "application-defined error" text.
QString ErrorDescription(int number);

// A run-time failure as the program's handlers see it: a number and its
// description. Thrown by platform routines and caught by each event handler,
// which shows the description or a fixed text for known numbers.
class RunError : public std::exception {
 public:
  explicit RunError(int number);
  RunError(int number, QString description);

  int number() const { return number_; }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  QString description_;
  std::string what_;
};

// Number and description of any exception caught in a handler: a RunError
// gives its own, anything else is reported as an out-of-memory or generic failure.
int ErrorNumberOf(const std::exception& e);
QString ErrorTextOf(const std::exception& e);

}  // namespace plat
