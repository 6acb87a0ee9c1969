#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The install project record as "Setup.log" and project files hold it. The
// counts, not the array lengths, say how many entries are in use: an array may
// hold more elements than its count (after a reset or a deletion), and all of
// them are stored.

// The Program Manager item of a file.
struct MenuEntry {
  QString MCaption;   // "Nothing": the file gets no item
  QString MCmdline;   // the destination folder, then the full destination path
  qint16 MGroup = 0;  // index into Groups
};

struct FileEntry {
  QString Fpath;   // source path on the authoring side
  QString NPath;   // destination folder, maybe with a prefix; later the full path
  QString Ftitle;  // the file's name in the distribution folder and installed
  MenuEntry Menu;
};

// One Program Manager group: its name, later its start-menu folder.
struct GroupEntry {
  QString Name;
};

struct BgmEntry {
  QString BGMFPath;   // music file as the authoring side knows it
  QString BGMFTitle;  // music file the installer plays
};

struct BackEntry {
  QString BGFPath;  // picture of the picture modes
  QString BGFTitle;
  QString BGVTitle;     // title shown on the background
  QString BGUTitle;     // the product's name among removable programs
  QString BGVType;      // keyword of the background mode
  qint32 BGVColor = 0;  // Windows colour value: red in the lowest byte
  QString BGVZorvek;
};

struct OptionEntry {
  QString OPTText;        // read-me text; empty for none
  qint16 OPTCmdline = 0;  // file to start at the end, from 1; 0 for none
};

struct InstallProject {
  QString ProjectName;
  QString ProjectDir;
  QList<FileEntry> Files;    // indexes 0..FileNum in use
  QList<GroupEntry> Groups;  // indexes 0..GroupNum in use
  BgmEntry Bgm;
  BackEntry Back;
  OptionEntry Option;
  qint16 FileNum = 0;   // -1: no file
  qint16 GroupNum = 0;  // -1: no group
  qint16 MenuNum = 0;   // -1: no Program Manager item at all; only its sign counts
};

// The record's bytes; an empty array is stored as never given elements.
// Throws RunError 6 when a text is longer than a record can hold.
QByteArray EncodeInstallProject(const InstallProject& project);

// The record at the start of `bytes` (bytes after it are ignored). Damage is
// refused with a RunError naming `what` and the offset, and so are a FileNum
// or GroupNum other than -1 or an index of its array. MenuNum, MGroup and
// OPTCmdline are taken as stored.
InstallProject DecodeInstallProject(const QByteArray& bytes, const QString& what = QString());
