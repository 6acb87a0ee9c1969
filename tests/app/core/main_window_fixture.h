#pragma once

#include <QByteArray>

#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "tests/app/core/problem_fixture.h"

// The main window loaded over `Base`'s program folder with the settings
// file Ini() gives, nothing asked yet; forgotten afterwards.
template <typename Base = ProblemFixture>
class MainWindowFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    this->writeIni(Ini());
    ReadSettings(&win);
    win.load();
    this->ui.clear();
  }
  void TearDown() override {
    win.discard();
    Base::TearDown();
  }
  virtual QByteArray Ini() const { return Base::CompleteIni(); }

  tavix01 win;
};
