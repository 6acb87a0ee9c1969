/*
 * Runs the help window. Contents rows, links, keywords and the back button lead to showTopic or,
 * for a keyword with several topics, to the chooser; both hand Markdown to showPage, which renders
 * it and then styles it. current_ is the topic on show and history_ the topics left behind, both
 * as indices into file_, so setHelpFile resets them with each new file. showTopic and showKeyword
 * add to the history, and goBack takes from it.
 */
#include "platform/help/help_viewer.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/help/help_page.h"
#include "platform/ui/fonts.h"

namespace plat {
namespace {
const QString kDefaultTitle = QStringLiteral("hakuro ヘルプ");
// The tab numbers must match the order of the addTab calls in the constructor.
constexpr int kContentsTab = 0;
constexpr int kKeywordTab = 1;
const QColor kHeadingColor(0x1c, 0x4f, 0x8c);

void StyleTables(QTextDocument& document);

// What Markdown leaves to the reader's taste: headings in the help's blue
// with room above them, lines of Japanese text a little apart, and tables
// with a light rule and a shaded heading row.
void StylePage(QTextDocument& document) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    cursor.setPosition(block.position());
    QTextBlockFormat format = block.blockFormat();
    if (cursor.currentTable() == nullptr)
      format.setLineHeight(135, QTextBlockFormat::ProportionalHeight);
    // A list ends without room below it.
    if (block.textList() == nullptr && block.previous().textList() != nullptr)
      format.setTopMargin(std::max<qreal>(format.topMargin(), 8));
    if (format.headingLevel() > 0) {
      // These margins replace the 8 set above for a block after a list, so a level 2 heading there
      // gets 14.
      format.setTopMargin(format.headingLevel() == 1 ? 2 : 14);
      format.setBottomMargin(6);
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      QTextCharFormat color;
      color.setForeground(kHeadingColor);
      // Merging changes only the colour; the size and weight the heading already has stay.
      cursor.mergeCharFormat(color);
    }
    // The changes so far are in a copy and take effect only here. For a heading the cursor still
    // selects its text, which lies within this one block.
    cursor.setBlockFormat(format);
  }
  StyleTables(document);
}

void StyleTables(QTextDocument& document) {
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    // Child frames need not be tables; the cast gives null for the others.
    if (table == nullptr) continue;
    QTextTableFormat format = table->format();
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setBorderBrush(QColor(0xb8, 0xc4, 0xd4));
    format.setCellSpacing(0);
    format.setCellPadding(4);
    format.setBottomMargin(8);
    table->setFormat(format);
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCell cell = table->cellAt(0, column);
      // Row 0 is the heading row of a Markdown table. Starting from the cell's own format keeps
      // its other properties.
      QTextCharFormat heading = cell.format();
      heading.setBackground(QColor(0xe6, 0xee, 0xf7));
      cell.setFormat(heading);
    }
  }
}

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
  // Pane 1, the topic, takes the extra width when the window grows.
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
    // The row is -1 when the list has no current item.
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
  // Return, like the button, shows the list's current row and not the typed text, so a partial
  // word is enough to open the first match.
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
  // Otherwise the browser would try to load a "topic:" link itself; now it only reports the click,
  // and openLink finds the topic.
  browser_->setOpenLinks(false);
  browser_->document()->setDocumentMargin(12);
  // The view is read-only, so recording the styling of each page for undo would serve nothing.
  browser_->document()->setUndoRedoEnabled(false);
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
  // Must come before showTopic(0): a leftover index would be pushed into the history and later
  // name a topic of the wrong file.
  current_ = -1;
  history_.clear();
  backButton_->setEnabled(false);
  setWindowTitle(file_.title().isEmpty() ? kDefaultTitle : file_.title());
  {
    // Refilling the list must not reach the row handler, which would call showTopic before the
    // window is ready.
    const QSignalBlocker blocker(contentsList_);
    contentsList_->clear();
    for (const HelpTopic& topic : file_.topics()) contentsList_->addItem(topic.title);
  }
  // The typed text survives a change of file, so textChanged does not fire and the matches must be
  // refreshed by hand.
  fillKeywords(keywordEdit_->text());
  if (file_.topics().empty()) {
    browser_->setPlainText(file_.error());
  } else {
    showTopic(0);
  }
}

void HelpViewer::showContents() {
  tabs_->setCurrentIndex(kContentsTab);
  // Goes through showTopic, so the topic being left can be reached again with the back button.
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
  // Showing the same topic again records nothing: topics 0, 2, 2, 5 leave 0 and 2 in the history.
  if (current_ >= 0 && current_ != topic) history_.push_back(current_);
  current_ = topic;
  backButton_->setEnabled(!history_.empty());
  showPage(TopicPage(file_, topic));
  // Selecting the row would otherwise call showTopic again through currentRowChanged and render
  // the page twice.
  const QSignalBlocker blocker(contentsList_);
  contentsList_->setCurrentRow(topic);
}

void HelpViewer::showKeyword(const QString& keyword) {
  const QList<int> topics = file_.topicsOfKeyword(keyword);
  if (topics.size() == 1) return showTopic(topics.front());
  if (topics.isEmpty()) return;
  // The chooser itself never enters the history. From topic 3 through the chooser to topic 7, the
  // history holds just 3, so going back skips the chooser.
  if (current_ >= 0) history_.push_back(current_);
  current_ = -1;
  backButton_->setEnabled(!history_.empty());
  showPage(ChooserPage(file_, keyword, topics));
}

void HelpViewer::showPage(const QString& markdown) {
  // HTML in the file is no markup: it shows as written.
  browser_->document()->setMarkdown(
      markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub) |
                    QTextDocument::MarkdownNoHTML);
  browser_->moveCursor(QTextCursor::Start);
  // Styling comes last because setMarkdown replaces the whole content along with its formats.
  StylePage(*browser_->document());
}

void HelpViewer::fillKeywords(const QString& partial) {
  keywordList_->clear();
  keywordList_->addItems(file_.keywordsStartingWith(partial));
  // Adding items selects none, and showChosenKeyword needs a current item.
  if (keywordList_->count() > 0) keywordList_->setCurrentRow(0);
  showButton_->setEnabled(keywordList_->count() > 0);
}

void HelpViewer::showChosenKeyword() {
  if (const QListWidgetItem* item = keywordList_->currentItem()) showKeyword(item->text());
}

void HelpViewer::openLink(const QUrl& link) {
  // An id that names no topic gives a negative index, which showTopic ignores.
  showTopic(file_.indexOf(TopicIdOfLink(link.toString())));
}

void HelpViewer::goBack() {
  if (history_.empty()) return;
  const int previous = history_.back();
  // Popped before showTopic, which enables the back button by what is left.
  history_.pop_back();
  current_ = -1;  // so that going back records nothing
  showTopic(previous);
}

}  // namespace plat
