#pragma once

#include <QString>
#include <vector>

namespace plat {

// The common dialog control: open and save of files, and printer setup.
// Like the control it stands for, it keeps its properties between uses:
// FileName holds the last chosen full path (Windows form), and a cancelled
// dialog leaves it as it was.
class CommonDialog {
 public:
  // "description|pattern" pairs joined by "|", such as
  // "問題ﾌｧｲﾙ (*.pro)|*.pro". Patterns match names whatever their case.
  QString Filter;
  QString InitDir;      // Windows-form folder the dialog starts in
  QString FileName;     // Windows-form full path
  QString DialogTitle;  // empty: the system's standard title

  // Show the dialog; true when a file was chosen (FileName then holds it).
  bool ShowOpen();
  bool ShowSave();
  // The printer setup; true when a printer was chosen. The chosen printer
  // is the one printing uses (platform/print).
  bool ShowPrinter();
};

// The seam behind every common dialog, so that tests choose the files.
class FileDialogHost {
 public:
  enum class Kind { kOpen, kSave };
  struct Request {
    Kind kind;
    QString title;  // empty: standard title
    QString filter;
    QString initDir;   // Windows form
    QString fileName;  // proposed, Windows form
  };
  virtual ~FileDialogHost() = default;
  // The chosen full path in Windows form, or the empty text for a cancel.
  virtual QString chooseFile(const Request& request) = 0;
  // True when a printer was chosen.
  virtual bool choosePrinter() = 0;
};

// The host in use; the program sets the real one, tests a fake. Not owned.
void SetFileDialogHost(FileDialogHost* host);
FileDialogHost* CurrentFileDialogHost();

// A host for tests: answers from a queue ("" = cancel), requests recorded.
class FakeFileDialogHost : public FileDialogHost {
 public:
  FakeFileDialogHost();  // installs itself
  ~FakeFileDialogHost() override;
  void queueFileName(const QString& winPath) { names_.push_back(winPath); }
  void queuePrinter(bool chosen) { printers_.push_back(chosen); }
  const std::vector<Request>& requests() const { return requests_; }
  int printerRequests() const { return printerRequests_; }

  QString chooseFile(const Request& request) override;
  bool choosePrinter() override;

 private:
  std::vector<QString> names_;
  std::vector<bool> printers_;
  std::vector<Request> requests_;
  int printerRequests_ = 0;
  FileDialogHost* previous_;
};

}  // namespace plat
