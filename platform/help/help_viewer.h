#pragma once

#include <QWidget>
#include <vector>

#include "platform/help/help_file.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace plat {

// The help window: on the left a contents list and a keyword page, on the
// right the topic. Not modal; closing it only hides it.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  // Shows `file`, which must have parsed; the window takes its title.
  void setHelpFile(HelpFile file);
  const HelpFile& helpFile() const { return file_; }

  void showContents();
  // The keyword page with `keyword` typed in and its first match chosen.
  void showKeywordPage(const QString& keyword);
  void showTopic(int topic);
  // One topic straight away, or the chooser when the keyword has several.
  void showKeyword(const QString& keyword);

  int currentTopic() const { return current_; }  // -1 on the chooser
  bool onKeywordPage() const;
  QTextBrowser* browser() const { return browser_; }
  QLineEdit* keywordEdit() const { return keywordEdit_; }
  QListWidget* keywordList() const { return keywordList_; }
  QListWidget* contentsList() const { return contentsList_; }
  QPushButton* showButton() const { return showButton_; }
  QPushButton* backButton() const { return backButton_; }

 private:
  QWidget* buildContentsPage();
  QWidget* buildKeywordPage();
  QWidget* buildTopicPane();
  void showPage(const QString& markdown);
  void fillKeywords(const QString& partial);
  void showChosenKeyword();
  void openLink(const QUrl& link);
  void goBack();

  HelpFile file_;
  int current_ = -1;
  std::vector<int> history_;
  QTabWidget* tabs_ = nullptr;
  QListWidget* contentsList_ = nullptr;
  QLineEdit* keywordEdit_ = nullptr;
  QListWidget* keywordList_ = nullptr;
  QPushButton* showButton_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace plat
