#include "platform/help/help_viewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/help/help_html.h"
#include "platform/ui/fonts.h"

namespace plat {
namespace {
const QString kDefaultTitle = QStringLiteral("hakuro ヘルプ");
constexpr int kContentsTab = 0;
constexpr int kKeywordTab = 1;
}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(kDefaultTitle);
  setFont(DesignFont(kPGothic, 10.5));
  tabs_ = new QTabWidget;
  tabs_->addTab(buildContentsPage(), QStringLiteral("目次"));
  tabs_->addTab(buildKeywordPage(), QStringLiteral("キーワード"));
  auto* splitter = new QSplitter;
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(tabs_);
  splitter->addWidget(buildTopicPane());
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({250, 530});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);
  resize(780, 540);
}

QWidget* HelpViewer::buildContentsPage() {
  contentsList_ = new QListWidget;
  contentsList_->setSpacing(2);
  connect(contentsList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) showTopic(row);
  });
  return contentsList_;
}

QWidget* HelpViewer::buildKeywordPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* typeLabel = new QLabel(QStringLiteral("さがすことばを入れてください(&1):"));
  auto* pickLabel = new QLabel(QStringLiteral("えらんで［表示］をおしてください(&2):"));
  keywordEdit_ = new QLineEdit;
  keywordList_ = new QListWidget;
  showButton_ = new QPushButton(QStringLiteral("表示(&D)"));
  for (QLabel* label : {typeLabel, pickLabel}) label->setWordWrap(true);
  typeLabel->setBuddy(keywordEdit_);
  pickLabel->setBuddy(keywordList_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(showButton_);
  layout->addWidget(typeLabel);
  layout->addWidget(keywordEdit_);
  layout->addSpacing(4);
  layout->addWidget(pickLabel);
  layout->addWidget(keywordList_, 1);
  layout->addLayout(buttons);
  connect(keywordEdit_, &QLineEdit::textChanged, this, &HelpViewer::fillKeywords);
  connect(keywordEdit_, &QLineEdit::returnPressed, this, &HelpViewer::showChosenKeyword);
  connect(keywordList_, &QListWidget::itemActivated, this, &HelpViewer::showChosenKeyword);
  connect(showButton_, &QPushButton::clicked, this, &HelpViewer::showChosenKeyword);
  return page;
}

QWidget* HelpViewer::buildTopicPane() {
  auto* pane = new QWidget;
  auto* contents = new QPushButton(QStringLiteral("目次(&C)"));
  backButton_ = new QPushButton(QStringLiteral("戻る(&B)"));
  browser_ = new QTextBrowser;
  browser_->setOpenLinks(false);
  browser_->document()->setDocumentMargin(12);
  browser_->document()->setDefaultStyleSheet(QStringLiteral("p, li { line-height: 130%; }"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(backButton_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);
  connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
  connect(backButton_, &QPushButton::clicked, this, &HelpViewer::goBack);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::openLink);
  return pane;
}

void HelpViewer::setHelpFile(HelpFile file) {
  file_ = std::move(file);
  current_ = -1;
  history_.clear();
  backButton_->setEnabled(false);
  setWindowTitle(file_.title().isEmpty() ? kDefaultTitle : file_.title());
  {
    const QSignalBlocker blocker(contentsList_);
    contentsList_->clear();
    for (const HelpTopic& topic : file_.topics()) contentsList_->addItem(topic.title);
  }
  fillKeywords(keywordEdit_->text());
  if (file_.topics().empty()) {
    browser_->setHtml(MessageHtml(file_.error()));
  } else {
    showTopic(0);
  }
}

void HelpViewer::showContents() {
  tabs_->setCurrentIndex(kContentsTab);
  if (!file_.topics().empty()) showTopic(0);
  contentsList_->setFocus();
}

void HelpViewer::showKeywordPage(const QString& keyword) {
  tabs_->setCurrentIndex(kKeywordTab);
  keywordEdit_->setText(keyword);
  fillKeywords(keyword);  // also when the text was already there
  keywordEdit_->setFocus();
  keywordEdit_->selectAll();
}

bool HelpViewer::onKeywordPage() const { return tabs_->currentIndex() == kKeywordTab; }

void HelpViewer::showTopic(int topic) {
  if (topic < 0 || topic >= static_cast<int>(file_.topics().size())) return;
  if (current_ >= 0 && current_ != topic) history_.push_back(current_);
  current_ = topic;
  backButton_->setEnabled(!history_.empty());
  browser_->setHtml(TopicHtml(file_, topic));
  const QSignalBlocker blocker(contentsList_);
  contentsList_->setCurrentRow(topic);
}

void HelpViewer::showKeyword(const QString& keyword) {
  const QList<int> topics = file_.topicsOfKeyword(keyword);
  if (topics.size() == 1) return showTopic(topics.front());
  if (topics.isEmpty()) return;
  if (current_ >= 0) history_.push_back(current_);
  current_ = -1;
  backButton_->setEnabled(!history_.empty());
  browser_->setHtml(ChooserHtml(file_, keyword, topics));
}

void HelpViewer::fillKeywords(const QString& partial) {
  keywordList_->clear();
  keywordList_->addItems(file_.keywordsStartingWith(partial));
  if (keywordList_->count() > 0) keywordList_->setCurrentRow(0);
  showButton_->setEnabled(keywordList_->count() > 0);
}

void HelpViewer::showChosenKeyword() {
  if (const QListWidgetItem* item = keywordList_->currentItem()) showKeyword(item->text());
}

void HelpViewer::openLink(const QUrl& link) {
  showTopic(file_.indexOf(TopicIdOfLink(link.toString())));
}

void HelpViewer::goBack() {
  if (history_.empty()) return;
  const int previous = history_.back();
  history_.pop_back();
  current_ = -1;  // so that going back records nothing
  showTopic(previous);
}

}  // namespace plat
