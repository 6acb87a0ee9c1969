// The background members of the install project: the painting as BGVType
// selects it, drawn through the window's BackWindow.

#include "install/common/CKavriloProject.h"
#include "install/common/back_window.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"

// The mode picks one painting, and picture modes load before they draw, so a load that throws
// leaves the earlier drawing in place. Centre and Proportional fill with the solid colour first,
// because their picture may leave part of the client area uncovered.
void CKavriloProject::BackPaint(BackWindow& frm) {
  const BackChoice choice = ChooseBackMode(BGVType());
  switch (choice.Mode) {
    case BackMode::Solid: mdiPaintSolid(frm); break;
    case BackMode::GradientR: mdiPaintGradientR(frm); break;
    case BackMode::GradientG: mdiPaintGradientG(frm); break;
    case BackMode::GradientB: mdiPaintGradientB(frm); break;
    case BackMode::GradientY: mdiPaintGradientY(frm); break;
    case BackMode::GradientP: mdiPaintGradientP(frm); break;
    case BackMode::Tile:
      LoadBackPicture(frm);
      mdiTileBlt(frm);
      break;
    case BackMode::Centre:
      LoadBackPicture(frm);
      mdiPaintSolid(frm);
      mdiCenterBlt(frm);
      break;
    case BackMode::Proportional:
      LoadBackPicture(frm);
      mdiPaintSolid(frm);
      mdiStretchBlt(frm, -1);
      break;
    case BackMode::FullStretch:
      LoadBackPicture(frm);
      mdiStretchBlt(frm, 0);
      break;
    case BackMode::BuiltIn:
      frm.LoadBuiltInPicture(choice.BuiltIn);
      mdiTileBlt(frm);
      break;
    case BackMode::None: break;
  }
  // Runs in every mode, None included, and after the painting; a picture load that throws skips
  // it, so the captions then keep their old text.
  mdiPaintTitle(frm);
}

void CKavriloProject::LoadBackPicture(BackWindow& frm) {
  // No picture file named means no picture, as an empty picture name loads none.
  if (BGFPath().isEmpty()) {
    frm.LoadPictureFile(QString());
    return;
  }
  // Tested here so that an absent file gives kFileNotFound, while one that exists but cannot be
  // read as a picture fails later, in LoadPictureFile.
  if (!plat::FileExists(BGFPath())) throw plat::RunError(plat::err::kFileNotFound);
  frm.LoadPictureFile(plat::ToHostPath(BGFPath()));
}

void CKavriloProject::mdiPaintSolid(BackWindow& frm) {
  const QSize client = frm.ClientSize();
  frm.FillRect({0, 0, client.width(), client.height()}, RgbOfWinColour(BGVColor()));
}

void CKavriloProject::PaintGradient(BackWindow& frm, BackMode gradient) {
  const QSize client = frm.ClientSize();
  const auto bands = GradientBands(client.width(), client.height());
  // Colour numbers run down while band indexes run up: the first band takes colour kBandCount - 1
  // and the last band takes colour 0.
  for (int n = kBandCount - 1; n >= 0; --n) {
    frm.FillRect(bands[kBandCount - 1 - n], GradientColour(gradient, n));
  }
}

// The five gradient members share the same bands and differ only in the mode handed to
// GradientColour.
void CKavriloProject::mdiPaintGradientR(BackWindow& frm) {
  PaintGradient(frm, BackMode::GradientR);
}
void CKavriloProject::mdiPaintGradientG(BackWindow& frm) {
  PaintGradient(frm, BackMode::GradientG);
}
void CKavriloProject::mdiPaintGradientB(BackWindow& frm) {
  PaintGradient(frm, BackMode::GradientB);
}
void CKavriloProject::mdiPaintGradientY(BackWindow& frm) {
  PaintGradient(frm, BackMode::GradientY);
}
void CKavriloProject::mdiPaintGradientP(BackWindow& frm) {
  PaintGradient(frm, BackMode::GradientP);
}

void CKavriloProject::mdiTileBlt(BackWindow& frm) {
  for (const QPoint at : TileOrigins(frm.ClientSize(), frm.PictureSize())) frm.CopyPicture(at);
}

void CKavriloProject::mdiCenterBlt(BackWindow& frm) {
  const QSize picture = frm.PictureSize();
  // Without a picture there is nothing to centre, and the solid fill painted before stays as the
  // whole background.
  if (picture.isEmpty()) return;
  frm.CopyPicture(CentreOrigin(frm.ClientSize(), picture));
}

void CKavriloProject::mdiStretchBlt(BackWindow& frm, qint16 Proportional) {
  // BackPaint passes -1 for Proportional and 0 for FullStretch; any nonzero value counts as true.
  // No target means nothing is drawn.
  const auto target = StretchTarget(frm.ClientSize(), frm.PictureSize(), Proportional != 0);
  if (target) frm.StretchPicture(*target);
}

void CKavriloProject::mdiPaintTitle(BackWindow& frm) {
  // Both labels get the same text, so the black and the white title cannot differ.
  frm.SetTitleCaption(BackWindow::TitleLabel::Black, BGVTitle());
  frm.SetTitleCaption(BackWindow::TitleLabel::White, BGVTitle());
}
