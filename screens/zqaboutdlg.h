// The modal "关于我们" box: a few words about the studio, with its web address,
// and an OK button. The toolbar's about button shows it.
#pragma once

#include "screens/zqinfodlg.h"

namespace ZQ {

class AboutDlg : public InfoDlg {
 public:
  explicit AboutDlg(int modal);
  ~AboutDlg() override;

  // Builds the title, the text and the OK button; runs at the first Show.
  void OnCreate() override;
};

}  // namespace ZQ
