#include "install/setup/frmSetup.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/common/frmBack.h"
#include "install/common/install_move.h"
#include "install/common/speed_box.h"
#include "install/common/speed_progress.h"
#include "install/setup/frmExit.h"
#include "install/setup/setup_windows.h"
#include "platform/files/win_path.h"
#include "platform/ui/label.h"
#include "platform/ui/twips.h"

namespace {

// A caption of two labels: the black one over its white twin 10 twips lower.
void MakeCaption(QWidget* parent, std::array<QLabel*, 2>& pair, const QString& text, int top) {
  pair[1] = new QLabel(text, parent);
  plat::SetLabelColour(pair[1], Qt::white);
  plat::PlaceTwips(pair[1], 240, top + 10, 1215, 255);
  pair[0] = new QLabel(text, parent);
  plat::SetLabelColour(pair[0], Qt::black);
  plat::PlaceTwips(pair[0], 240, top, 1215, 255);
}

// A path label: a path longer than the label loses its middle, not its
// file name; text() keeps the whole path.
class PathLabel : public QLabel {
 public:
  explicit PathLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
};

// A source large enough that its copy is seen.
bool CopyTakesAMoment(const QString& oldPath) {
  return QFileInfo(plat::ToHostPath(oldPath)).size() >= kInstantCopySize;
}

}  // namespace

frmSetup::frmSetup()
    : InstallDialog(QStringLiteral("frmSetup"), QStringLiteral("ｾｯﾄｱｯﾌﾟ実行中"), 5850, 1455) {
  MakeCaption(client(), Label1, QStringLiteral("ｺﾋﾟｰ元ﾌｧｲﾙ名："), 240);
  MakeCaption(client(), Label2, QStringLiteral("ｺﾋﾟｰ先ﾌｧｲﾙ名："), 600);
  lblOldPath = new PathLabel(client());
  lblOldPath->setObjectName(QStringLiteral("lblOldPath"));
  plat::PlaceTwips(lblOldPath, 1575, 255, 4095, 255);
  lblNewPath = new PathLabel(client());
  lblNewPath->setObjectName(QStringLiteral("lblNewPath"));
  plat::PlaceTwips(lblNewPath, 1575, 615, 4095, 255);
  lblDDEControl = new QLabel(client());
  lblDDEControl->setObjectName(QStringLiteral("lblDDE"));
  plat::PlaceTwips(lblDDEControl, 0, 1080, 1215, 255);
  picSpeed = MakeSpeedBox(client(), 480, 1080);
}

void frmSetup::onLoad() {
  CenterForm(*this);
  ran_ = false;
  greyed_ = false;
  drawn_.invalidate();
  shownColumn_ = -1;
  for (auto* caption : {Label1[0], Label2[0]}) plat::SetLabelColour(caption, Qt::black);
  lblOldPath->clear();
  lblNewPath->clear();
  picSpeed->setBackColor(palette().color(QPalette::Window));
}

void frmSetup::onActivate() {
  // After the activation itself, so that the window is drawn first.
  QTimer::singleShot(0, this, &frmSetup::Form_Activate);
}

void frmSetup::showEvent(QShowEvent* event) {
  InstallDialog::showEvent(event);
  // Where the window manager never makes the window active, it starts anyway.
  QTimer::singleShot(500, this, &frmSetup::Form_Activate);
}

void frmSetup::Form_Activate() {
  if (!isLoaded() || ran_) return;
  ran_ = true;
  try {
    RunInstall(*gProject, *gZorvekLog, *this);
  } catch (const std::exception& e) {
    EndWithFailure(e);
    return;
  }
  unload();
  plat::ShowModal(SetupExit());
}

void frmSetup::ShowPaths(const QString& oldPath, const QString& newPath) {
  lblOldPath->setText(oldPath);
  lblNewPath->setText(newPath);
  // Drawn at once, but no more often than a screen shows a change: the
  // paths of many small files would otherwise take longer to draw than to
  // move. A file whose copy takes a moment, and the last paths, after the
  // copying, are drawn whatever the time.
  if (greyed_ || !drawn_.isValid() || drawn_.elapsed() >= 15 || CopyTakesAMoment(oldPath)) {
    lblOldPath->repaint();
    lblNewPath->repaint();
    drawn_.start();
  }
}

void frmSetup::GreyCaptions() {
  greyed_ = true;
  for (auto* caption : {Label1[0], Label2[0]}) {
    plat::SetLabelColour(caption, QColor(0x80, 0x80, 0x80));
    caption->repaint();
  }
}

void frmSetup::DrawSpeed(int n) {
  ::DrawSpeed(*picSpeed, n);
  // Shown at once whenever the line reaches a new pixel column.
  const int column = n / plat::kTwipsPerPixel;
  if (column == shownColumn_) return;
  shownColumn_ = column;
  picSpeed->inner()->repaint();
}

int frmSetup::SpeedBoxWidth() const { return kSpeedBoxWidth; }

void frmSetup::RepaintBackground() { SetupBack().Paint(); }
