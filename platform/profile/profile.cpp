#include "platform/profile/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/text/cp932.h"

namespace plat {
namespace {

// One line of a profile file: [begin, end) is its text, next the start of the
// following line (end + the length of its CR, LF or CR LF).
struct Line {
  qsizetype begin;
  qsizetype end;
  qsizetype next;
};

QVector<Line> SplitLines(const QByteArray& content) {
  QVector<Line> lines;
  qsizetype begin = 0;
  const qsizetype size = content.size();
  while (begin < size) {
    qsizetype end = begin;
    while (end < size && content[end] != '\n' && content[end] != '\r') ++end;
    qsizetype next = end;
    if (next < size && content[next] == '\r') ++next;
    if (next < size && content[next] == '\n') ++next;
    lines.append({begin, end, next});
    begin = next;
  }
  return lines;
}

// Without the spaces and tabs around it (a CP932 trail byte is never one of them).
template <typename Text>
Text TrimBlanks(const Text& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return text.mid(begin, end - begin);
}

bool SameName(const QByteArray& raw, const QString& name) {
  return FromCp932(TrimBlanks(raw)).compare(TrimBlanks(name), Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line, or false when the line is no section line.
bool SectionName(const QByteArray& text, QByteArray* name) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size() || text[i] != '[') return false;
  const qsizetype close = text.indexOf(']', i + 1);
  if (close < 0) return false;
  *name = text.mid(i + 1, close - i - 1);
  return true;
}

// Where a section and a key were found among the lines (-1 for missing).
struct Place {
  int section = -1;
  int key = -1;
  int lastKey = -1;  // last key line of the section
};

Place Find(const QByteArray& content, const QVector<Line>& lines, const QString& section,
           const QString& key) {
  Place place;
  for (int i = 0; i < lines.size(); ++i) {
    const QByteArray text = content.mid(lines[i].begin, lines[i].end - lines[i].begin);
    QByteArray name;
    if (SectionName(text, &name)) {
      if (place.section >= 0) break;  // the first matching section ends here
      if (SameName(name, section)) place.section = i;
      continue;
    }
    if (place.section < 0) continue;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) continue;
    place.lastKey = i;
    if (place.key < 0 && SameName(text.left(equals), key)) place.key = i;
  }
  return place;
}

QByteArray Unquote(const QByteArray& value) {
  const QByteArray v = TrimBlanks(value);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.mid(1, v.size() - 2);
  }
  return v;
}

}  // namespace

QByteArray ProfileLookup(const QByteArray& content, const QString& section, const QString& key,
                         bool* found) {
  const QVector<Line> lines = SplitLines(content);
  const Place place = Find(content, lines, section, key);
  if (found) *found = place.key >= 0;
  if (place.key < 0) return QByteArray();
  const Line& line = lines[place.key];
  const QByteArray text = content.mid(line.begin, line.end - line.begin);
  return Unquote(text.mid(text.indexOf('=') + 1));
}

QByteArray ProfileUpdate(const QByteArray& content, const QString& section, const QString& key,
                         const QString& value) {
  const QByteArray entry = ToCp932(key) + '=' + ToCp932(value);
  const QVector<Line> lines = SplitLines(content);
  const Place place = Find(content, lines, section, key);
  QByteArray result = content;
  if (place.key >= 0) {
    const Line& line = lines[place.key];
    return result.replace(line.begin, line.end - line.begin, entry);
  }
  if (place.section >= 0) {
    // After the last key line, so that blank lines before the next section stay there.
    const Line& after = lines[place.lastKey >= 0 ? place.lastKey : place.section];
    const QByteArray breakBefore = after.next == after.end ? "\r\n" : "";
    return result.insert(after.next, breakBefore + entry + "\r\n");
  }
  if (!result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r')) result += "\r\n";
  return result + '[' + ToCp932(section) + "]\r\n" + entry + "\r\n";
}

QString ReadProfileString(const QString& section, const QString& key, const QString& winPath) {
  const QString host = ToHostPath(winPath);
  if (host.isEmpty() || !QFileInfo(host).isFile()) return QString();
  QFile file(host);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray value = ProfileLookup(file.readAll(), section, key);
  return FromCp932(Cp932Prefix(value, kProfileValueMax));
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& winPath) {
  const QFileInfo info(ToHostPath(winPath));
  // A folder, a device or a pipe is no profile file; reading one could block.
  if (info.exists() && !info.isFile()) return false;
  try {
    const QByteArray content = info.exists() ? ReadWholeFile(winPath) : QByteArray();
    WriteWholeFile(winPath, ProfileUpdate(content, section, key, value));
    return true;
  } catch (const RunError&) {
    return false;
  }
}

}  // namespace plat
